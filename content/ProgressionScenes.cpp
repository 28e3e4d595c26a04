// The progression content: the persistent reporter and its notices, and what the mode
// selection shows of achievements.
#include "content/Data.h"
#include "content/Menus.h"
#include "content/Progression.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"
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
    auto* button = ui::button(root, "ui/Trophy", {-860, -430}, {150, 150}, open, "Open", {}, "Achievements");
    auto* badge = button->obj().add<AchivementButton>();
    auto* circle = ui::image(&button->obj(), "notificationCircle", "ui/Badge", {52, 52}, {64, 64});
    circle->raycastTarget = false;
    badge->notificationCircle = &circle->obj();
    badge->notificationCircleText =
        ui::text(&circle->obj(), "notificationCircleText", "0", {0, 2}, {60, 50}, 34, ui::colors::white, "fonts/display");
    circle->obj().setActive(false);
    ui::text(&button->obj(), "Label", "Goals", {0, -100}, {200, 50}, 34, ui::colors::white, "fonts/display")->outline =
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

}  // namespace

void buildProgression(eng::Object* root, MainSelection* sel) { AchievementsPanel(root, sel); }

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
const bool registered = (eng::SceneManager::addBuildHook(buildProgressionServices), true);
}

}  // namespace content
