/*
 * Keeps a handler's cached files and turns picture bytes into SDL surfaces. LoadPNG reads the
 * whole file and hands it to DecodePicture, which checks the header before a decoder sees the
 * data. File errors come back as return values, and the caller owns a returned surface.
 */
#include "game/promo/SelfCrossPromoUtils.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/media/PictureHeader.h"
#include "engine/media/PngReader.h"
#include "game/promo/PromoConfig.h"

namespace fs = std::filesystem;

fs::path SelfCrossPromoUtils::GetSettingsFilePath() const { return promo::Config::DataFolder() / table_->cacheFile; }

bool SelfCrossPromoUtils::ConfigFileExists() const {
    // With an error code, a folder that cannot be read counts as having no cache instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(GetSettingsFilePath(), ec);
}

// With the prefix "SelfCrossPromo_" and ".png", index 3 gives SelfCrossPromo_3.png.
fs::path SelfCrossPromoUtils::GetImagePath(int i) const {
    return promo::Config::DataFolder() / (table_->imagePrefix + std::to_string(i) + table_->imageExt);
}

bool SelfCrossPromoUtils::ReadFile(const fs::path& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = std::move(s).str();
    // An empty file succeeds with an empty string; only a read error makes this false.
    return !in.bad();
}

bool SelfCrossPromoUtils::WriteFile(const fs::path& path, std::string_view bytes) {
    // Gives each write its own temporary name, so two threads writing the same target do not mix
    // their bytes.
    static std::atomic<unsigned> serial{0};
    fs::path tmp = path;
    tmp += ".part" + std::to_string(serial++);
    {
        // The inner block closes the stream before the rename, since Windows may refuse to rename
        // an open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Brings buffered write errors, such as a full disk, to light before the old file is
        // replaced.
        out.flush();
        if (!out) {
            out.close();
            DeleteFile(tmp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) DeleteFile(tmp);
    return !ec;
}

void SelfCrossPromoUtils::DeleteFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

SDL_Surface* SelfCrossPromoUtils::LoadPNG(const fs::path& path, std::string* why) {
    std::string bytes;
    if (!ReadFile(path, &bytes)) {
        if (why) *why = "cannot read " + path.string();
        return nullptr;
    }
    return promo::DecodePicture(bytes, why);
}

namespace promo {
namespace {

// An icon is drawn at 150 px at most; twice its largest drawn size on a side is plenty.
constexpr unsigned long kMaxSide = 1024;

}  // namespace

std::string CheckPicture(std::string_view b) { return eng::checkPictureHeader(b, kMaxSide); }

SDL_Surface* DecodePicture(std::string_view bytes, std::string* why) {
    if (std::string bad = CheckPicture(bytes); !bad.empty()) {
        if (why) *why = std::move(bad);
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    // The leading bytes choose the decoder; the file's extension plays no part.
    if (bytes.substr(0, 4) == "\x89PNG") {
        // Not through SDL_image: its libpng prints a damaged file's complaints on stderr.
        s = eng::readPng(bytes.data(), bytes.size(), why);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        // The 1 makes SDL_image close rw, also on failure, so it must not be closed again here.
        s = IMG_Load_RW(rw, 1);
        if (!s && why) *why = SDL_GetError();
    }
    if (!s) return nullptr;
    // Measures the decoded surface too, as the header check saw only the declared size. A side of
    // 1024 passes, 1025 does not.
    if (unsigned(s->w) > kMaxSide || unsigned(s->h) > kMaxSide) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace promo
