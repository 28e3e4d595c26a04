#pragma once
#include <limits>
#include <string>
#include <string_view>

// The game's settings: assets/data/settings.json, with any key overridden by a file of the
// same name in the data folder, and the command line over both. "{assets}" in a text value
// stands for the folder of the built assets. Every key is named in docs/settings.md. A missing or
// malformed file, a value of the wrong type or out of its range is logged once, naming the file
// or the key, and the fallback (or the nearest allowed value) is used: bad settings never stop
// the game.
class Settings {
public:
    // A text setting; empty when missing.
    static std::string Get(std::string_view key);
    // A number setting, clamped to [min, max] (logged when it had to be).
    static double Number(std::string_view key, double fallback,
                         double min = -std::numeric_limits<double>::infinity(),
                         double max = std::numeric_limits<double>::infinity());
    static bool Flag(std::string_view key, bool fallback);
    static bool Has(std::string_view key);
    // A store address: the page template of the text setting `pageSetting` with "?id=" and the id
    // escaped; empty when either is missing or the id could pass for an option of the handler
    // that opens addresses.
    static std::string StoreLink(std::string_view pageSetting, std::string_view id);

    // A flag given on the command line; it wins over both files for the rest of the run.
    static void SetFlagFromCommandLine(std::string_view key, bool value);

    // Forget what was read; the files are read again on the next use.
    static void ReloadForTests();
    // Overrides keys from a JSON object text until the next reload.
    static void SetForTests(std::string_view jsonObject);
};
