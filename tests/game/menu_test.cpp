/*
 * Drives the main menu, the mode selection and the event selection scenes by pressing their
 * buttons, running frames and reading the resulting objects, stored settings, log lines and scene
 * names. One fixture swaps the link opener for a recorder, so outward links end up in a list
 * instead of a browser, and a second fixture adds position checks for the paged event lists.
 * Scenes share state through GameManager and Prefs, which is why several tests open scenes one
 * after another and check what was carried over. Values that a scene reads while opening are
 * stored before open(), and a frame is run before the result is read.
 */
#include "engine/core/Prefs.h"
#include "engine/media/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/promo/RatePopups.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MainSelection.h"
#include "game/scenes/MenuCommon.h"
#include "game/scenes/SelectionScene.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "tests/game/GameFixture.h"

namespace {

using eng::Engine;
using eng::Object;

class Menus : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The raw pointer is taken before ownership moves to UrlOpener. It stays usable until
        // another opener is set, so a test that installs its own must not read `opened`
        // afterwards.
        auto rec = std::make_unique<platform::RecordingUrlOpener>();
        opened = rec.get();
        platform::UrlOpener::set(std::move(rec));
        // The volume is global to the process, so a test that switched the sound off would
        // otherwise leave it at 0 for the next one.
        eng::Audio::setMasterVolume(1.0f);
    }
    void TearDown() override {
        // Replaces the recorder, which ends the life of what `opened` points to.
        platform::UrlOpener::set(std::make_unique<platform::DesktopUrlOpener>());
        GameTest::TearDown();
    }
    // Clicks through the Button component and then runs one frame, so work put off to the next
    // update is done when the caller checks. A missing object or button fails with its name.
    void tap(const char* name) {
        Object* o = Object::find(name);
        ASSERT_NE(o, nullptr) << name;
        auto* b = o->get<eng::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
        frames(1);
    }
    std::string text(const char* name) { return Object::find(name)->get<eng::Text>()->text; }
    std::string sprite(const char* name) { return Object::find(name)->get<eng::Image>()->sprite; }
    // Counts the log lines that begin with the click sound's text; rfind with position 0 matches
    // at the start of a line only. Tests compare the count before and after an action.
    int clicks() {
        int n = 0;
        for (auto& l : eng::Log::lines()) n += l.rfind(" Sound Played is = ", 0) == 0;
        return n;
    }
    platform::RecordingUrlOpener* opened = nullptr;
};

TEST(CoinFormat, AtLeastTwoDigits) {
    // The sign does not count towards the two digits, so -5 gives "-05". The smallest int is
    // written as a subtraction because 2147483648 does not fit in an int literal.
    struct Case {
        int coins;
        const char* shown;
    } cases[] = {{0, "00"}, {5, "05"}, {7, "07"}, {99, "99"}, {1234, "1234"},
                 {-5, "-05"}, {-1234, "-1234"}, {-2147483647 - 1, "-2147483648"}};
    for (auto& c : cases) EXPECT_EQ(menu::FormatCoins(c.coins), c.shown);
}

TEST_F(Menus, PlayPressedTwiceAnimatesOnceAndOpensTheModeSelectionOnce) {
    open("MainMenu");
    frames(1);
    tap("Play");
    EXPECT_FALSE(Object::find("Play")->get<eng::Button>()->interactable);
    // Calls the handler directly, past the disabled button, so the handler itself has to ignore
    // the second press.
    MainMenu::instance->Play();  // a second press that got through anyway
    // Read after both presses and before the scene changes, so that exactly one further load
    // proves the second press queued nothing.
    auto loads = Engine::get().scenes.loadsDone();
    int at = framesUntil([&] { return scene() == "MainSelection"; }, 400);
    // At 60 frames a second, 2.5 s is 150 frames, and the tolerance allows 3 either way.
    EXPECT_NEAR(at / 60.0, 2.5, 0.05);
    EXPECT_EQ(Engine::get().scenes.loadsDone(), loads + 1);
}

