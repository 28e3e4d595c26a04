#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Where the built assets live: pictures/, sounds/, fonts/ and data/ below one folder.
class Assets {
public:
    static void setDir(std::filesystem::path dir) { dir_() = std::move(dir); }
    static const std::filesystem::path& dir() { return dir_(); }
    // assets/<sub>/<name><ext>, e.g. file("pictures", "bag/bg3", ".png")
    static std::filesystem::path file(const char* sub, const std::string& name, const char* ext) {
        return dir_() / sub / (name + ext);
    }
    // Where a game started as `exe` looks for its files, in order: beside the binary (the build
    // tree keeps them in assets/ next to it), the install layout relative to the binary
    // (bin/../share/fashion-stage, so a moved prefix still works), then the prefix it was built for.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& exe);
    // The first candidate that holds the game's files, if any.
    static std::optional<std::filesystem::path> locate(const std::filesystem::path& exe);
    // Whether `dir` looks like a folder of built game files.
    static bool holdsGameFiles(const std::filesystem::path& dir);

private:
    static std::filesystem::path& dir_() {
        static std::filesystem::path d = FS_ASSETS_DIR;
        return d;
    }
};

}  // namespace eng
