#include "engine/media/ResourceState.h"

#include <array>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/PngReader.h"

namespace eng {
namespace {
using namespace res;

// Whether the bytes are a whole PNG: the signature, then chunks that each fit in the file and
// match their checksum, up to IEND. libpng prints its own complaints about a damaged file to
// stderr, so a damaged one never reaches it.
bool wholePng(const std::vector<unsigned char>& d, std::string* why) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 | std::uint32_t(d[at + 2]) << 8 | d[at + 3];
    };
    if (d.size() < 8 || std::memcmp(d.data(), signature, 8) != 0) {
        *why = "not a PNG file";
        return false;
    }
    for (std::size_t at = 8;;) {
        if (d.size() - at < 12) {
            *why = "the file ends early";
            return false;
        }
        std::uint32_t length = be32(at);
        if (length > d.size() - at - 12) {
            *why = "the file ends early";
            return false;
        }
        std::uint32_t crc = 0xffffffffu;
        for (std::size_t i = at + 4; i < at + 8 + length; ++i) crc = table[(crc ^ d[i]) & 0xff] ^ (crc >> 8);
        if ((crc ^ 0xffffffffu) != be32(at + 8 + length)) {
            *why = "a damaged " + std::string(reinterpret_cast<const char*>(&d[at + 4]), 4) + " chunk";
            return false;
        }
        if (std::memcmp(&d[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

// Whether a big picture covers what lies under it: worth knowing for full-screen backdrops,
// too costly to check for every small sprite. `surf` comes from our PNG reader, which makes every
// surface ARGB8888: its format is not read here. SDL shares one SDL_PixelFormat among all the
// surfaces of a format, made under SDL's own lock on whichever worker asked first; that lock is
// invisible to the thread sanitizer (SDL is not built with it), so reading the shared format
// from this worker was reported as a race although SDL orders it (tests/sanitize/tsan.supp).
bool fullyOpaque(SDL_Surface* surf) {
    if (!surf || std::size_t(surf->w) * std::size_t(surf->h) < std::size_t(512) * 512) return false;
    for (int y = 0; y < surf->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + std::size_t(y) * std::size_t(surf->pitch));
        Uint32 all = 0xff000000u;
        for (int x = 0; x < surf->w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

// The decoder notes on the surface whether it is opaque (surfaces' userdata is ours to use),
// so that the scan runs on the worker that decoded it, not on the main thread.
const char kOpaqueTag = 0;

}  // namespace

namespace res {

// Resource names come from data files: keep them inside the assets folder.
bool safeName(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = p.size();
        if (p.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return p.find('\0') == std::string_view::npos;
}

bool taggedOpaque(const SDL_Surface* surf) { return surf->userdata == &kOpaqueTag; }

std::atomic<Resources::Recipe> recipe{nullptr};

std::string_view fileOf(std::string_view path) {
    auto tilde = path.find('~');
    return tilde == std::string_view::npos ? path : path.substr(0, tilde);
}

SDL_Surface* decodePicture(const std::string& path) {
    if (auto tilde = path.find('~'); tilde != std::string::npos) {
        SDL_Surface* s = decodePicture(path.substr(0, tilde));
        Resources::Recipe r = recipe.load();
        if (s && r) r(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, std::string_view(path).substr(tilde + 1));
        return s;
    }
    if (!safeName(path)) return nullptr;
    auto file = Assets::file("pictures", path, ".png");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    std::streamoff size = in.tellg();
    if (size < 0) return nullptr;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    std::string why;
    if (!wholePng(bytes, &why)) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    // Its chunks' checksums were checked just now: the decoder need not check them again.
    SDL_Surface* s = readCheckedPng(bytes.data(), bytes.size(), &why);
    if (!s) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    if (fullyOpaque(s)) s->userdata = const_cast<char*>(&kOpaqueTag);
    return s;
}

void loadTrims() {
    auto& s = st();
    if (s.trimsLoaded) return;
    s.trimsLoaded = true;
    auto file = Assets::dir() / "pictures" / "sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    try {
        auto j = nlohmann::json::parse(in);
        for (auto& [name, v] : j.items()) {
            const auto& c = v.at("canvas");
            const auto& r = v.at("rect");
            s.trims[name] = {{c.at(0).get<float>(), c.at(1).get<float>()},
                             {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()}};
        }
    } catch (const std::exception& e) {
        Log::line(std::string("cannot read pictures/sprites.json: ") + e.what());
    }
}

const SpriteTrim* findTrim(const std::string& path) {
    loadTrims();
    auto& t = st().trims;
    auto it = path.find('~') == std::string::npos ? t.find(path) : t.find(std::string(fileOf(path)));
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace res

using namespace res;

void Resources::setRecipe(Recipe r) { recipe = r; }

}  // namespace eng
