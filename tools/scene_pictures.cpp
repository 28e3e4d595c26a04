// Writes the pictures each scene shows in its first moments, so that the game can decode a
// scene's pictures on workers before it switches to it, even the first time:
//   fs_scene_pictures ASSETS_DIR OUT.json
// Every scene of the build is opened in a fresh headless game (no window, nothing drawn,
// preferences in memory, the random source seeded) and played for three seconds; each frame
// adds the pictures of the images that show, in the order they first show: "first" what its
// first frames show (decoded before the switch), "soon" the rest (decoded while it plays); and
// "texts", the texts its first frames render (rendered before the switch); "sounds", the
// sounds it starts in those three seconds (decoded before the switch); "every", the pictures of
// every image the scene holds, shown or not (its panels that open on a tap), as it opens, which
// the browser build downloads with the scene.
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
#include "engine/core/SceneManager.h"
#include "engine/media/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"

namespace {

std::uint32_t rgba(eng::Color c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

// The texts that show now, as the text cache keys what they render (the colour's alpha is the
// draw's, not the texture's).
void addTexts(nlohmann::ordered_json& out, std::unordered_set<std::string>& seen) {
    eng::walkObjects(
        [&](eng::Object& o) {
            for (auto& c : o.components()) {
                auto* t = dynamic_cast<eng::Text*>(c.get());
                if (!t || !c->enabled() || t->text.empty() || t->color.a == 0) continue;
                const eng::Text::Layout& l = t->layout();
                eng::Resources::TextStyle s = t->style(l);
                bool outlined = s.outline.a != 0 && s.outlinePx > 0;
                nlohmann::ordered_json key = {l.shown, std::string(s.font), s.px, rgba({s.color.r, s.color.g, s.color.b, 255}),
                                              s.align, outlined ? rgba(s.outline) : 0u, outlined ? s.outlinePx : 0};
                if (seen.insert(key.dump()).second) out.push_back(key);
            }
            return true;
        },
        false);
}

}  // namespace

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
        std::vector<std::string> first, soon, sounds, every;
        nlohmann::ordered_json texts = nlohmann::ordered_json::array();
        {
            eng::test::HeadlessGame game;
            eng::Log::setEnabled(false);
            eng::Audio::clearPlayed();
            if (!game.load(def->name)) continue;
            std::unordered_set<std::string> seen, seenTexts, seenEvery;
            eng::walkObjects(
                [&](eng::Object& o) {
                    for (auto& c : o.components())
                        if (auto* image = dynamic_cast<eng::Image*>(c.get()))
                            if (!image->sprite.empty() && seenEvery.insert(image->sprite).second)
                                every.push_back(image->sprite);
                    return true;
                },
                true);
            for (int i = 0; i <= eng::kSoonFrames; ++i) {
                // Once the scene hands over to another, what shows is no longer its own.
                if (eng::Engine::get().scenes.activeName() != def->name) break;
                for (auto& p : eng::picturesShownNow())
                    if (seen.insert(p).second) (i <= eng::kFirstFrames ? first : soon).push_back(p);
                if (i <= eng::kFirstFrames) addTexts(texts, seenTexts);
                if (i < eng::kSoonFrames) game.frames(1);
            }
            std::unordered_set<std::string> seenSounds;
            for (auto& p : eng::Audio::played())
                if (seenSounds.insert(p).second) sounds.push_back(p);
        }
        out[def->name] = {{"first", first}, {"soon", soon}, {"texts", texts}, {"sounds", sounds}, {"every", every}};
    }
    std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
    f << out.dump(0) << "\n";
    if (!f) {
        std::fprintf(stderr, "fs_scene_pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