TEST_F(Menus, TheBackKeyOpensTheExitPopupAndNoClosesIt) {
    open("MainMenu");
    frames(1);
    Engine::get().input.pushKey(eng::Key::Back);
    frames(1);
    EXPECT_TRUE(Object::findAny("ExitPopup")->activeSelf());
    // A second Back press must leave the popup open, not toggle it; the popup goes away through
    // its No button.
    Engine::get().input.pushKey(eng::Key::Back);
    frames(1);
    EXPECT_TRUE(Object::findAny("ExitPopup")->activeSelf());
    tap("NoExit");
    EXPECT_FALSE(Object::findAny("ExitPopup")->activeSelf());
    // findAny also returns objects that are switched off, which lets a test check that something
    // is hidden.
    EXPECT_FALSE(Object::findAny("happy")->activeSelf());
}

TEST_F(Menus, TheSoundToggleWorksOnSharedStateAcrossScenesAndRestarts) {
    open("MainMenu");
    frames(1);
    tap("sound");
    EXPECT_FALSE(GameManager::Instance().SoundOn);
    EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
    EXPECT_EQ(sprite("sound"), "bag/Off");
    open("MainSelection");
    frames(1);
    // The icon sits in a panel that is opened by hand here, after the toggle was made in the other
    // scene. It has to show the shared state as soon as the panel appears.
    Object::findAny("SettingPanel")->setActive(true);
    EXPECT_EQ(sprite("sound"), "bag/Off") << "the settings icon matches a toggle made elsewhere";
    tap("sound");
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
    EXPECT_EQ(sprite("sound"), "bag/On");
    tap("sound");
    // The sound is off at this point, so the reset shows that the setting does not outlive the
    // process state.
    GameManager::ResetForTests();  // a new process starts with sound on
    EXPECT_TRUE(GameManager::Instance().SoundOn);
}

TEST_F(Menus, ModeSelectionButtonsAndCoins) {
    eng::Prefs::setInt("TotalCoins", 7);
    open("MainSelection");
    frames(1);
    EXPECT_EQ(text("CoinsAre"), "07");
    EXPECT_FALSE(GameManager::Instance().PopOnHandler);
    int before = clicks();
    // Mode 3 plays the click but opens nothing, so the scene stays the same.
    MainSelection::Instance->SceneSelection(3);
    frames(1);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(scene(), "MainSelection");
    tap("SceneSelection 2");
    EXPECT_EQ(scene(), "SelectionMultiEvents");
}

