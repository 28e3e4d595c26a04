/*
 * Works out the cache and Pictures folders. An override wins, then the XDG settings, then a
 * default under the home folder. The paths are computed anew on each call, so changes to the
 * environment or an override take effect at once; nothing here creates a folder.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Held inside a function so that it is constructed on first use, even when called during static
// initialisation.
fs::path& cacheOverride() {
    static fs::path p;
    return p;
}
fs::path& picturesOverride() {
    static fs::path p;
    return p;
}

fs::path home() {
    const char* h = std::getenv("HOME");
    // An unset or empty HOME falls back to the user's entry in the password database.
    if (!h || !*h)
        if (const passwd* pw = getpwuid(getuid())) h = pw->pw_dir;
    return h ? fs::path(h) : fs::path(".");
}

// The XDG rules ignore relative paths in these variables.
fs::path absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v == '/' ? fs::path(v) : fs::path();
}

}  // namespace

fs::path UserFolders::cache() {
    if (!cacheOverride().empty()) return cacheOverride();
    fs::path base = absoluteEnv("XDG_CACHE_HOME");
    if (base.empty()) base = home() / ".cache";
    return base / "fashion-stage";
}

// The last usable entry wins; a malformed one is skipped and leaves an earlier result in place.
fs::path UserFolders::picturesFromUserDirs(const std::string& text, const fs::path& homeDir) {
    std::istringstream in(text);
    std::string line;
    fs::path found;
    while (std::getline(in, line)) {
        auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // 17 is the length of "XDG_PICTURES_DIR=", so the value starts right after the equals
        // sign.
        if (line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        std::string v = line.substr(start + 17);
        if (v.size() < 2 || v.front() != '"') continue;
        auto close = v.find('"', 1);
        if (close == std::string::npos) continue;
        v = v.substr(1, close - 1);
        // The format allows "$HOME/…" or an absolute path, nothing else.
        if (v.rfind("$HOME", 0) == 0) {
            // Leading slashes must go, because joining an absolute path would discard homeDir.
            // With home /home/u, "$HOME/Pics" gives /home/u/Pics, while "$HOME/" gives homeDir
            // itself, which the check at the end turns into an empty result.
            std::string rest = v.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            found = rest.empty() ? homeDir : homeDir / rest;
        } else if (!v.empty() && v.front() == '/') {
            found = v;
        }
    }
    // A list that points Pictures at the home folder itself means "not set up".
    if (found == homeDir) return {};
    return found;
}

fs::path UserFolders::pictures() {
    if (!picturesOverride().empty()) return picturesOverride();
    fs::path config = absoluteEnv("XDG_CONFIG_HOME");
    if (config.empty()) config = home() / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        fs::path p = picturesFromUserDirs(text.str(), home());
        if (!p.empty()) return p;
    }
    return home() / "Pictures";
}

void UserFolders::setCache(fs::path dir) { cacheOverride() = std::move(dir); }
void UserFolders::setPictures(fs::path dir) { picturesOverride() = std::move(dir); }

}  // namespace platform
