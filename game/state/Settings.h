#pragma once
#include <string>
#include <string_view>

// The game's settings file (data/settings.json): outward links and ids. "{assets}" in a value
// stands for the folder of the built assets.
class Settings {
public:
    static std::string Get(std::string_view key);
    static void ReloadForTests();
};
