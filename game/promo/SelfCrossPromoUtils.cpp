/*
 * Reads, writes and names a handler's cached files, and turns picture bytes into SDL surfaces.
 * File names come from the PromoTable row and an index. Picture bytes pass a header check for type
 * and size before a decoder sees them, whether they come from a file through LoadPNG or straight
 * from memory. Failures come back as false, nullptr or a reason string.
 */
#include "game/promo/SelfCrossPromoUtils.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/media/PngReader.h"
#include "game/promo/PromoConfig.h"

namespace fs = std::filesystem;

fs::path SelfCrossPromoUtils::GetSettingsFilePath() const { return promo::Config::DataFolder() / table_->cacheFile; }

bool SelfCrossPromoUtils::ConfigFileExists() const {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; it simply gives
    // false.
    return fs::is_regular_file(GetSettingsFilePath(), ec);
}

fs::path SelfCrossPromoUtils::GetImagePath(int i) const {
    return promo::Config::DataFolder() / (table_->imagePrefix + std::to_string(i) + table_->imageExt);
}

bool SelfCrossPromoUtils::ReadFile(const fs::path& path, std::string* out) {
    // Binary mode keeps picture bytes unchanged on platforms that translate line ends. An empty
    // file counts as read and gives an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = std::move(s).str();
    return !in.bad();
}

bool SelfCrossPromoUtils::WriteFile(const fs::path& path, std::string_view bytes) {
    // Gives each call its own temporary name, such as x.json.part0 and then x.json.part1, so
    // threads writing the same target do not share a half-written file.
    static std::atomic<unsigned> serial{0};
    fs::path tmp = path;
    tmp += ".part" + std::to_string(serial++);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings a full disk to light here, before the rename could replace a good file.
        // The block then closes the stream, since some platforms refuse to rename an open file.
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
    // The content decides the format, not the file extension, so a JPEG cached under a .png name
    // also loads.
    return promo::DecodePicture(bytes, why);
}

namespace promo {
namespace {

constexpr int kMaxSide = 4096;
constexpr long long kMaxPixels = 4096LL * 4096LL;

// Big-endian read: bytes 01 2C give 300. The casts stop a signed char from spreading its sign bit,
// and the caller must ensure that at + 1 is inside the data.
unsigned be16(std::string_view b, std::size_t at) {
    return unsigned(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}
unsigned long be32(std::string_view b, std::size_t at) { return (unsigned long)be16(b, at) << 16 | be16(b, at + 2); }

bool isPng(std::string_view b) { return b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }
bool isJpeg(std::string_view b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
           static_cast<unsigned char>(b[2]) == 0xFF;
}

// The frame size from a JPEG's first start-of-frame segment.
bool jpegSize(std::string_view b, unsigned long* w, unsigned long* h) {
    // Starts past the two-byte start marker. Each round needs four bytes, marker plus length,
    // which the loop condition guarantees.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
        unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        unsigned len = be16(b, at + 2);
        if (len < 2) return false;
        // C4, C8 and CC lie inside the frame-header range but do not start a frame.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // Height sits at offset 5 and width at 7, so nine bytes must be present.
            if (at + 9 > b.size()) return false;
            *h = be16(b, at + 5);
            *w = be16(b, at + 7);
            return true;
        }
        if (marker == 0xDA) return false;  // scan data before any frame header
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20.
        at += 2 + len;
    }
    return false;
}

}  // namespace

std::string CheckPicture(std::string_view b) {
    unsigned long w = 0, h = 0;
    if (isPng(b)) {
        // IHDR must be the first chunk: 8 signature bytes, 4 of length and 4 of type put the width
        // at 16 and the height at 20, ending at 24.
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return "broken PNG header";
        w = be32(b, 16);
        h = be32(b, 20);
    } else if (isJpeg(b)) {
        if (!jpegSize(b, &w, &h)) return "broken JPEG header";
    } else {
        return "not a PNG or JPEG picture";
    }
    // 4096x4096 still passes, while 4097x1 is refused.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || (long long)w * (long long)h > kMaxPixels)
        return "picture size " + std::to_string(w) + "x" + std::to_string(h) + " out of bounds";
    return {};
}

SDL_Surface* DecodePicture(std::string_view bytes, std::string* why) {
    if (std::string bad = CheckPicture(bytes); !bad.empty()) {
        if (why) *why = std::move(bad);
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    if (isPng(bytes)) {
        // Not through SDL_image: its libpng prints a damaged file's complaints on stderr.
        s = eng::readPng(bytes.data(), bytes.size(), why);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        // The 1 makes SDL_image close the stream, also on failure. The stream only borrows the
        // bytes, which must live until this call returns.
        s = IMG_Load_RW(rw, 1);
        if (!s && why) *why = SDL_GetError();
    }
    if (!s) return nullptr;
    // Checks the decoded surface as well as the header. On success the caller owns the surface.
    if (s->w > kMaxSide || s->h > kMaxSide) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace promo
