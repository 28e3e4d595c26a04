// "MainMenu" and "MainSelection".
#include "content/BoutiqueParts.h"
#include "content/ChallengeContent.h"
#include "content/kit/AdButtons.h"
#include "content/kit/BuildOrder.h"
#include "content/kit/Data.h"
#include "content/kit/Pieces.h"
#include "content/PromoContent.h"
#include "game/boutique/Boutique.h"
#include "game/boutique/Closet.h"
#include "game/promo/MoreAppsHandler.h"
#include "content/Progression.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MainSelection.h"
#include "game/scenes/SelectionScene.h"
#include "game/scenes/CAmRes.h"
#include "game/state/GameManager.h"
#include "engine/core/SceneCatalogue.h"

namespace {

using ui::Vec2;

// The sound icon as the scene opens; the settings panel refreshes it each time it shows.
std::string soundSprite() { return GameManager::Instance().SoundOn ? "bag/On" : "bag/Off"; }

// Takes the first sprite of the first entry under the mood in emoji.json. An unknown mood, an
// empty list or an entry without sprites gives an empty name instead of an error. The first entry
// must be a JSON object and its first sprite a string, because value() and get() throw on other
// types.
std::string firstFrame(const char* mood) {
    const auto& list = ui::data("emoji.json").value(mood, nlohmann::json::array());
    if (list.empty()) return {};
    const auto& frames = list[0].value("sprites", nlohmann::json::array());
    return frames.empty() ? std::string() : frames[0].get<std::string>();
}

// One MainMenu behaviour on the canvas root receives the presses of the buttons wired here.
// Operations are passed as strings such as "Play", so the compiler does not notice when one is
// renamed on one side only.
void buildMainMenu(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", "bag/bg9", {0, 0}, {1920, 1080});
    auto* menu = root->add<MainMenu>();
    menu->SoundsArray = ui::clickSounds(root);

    auto* girl = ui::image(root, "Girl", "splash/Girl", {-560, -40}, {620, 930});
    girl->preserveAspect = true;
    girl->raycastTarget = false;
    ui::image(root, "TitleFashion", "splash/Letter1", {260, 330}, {820, 236})->preserveAspect = true;
    ui::image(root, "TitleStage", "splash/Letter2", {300, 130}, {690, 236})->preserveAspect = true;

    menu->Playbtn = ui::captionButton(root, "ui/ButtonPink", "PLAY", {280, -110}, {460, 156}, menu, "Play");
    // The frame is 600 by 64 and the fill 584 by 48 at the same centre, which leaves an 8 unit
    // border all round. Change the two sizes and positions together.
    ui::image(root, "BarFrame", "ui/BarFrame", {280, -245}, {600, 64})->raycastTarget = false;
    menu->Bar = ui::bar(root, "Bar", "ui/BarFill", {280, -245}, {584, 48}, 0.0f);

    // A video for 100 coins, top right.
    content::coinVideo(root, {760, 460});

    // Round buttons along the bottom right.
    ui::button(root, "ui/More", {200, -430}, {140, 140}, menu, "MoreGm");
    ui::button(root, "ui/Rate", {370, -430}, {140, 140}, menu, "YesRateApp");
    ui::button(root, "ui/Info", {540, -430}, {140, 140}, menu, "PrivacyClick");
    // The round buttons stand 170 apart (200, 370, 540, 710) and are 140 wide, so 30 units stay
    // free between neighbours.
    ui::button(root, soundSprite(), {710, -430}, {140, 140}, menu, "SoundOnOff", {}, "sound");

    // popup() returns the outer object; its first child is the panel that carries the contents.
    // Texts and buttons go on child(0), with positions measured from the panel's centre.
    eng::Object* privacy = ui::popup(root, "PrivacyPopup", "Your Privacy");
    ui::text(privacy->child(0), "Body",
             "Fashion Stage keeps your coins, looks and scores on this computer only. Read the policy to learn more.",
             {0, 30}, {760, 260}, 40, ui::colors::ink);
    ui::captionButton(privacy->child(0), "ui/ButtonGreenSmall", "Accept", {-170, -210}, {280, 110}, menu,
                      "AcceptPrivacy");
    ui::captionButton(privacy->child(0), "ui/ButtonBlueSmall", "Policy", {170, -210}, {280, 110}, menu, "VisitSite");

    eng::Object* exitPopup = ui::popup(root, "ExitPopup", "Leaving so soon?");
    exitPopup->add<MoodScript>();
    eng::Object* panel = exitPopup->child(0);
    // The sad face stands over Exit and the happy one over Stay. The menu keeps plain pointers to
    // both objects, which belong to the popup.
    menu->sad = &ui::image(panel, "sad", firstFrame("sadEmojies"), {-150, 40}, {200, 200})->obj();
    menu->happy = &ui::image(panel, "happy", firstFrame("happyEmojies"), {150, 40}, {200, 200})->obj();
    ui::captionButton(panel, "ui/ButtonPinkSmall", "Exit", {-170, -210}, {280, 110}, menu, "YesExit");
    ui::captionButton(panel, "ui/ButtonGreenSmall", "Stay", {170, -210}, {280, 110}, menu, "NoExit");
    menu->PopUps = {privacy, exitPopup};
}

// Fixes the size at 130 by 130 and passes no argument to the operation. The button is returned so
// that a caller can add a second listener, as "More games" does below.
eng::Button* roundButton(eng::Object* parent, const char* sprite, Vec2 pos, eng::Behaviour* target, const char* op,
                         std::string name = {}) {
    return ui::button(parent, sprite, pos, {130, 130}, target, op, {}, std::move(name));
}

// Creation order is also stacking order: what is made later lies over what came before. The
// behaviour comes first, because the panels further down copy its SoundsArray and the picture
// chooser reads its Photos.
void buildMainSelection(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", "bag/bg8", {0, 0}, {1920, 1080});
    auto* sel = root->add<MainSelection>();
    sel->SoundsArray = ui::clickSounds(root);
    for (auto& p : ui::data("profile.json").value("Photos", nlohmann::json::array())) sel->Photos.push_back(p);
    // Keeps Photos from being empty, so the chooser has at least one picture to offer.
    if (sel->Photos.empty()) sel->Photos.push_back("profile/1");

    ui::text(root, "Title", "Choose your stage", {0, 330}, {1400, 140}, 96, ui::colors::white, "fonts/display")
        ->outline = ui::colors::ink;
    ui::captionButton(root, "ui/ButtonPink", "Free Mode", {-330, 100}, {560, 190}, sel, "SceneSelection", 1);
    // Both mode buttons call SceneSelection, told apart by the argument: 1 for Free Mode, 2 for
    // Multiplayer. This one's object is also kept in Multibtn.
    sel->Multibtn =
        &ui::captionButton(root, "ui/ButtonPurple", "Multiplayer", {330, 100}, {560, 190}, sel, "SceneSelection", 2)
             ->obj();
    // The row below them: the daily challenge's card on the left (content::kCardRowY).
    content::challengeCard(root, sel);
    // ... and the boutique on the right.
    Boutique* shop = content::boutiquePanel(root, sel->SoundsArray);
    shop->ownBackKey = true;
    auto* shopButton = ui::captionButton(root, "ui/ButtonYellow", "Boutique", {content::kCardRowX, content::kCardRowY},
                                         {content::kCardWidth, content::kCardHeight}, shop, "Open", {}, "BoutiqueButton");
    // The first child is the caption. Moving it 60 to the right makes room for the icon, which
    // covers x from -250 to -130.
    shopButton->obj().child(0)->localPosition.x = 60;
    ui::image(&shopButton->obj(), "BoutiqueIcon", "ui/Boutique", {-190, 6}, {120, 120})->raycastTarget = false;
    Closet* closet = content::closetPanel(root, shop, sel->SoundsArray);
    closet->ownBackKey = true;
    // Beside Goals and Profile; and in the boutique's header, next to the coins.
    auto* closetButton = ui::button(root, "ui/Closet", {-520, -405}, {150, 150}, closet, "Open", {}, "Closet");
    ui::text(&closetButton->obj(), "Label", "Closet", {0, -95}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;
    // A second way into the same closet. It needs the boutique's panel as its parent and the
    // closet as its target, so it can only be made after both.
    ui::button(shop->Panel->child(0), "ui/Closet", {300, 425}, {100, 100}, closet, "Open", {}, "OpenCloset");

    sel->CoinsAre = ui::coinsPanel(root, {740, 450});
    roundButton(root, "ui/Home", {-860, 440}, sel, "Home");
    // Bottom centre, between the profile and the daily gift buttons.
    ui::promotionCard(root, {0, -385});
    // The progression panels take their click sounds from sel during this call, so SoundsArray
    // must be filled by now.
    content::buildProgression(root, sel);

    // The profile picture opens the chooser.
    auto* chooserOpen = root->add<PanelToggle>();
    // The toggle is wired to its button before the chooser exists; its Panel is set further down,
    // once the popup has been made. The button thus stays beneath the popup.
    chooserOpen->SoundsArray = sel->SoundsArray;
    auto* myPic = ui::button(root, "profile/1", {-660, 440}, {170, 170}, chooserOpen, "Open", {}, "MyPic");
    sel->MyPic = myPic->obj().get<eng::Image>();

    // Settings, with its own sound button and the outward links.
    auto* settingsOpen = root->add<PanelToggle>();
    settingsOpen->SoundsArray = sel->SoundsArray;
    roundButton(root, "ui/Settings", {860, -430}, settingsOpen, "Open", "Settings");
    eng::Object* settings = ui::popup(root, "SettingPanel", "Settings", {900, 720});
    settings->add<SettingPanel>();
    settingsOpen->Panel = settings;
    eng::Object* sp = settings->child(0);
    ui::button(sp, soundSprite(), {-240, 90}, {130, 130}, sel, "soundsclick", {}, "sound");
    ui::text(sp, "SoundLabel", "Sound", {-240, -10}, {240, 60}, 40, ui::colors::ink);
    roundButton(sp, "ui/Rate", {0, 90}, sel, "YesRateApp");
    ui::text(sp, "RateLabel", "Rate us", {0, -10}, {240, 60}, 40, ui::colors::ink);
    // With a cached list of the publisher's apps "More games" opens it, else the store's page.
    MoreAppsHandler* moreApps = ui::moreAppsPage(root, sel->SoundsArray);
    // One tap runs two operations: MoreGames on the apps page and SoundsPlay on the selection.
    roundButton(sp, "ui/More", {240, 90}, moreApps, "MoreGames")->addListener(sel, "SoundsPlay");
    ui::text(sp, "MoreLabel", "More games", {240, -10}, {260, 60}, 40, ui::colors::ink);
    // "VistSite" and "VisitSite" are two separate operation names, one for each button. The
    // spelling is part of the wiring.
    ui::captionButton(sp, "ui/ButtonBlueSmall", "Privacy", {-150, -180}, {280, 100}, sel, "VistSite");
    ui::captionButton(sp, "ui/ButtonBlueSmall", "Our data", {150, -180}, {280, 100}, sel, "VisitSite");
    // Closes through the same toggle that opened the panel. At (400, 300) the button reaches 15
    // units past the right edge of the 900 by 720 panel and 5 past its top.
    roundButton(sp, "ui/Close", {400, 300}, settingsOpen, "Close", "CloseSettings");

    // The picture chooser: the chosen picture, then one button per picture with its tick.
    eng::Object* chooser = ui::popup(root, "PictureChooser", "Pick your picture", {1400, 860});
    chooserOpen->Panel = chooser;
    eng::Object* cp = chooser->child(0);
    auto* pick = chooser->add<PictureSelection>();
    auto* preview = ui::image(cp, "MyPic", "profile/1", {-470, 20}, {300, 300});
    ui::image(&preview->obj(), "Placeholder", "ui/Profile", {110, -110}, {100, 100});
    pick->MyPic = preview;
    // Five pictures a row; i / 5 must stay a whole-number division to give the row. For i = 7 the
    // column is 2 and the row 1, so the button stands at (190, -100) and passes n = 8. Three rows,
    // 15 pictures, fit the panel's height of 860; a fourth would be centred at y = -560, below its
    // edge at -430.
    for (std::size_t i = 0; i < sel->Photos.size(); ++i) {
        int n = int(i) + 1;
        float x = -170.0f + 180.0f * float(i % 5), y = 130.0f - 230.0f * float(i / 5);
        auto* b = ui::button(cp, sel->Photos[i], {x, y}, {170, 170}, pick, "SelectPic", n);
        auto* tick = ui::image(&b->obj(), "Tick", "ui/Tick", {55, -55}, {70, 70});
        tick->obj().setActive(false);
        // Ticks grows in step with Photos: entry i belongs to picture i and to the SelectPic
        // argument i + 1. Skipping a picture in this loop would shift the marks.
        pick->Ticks.push_back(&tick->obj());
    }
    roundButton(cp, "ui/Close", {640, 370}, chooserOpen, "Close", "ClosePictures");

    ui::privacyPanel(root, sel->SoundsArray);  // on top of everything: asked before anything else
    ui::raisePopups(root);
}

// Constructing this constant during static initialisation registers the scene, so nothing has to
// call the builder directly. The list names only some of the pictures the builder uses.
const eng::SceneRegistrar mainMenu{"MainMenu", build::kMainMenu, buildMainMenu,
                                   [] { return std::vector<std::string>{"bag/bg9", "splash/Girl", "ui/ButtonPink"}; }};
const eng::SceneRegistrar mainSelection{"MainSelection", build::kMainSelection, buildMainSelection,
                                        [] { return std::vector<std::string>{"bag/bg8", "ui/ButtonPink", "ui/ButtonPurple", "ui/ChallengeCard"}; }};
}  // namespace
