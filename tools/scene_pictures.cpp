// Writes the pictures each scene shows in its first moments, so that the game can decode a
// scene's pictures on workers before it switches to it, even the first time:
//   fs_scene_pictures ASSETS_DIR OUT.json
// Every scene of the build is opened in a fresh headless game (no window, nothing drawn,
// preferences in memory, the random source seeded) and played for three seconds; each frame
// adds the pictures of the images that show, in the order they first show: "first" what its
// first frames show (decoded before the switch), "soon" the rest (decoded while it plays).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/TestDriver.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiLayer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fs_scene_pictures ASSETS_DIR OUT.json\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Assets::setDir(argv[1]);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const eng::SceneDef* def : eng::SceneCatalogue::all()) {
        std::vector<std::string> first, soon;
        {
            eng::test::HeadlessGame game;
            eng::Log::setEnabled(false);
            if (!game.load(def->name)) continue;
            std::unordered_set<std::string> seen;
            for (int i = 0; i <= eng::kSoonFrames; ++i) {
                // Once the scene hands over to another, what shows is no longer its own.
                if (eng::Engine::get().scenes.activeName() != def->name) break;
                for (auto& p : eng::picturesShownNow())
                    if (seen.insert(p).second) (i <= eng::kFirstFrames ? first : soon).push_back(p);
                if (i < eng::kSoonFrames) game.frames(1);
            }
        }
        out[def->name] = {{"first", first}, {"soon", soon}};
    }
    std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
    f << out.dump(0) << "\n";
    if (!f) {
        std::fprintf(stderr, "fs_scene_pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
