/*
 * Reads from a JSON file the pictures, texts and sounds known ahead for scenes, and finds them by
 * scene name. The first lookup parses the whole file into a static map; later ones search that map
 * until the assets folder changes. Wrongly shaped parts are skipped, so a bad entry costs its own
 * data and the rest stays usable.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace eng {

namespace {

std::vector<std::string> names(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (auto& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// [text, font, px, colour, align, outline colour, outline px]; anything else is left out.
std::vector<TextAhead> texts(const nlohmann::json& j) {
    std::vector<TextAhead> out;
    if (!j.is_array()) return out;
    for (auto& e : j) {
        if (!e.is_array() || e.size() != 7 || !e[0].is_string() || !e[1].is_string()) continue;
        bool numbers = true;
        // A negative or fractional number fails this test, and the whole text is then left out.
        for (std::size_t i = 2; i < 7; ++i) numbers = numbers && e[i].is_number_unsigned();
        if (!numbers) continue;
        // The struct's fields stand in another order than the file's, so align (4) and outline px
        // (6) go in before the two colours (3 and 5).
        out.push_back({e[0].get<std::string>(), e[1].get<std::string>(), e[2].get<int>(), e[4].get<int>(),
                       e[6].get<int>(), e[3].get<std::uint32_t>(), e[5].get<std::uint32_t>()});
    }
    return out;
}

}  // namespace

const ScenePictures* SceneManager::picturesAhead(std::string_view scene) {
    // Read once per assets folder; a missing or broken file only means nothing is known ahead.
    static std::mutex mutex;
    static std::filesystem::path readFrom;
    static std::map<std::string, ScenePictures, std::less<>> lists;
    std::lock_guard lock(mutex);
    if (readFrom.empty() || readFrom != Assets::dir()) {
        readFrom = Assets::dir();
        lists.clear();
        std::ifstream in(Assets::dir() / "pictures" / "scene-pictures.json");
        if (in) {
            // The last argument keeps parse from throwing: broken text gives a discarded value,
            // which is no object and ends in the log line.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object()) {
                for (auto& [name, entry] : j.items())
                    if (entry.is_object()) {
                        ScenePictures& l = lists[name];
                        l.first = names(entry.value("first", nlohmann::json()));
                        l.soon = names(entry.value("soon", nlohmann::json()));
                        l.texts = texts(entry.value("texts", nlohmann::json()));
                        l.sounds = names(entry.value("sounds", nlohmann::json()));
                    }
            } else {
                Log::line("pictures/scene-pictures.json is not a list of scenes: scenes decode their pictures as they open");
            }
        }
    }
    auto it = lists.find(scene);
    // The pointer is used after the lock is gone: map nodes do not move, so it holds until another
    // assets folder clears the lists.
    return it == lists.end() ? nullptr : &it->second;
}

}  // namespace eng
