#pragma once
#include <filesystem>

namespace platform {

// The app's persistent data folder (preferences, screenshots, caches, the event log, the
// player's own settings files). main() sets it from --data-dir or the XDG rules; tests set a
// temporary one. Empty until set: whatever needs it then keeps to memory.
class DataFolder {
public:
    static void set(std::filesystem::path dir);
    static const std::filesystem::path& path();
    static bool isSet() { return !path().empty(); }
    // path() / name, or an empty path when no folder is set.
    static std::filesystem::path file(const std::filesystem::path& name);
};

}  // namespace platform
