#pragma once
#include <filesystem>
#include <string>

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

private:
    static std::filesystem::path& dir_() {
        static std::filesystem::path d = FS_ASSETS_DIR;
        return d;
    }
};

}  // namespace eng
