/*
 * Builds the object tree of a dress-up scene from its wardrobe data and event info, and leaves
 * pointers to the pieces in the controller's rooms, where game code finds them. buildDressUpScene
 * looks up the data and runs SceneBuilder::build, whose steps depend on their order: later ones
 * use objects made earlier, and siblings made later draw on top. Tab buttons and item panels are
 * stored by tab number, which ties the two together. dressUpPictures works from the same data but
 * only lists picture names, so a change of a default picture concerns both.
 */
#include "content/dressup/DressUpBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "content/dressup/CharacterClips.h"
#include "content/dressup/SceneBuilder.h"
#include "content/dressup/SceneParts.h"
#include "game/progression/AchievementUpdater.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/PressGuard.h"
#include "game/judging/ScoringScene.h"
#include "game/rules/StyleRules.h"

namespace dressup {

eng::AudioSource* sound(Object* holder, const std::string& clip, bool loop, bool playOnAwake,
                        float volume) {
    auto* a = holder->add<eng::AudioSource>();
    a->clip = clip;
    a->loop = loop;
    a->playOnAwake = playOnAwake;
    a->volume = volume;
    return a;
}

// With a zero rate and no play on awake, the system emits nothing by itself; the code that uses it
// has to set it off.
eng::ParticleSystem* particles(Object* parent, std::string name, Vec2 pos) {
    Object* o = ui::node(parent, std::move(name), pos, {10, 10});
    auto* ps = o->add<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->raycastTarget = false;
    ps->rateOverTime = 0;
    return ps;
}

Object* panelRoot(Object* parent, std::string name) {
    auto* img = ui::image(parent, std::move(name), "", {0, 0}, {1920, 1080}, ui::colors::clear);
    img->obj().add<eng::PressGuard>();  // it may show where another panel's button was
    return &img->obj();
}

// One tap runs two operations, possibly on different behaviours: opA is connected by ui::button,
// opB as a further listener.
eng::Button* button2(Object* parent, std::string sprite, Vec2 pos, Vec2 size, eng::Behaviour* a, std::string opA,
                     eng::Behaviour* b, std::string opB) {
    auto* btn = ui::button(parent, std::move(sprite), pos, size, a, std::move(opA));
    btn->addListener(b, std::move(opB));
    return btn;
}

namespace {


// An event and its "Multi-" twin dress from the event's wardrobe.
const Wardrobe& wardrobeOf(const std::string& sceneName) {
    // An event decides its own wardrobe; otherwise the scene's name is tried as a wardrobe name.
    // Only the challenge scene has a second choice. Another scene without data gets the wardrobe
    // whose ok is false, and the caller has to check that.
    if (const events::Event* e = events::byScene(sceneName)) return wardrobeFor(e->wardrobe);
    const Wardrobe& w = wardrobeFor(sceneName);
    if (w.ok || sceneName != events::kChallengeScene) return w;
    return wardrobeFor(events::kChallengeWardrobe);
}

// Item buttons show the small copy: "body/1" becomes "thumbs/body/1". The layers on the character
// use the name without the prefix.
std::string thumbOf(const std::string& picture) { return "thumbs/" + picture; }

}  // namespace

// Gives other code the same lookup, fallback included, that the builder uses.
const Wardrobe& sceneWardrobe(const std::string& sceneName) { return wardrobeOf(sceneName); }

// The stage is made before the background and the character, so it starts beneath them; stageShow
// later lifts it above what exists by then, and the bars and panels made afterwards lie over it.
void SceneBuilder::build() {
    ui::mainCamera(scene_);
    root_ = ui::canvas(scene_, "Canvas");
    controller_ = ui::node(root_, "DressUpStage", {0, 0}, {1920, 1080});
    d_ = controller_->add<DressUp>();
    flow().EventNumber = info_.number;

    background();
    soundsAndMusic();
    characterLayers();
    stageShow();
    wardrobeData();
    emoji();
    topBar();
    tabBarAndPanels();
    finishButtons();
    starBar();
    resultPanels();
    exitPopup();
    taskPanels();
    effects();
    // Comes last because the added parts read what the steps above stored: the capture buttons
    // need SemiFinalGrid, and the boutique needs AllSubScrollers and CoinsPanel.
    addSceneParts({scene_, name_, root_, controller_, d_, resultCard_, failedCard_});
}

void SceneBuilder::background() {
    // Zero or less means the event names no background, and picture 9 is used. dressUpPictures
    // applies the same rule.
    int bg = info_.background > 0 ? info_.background : 9;
    flow().Bg = &ui::image(root_, "Bg", "bag/bg" + std::to_string(bg), {0, 0}, {1920, 1080})->obj();
    flow().Bg->get<eng::Image>()->raycastTarget = false;
}

void SceneBuilder::soundsAndMusic() {
    Object* s = ui::node(root_, "sound", {0, 0}, {1, 1});
    // Clip names count from 1 and the arrays from 0, so "click/1" is SoundsArray[0].
    for (int i = 1; i <= 4; ++i) cues().SoundsArray.push_back(sound(s, "click/" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i) cues().TaskArray.push_back(sound(s, "item/" + std::to_string(i)));
    for (int i = 1; i <= 10; ++i) cues().Appreciation.push_back(sound(s, "praise/" + std::to_string(i)));
    // Both tracks loop, but only the dressing music starts with the scene; the results music waits
    // until it is played.
    cues().GameMusic = sound(ui::node(root_, "GameMusic"), "music/dressing", true, true, 0.6f);
    cues().SelectionMusic = sound(ui::node(root_, "SelectionMusic"), "music/results", true, false, 0.6f);
    cues().ConfettiSound = sound(ui::node(root_, "ConfettiSound"), "confetti");
    // No field keeps these two sources, so the object's name is what identifies them.
    sound(ui::node(root_, "star_press"), "star_press");
    sound(ui::node(root_, "star_submit"), "star_submit");
}

// Every layer has the same centre and the full canvas size, so the pictures fit together without
// offsets of their own. The order of the calls is the drawing order. Taps pass through, so the
// character does not block what lies under her.
Object* SceneBuilder::layer(const char* name, const std::string& picture, bool visible) {
    auto* img = ui::image(myChar_, name, picture, {0, 0}, kCanvas);
    img->raycastTarget = false;
    img->obj().setActive(visible);
    return &img->obj();
}

// Back to front as the art sets them; wings hang behind the body, a tie over the dress.
void SceneBuilder::characterLayers() {
    Object* character = ui::node(root_, "character", {kCharX, kCharY}, kCanvas);
    character->localScale = {kCharScale, kCharScale, 1};
    addCharacterClips(*character->add<eng::Animator>());
    flow().character = character;

    myChar_ = ui::node(character, "MyChar", {0, 0}, kCanvas);
    // This animator sits on the inner node because both sets of clips drive Scale. The score clip
    // moves around 1, and on the outer node it would overwrite kCharScale and the zoom.
    addScoreClip(*myChar_->add<eng::Animator>());
    judging().MyChar = myChar_;
    flow().MainCharacter = myChar_;

    // Two categories change the stack. With wings, the jacket layer is made before the body and
    // hangs behind it; without them it comes after the dress and top. With ties, Top is made after
    // Dress and so lies over it; otherwise it lies under.
    bool wings = w_.offers("WingsChange");
    bool ties = w_.offers("TiesChange");
    auto jacket = [&] {
        wardrobe().Jacket = layer("Jacket", "", false);
        // The wings are children of Jacket, so switching Jacket off hides them as well, and they
        // share its place in the stack.
        for (const char* wing : {"WingRight", "WingLeft"}) {
            auto* img = ui::image(wardrobe().Jacket, wing, "", {0, 0}, kCanvas);
            img->raycastTarget = false;
        }
    };
    if (wings) jacket();
    const auto& skins = w_.pictures("SkinToneAssign");
    // The first skin tone is the starting body; "body/1" stands in when the wardrobe lists none.
    wardrobe().Char = layer("Char", skins.empty() ? "body/1" : skins.front(), true);
    wardrobe().Blush = layer("Blush", "", false);
    wardrobe().eyeShade = layer("eyeShade", w_.defaultEye, true);
    wardrobe().Lips = layer("Lips", w_.defaultLips, true);
    wardrobe().Shoes = layer("Shoes", "", false);
    wardrobe().JeansShort = layer("JeansShort", "", false);
    wardrobe().Skirt = layer("Skirt", "", false);
    if (!ties) wardrobe().Top = layer("Top", "", false);
    wardrobe().Dress = layer("Dress", "", false);
    if (ties) wardrobe().Top = layer("Top", "", false);
    if (!wings) jacket();
    wardrobe().Hoodie = layer("Hoodie", "", false);
    wardrobe().Necklace = layer("Necklace", "", false);
    wardrobe().Braclet = layer("Braclet", "", false);
    wardrobe().RightHand = layer("RightHand", "hands/1", true);
    wardrobe().LeftHand = layer("LeftHand", "hands/Layer 1", true);
    wardrobe().Bag = layer("Bag", "", false);
    wardrobe().Sticks = layer("Sticks", "", false);
    wardrobe().Bouquet = layer("Bouquet", "", false);
    wardrobe().Earings = layer("Earings", "", false);
    wardrobe().Glasses = layer("Glasses", "", false);
    // The starting hair is visible at once, while HairNew, directly above it, stays hidden and
    // without a picture.
    wardrobe().OldHair = layer("OldHair", w_.oldHair.empty() ? "hair/OldHair" : w_.oldHair, true);
    wardrobe().HairNew = layer("HairNew", "", false);
    wardrobe().Crown = layer("Crown", "", false);
    // A layer the stack above does not place (a category added in the wardrobe data alone) goes on top.
    for (const auto& [name, field] : WardrobeRoom::layers())
        if (!(wardrobe().*field)) wardrobe().*field = layer(name, "", false);
}

// The finished look's little show: a ribbon and sparkles around the character, played by the
// controller's own animator ("FullCharShow"), which also starts the confetti and music.
void SceneBuilder::stageShow() {
    controller_->setAsLastSibling();  // the show draws over the character, not under the background
    auto* anim = controller_->add<eng::Animator>();
    // The node names here are part of the clip's track paths: addShowClip animates
    // "FullCharShow/ShowRibbon" and "FullCharShow/ShowSparkles" from the controller. Renaming a
    // node, or moving it to another parent, needs the same change there.
    Object* show = ui::node(controller_, "FullCharShow", {kCharX, 0}, {800, 1080});
    // Beside the character, clear of the top bar and of her head.
    auto* ribbon = ui::image(show, "ShowRibbon", "ui/Ribbon", {850, 150}, {760, 170});
    ribbon->raycastTarget = false;
    ui::caption(&ribbon->obj(), "ShowRibbonText", "Looking fabulous!", {0, 10}, {700, 100}, 64, ui::colors::white);
    // Zero matches the clip's first key, so the ribbon is invisible before the show and does not
    // jump when it starts.
    ribbon->obj().localScale = {0, 0, 1};
    Object* sparkles = ui::node(show, "ShowSparkles", {0, 0}, {800, 1000});
    const Vec2 at[] = {{-300, 300}, {300, 250}, {-320, -200}, {310, -280}, {0, -460}};
    for (int i = 0; i < 5; ++i) {
        auto* s = ui::image(sparkles, "Sparkle" + std::to_string(i + 1), "ui/Star", at[i], {90, 90});
        s->raycastTarget = false;
    }
    sparkles->localScale = {0, 0, 1};
    addShowClip(*anim);
}

void SceneBuilder::wardrobeData() {
    // The category table holds pointers to members, so it decides which field each picture list
    // fills; a category without such a field is skipped.
    for (const Category& c : WardrobeRoom::categories())
        if (c.pictures) wardrobe().*c.pictures = w_.pictures(c.array);
    wardrobe().DefaultEye = w_.defaultEye;
    wardrobe().DefaultLips = w_.defaultLips;
    wardrobe().BouquetPictures = w_.bouquets;
}

void SceneBuilder::topBar() {
    // The top bar is full of buttons here: the achievement notices pass a little smaller over
    // the character's middle, clear of the wardrobe, the stars, the judges' checklist below and
    // every button, instead.
    ui::node(root_, AchivementUnlockNotification::kPlace, {-430, -180}, {1, 1})->localScale = {0.75f, 0.75f, 1};
    // Made without a target or an operation, so a tap does nothing until a listener is added.
    auto* home = ui::button(root_, "ui/Home", {-880, 470}, {110, 110}, nullptr, "", {}, "Homebtn");
    flow().Homebtn = &home->obj();
    flow().Homebtn->setActive(false);
    homeButton_ = home;

    auto* coins = ui::image(root_, "CoinsPanel", "ui/CoinsPanel", {-640, 470}, {340, 110});
    // This has to stay an object with an Image: addBoutiqueParts turns on that image's
    // raycastTarget and adds a Button to the same object.
    flow().CoinsPanel = &coins->obj();
    flow().CoinsAre = ui::text(flow().CoinsPanel, "CoinsAre", "00", {40, 0}, {220, 90}, 52, ui::colors::ink);
    flow().CoinsPanel->setActive(false);

    // The event's kept score, as the judges left it.
    Object* best = &ui::image(root_, "BestScore", "ui/PanelSmall", {-330, 470}, {240, 120})->obj();
    ui::image(best, "BestStar", "ui/Star", {-70, 0}, {80, 80});
    auto* label = best->add<ScoringScene>();
    label->Score = ui::text(best, "Score", "0", {40, -16}, {120, 70}, 52, ui::colors::ink, "fonts/display");
    // The kept score is a best, not a count of the stars around the stage.
    ui::text(best, "BestLabel", "Best", {40, 34}, {140, 46}, 34, ui::colors::ink);
    if (const rules::JudgedEvent* ev = rules::judgedEventFor(name_)) {
        // Despite its name, SceneName receives the key of the event's best score, not the name of
        // the scene.
        label->SceneName = ev->keys->bestScore;
        label->LevelPlayed = ev->keys->levelPlayed;
    } else {
        best->setActive(false);  // the challenge scene keeps no score
    }

    ui::button(root_, "ui/Info", {-170, 470}, {100, 100}, d_, "DescriptionOpen");

    // A "Multi-" twin shows the player's display name, drawn once from the name list.
    if (name_.rfind("Multi-", 0) == 0) {
        clock().MyId = ui::text(root_, "MyId", "", {-700, 380}, {420, 60}, 40, ui::colors::white, "fonts/display");
        clock().MyId->outline = ui::colors::ink;
        nlohmann::json j;
        std::ifstream in(eng::Assets::file("data", "players", ".json"));
        // Parsing is told not to throw. A broken file gives a discarded value and a missing one
        // leaves j null; the is_object test below turns both away, and entries that are not
        // strings are passed over.
        if (in) j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("MyId_Array") && j["MyId_Array"].is_array())
            for (auto& n : j["MyId_Array"])
                if (n.is_string()) clock().MyId_Array.push_back(n.get<std::string>());
        // Too few names are only logged, and the scene is built with what there is.
        if (clock().MyId_Array.size() < std::size_t(MatchClock::kNamesToDraw))
            eng::Log::line("dress-up: data/players.json holds fewer than " + std::to_string(MatchClock::kNamesToDraw) +
                           " player names");
    }
}

// An ordinary tab passes its number to MainSelectionButton. The background tab calls BgChanger
// without one, as it has no item panel to open.
Object* SceneBuilder::tabButton(Object* group, const WardrobeTab& t, Vec2 pos) {
    auto* btn = t.change == "BgChanger" ? ui::button(group, "ui/Tab", pos, {104, 104}, d_, "BgChanger")
                                         : ui::button(group, "ui/Tab", pos, {104, 104}, d_, "MainSelectionButton", t.tab);
    auto* icon = ui::image(&btn->obj(), "Icon", t.icon.empty() ? "tabs/" + t.category : t.icon, {0, 0}, {80, 80},
                           ui::colors::grey);
    icon->raycastTarget = false;
    // The list is indexed by tab number, not by order of creation, and grows as needed. If tab 3
    // came first, it would get four entries, with null in the first three. The button's own
    // picture serves as the glow.
    if (flow().MainGridGlows.size() <= std::size_t(t.tab)) flow().MainGridGlows.resize(std::size_t(t.tab) + 1, nullptr);
    flow().MainGridGlows[std::size_t(t.tab)] = btn->obj().get<eng::Image>();
    return &btn->obj();
}

void SceneBuilder::tabBarAndPanels() {
    Object* grid = ui::node(root_, "MainGrid", {0, 0}, {1920, 1080});
    flow().MainGrid = grid;
    flow().DressItem = ui::node(grid, "DressItem", {0, 0}, {1920, 1080});
    flow().MakeUpItems = ui::node(grid, "MakeUpItems", {0, 0}, {1920, 1080});
    flow().MakeUpTabs = ui::node(flow().MakeUpItems, "MakeUpTabs", {0, 0}, {1920, 1080});
    // Accessories lie inside MakeUpItems, beside MakeUpTabs. Hiding MakeUpItems therefore hides
    // both groups, and accessories can show only while MakeUpItems is active.
    flow().AccessoriesItem = ui::node(flow().MakeUpItems, "AccessoriesItem", {0, 0}, {1920, 1080});
    flow().MakeUpItems->setActive(false);
    grid->setActive(false);  // shown when the task panel closes

    // Group buttons along the top; the switch, the background tab and OK on the inner column.
    ui::button(grid, "ui/Clothes", {640, 470}, {104, 104}, d_, "DressItemBtnClicked");
    ui::button(grid, "ui/MakeUp", {760, 470}, {104, 104}, d_, "MakeUpItemBtnClicked");
    ui::button(grid, "ui/Accessories", {880, 470}, {104, 104}, d_, "AccessoriesBtnClicked");
    ui::button(grid, "ui/Switch", {640, 225}, {104, 104}, d_, "SwitchMaingrid");
    ui::button(grid, "ui/Tick", {640, -430}, {150, 150}, d_, "OkBtnClickCameraOn");

    // The scroller hangs from the canvas, not from MainGrid, so it has to be shown and hidden
    // separately from the tabs.
    Object* scroller = ui::node(root_, "Scroller", {230, -40}, {700, 960});
    flow().Scroller = scroller;
    scroller->setActive(false);

    // Sorts a copy, leaving the wardrobe's own order alone. The tab number sets the order down the
    // column, and tabs with equal numbers keep their order from the data.
    std::vector<WardrobeTab> tabs = w_.tabs;
    std::stable_sort(tabs.begin(), tabs.end(), [](auto& a, auto& b) { return a.tab < b.tab; });
    // The three groups share one column, so each counts its own rows. The third dress tab has row
    // 2 and lands at 340 - 115 * 2 = 110. A group name that is neither make-up nor accessories
    // falls into the dress column.
    int dressRow = 0, makeUpRow = 0, accessoryRow = 0;
    for (const WardrobeTab& t : tabs) {
        if (t.change == "BgChanger") {
            tabButton(grid, t, {640, 340});
            continue;
        }
        const Category* cat = WardrobeRoom::categoryOf(t.change);
        const auto& pics = w_.pictures(t.array);
        // Such a tab is dropped before its button is made, so no button leads to a missing panel
        // and no gap is left in the column.
        if (!cat || pics.empty()) {
            eng::Log::line("dress-up: " + name_ + ": tab " + std::to_string(t.tab) + " (" + t.category +
                           ") has no category or no pictures; left out");
            continue;
        }
        // A mismatch is only logged, because the panel takes its number of items from the
        // pictures.
        if (t.count != int(pics.size()))
            eng::Log::line("dress-up: " + name_ + ": tab " + std::to_string(t.tab) + " counts " +
                           std::to_string(t.count) + " items but has " + std::to_string(pics.size()) + " pictures");
        if (t.group == "MakeUpItems")
            tabButton(flow().MakeUpTabs, t, {880, 340.0f - 115.0f * float(makeUpRow++)});
        else if (t.group == "AccessoriesItem")
            tabButton(flow().AccessoriesItem, t, {880, 340.0f - 115.0f * float(accessoryRow++)});
        else
            tabButton(flow().DressItem, t, {880, 340.0f - 115.0f * float(dressRow++)});
        itemPanel(scroller, t, *cat, pics);
    }
    // The size is tested first so that index 7 is read only when it exists. The check has to
    // follow the loop, which is what fills the list.
    if (int(flow().AllSubScrollers.size()) <= 7 || !flow().AllSubScrollers[0] || !flow().AllSubScrollers[7])
        eng::Log::line("dress-up: " + name_ + ": tab 0 or tab 7 has no item panel");
}

// Makes one tab's page: a grid three cells wide with a button for each picture and, if the
// category can be taken off, a remove button in the cell after the last. The page starts hidden.
void SceneBuilder::itemPanel(Object* scroller, const WardrobeTab& t, const Category& cat, const std::vector<std::string>& pics) {
    Object* panel = &ui::image(scroller, t.category + "Panel", "ui/PanelTall", {0, 0}, {700, 960})->obj();
    ui::caption(panel, "Title", t.title, {0, 410}, {600, 90}, 56);
    const int n = int(pics.size());
    const int cells = n + (t.remove.empty() ? 0 : 1);
    const int rows = (cells + 2) / 3;
    // Rows move closer when there are many, so that they fit into 780 units. Nine pictures and a
    // remove button make 10 cells and 4 rows: the pitch is 780 / 4 = 195 and the cell 183. Up to
    // three rows keep the full pitch of 215 and cells of 200.
    const float pitchY = std::min(215.0f, 780.0f / float(std::max(rows, 1)));
    const float cell = std::min(200.0f, pitchY - 12);
    // Cells fill from left to right, then downwards: k = 4 is the middle of the second row, at x =
    // 0 and y = 290 - pitchY.
    auto at = [&](int k) { return Vec2{-215.0f + 215.0f * float(k % 3), 290.0f - pitchY * float(k / 3)}; };

    DressUp::Glows glows;
    for (int k = 0; k < n; ++k) {
        // The operation receives k + 1, so item numbers start at 1 while pics and glows start at
        // 0: item 1 belongs to glows[0].
        auto* btn = ui::button(panel, "", at(k), {cell, cell}, d_, t.change, k + 1);
        btn->obj().get<eng::Image>()->color = ui::colors::clear;
        auto* glow = ui::image(&btn->obj(), "Glow", "ui/ItemGlow", {0, 0}, {cell, cell});
        glow->raycastTarget = false;
        // Only the Image component is disabled, not its object. The slot picture is a child of the
        // glow and would vanish with it if the object were made inactive.
        glow->setEnabled(false);
        ui::image(&glow->obj(), "Slot", "ui/ItemSlot", {0, 0}, {cell, cell})->raycastTarget = false;
        auto* thumb = ui::image(&btn->obj(), "Thumb", thumbOf(pics[std::size_t(k)]), {0, 0}, {cell * 0.82f, cell * 0.82f});
        thumb->raycastTarget = false;
        thumb->preserveAspect = true;
        glows.push_back(glow);
    }
    // Index n is the first cell after the pictures, already counted in cells above. The remove
    // operation gets no item number.
    if (!t.remove.empty()) ui::button(panel, "ui/Delete", at(n), {cell * 0.7f, cell * 0.7f}, d_, t.remove);
    // The glows were added in picture order, and that order must hold for an item number to find
    // its glow. A category without a glows field just drops the list; its pictures stay disabled.
    if (cat.glows) wardrobe().*cat.glows = std::move(glows);

    // Uses the same tab number as MainGridGlows. Numbers without a panel hold null, so readers
    // have to test an entry first, as addBoughtItems does.
    if (flow().AllSubScrollers.size() <= std::size_t(t.tab))
        flow().AllSubScrollers.resize(std::size_t(t.tab) + 1, nullptr);
    flow().AllSubScrollers[std::size_t(t.tab)] = panel;
    panel->setActive(false);
}

void SceneBuilder::finishButtons() {
    // addCaptureParts puts its camera and share buttons on this same node, at x = 150 and 340 in
    // the row of these two, so moving the row concerns both places.
    Object* semi = ui::node(root_, "SemiFinalGrid", {0, 0}, {1920, 1080});
    flow().SemiFinalGrid = semi;
    ui::caption(semi, "ReadyCaption", "Ready for the judges?", {680, -300}, {520, 80}, 48, ui::colors::white)->outline =
        ui::colors::ink;
    ui::button(semi, "ui/Back", {580, -430}, {150, 150}, d_, "BackBtnClicked");
    ui::button(semi, "ui/Done", {790, -430}, {170, 170}, d_, "DoneBtn");
    semi->setActive(false);
}

void buildDressUpScene(eng::Scene& scene, const std::string& sceneName) {
    const Wardrobe& w = wardrobeOf(sceneName);
    // A missing wardrobe does not stop the build; the log line is the only sign of it here.
    if (!w.ok) eng::Log::line("dress-up: " + sceneName + " opens without a wardrobe");
    EventInfo info = eventInfo(sceneName);
    // Sets the background outright, whatever eventInfo returned, when the challenge scene has no
    // event number.
    if (info.number == 0 && sceneName == "DressUpChallengeMode") info.background = 9;
    SceneBuilder(scene, sceneName, w, info).build();
    raisePopups(scene);
}

// Collects names from the wardrobe and the event info without making a scene, so it can be called
// before there is one. A fixed picture added to the builder has to be added here by hand.
std::vector<std::string> dressUpPictures(const std::string& sceneName) {
    const Wardrobe& w = wardrobeOf(sceneName);
    EventInfo info = eventInfo(sceneName);
    int bg = info.background > 0 ? info.background : 9;
    std::vector<std::string> out = {"bag/bg" + std::to_string(bg), "hands/1", "hands/Layer 1", "ui/Home",
                                    "ui/CoinsPanel", "ui/PanelSmall", "ui/Star", "ui/StarEmpty", "ui/Info",
                                    "ui/Tab", "ui/Clothes", "ui/MakeUp", "ui/Accessories", "ui/Restart", "ui/Switch",
                                    "ui/Tick", "ui/PanelTall", "ui/ItemSlot", "ui/ItemGlow", "ui/Delete",
                                    "ui/Close", "ui/StarBig", "ui/Dice", "ui/DiceTheme", "ui/LockOpen",
                                    "ui/LockClosed", "ui/TickEmpty"};
    const auto& skins = w.pictures("SkinToneAssign");
    out.push_back(skins.empty() ? "body/1" : skins.front());
    for (const std::string* p : {&w.defaultEye, &w.defaultLips, &w.oldHair})
        if (!p->empty()) out.push_back(*p);
    if (info.number > 0) out.push_back("I/" + std::to_string(info.number));
    for (const WardrobeTab& t : w.tabs) {
        out.push_back(t.icon.empty() ? "tabs/" + t.category : t.icon);
        // Thumbnails are listed for tab 0 only. itemPanel makes buttons for the other tabs as
        // well, but their thumbnails are not part of this result.
        if (t.tab == 0)
            for (const std::string& p : w.pictures(t.array)) out.push_back("thumbs/" + p);
    }
    return out;
}

}  // namespace dressup
