#include "content/dressup/MultiBuilder.h"

#include "content/dressup/AdvertParts.h"

#include "content/kit/Data.h"
#include "content/kit/Pieces.h"
#include "content/dressup/SceneParts.h"
#include "content/kit/Ui.h"
#include "content/dressup/DressUpBuilder.h"
#include "content/dressup/WardrobeData.h"
#include "engine/core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/media/AudioSource.h"
#include "game/dressup/DressUp.h"
#include "game/judging/ScoringScene.h"
#include "game/rules/MatchRules.h"
#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/dressup/MultiMatchFrame.h"
#include "game/multiplayer/TimesUpPanel.h"
#include "game/dressup/PanelSwitch.h"

namespace dressup {

namespace {

using eng::Object;
using eng::Vec2;

constexpr Vec2 kCanvas{600, 1000};
constexpr float kCopyScale = 0.8478057f;
constexpr eng::Color kDim{40, 10, 60, 235};
constexpr float kWinnerRibbonY = -395;  // the shins of a copy on the verdict; the line above ends at -320

// Reads a list of texts from JSON. A missing key or a value that is not an array gives an empty
// list. Entries that are not text are dropped and later ones move up: ["a", 3, "b"] becomes "a",
// "b", so an index need not match the one in the file.
std::vector<std::string> strings(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (auto& s : *it)
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

eng::Image* picture(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, bool visible = true) {
    auto* img = ui::image(parent, std::move(name), std::move(sprite), pos, size);
    // These pictures are decoration, so they must not catch presses meant for a button they
    // overlap.
    img->raycastTarget = false;
    img->obj().setActive(visible);
    return img;
}

// A spinner that turns while its animator is enabled.
Object* spinner(Object* parent, std::string name, Vec2 pos, Vec2 size) {
    auto* img = picture(parent, std::move(name), "ui/Spinner", pos, size);
    auto* anim = img->obj().add<eng::Animator>();
    eng::Clip spin(1.0f, true);
    // One full turn per second. The end angle looks the same as the start, so the loop has no
    // visible jump.
    spin.track("", eng::AnimProperty::Rotation, {{0, 0}, {1.0f, -360}});
    anim->addState("Spin", std::move(spin));
    anim->entryState = "Spin";
    // It is built standing still; whoever shows it has to enable the animator.
    anim->setEnabled(false);
    return &img->obj();
}

// A level or score bar: a frame with the filling picture as its child.
eng::Image* bar(Object* parent, std::string name, Vec2 pos, float width, const char* fill) {
    // The name goes to the filling, which is also what is returned, while the frame gets "Frame"
    // added. The filling is 16 narrower and 12 lower than the frame: a width of 300 gives 284 by
    // 32 inside 300 by 44, a border of 8 at the sides and 6 above and below.
    auto* frame = picture(parent, name + "Frame", "ui/BarFrame", pos, {width, 44});
    auto* b = ui::bar(&frame->obj(), std::move(name), fill, {0, 0}, {width - 16, 32}, 0);
    return b;
}

const char* dressedHint(rules::Event e) {
    switch (e) {
        case rules::Event::PromNight: return "Choose a dress or a top before you hand in.";
        case rules::Event::Beach: return "Choose a top, or a dress with a skirt, before you hand in.";
        case rules::Event::FairyDress: return "Choose a dress, or a top with a skirt, before you hand in.";
        default: return "Choose a dress, or a top with a skirt or jeans, before you hand in.";
    }
}

class MultiBuilder {
public:
    MultiBuilder(eng::Scene& scene, const std::string& name, const std::string& twin)
        : scene_(scene), name_(name), twin_(twin) {}

    void build() {
        for (auto& r : scene_.roots())
            if (r->name == "Canvas") root_ = r.get();
        Object* stage = root_ ? root_->findChild("DressUpStage") : nullptr;
        d_ = stage ? stage->get<DressUp>() : nullptr;
        if (!d_) {
            eng::Log::line("multiplayer: " + name_ + " has no dress-up controller; no match is added");
            return;
        }
        stage->add<MultiMatchFrame>()->controller = d_;
        // The clocks start when the player closes the task panel for the first time.
        DressUp::hooks().multiTaskClosed = [](DressUp& d) {
            d.TimeMechanismOfOpponent();
            d.StartMatchClock();
        };
        const rules::MatchEvent* m = rules::matchFor(name_);
        event_ = m ? m->event : rules::Event::HighSchoolDress;

        identities();
        bestScore(m);
        hud();
        versusPanel();
        submitButton();
        verdictScreen();
        waitingPanel();
        submitEarlyPanel();
        failedPanel();
        timesUpPanel();
        undressedPanel();
    }

private:
    void identities() {
        const auto& opp = ui::data("opponents.json");
        clock().Id_Array = strings(opp, "Id_Array");
        clock().Icons_Array = strings(opp, "Icons_Array");
        clock().Icon_ArrayRound = strings(opp, "Icon_ArrayRound");
        clock().CountryIcon_Array = strings(opp, "CountryIcon_Array");
        clock().OtherBackbg = strings(opp, "OtherBackbg");
        const auto& profile = ui::data("profile.json");
        match().MyProfilePhotos = strings(profile, "MyProfilePhotos");
        match().MyIcon_ArrayRound = strings(profile, "MyIcon_ArrayRound");
        if (clock().MyId_Array.empty()) clock().MyId_Array = strings(ui::data("players.json"), "MyId_Array");
    }

    // The kept score on the top bar is the match's own.
    void bestScore(const rules::MatchEvent* m) {
        Object* best = root_->findChild("BestScore");
        auto* label = best ? best->get<ScoringScene>() : nullptr;
        if (!label || !m) return;
        label->SceneName = m->keys->multiBestScore;
        label->LevelPlayed = m->keys->multiPlayed;
    }

    // The clock and the opponent's icon on the dressing screen, side by side under the coins:
    // above the scene's own pictures and the wardrobe, below the flying stars and every panel
    // (the pop-ups live on canvases of their own, drawn after this one).
    void hud() {
        Object* flying = root_->findChild("Flying");
        const int under = flying && flying->parent() == root_ ? flying->siblingIndex() : -1;

        auto* timer = picture(root_, "TimerObj", "ui/PanelSmall", {-840, 365}, {240, 100});
        picture(&timer->obj(), "TimerIcon", "ui/Timer", {-75, 0}, {76, 76});
        clock().Min = ui::caption(&timer->obj(), "Min", "01", {0, 0}, {70, 80}, 50);
        ui::caption(&timer->obj(), "Colon", ":", {38, 4}, {20, 80}, 50);
        clock().sec = ui::caption(&timer->obj(), "sec", "60", {76, 0}, {70, 80}, 50);
        clock().TimerObj = &timer->obj();

        auto* icon = picture(root_, "SceneOtherIcon", "", {-650, 365}, {100, 100}, false);
        clock().SceneFlagIcon = &picture(&icon->obj(), "SceneFlagIcon", "", {36, -38}, {56, 38})->obj();
        clock().LoadingAnim = spinner(&icon->obj(), "LoadingAnim", {0, 0}, {118, 118});
        picture(&icon->obj(), "Done", "ui/Tick", {38, 38}, {52, 52}, false);
        clock().SceneOtherIcon = &icon->obj();

        if (under >= 0) {
            clock().TimerObj->setSiblingIndex(under);
            clock().SceneOtherIcon->setSiblingIndex(under + 1);
        }
    }

    // The task card grows to hold the task on its left and the versus panel on its right; the
    // start button closes it once the search has found a rival.
    void versusPanel() {
        Object* card = flow().DescriptionPanel ? flow().DescriptionPanel->child(0) : nullptr;
        if (!card || card->childCount() < 3) {
            eng::Log::line("multiplayer: " + name_ + ": the task panel is not the expected card");
            return;
        }
        card->size = {1760, 1000};
        if (auto* img = card->get<eng::Image>()) img->sprite = "ui/PanelLarge";
        Object* heading = card->child(0);
        heading->localPosition = {-440, 390, 0};
        if (Object* title = heading->child(0)) title->size = {600, 113};
        Object* task = card->child(1);
        task->localPosition = {-440, 10, 0};
        task->size = {770, 490};
        card->child(2)->setActive(false);  // the start button closes the panel instead

        Object* vs = ui::node(card, "MultiDescriptionPanel", {420, 120}, {900, 700});
        auto* panel = vs->add<MultiDescriptionPanel>();

        // The player's half: picture, name, level.
        Object* mine = ui::node(vs, "MyPanel", {-1400, -116}, {320, 560});
        Object* myCard = &picture(mine, "MyCard", "ui/PanelTall", {0, 150}, {300, 400})->obj();
        match().MyDefaultPhoto = picture(myCard, "MyDefaultPhoto", "ui/Profile", {0, 10}, {200, 200});
        match().MyPhoto = picture(myCard, "MyPhoto", "", {0, 10}, {260, 260}, false);
        Object* myName = &picture(mine, "MyName", "ui/ButtonPurpleSmall", {-700, -173}, {300, 90})->obj();
        if (clock().MyId) {
            // The player's name, drawn when the scene starts, sits on the name plate.
            eng::Object* id = &clock().MyId->obj();
            id->setParent(myName);
            id->localPosition = {0, 4, 0};
            id->size = {270, 70};
            clock().MyId->fontSize = 34;
        } else {
            clock().MyId = ui::caption(myName, "MyId", "", {0, 4}, {270, 70}, 34, ui::colors::white);
        }
        Object* myLevel = ui::node(mine, "MyLevel", {-700, -258}, {320, 60});
        panel->MyBar = bar(myLevel, "MyBar", {0, 0}, 300, "ui/BarFill");
        panel->MyPanel = mine;

        // The opponent's half: card, picture and flag as the search shows them.
        Object* other = ui::node(vs, "OtherPanel", {1400, -118}, {320, 560});
        Object* otherCard = ui::node(other, "OtherCard", {0, 150}, {300, 400});
        picture(otherCard, "OtherCardPlain", "ui/PanelTall", {0, 0}, {300, 400});
        clock().OtherBackbgImage = picture(otherCard, "OtherBackbgImage", "", {0, 0}, {290, 390});
        clock().OtherBackbgImage->setEnabled(false);
        clock().Icon = picture(otherCard, "Icon", "", {0, 10}, {260, 260});
        clock().Icon->setEnabled(false);
        clock().countryIcon = picture(otherCard, "countryIcon", "", {95, -150}, {90, 60});
        Object* otherName = &picture(other, "OtherName", "ui/ButtonPinkSmall", {700, -171}, {300, 90})->obj();
        clock().Id = ui::caption(otherName, "Id", "", {0, 4}, {270, 70}, 34, ui::colors::white);
        Object* otherLevel = ui::node(other, "OtherLevel", {700, -252}, {320, 60});
        panel->OtherBar = bar(otherLevel, "OtherBar", {0, 0}, 300, "ui/BarFillBlue");
        panel->OtherPanel = other;

        panel->Vrs = &picture(vs, "Vrs", "ui/Versus", {0, 900}, {200, 200})->obj();

        // The search caption: spinner, "searching", "found".
        auto* connecting = ui::caption(card, "Connecting", "", {420, -305}, {700, 80}, 44);
        spinner(&connecting->obj(), "Searching", {-300, 0}, {80, 80})->setActive(false);
        ui::caption(&connecting->obj(), "SearchingLabel", "Looking for a rival...", {0, 0}, {500, 70}, 44);
        ui::caption(&connecting->obj(), "FoundLabel", "Rival found!", {0, 0}, {500, 70}, 48, ui::colors::purple)
            ->obj()
            .setActive(false);
        clock().Connecting = &connecting->obj();
        // The spinner turns while it shows.
        if (auto* a = clock().Connecting->child(0)->get<eng::Animator>()) a->setEnabled(true);

        auto* start = ui::captionButton(card, "ui/ButtonGreen", "Start!", {420, -405}, {340, 120}, d_,
                                        "DescriptionCross", {}, "Startbtn");
        start->obj().setActive(false);
        clock().Startbtn = &start->obj();
        // The card's own close button, in its corner, shows with the start button and does
        // what it does.
        ui::button(&start->obj(), "ui/Close", {410, 855}, {110, 110}, d_, "DescriptionCross", {}, "VersusClose");
    }

    // In a match the finished look is handed in, not judged on its own.
    void submitButton() {
        Object* semi = flow().SemiFinalGrid;
        if (!semi) return;
        Vec2 at{790, -430};
        if (Object* done = semi->findChild("DoneBtn")) {
            at = {done->localPosition.x, done->localPosition.y};
            done->setActive(false);
        }
        ui::button(semi, "ui/Submit", at, {170, 170}, d_, "Submitbtnclick");
    }

    // Makes a hidden layer over the full 1920 by 1080 screen. It does not go through picture(), so
    // its raycastTarget is not switched off.
    Object* blocker(const char* name, eng::Color c = kDim) {
        auto* b = ui::image(root_, name, "", {0, 0}, {1920, 1080}, c);
        // With no sprite the layer is drawn as plain colour, unless the colour is fully
        // transparent.
        b->solidColor = c.a > 0;
        b->obj().setActive(false);
        return &b->obj();
    }

    // One slot of the opponent: a picture on the shared character canvas.
    Object* slot(Object* parent, const char* name, const char* sprite = "", bool visible = false) {
        return &picture(parent, name, sprite, {0, 0}, kCanvas, visible)->obj();
    }
    Object* winged(Object* parent, const char* name) {
        // The parent piece starts hidden and its two wings visible, so showing the parent is
        // enough to show the pair. The right wing is child 0 and the left one child 1.
        Object* o = slot(parent, name);
        slot(o, "WingRight", "", true);
        slot(o, "WingLeft", "", true);
        return o;
    }

    void opponent(Object* holder) {
        Object* c = ui::node(holder, "OtherCharacter", {-6, -76}, kCanvas);
        c->localScale = {kCopyScale, kCopyScale, 1};
        c->setActive(false);
        match().OtherCharacter = c;
        // Back to front as on the player; a wings event hangs its wings behind the body.
        const Wardrobe& w = wardrobeFor(twin_);
        bool wings = w.offers("WingsChange");
        if (wings) match().OtherJacket = winged(c, "OtherJacket");
        match().OtherWings = winged(c, "OtherWings");
        match().OtherSkinTone = slot(c, "OtherSkinTone", "body/1", true);
        match().OtherBlushOn = slot(c, "OtherBlushOn");
        match().OtherEyeShade = slot(c, "OtherEyeShade", w.defaultEye.c_str(), true);
        match().OtherLips = slot(c, "OtherLips", w.defaultLips.c_str(), true);
        match().OtherShoes = slot(c, "OtherShoes");
        match().OtherTights = slot(c, "OtherTights");
        match().OtherSkirt = slot(c, "OtherSkirt");
        match().OtherDress = slot(c, "OtherDress");
        if (!wings) match().OtherJacket = winged(c, "OtherJacket");
        match().OtherHood = slot(c, "OtherHood");
        match().OtherScarf = slot(c, "OtherScarf");
        match().OtherNeclace = slot(c, "OtherNeclace");
        match().OtherBraclet = slot(c, "OtherBraclet");
        match().OtherRightHand = slot(c, "OtherRightHand", "hands/1", true);
        match().OtherLeftHand = slot(c, "OtherLeftHand", "hands/Layer 1", true);
        match().OtherBag = slot(c, "OtherBag");
        match().OtherBouquet = slot(c, "OtherBouquet");
        match().OtherEarings = slot(c, "OtherEarings");
        match().OtherGlasses = slot(c, "OtherGlasses");
        match().OtherWigs = slot(c, "OtherWigs");
        match().OtherCrown = slot(c, "OtherCrown");
    }

    // Both looks side by side with the scores between them; the next button pays the match.
    void verdictScreen() {
        // Opaque: the dress-up character behind must not show through beside the copies.
        Object* v = blocker("SubmittingPanel", {40, 10, 60, 255});
        ui::node(v, "MyCharHolder", {-480, 0}, kCanvas);  // the player's copy lands here
        opponent(ui::node(v, "OtherCharHolder", {480, 0}, kCanvas));

        match().MyIcon = picture(v, "MyIcon", "", {-170, 420}, {140, 140});
        match().MyIcon->setEnabled(false);
        match().OtherIcon = picture(v, "OtherIcon", "", {170, 420}, {140, 140});
        picture(v, "VerdictVersus", "ui/Versus", {0, 420}, {150, 150});

        ui::caption(v, "MyScoreCaption", "You", {-110, 200}, {200, 60}, 44, ui::colors::white);
        ui::caption(v, "OtherScoreCaption", "Rival", {110, 200}, {200, 60}, 44, ui::colors::white);
        match().MyScore = ui::caption(v, "MyScore", "0", {-110, 90}, {200, 140}, 120, ui::colors::white);
        match().OtherScore = ui::caption(v, "OtherScore", "0", {110, 90}, {200, 140}, 120, ui::colors::white);
        match().MyBar = bar(v, "MyBar", {0, -60}, 380, "ui/BarFillGreen");
        match().OtherBar = bar(v, "OtherBar", {0, -130}, 380, "ui/BarFillBlue");
        // Whether the look made the win certain, or left it partly to chance.
        match().VerdictWhy = ui::text(v, "VerdictWhy", "", {0, -240}, {680, 160}, 32, ui::colors::white);

        // On the winner: across her look, below the knees, clear of her face and the scores.
        match().YouWinningImg = &picture(v, "YouWinningImg", "ui/Winner", {-480, kWinnerRibbonY}, {400, 142}, false)->obj();
        match().OtherWinnerImg = &picture(v, "OtherWinnerImg", "ui/Winner", {480, kWinnerRibbonY}, {400, 142}, false)->obj();

        // Below the result card's Home, which takes its place: a second tap must not leave the game.
        auto* next = ui::button(v, "ui/Next", {0, -430}, {160, 160}, d_, "NextbtnMultiEvent");
        next->listeners.clear();
        next->addListener(d_, "NextbtnClicked");
        next->obj().setActive(false);
        match().NextbtnMultiEvent = &next->obj();

        match().CompletionSound = v->add<eng::AudioSource>();
        match().CompletionSound->clip = "completion";
        match().SubmittingPanel = v;
    }

    void waitingPanel() {
        Object* p = blocker("PanelForWait", {40, 10, 60, 150});
        auto* card = picture(p, "Card", "ui/Panel", {0, 0}, {900, 640});
        ui::caption(&card->obj(), "Title", "Your rival is finishing her look", {0, 220}, {780, 90}, 52, ui::colors::purple);
        Object* c = &card->obj();
        clock().WaitLoading = spinner(c, "WaitLoading", {0, 40}, {250, 250});
        auto* icon = picture(c, "WaitOtherIcon", "", {0, 40}, {200, 200});
        match().WaitOtherIcon = &icon->obj();
        match().WaitOtherFlag = &picture(c, "WaitOtherFlag", "", {95, -40}, {90, 60})->obj();
        clock().WaitTick = &picture(c, "WaitTick", "ui/Tick", {90, 120}, {80, 80}, false)->obj();
        clock().WaitMin = ui::caption(c, "WaitMin", "01", {-45, -170}, {80, 80}, 56);
        ui::caption(c, "Colon", ":", {0, -166}, {20, 80}, 56);
        clock().WaitSec = ui::caption(c, "WaitSec", "60", {45, -170}, {80, 80}, 56);
        clock().PanelForWait = p;
    }

    void submitEarlyPanel() {
        Object* p = ui::popup(root_, "WantToSubmitPanelBeforeTime", "Hand in now?");
        Object* c = p->child(0);
        ui::text(c, "Body", "Your rival is still dressing. Hand in your look now, or keep styling?", {0, 40},
                 {760, 200}, 44, ui::colors::ink);
        auto* sw = p->add<PanelSwitch>();
        sw->panel = p;
        auto* now = ui::captionButton(c, "ui/ButtonGreenSmall", "Hand in", {-170, -210}, {280, 110}, d_,
                                      "SubmitPanelActive");
        now->addListener(sw, "HidePanel");
        ui::captionButton(c, "ui/ButtonGreySmall", "Keep styling", {170, -210}, {280, 110}, d_, "RestyleClicked");
        flow().WantToSubmitPanelBeforeTime = p;
    }

    void failedPanel() {
        // It takes the time-up panel's place by itself: a taller card, its buttons below where the
        // time-up panel's were, so that a tap meant for those a moment late presses none of these.
        Object* p = ui::popup(root_, "FailedPanelOfMulti", "Time's up!", {900, 760});
        Object* c = p->child(0);
        ui::text(c, "Body", "The clock ran out before you handed in your look. Try the match again!", {0, 0}, {760, 160}, 44,
                 ui::colors::ink);
        ui::captionButton(c, "ui/ButtonPinkSmall", "Play again", {-250, -295}, {240, 100}, d_, "Next");
        ui::captionButton(c, "ui/ButtonPurpleSmall", "Events", {0, -295}, {240, 100}, d_, "GoToMultiEventsSelection");
        ui::captionButton(c, "ui/ButtonGreySmall", "Home", {250, -295}, {240, 100}, d_, "Home");
        match().FailedPanelOfMulti = p;
    }

    // Children in a fixed order: the hand-in button is child 5, refused to an undressed look.
    void timesUpPanel() {
        Object* p = ui::popup(root_, "TimesUpPanel", "Time's up!");  // child 0: the card
        auto* t = p->add<TimesUpPanel>();
        t->sec = ui::caption(p, "sec", "10", {0, 90}, {200, 120}, 110, ui::colors::purple);           // 1
        ui::caption(p, "Offer", std::to_string(MatchClock::kExtraSeconds) + " more seconds?", {0, -20}, {700, 70}, 48);                         // 2
        auto* buy = ui::captionButton(p, "ui/ButtonYellowSmall", std::to_string(MatchClock::kExtraTimeCost), {-280, -170}, {240, 110}, d_, "GetMoreTimes");  // 3
        picture(p, "OfferCoin", "ui/Coin", {-360, -170}, {60, 60});                               // 4
        ui::captionButton(p, "ui/ButtonGreenSmall", "Hand in", {280, -170}, {240, 110}, d_, "SubmitPanelActive");  // 5
        t->FailedPanel = match().FailedPanelOfMulti;
        t->WantToModifyPanel = flow().WantToSubmitPanelBeforeTime;
        clock().TimesUpPanel = p;
        dressup::addTimeUpVideo(root_, p, &buy->obj(), &d_->obj());  // 6: the video for 20 seconds
    }

    void undressedPanel() {
        Object* p = ui::popup(root_, "UndressedPanel", "Not dressed yet!");
        Object* c = p->child(0);
        ui::text(c, "Body", dressedHint(event_), {0, 40}, {760, 200}, 44, ui::colors::ink);
        auto* sw = p->add<PanelSwitch>();
        sw->panel = p;
        auto* ok = ui::captionButton(c, "ui/ButtonPinkSmall", "Dress up", {0, -210}, {280, 110}, d_, "BackBtnClicked");
        ok->addListener(sw, "HidePanel");
        match().UndressedPanel = p;
    }

    // The rooms of the controller the match is added to.
    FlowRoom& flow() const { return d_->flowRoom(); }
    JudgingRoom& judging() const { return d_->judgingRoom(); }
    MatchClock& clock() const { return d_->matchClock(); }
    MatchRoom& match() const { return d_->matchRoom(); }

    eng::Scene& scene_;
    std::string name_, twin_;
    Object* root_ = nullptr;
    DressUp* d_ = nullptr;
    rules::Event event_ = rules::Event::HighSchoolDress;
};

}  // namespace

void buildMultiScene(eng::Scene& scene, const std::string& multiScene, const std::string& twin) {
    // The plain scene comes first, because the builder searches it for the canvas, stage and
    // controller. raisePopups comes last, when the match pop-ups exist as well.
    buildDressUpScene(scene, multiScene);
    MultiBuilder(scene, multiScene, twin).build();
    raisePopups(scene);
}

// Lists the pictures a match scene needs: those of the dress-up scene, the match widgets and the
// two pictures of its task. Names already in the first list are not filtered out, so a picture can
// appear twice.
std::vector<std::string> multiPictures(const std::string& multiScene, const std::string& twin) {
    std::vector<std::string> out = dressUpPictures(multiScene);
    for (const char* p : {"ui/PanelLarge", "ui/Versus", "ui/Timer", "ui/Spinner", "ui/Submit", "ui/BarFrame",
                          "ui/BarFill", "ui/BarFillBlue", "ui/Profile", "ui/ButtonGreen", "ui/ButtonPurpleSmall",
                          "ui/ButtonPinkSmall"})
        out.push_back(p);
    EventInfo info = eventInfo(twin);
    // For event number 3 this adds MultiEventPop/3 and MultiEventPop/Title3, and every I/3 is
    // removed below. A twin without an event number adds neither.
    if (info.number > 0) {
        out.push_back("MultiEventPop/" + std::to_string(info.number));
        out.push_back("MultiEventPop/Title" + std::to_string(info.number));
    }
    // The task panel shows the multiplayer task, not the single-player one.
    std::erase(out, "I/" + std::to_string(info.number));
    return out;
}

}  // namespace dressup
