/*
 * Runs the event selection scenes and holds the picture chooser and the panel buttons. For a
 * selection, start() resets the page counters in GameManager, notes where the strips rest and
 * slides the list in; the arrow handlers then change the counters first and let MoveStrips() and
 * ShowArrows() read them. An event is picked in two parts: EventSelection() records its number and
 * EventName() loads its scene. PictureSelection stores its choice in the preferences, where
 * MainSelection::ChosenPhoto() finds it again.
 */
#include "game/scenes/SelectionScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/scenes/BackKey.h"
#include "game/scenes/MainSelection.h"
#include "game/scenes/MenuCommon.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

namespace {
void EnableAll(const std::vector<eng::Button*>& buttons) {
    for (auto* b : buttons)
        if (b) {
            b->setEnabled(true);
            b->interactable = true;
        }
}
// Trims the six decimals std::to_string writes: 550.000000 becomes 550, and -12.500000 becomes
// -12.5. The point goes last, once no zeros follow it, so the zeros of a whole number such as 550
// survive.
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void SelectionScene::start() {
    auto& g = GameManager::Instance();
    // The counters mirror each other and add up to 4: 1 and 3 on the first page, 2 and 2 on the
    // second, 3 and 1 on the last. They live in GameManager, so they are reset here to match
    // strips that stand on their first page.
    g.RightCounter = 1;
    g.LeftCounter = 3;
    // The strips' first page, which the counters count from.
    if (eng::Object* one = eng::Object::find("Content1")) stripHome_[0] = one->localPosition.x;
    if (eng::Object* two = eng::Object::find("Content2")) stripHome_[1] = two->localPosition.x;
    menu::ScaleAchievementsButton({0, 0, 1});
    if (eng::Engine::get().scenes.activeName() == "SelectionFreeMode") {
        EnableAll(FreeModeEvents_ButtonArray);
        SlideContentIn();
        // The flag is cleared as soon as the panel is handed to the queue, so one unlock asks for
        // it once. The queue decides when it shows.
        if (eng::Prefs::getInt(keys::PopUpTrue) == 1) {
            popups::Open(congoUnlockPanel, popups::Rank::Unlock);
            eng::Prefs::setInt(keys::PopUpTrue, 0);
        }
    } else {
        SlideContentIn();
        EnableAll(ChallengeModeEvents_ButtonArray);
    }
    ShowArrows();
    // The rate pop-up handler runs only when the player comes back from an event.
    for (auto& c : obj().components())
        if (std::string_view(c->typeName()) == "PopupHandler_CB") c->setEnabled(g.PopOnHandler);
}

// The scroll view is off while the tween moves the content, so the two do not both drive its
// position, and comes back when the slide ends. Content without a parent or a scroll view still
// slides.
void SelectionScene::SlideContentIn() {
    if (!Content) return;
    eng::Object* viewport = Content->parent();
    if (viewport)
        if (auto* scroll = viewport->get<eng::ScrollView>()) scroll->setEnabled(false);
    eng::Tweens::moveLocal(Content, kContentRest, 1.0f).ease(eng::Ease::Linear).onComplete([viewport] {
        if (viewport)
            if (auto* scroll = viewport->get<eng::ScrollView>()) scroll->setEnabled(true);
    });
}

void SelectionScene::update() {
    if (CoinsAre) CoinsAre->text = menu::FormatCoins(eng::Prefs::getInt(keys::TotalCoins));
    // Back: the top-most pop-up first, else one screen back, to the mode selection.
    if (back::Pressed() && !back::CloseTopPanel()) Home();
}

void SelectionScene::ShowArrows() {
    auto& g = GameManager::Instance();
    // A counter of 3 means that side has no page left. On the first page the left arrow is dimmed
    // and the right one live; on the middle page both are live.
    if (LeftArrow) LeftArrow->color = g.LeftCounter > 2 ? kArrowAtEnd : kArrowLive;
    if (RightArrow) RightArrow->color = g.RightCounter > 2 ? kArrowAtEnd : kArrowLive;
}

// Only records the choice. PopOnHandler stays set until the mode selection starts again, so a
// return straight to a selection scene finds the rate handler enabled.
void SelectionScene::EventSelection(int num) {
    SoundsPlay();
    auto& g = GameManager::Instance();
    g.PopOnHandler = true;
    g.EventNo = num;
}

void SelectionScene::EventName(std::string scenename) {
    GameManager::Instance().ScenetoLoad = scenename;
    eng::Engine::get().scenes.load(scenename);  // takes effect at the end of the frame
}

// Both strips move to the page the counters name; the second moves the other way. The
// target comes from the counters, not from where a strip is now: a second press while the
// first move runs would otherwise leave the strips between pages.
void SelectionScene::MoveStrips(const char* secondLabel) {
    // RightCounter 1, 2 and 3 give 0, 550 and 1100. On the last page the first strip rests 1100
    // left of its home and the second 1100 right of its own.
    float page = float(GameManager::Instance().RightCounter - 1) * kPage;
    eng::Object* one = eng::Object::find("Content1");
    eng::Object* two = eng::Object::find("Content2");
    if (one) {
        eng::Log::line("Current Content 1 Position is  =  " + Number(one->localPosition.x));
        // Copied whole so that y and z stay as they are; only x is replaced.
        eng::Vec3 to = one->localPosition;
        to.x = stripHome_[0] - page;
        eng::Tweens::moveLocal(one, to, kPageSeconds);
    }
    if (two) {
        eng::Log::line(std::string(secondLabel) + Number(two->localPosition.x));
        eng::Vec3 to = two->localPosition;
        to.x = stripHome_[1] + page;
        eng::Tweens::moveLocal(two, to, kPageSeconds);
    }
}

void SelectionScene::LeftClick() {
    eng::Log::line("  Left click  ");
    SoundsPlay();
    auto& g = GameManager::Instance();
    // Already on the first page: the press has clicked, but counters and strips stay put.
    if (g.LeftCounter > 2) return;
    ++g.LeftCounter;
    // Lowered together with the rise of the other counter to keep their sum at 4. Both must be
    // updated before MoveStrips(), which takes its target from RightCounter.
    if (g.RightCounter >= 1) --g.RightCounter;
    MoveStrips("Current Content2 Position is  =  ");
    ShowArrows();
}

void SelectionScene::RightClick() {
    SoundsPlay();
    eng::Log::line("  Right Click  ");
    auto& g = GameManager::Instance();
    // The same stop at the other end: with RightCounter at 3 the last page shows.
    if (g.RightCounter > 2) return;
    ++g.RightCounter;
    if (g.LeftCounter >= 1) --g.LeftCounter;
    MoveStrips("Current Content 2 Position is  =  ");
    ShowArrows();
}

void SelectionScene::MultiSelection() {
    SoundsPlay();
    eng::Engine::get().scenes.load("SelectionMultiEvents");
}

void SelectionScene::Home() {
    SoundsPlay();
    eng::Engine::get().scenes.load("MainSelection");
}

void SelectionScene::CrossRate() {
    SoundsPlay();
    if (PopUps.size() > 2 && PopUps[2]) PopUps[2]->setActive(false);
}

void SelectionScene::YesRateApp() {
    eng::Log::line("Rating Link");
    SoundsPlay();
    menu::OpenAppDetails("RateAppId");
}

void SelectionScene::SoundsPlay() { menu::PlayClick(SoundsArray); }

// Lights the tick of the stored choice, or the first when none was made. It clears no other tick;
// SelectPic() does that when the choice changes. Without a live mode selection the picture is left
// alone.
void PictureSelection::onEnable() {
    auto* sel = MainSelection::live();
    int n = eng::Prefs::getInt(keys::PicTrue) == 1 ? eng::Prefs::getInt(keys::PicNo) : 1;
    if (n < 1 || n > int(Ticks.size())) n = 1;  // a stored number outside the pictures shows the default
    if (!Ticks.empty() && Ticks[std::size_t(n - 1)]) Ticks[std::size_t(n - 1)]->setActive(true);
    if (MyPic && sel) MyPic->sprite = sel->ChosenPhoto();
}

void PictureSelection::OtherTicksFalse() {
    for (auto* t : Ticks)
        if (t) t->setActive(false);
}

void PictureSelection::SelectPic(int picno) {
    auto* sel = MainSelection::live();
    // Everything is checked before anything changes, so a refused number leaves ticks, picture and
    // preferences untouched. It must fit both lists: with six ticks and four photos, 5 is refused.
    if (picno < 1 || picno > int(Ticks.size()) || !sel || picno > int(sel->Photos.size())) {
        eng::Log::line("no picture number " + std::to_string(picno));
        return;
    }
    OtherTicksFalse();
    if (Ticks[std::size_t(picno - 1)]) Ticks[std::size_t(picno - 1)]->setActive(true);
    eng::Prefs::setInt(keys::PicNo, picno);
    if (MyPic) {
        MyPic->sprite = sel->Photos[std::size_t(picno - 1)];
        MyPic->setEnabled(true);
        if (auto* placeholder = MyPic->obj().child(0)) placeholder->setActive(false);
    }
    // ChosenPhoto() ignores PicNo until this is 1, so both values have to be stored for the choice
    // to count.
    eng::Prefs::setInt(keys::PicTrue, 1);
    // The mode selection's own picture follows the choice at once.
    if (sel->MyPic && sel->MyPic != MyPic) sel->MyPic->sprite = sel->Photos[std::size_t(picno - 1)];
}

// The click plays even when no panel is assigned.
void PanelToggle::Open() {
    menu::PlayClick(SoundsArray);
    if (Panel) Panel->setActive(true);
}
void PanelToggle::Close() {
    menu::PlayClick(SoundsArray);
    if (Panel) Panel->setActive(false);
}

FS_OPS_LIST(SelectionScene, FS_SELECTIONSCENE_OPS)
FS_OPS_LIST(PictureSelection, FS_PICTURESELECTION_OPS)
FS_OPS_LIST(PanelToggle, FS_PANELTOGGLE_OPS)
