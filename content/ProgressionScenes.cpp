// The progression content: the persistent reporter and its notices, and what the mode
// selection shows of achievements.
#include "content/Data.h"
#include "content/Menus.h"
#include "content/Progression.h"
#include "engine/ui/ScrollView.h"
#include "game/dressup/Stage.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"
#include "game/progression/ProfilePanel.h"
#include "game/scenes/MainSelection.h"
#include "game/scenes/SelectionScene.h"

namespace content {
namespace {

using ui::Vec2;

const std::vector<Achievement>& Catalogue() {
    static const std::vector<Achievement> list = achievements::ParseCatalogue(ui::data("achievements.json"));
    return list;
}

AchivementUnlockNotification* Notice(eng::Object* parent, const char* name, bool unlock) {
    auto* panel = ui::image(parent, name, "progression/Notice", {0, 420}, {820, 190});
    panel->raycastTarget = false;
    auto* n = panel->obj().add<AchivementUnlockNotification>();
    ui::image(&panel->obj(), "Icon", unlock ? "ui/Trophy" : "ui/Star", {-320, 0}, {120, 120})->raycastTarget = false;
    n->descriptionText = ui::text(&panel->obj(), "descriptionText", "", {40, unlock ? 0.0f : 32.0f}, {600, 70}, 46,
                                  ui::colors::purple, "fonts/display");
    if (!unlock) {
        n->alreadyPoints = ui::text(&panel->obj(), "alreadyPoints", "", {-40, -40}, {260, 60}, 42, ui::colors::ink);
        n->addingPoints = ui::text(&panel->obj(), "addingPoints", "", {180, -40}, {220, 60}, 42, ui::colors::pink);
    }
    panel->obj().setActive(false);
    return n;
}

// One row of the achievements list.
eng::Object* AchievementRow(eng::Object* parent, int n, Vec2 pos, AchievementManager* manager) {
    auto* bg = ui::image(parent, "Row " + std::to_string(n), "progression/Row", pos, {1180, 160});
    auto* item = bg->obj().add<AchievementItem>();
    eng::Object* row = &bg->obj();
    item->achevmenticon = ui::node(row, "achevmenticon", {-500, 0}, {120, 120});
    item->image = ui::image(item->achevmenticon, "image", "ui/Trophy", {0, 0}, {120, 120});
    item->image->preserveAspect = true;
    item->name = ui::text(row, "name", "", {-170, 42}, {500, 56}, 44, ui::colors::purple, "fonts/display");
    item->name->align = eng::Text::Align::Left;
    item->Description = ui::text(row, "Description", "", {-170, -2}, {500, 44}, 30, ui::colors::ink);
    item->Description->align = eng::Text::Align::Left;
    item->background = &ui::image(row, "background", "ui/BarFrame", {-170, -50}, {500, 40})->obj();
    item->progressSlider = ui::bar(row, "fill", "ui/BarFill", {-170, -50}, {484, 28}, 0.0f);
    item->fill = &item->progressSlider->obj();
    item->curentProgress = ui::text(row, "curentProgress", "0", {150, -50}, {130, 44}, 32, ui::colors::ink);
    item->curentProgress->align = eng::Text::Align::Right;
    ui::text(row, "Slash", "/", {232, -50}, {30, 44}, 32, ui::colors::ink);
    item->target = ui::text(row, "target", "", {300, -50}, {110, 44}, 32, ui::colors::ink);
    item->target->align = eng::Text::Align::Left;
    auto* reward = ui::image(row, "rewardImage", "ui/CoinSmall", {440, 20}, {56, 56});
    item->rewardImage = &reward->obj();
    item->rewardText = ui::text(row, "rewardText", "", {440, -36}, {150, 44}, 34, ui::colors::ink, "fonts/display");
    auto* claim = ui::captionButton(row, "ui/ButtonGreenSmall", "Claim", {440, 20}, {200, 84}, item, "ClaimBtn", {},
                                    "claimBtn");
    item->claimBtn = &claim->obj();
    item->claimBtn->setActive(false);
    item->claimedImage = &ui::image(row, "claimedImage", "ui/Tick", {300, 20}, {80, 80})->obj();
    item->claimedImage->setActive(false);
    (void)manager;
    row->setActive(false);
    return row;
}

void AchievementsPanel(eng::Object* root, MainSelection* sel) {
    // The button the player uses. Not named "Achievements Button": the menus hide that one by
    // scaling it to nothing, and this one must stay.
    auto* open = root->add<PanelToggle>();
    open->SoundsArray = sel->SoundsArray;
    auto* button = ui::button(root, "ui/Trophy", {-860, -405}, {150, 150}, open, "Open", {}, "Achievements");
    auto* badge = button->obj().add<AchivementButton>();
    auto* circle = ui::image(&button->obj(), "notificationCircle", "ui/Badge", {52, 52}, {64, 64});
    circle->raycastTarget = false;
    badge->notificationCircle = &circle->obj();
    badge->notificationCircleText =
        ui::text(&circle->obj(), "notificationCircleText", "0", {0, 2}, {60, 50}, 34, ui::colors::white, "fonts/display");
    circle->obj().setActive(false);
    ui::text(&button->obj(), "Label", "Goals", {0, -95}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;

    auto* blocker = ui::image(root, "AchievementsPanel", "", {0, 0}, {1920, 1080}, ui::Color{40, 10, 60, 150});
    blocker->solidColor = true;
    open->Panel = &blocker->obj();
    auto* manager = blocker->obj().add<AchievementManager>();
    manager->SoundsArray = sel->SoundsArray;
    manager->Achievements = Catalogue();
    // The slide-in ends with the content centred on the screen.
    eng::Object* holder = ui::node(&blocker->obj(), "Holder", {-PanelOnAchiv::kTo.x, -PanelOnAchiv::kTo.y}, {1, 1});
    auto* panel = ui::image(holder, "Content", "ui/PanelLarge", {PanelOnAchiv::kTo.x, PanelOnAchiv::kTo.y}, {1400, 860});
    blocker->obj().add<PanelOnAchiv>()->Content = &panel->obj();
    eng::Object* p = &panel->obj();
    ui::text(p, "Title", "Achievements", {0, 320}, {1100, 90}, 64, ui::colors::purple, "fonts/display");

    auto* viewport = ui::image(p, "List", "", {0, -50}, {1220, 600}, ui::colors::clear);
    auto* scroll = viewport->obj().add<eng::ScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    int rows = int(manager->Achievements.size());
    float rowH = 175;
    float contentH = std::max(600.0f, rowH * float(rows));
    eng::Object* list = ui::node(&viewport->obj(), "Rows", {0, 300 - contentH / 2}, {1220, contentH});
    scroll->content = list;
    for (int i = 0; i < rows; ++i)
        manager->achievementsRows.push_back(
            AchievementRow(list, i + 1, {0, contentH / 2 - rowH / 2 - rowH * float(i)}, manager));
    ui::button(p, "ui/Close", {640, 370}, {130, 130}, manager, "Close", {}, "CloseAchievements");
    blocker->obj().setActive(false);
}

eng::Text* StatCard(eng::Object* parent, const char* name, const char* label, Vec2 pos) {
    auto* card = ui::image(parent, std::string(name) + "Card", "progression/StatCard", pos, {380, 140});
    card->raycastTarget = false;
    ui::text(&card->obj(), "Label", label, {0, 30}, {330, 40}, 28, ui::colors::ink);
    return ui::text(&card->obj(), name, "0", {0, -20}, {330, 60}, 50, ui::colors::purple, "fonts/display");
}

void ProfileSection(eng::Object* root, MainSelection* sel) {
    auto* open = root->add<PanelToggle>();
    open->SoundsArray = sel->SoundsArray;
    auto* button = ui::button(root, "ui/Profile", {-690, -405}, {150, 150}, open, "Open", {}, "Profile");
    ui::text(&button->obj(), "Label", "Profile", {0, -95}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;

    eng::Object* popup = ui::popup(root, "ProfilePanel", "My Profile", {1400, 860});
    open->Panel = popup;
    auto* profile = popup->add<ProfilePanel>();
    for (auto& p : ui::data("profile.json").value("Photos", nlohmann::json::array())) profile->Photos.push_back(p);
    if (profile->Photos.empty()) profile->Photos.push_back("profile/1");
    for (auto& t : ui::data("tags.json").value("TagsImages", nlohmann::json::array())) profile->TagsImages.push_back(t);
    eng::Object* p = popup->child(0);

    profile->MyPic = ui::image(p, "MyPic", profile->Photos[0], {-430, 120}, {300, 300});
    ui::image(&profile->MyPic->obj(), "Placeholder", "ui/Profile", {110, -110}, {100, 100});
    profile->TagImage = ui::image(p, "TagImage", "tags/1", {-430, -110}, {320, 110});
    profile->TagImage->preserveAspect = true;
    profile->Tagtxt = ui::text(p, "Tagtxt", "Immature", {-500, -200}, {240, 60}, 42, ui::colors::purple, "fonts/display");
    ui::text(p, "LevelLabel", "Level", {-330, -200}, {120, 50}, 32, ui::colors::ink);
    profile->Levelcount = ui::text(p, "Levelcount", "0", {-250, -200}, {70, 56}, 44, ui::colors::pink, "fonts/display");
    ui::image(p, "CoinIcon", "ui/CoinSmall", {-500, -285}, {56, 56})->raycastTarget = false;
    profile->Totalcoins2 = ui::text(p, "Totalcoins2", "0", {-380, -285}, {200, 60}, 44, ui::colors::ink, "fonts/display");

    const float cx[2] = {40, 440};
    const float cy[4] = {200, 50, -100, -250};
    profile->Totalcoins = StatCard(p, "Totalcoins", "Coins", {cx[0], cy[0]});
    profile->TotalEarnedCoins = StatCard(p, "TotalEarnedCoins", "Coins earned", {cx[1], cy[0]});
    profile->TotalLevel = StatCard(p, "TotalLevel", "Levels completed", {cx[0], cy[1]});
    profile->TotalRating = StatCard(p, "TotalRating", "Average rating", {cx[1], cy[1]});
    profile->TotalScore = StatCard(p, "TotalScore", "Average coins a level", {cx[0], cy[2]});
    profile->TotalCoinsMulti = StatCard(p, "TotalCoinsMulti", "Coins from matches", {cx[1], cy[2]});
    profile->TotalMultiLevelPlayed = StatCard(p, "TotalMultiLevelPlayed", "Matches played", {cx[0], cy[3]});
    // Wins shown against the matches played: "3 / 5".
    profile->TotalWins = StatCard(p, "TotalWins", "Matches won", {cx[1], cy[3]});
    profile->TotalWins->obj().localPosition.x = -60;
    profile->TotalWins->obj().size = {160, 60};
    profile->TotalWins->align = eng::Text::Align::Right;
    ui::text(profile->TotalWins->obj().parent(), "Of", "/", {40, -20}, {40, 60}, 50, ui::colors::ink, "fonts/display");
    profile->TotalMultiOutOf =
        ui::text(profile->TotalWins->obj().parent(), "TotalMultiOutOf", "0", {140, -20}, {160, 60}, 50,
                 ui::colors::ink, "fonts/display");
    profile->TotalMultiOutOf->align = eng::Text::Align::Left;
    ui::button(p, "ui/Close", {640, 370}, {130, 130}, open, "Close", {}, "CloseProfile");
}

}  // namespace

void buildProgression(eng::Object* root, MainSelection* sel) {
    AchievementsPanel(root, sel);
    ProfileSection(root, sel);
}

void buildProgressionServices(eng::Scene& scene) {
    // The engine's own tests register bare scenes from position 900 on; they run without the game.
    if (scene.buildIndex() >= 900) return;
    if (!AchievementUpdater::Instance) {
        eng::Object* holder = ui::canvas(scene, "AchievementUpdater", 100);
        auto* updater = holder->add<AchievementUpdater>();
        updater->Achievements = Catalogue();
        updater->achivementUnlockNotification = Notice(holder, "AchivementUnlockNotification", true);
        updater->achivementUpdateNotification = Notice(holder, "AchivementUpdateNotification", false);
    }
}

namespace {

// What a level or a match reports to the goals: LevelUp for the level itself ("BronzeFree"),
// then the counters of the other goals.
void ReportLevel(DressUp&, int coins) {
    AchivementButton::ReportLevelUp();
    if (auto* u = AchievementUpdater::Instance) {
        u->Add("RunwayRegular", 1);
        if (coins > 0) u->Add("CoinCollector", float(coins));
    }
}

void ReportMatch(DressUp&, int coins, bool won) {
    if (auto* u = AchievementUpdater::Instance) {
        if (won) u->Add("MatchWinner", 1);
        if (coins > 0) u->Add("CoinCollector", float(coins));
    }
}

const bool registered = [] {
    eng::SceneManager::addBuildHook(buildProgressionServices);
    dressup::hooks().levelCompleted = ReportLevel;
    dressup::hooks().matchPaid = ReportMatch;
    return true;
}();

}  // namespace

}  // namespace content
