#pragma once
#include <filesystem>

namespace platform {

// The user's folders beside the data folder (platform/DataFolder.h).
class UserFolders {
public:
    // $XDG_CACHE_HOME/fashion-stage, else ~/.cache/fashion-stage (not created here).
    static std::filesystem::path cache();
    // The Pictures folder: PICTURES of the user's folder list ($XDG_CONFIG_HOME/user-dirs.dirs,
    // else ~/.config/user-dirs.dirs), else ~/Pictures.
    static std::filesystem::path pictures();
    // Overrides (a flag of the game, tests); an empty path goes back to the rules above.
    static void setCache(std::filesystem::path dir);
    static void setPictures(std::filesystem::path dir);
    // The Pictures entry of a user-dirs.dirs text, with $HOME expanded; empty when it has none.
    static std::filesystem::path picturesFromUserDirs(const std::string& text, const std::filesystem::path& home);
};

}  // namespace platform