TEST_F(Menus, OutwardLinksAreBuiltFromSettingsWithTheirSounds) {
    open("MainSelection");
    frames(1);
    int before = clicks();
    MainSelection::Instance->VisitSite();
    // The two similarly spelled methods differ: VisitSite is silent, while VistSite plays the
    // click and opens another page.
    EXPECT_EQ(clicks(), before) << "VisitSite plays no click";
    MainSelection::Instance->VistSite();
    EXPECT_EQ(clicks(), before + 1);
    MainSelection::Instance->MoreGames();
    MainSelection::Instance->YesRateApp();
    // The recorder keeps the addresses in call order, so indexes 0 to 3 match the four calls
    // above.
    ASSERT_EQ(opened->opened.size(), 4u);
    EXPECT_NE(opened->opened[0].find("site-privacy.html"), std::string::npos);
    EXPECT_NE(opened->opened[1].find("privacy.html"), std::string::npos);
    EXPECT_NE(opened->opened[2].find("?id=Fashion%20Stage%20Team&hl=en"), std::string::npos);
    EXPECT_NE(opened->opened[3].find("?id=com.fashionstage.game"), std::string::npos);
    EXPECT_TRUE(eng::Log::contains("Rating Link"));
    // Encoding works on UTF-8 bytes, so é becomes the two bytes C3 and A9, and a slash is escaped
    // as well.
    EXPECT_EQ(platform::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

TEST_F(Menus, AMissingUrlHandlerIsLoggedAndToldWithTheAddress) {
    auto toast = std::make_unique<platform::RecordingToast>();
    auto* told = toast.get();
    platform::Toast::set(std::move(toast));
    // The opener is given a command that does not exist, which makes opening fail without starting
    // a browser.
    platform::UrlOpener::set(std::make_unique<platform::DesktopUrlOpener>("no-such-url-handler-here"));
    open("MainMenu");
    frames(1);
    tap("PrivacyClick");
    tap("VisitSite");
    frames(1);
    EXPECT_TRUE(eng::Log::contains("no no-such-url-handler-here found"));
    EXPECT_EQ(scene(), "MainMenu");
    // Two links are tapped, yet exactly one message is expected.
    ASSERT_EQ(told->shown.size(), 1u);
    EXPECT_EQ(told->shown[0].message.rfind("The page could not be opened. Its address: ", 0), 0u) << told->shown[0].message;
    // Takes the recorder out again so later tests do not write to it; `told` must not be used
    // after this.
    platform::Toast::set(nullptr);
}

TEST_F(Menus, TheProfilePictureFollowsTheStoredChoice) {
    eng::Prefs::setInt("PicNo", 3);
    open("MainSelection");
    frames(1);
    // A copy, because the scene is opened again below while the list is still needed.
    auto photos = MainSelection::Instance->Photos;
    EXPECT_EQ(sprite("MyPic"), photos[0]) << "PicTrue absent";

    Object::findAny("PictureChooser")->setActive(true);
    EXPECT_TRUE(Object::findAny("PictureChooser")->findChild("Panel/SelectPic 1/Tick")->activeSelf());
    // Opening the chooser ticks the first picture but stores nothing. The choice counts once a
    // picture is tapped, which writes both PicNo and PicTrue.
    EXPECT_FALSE(eng::Prefs::hasKey("PicTrue"));
    tap("SelectPic 3");
    EXPECT_EQ(eng::Prefs::getInt("PicNo"), 3);
    EXPECT_EQ(eng::Prefs::getInt("PicTrue"), 1);
    EXPECT_FALSE(Object::findAny("PictureChooser")->findChild("Panel/SelectPic 1/Tick")->activeSelf());
    open("MainSelection");
    frames(1);
    // Stored numbers start at 1 and the list at 0, so picture 3 is photos[2].
    EXPECT_EQ(sprite("MyPic"), photos[2]);

    eng::Prefs::setInt("PicNo", 99);
    open("MainSelection");
    frames(1);
    EXPECT_EQ(sprite("MyPic"), photos[0]) << "a number outside the pictures shows the default";
}

TEST_F(Menus, TheProfileShowsThePictureChosenOnTheModeSelection) {
    open("MainSelection");
    frames(1);
    const auto photos = MainSelection::Instance->Photos;
    ASSERT_GT(photos.size(), 2u);
    // Opens the profile panel, reads its picture and closes it again, so that the next call goes
    // through a fresh opening. A picture that is absent or hidden gives an empty string.
    auto profilePicture = [&] {
        tap("Profile");
        auto* pic = Object::findAny("ProfilePanel")->findChild("Panel/MyPic");
        std::string shown = pic && pic->activeInHierarchy() ? pic->get<eng::Image>()->sprite : "";
        Object::findAny("ProfilePanel")->setActive(false);
        return shown;
    };
    EXPECT_EQ(profilePicture(), photos[0]) << "none chosen yet";
    for (std::size_t k = 1; k <= photos.size(); ++k) {
        SCOPED_TRACE(k);
        Object::findAny("PictureChooser")->setActive(true);
        tap(("SelectPic " + std::to_string(k)).c_str());
        Object::findAny("PictureChooser")->setActive(false);
        EXPECT_EQ(sprite("MyPic"), photos[k - 1]);
        EXPECT_EQ(profilePicture(), photos[k - 1]);
    }
    // The first number past the end, stored without reopening the scene: the profile has to read
    // the setting again when it is opened.
    eng::Prefs::setInt("PicNo", int(photos.size()) + 1);
    EXPECT_EQ(profilePicture(), photos[0]) << "a number outside the pictures shows the default";
}

class Selection : public Menus {
protected:
    float x(const char* name) { return Object::findAny(name)->localPosition.x; }
};

TEST_F(Selection, PagingStopsAtBothEnds) {
    open("SelectionFreeMode");
    // Gives the opening slide time to finish, so the start positions measured next are at rest.
    frames(70);
    float one = x("Content1"), two = x("Content2");
    auto* sel = Object::find("Canvas")->get<SelectionScene>();
    sel->LeftClick();
    frames(10);
    EXPECT_EQ(x("Content1"), one) << "already on the first page";
    for (int i = 0; i < 3; ++i) {
        sel->RightClick();
        frames(10);
    }
    // Three clicks move the pages by one page width of 1100 and no further.
    EXPECT_NEAR(x("Content1"), one - 1100, 0.01);
    EXPECT_NEAR(x("Content2"), two + 1100, 0.01);
    // The counters record clicks, not page moves: three to the right count as 3, and the click on
    // the first page counts too.
    EXPECT_EQ(GameManager::Instance().RightCounter, 3);
    EXPECT_EQ(GameManager::Instance().LeftCounter, 1);
    // Two clicks back after three forward end at the start, so the clicks that moved nothing are
    // not made up for.
    sel->LeftClick();
    frames(10);
    sel->LeftClick();
    frames(10);
    EXPECT_NEAR(x("Content1"), one, 0.01);
    EXPECT_TRUE(eng::Log::contains("Current Content 1 Position is  =  "));
}

TEST_F(Selection, TheListSlidesInBeforeItScrolls) {
    open("SelectionFreeMode");
    frames(1);
    auto* scroll = Object::find("EventList")->get<eng::ScrollView>();
    EXPECT_FALSE(scroll->enabled());
    // With the first frame this makes 62, just over a second. Scrolling stays off until then, so
    // it cannot disturb the slide.
    frames(61);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_NEAR(Object::find("Content")->localPosition.y, -1690.276f, 0.01);
}

TEST_F(Selection, TheCongratulationPanelShowsOnceAndOnlyInFreeMode) {
    eng::Prefs::setInt("PopUpTrue", 1);
    open("SelectionMultiEvents");
    // This scene has no such panel and must leave the stored flag alone, so the free mode can
    // still show it later.
    frames(1);
    EXPECT_EQ(Object::findAny("congoUnlockPanel"), nullptr);
    EXPECT_EQ(eng::Prefs::getInt("PopUpTrue"), 1);
    open("SelectionFreeMode");
    frames(1);
    EXPECT_TRUE(Object::findAny("congoUnlockPanel")->activeSelf());
    EXPECT_EQ(eng::Prefs::getInt("PopUpTrue"), 0);
    // The previous opening set the flag to 0, so the panel stays hidden this time.
    open("SelectionFreeMode");
    frames(1);
    EXPECT_FALSE(Object::findAny("congoUnlockPanel")->activeSelf());
}

TEST_F(Selection, AnEventButtonPicksTheEventThenOpensItsScene) {
    open("SelectionFreeMode");
    frames(70);
    tap("EventSelection 3");
    EXPECT_EQ(GameManager::Instance().EventNo, 3);
    EXPECT_TRUE(GameManager::Instance().PopOnHandler);
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, "PromNightEvent");
    // Checks the request and not the current scene, so the test does not depend on the event scene
    // having been entered.
    EXPECT_EQ(Engine::get().scenes.lastRequest(), "PromNightEvent");
}

TEST_F(Selection, TheRatePopupHandlerRunsOnlyAfterAnEvent) {
    auto enter = [&](const char* name) {
        open(name);
        auto* handler = Object::find("Canvas")->get<PopupHandler_CB>();
        EXPECT_NE(handler, nullptr) << name;
        frames(1);
        // The check for null is needed because EXPECT_NE reports a missing handler and carries on.
        return handler && handler->enabled();
    };
    GameManager::Instance().PopOnHandler = true;  // back from an event
    EXPECT_TRUE(enter("SelectionFreeMode"));
    // Opening the mode selection clears PopOnHandler, so the visit that follows does not count as
    // a return from an event.
    open("MainSelection");
    frames(1);
    EXPECT_FALSE(enter("SelectionMultiEvents")) << "from the mode selection, also after a detour";
}

}  // namespace
