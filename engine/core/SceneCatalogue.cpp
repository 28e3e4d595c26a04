/*
 * Keeps one list of scene definitions, unique by name and sorted by position; lookups return
 * pointers into it, which a later add can invalidate.
 */
#include "engine/core/SceneCatalogue.h"

#include "engine/core/Scene.h"

namespace eng {

namespace {
std::vector<SceneDef>& catalogue() {
    // A function-local static exists from the first call on, so SceneRegistrar objects in other
    // files can register during static initialisation.
    static std::vector<SceneDef> c;
    return c;
}
}  // namespace

void SceneCatalogue::add(SceneDef def) {
    auto& c = catalogue();
    c.erase(std::remove_if(c.begin(), c.end(), [&](auto& d) { return d.name == def.name; }), c.end());
    c.push_back(std::move(def));
    std::stable_sort(c.begin(), c.end(), [](auto& a, auto& b) { return a.position < b.position; });
}

const SceneDef* SceneCatalogue::byName(std::string_view name) {
    for (auto& d : catalogue())
        if (d.name == name) return &d;
    return nullptr;
}

const SceneDef* SceneCatalogue::byIndex(int index) {
    for (auto& d : catalogue())
        if (d.position == index) return &d;
    return nullptr;
}

std::vector<const SceneDef*> SceneCatalogue::all() {
    std::vector<const SceneDef*> out;
    for (auto& d : catalogue()) out.push_back(&d);
    return out;
}

}  // namespace eng
