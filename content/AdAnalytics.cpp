// Design events on the panels and buttons that matter: every button of the menus, selections,
// dress-up tabs and result panels, and the named panels. Wardrobe item buttons are left out
// (one event per garment tried would drown the rest).
#include <array>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/GAEvents.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 14> kPanels{
    "Congo",         "FailedPanel",  "TimesUpPanel",  "FailedPanelOfMulti", "SettingPanel",  "PrivacyPopup",
    "ExitPopup",     "PictureChooser", "ProfilePanel", "NeedcoinsPanel",    "DescriptionPanel", "UndressedPanel",
    "SubmitPanel",   "AchievementsPanel"};

bool wardrobeItem(std::string_view name) {
    auto has = [&](std::string_view s) {
        return name.size() > s.size() && name.find(s) != std::string_view::npos;
    };
    return has("Change ") || name.rfind("Delete", 0) == 0 || name.rfind("FalseOther", 0) == 0;
}

void decorate(eng::Object& o) {
    bool panel = false;
    for (auto p : kPanels) panel = panel || o.name == p;
    bool button = o.get<eng::Button>() && !wardrobeItem(o.name);
    if ((panel || button) && !o.get<GAEvents>()) o.add<GAEvents>();
    for (auto& c : o.children()) decorate(*c);
}

const bool registered = [] {
    eng::SceneManager::addBuiltHook([](eng::Scene& s) {
        if (s.buildIndex() >= 900 || s.buildIndex() < 0) return;  // the engine's bare test scenes
        for (auto& r : s.roots()) decorate(*r);
    });
    return true;
}();

}  // namespace
}  // namespace content
