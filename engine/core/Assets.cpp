/*
 * Builds the ordered list of folders that may hold the game's files and picks the first that
 * passes a check for a few key entries.
 */
#include "engine/core/Assets.h"

#include <system_error>

namespace eng {

std::vector<std::filesystem::path> Assets::candidates(const std::filesystem::path& exe) {
    std::vector<std::filesystem::path> out;
    const auto bin = exe.parent_path();
    out.push_back(bin / "assets");
    out.push_back((bin / ".." / "share" / "fashion-stage").lexically_normal());
#ifdef FS_INSTALL_DATA_DIR
    std::filesystem::path prefixed = FS_INSTALL_DATA_DIR;
    // A program in /usr/bin already yields /usr/share/fashion-stage above, so the same built-in
    // prefix is not listed twice.
    if (prefixed != out.back()) out.push_back(prefixed);
#endif
    return out;
}

bool Assets::holdsGameFiles(const std::filesystem::path& dir) {
    // The error-code overloads make an unreadable path count as "no" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "pictures" / "sprites.json", ec) &&
           std::filesystem::is_directory(dir / "data", ec) && std::filesystem::is_directory(dir / "fonts", ec);
}

std::optional<std::filesystem::path> Assets::locate(const std::filesystem::path& exe) {
    for (auto& dir : candidates(exe))
        if (holdsGameFiles(dir)) return dir;
    return std::nullopt;
}

}  // namespace eng
