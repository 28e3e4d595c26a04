#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

struct SceneDef {
    std::string name;
    int position = -1;  // build position; the first scene is 0
    std::function<void(Scene&)> build;
    // Pictures the scene shows at once; a background load decodes them ahead.
    std::function<std::vector<std::string>()> pictures = {};
};

// Scenes registered by name and build position.
class SceneCatalogue {
public:
    static void add(SceneDef def);
    static const SceneDef* byName(std::string_view name);
    static const SceneDef* byIndex(int index);
    static std::vector<const SceneDef*> all();  // in build order
};

struct SceneRegistrar {
    SceneRegistrar(std::string name, int position, std::function<void(Scene&)> build,
                   std::function<std::vector<std::string>()> pictures = {}) {
        SceneCatalogue::add({std::move(name), position, std::move(build), std::move(pictures)});
    }
};

}  // namespace eng
