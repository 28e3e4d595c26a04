#include "engine/media/ResourceState.h"

#include <algorithm>
#include <atomic>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace eng {
namespace {
using namespace res;

void forgetAll(bool keepDecoded = false) {
    stopMaking();
    auto& s = st();
    for (auto& e : s.entries) {
        dropTexture(e);
        dropSurface(e);
    }
    s.entries.clear();
    if ((++s.generation & 0xff) == 0) ++s.generation;
    s.freeIds.clear();
    s.pictures.clear();
    s.exists.clear();
    s.trims.clear();
    s.trimsLoaded = false;
    s.texts.clear();
    s.lru.clear();
    s.textBytes = 0;
    closeFonts();
    {
        std::lock_guard lock(preMutex());
        if (!keepDecoded) {
            for (auto& [p, surf] : preloaded()) SDL_FreeSurface(surf);
            preloaded().clear();
        }
        resident().clear();
    }
    s.stats = {};
    preloadLoads = 0;
}

}  // namespace

namespace res {

// Never destroyed: textures must not outlive their renderer, and at exit it is gone.
State& st() {
    static State* s = new State;
    return *s;
}

// The checked way from an id to its entry: null for 0, for a slot out of range, for an id of
// another generation and for a freed slot. The pointer holds until `allocEntry` grows the vector.
Entry* entry(TextureId id) {
    auto& s = st();
    std::uint32_t index = id & kIndexMask;
    if (index == 0 || index > s.entries.size() || (id >> kIndexBits) != (s.generation & 0xff)) return nullptr;
    Entry& e = s.entries[index - 1];
    return e.kind == Entry::Kind::Free ? nullptr : &e;
}

// Unchecked, for an id fresh from `allocEntry`, whose kind is still Free and which `entry` would
// therefore reject.
Entry& entryAt(TextureId id) { return st().entries[(id & kIndexMask) - 1]; }

// Neither counter is reset by `forgetAll`, so a serial given out before a reset does not come back
// after it.
std::uint64_t g_serial = 0;
std::uint64_t g_draws = 0;
// Enough for a dress-up scene's visible pictures several times over; what the wardrobe has
// shown and no longer shows goes first.
std::size_t g_pictureBudget = std::size_t(40) << 20;

// Every entry, whatever its kind, gets a serial of its own: the painter keys its scaled copies
// by it, so two pictures made at run time never share one.
TextureId allocEntry() {
    auto& s = st();
    TextureId id = 0;
    if (!s.freeIds.empty()) {
        id = s.freeIds.back();
        s.freeIds.pop_back();
    } else {
        s.entries.emplace_back();
        id = TextureId(s.entries.size()) | (s.generation & 0xff) << kIndexBits;
    }
    entryAt(id).serial = ++g_serial;
    return id;
}

// Reads the size and kind to correct the figures, so it must run before the entry is cleared. The
// entry itself stays.
void dropTexture(Entry& e) {
    auto& s = st();
    if (e.texture) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        s.stats.textureBytes -= bytesOf(e.w, e.h);
        if (e.kind == Entry::Kind::Picture) --s.stats.pictureTextures;
    }
}

void dropSurface(Entry& e) {
    if (e.surface) {
        SDL_FreeSurface(e.surface);
        e.surface = nullptr;
        st().stats.surfaceBytes -= bytesOf(e.w, e.h);
    }
}

// Frees pixels first and then resets the slot. An id already freed is ignored, which keeps it from
// entering `freeIds` twice.
void freeEntry(TextureId id) {
    Entry* e = entry(id);
    if (!e) return;
    dropTexture(*e);
    dropSurface(*e);
    *e = Entry{};
    st().freeIds.push_back(id);
}

}  // namespace res

using namespace res;

bool Resources::setRuntimePicture(const std::string& name, int w, int h, const std::uint8_t* pixels, int bytesPerPixel) {
    if (name.empty() || w <= 0 || h <= 0 || !pixels || (bytesPerPixel != 3 && bytesPerPixel != 4)) return false;
    // This surface merely points at the caller's pixels. The conversion below copies them, so
    // `pixels` need not outlive the call.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels), w, h, bytesPerPixel * 8, w * bytesPerPixel,
        bytesPerPixel == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!view) return false;
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(view);
    if (!surf) return false;
    // Done after the new surface exists, so a failure leaves the earlier picture in place.
    removeRuntimePicture(name);
    auto& s = st();
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Runtime;
    e.path = name;
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    // Assigned rather than emplaced, because the name may still hold the 0 of an earlier failed
    // lookup.
    s.pictures[name] = id;
    return true;
}

void Resources::removeRuntimePicture(const std::string& name) {
    auto& s = st();
    auto it = s.pictures.find(name);
    if (it == s.pictures.end()) return;
    Entry* e = entry(it->second);
    // Leaves names alone that stand for a picture file or a remembered miss.
    if (!e || e->kind != Entry::Kind::Runtime) return;
    freeEntry(it->second);
    s.pictures.erase(it);
}

Vec2 Resources::textureSize(TextureId id) {
    Entry* e = entry(id);
    return e ? Vec2{float(e->w), float(e->h)} : Vec2{};
}

SDL_Texture* Resources::texture(TextureId id) {
    Entry* e = entry(id);
    if (!e) return nullptr;
    e->lastDrawn = ++g_draws;
    e->waitingFirstDraw = false;
    if (e->texture) return e->texture;
    auto& s = st();
    if (!s.renderer) return nullptr;
    if (!e->surface && e->kind == Entry::Kind::Picture) {
        // Dropped after a scene change and shown again: decode it anew.
        e->surface = takePreloaded(e->path);
        if (!e->surface && (e->surface = decodePicture(e->path))) ++s.stats.pictureLoads;
        if (!e->surface) return nullptr;
        s.stats.surfaceBytes += bytesOf(e->w, e->h);
        std::lock_guard lock(preMutex());
        resident()[e->path] = true;
    }
    if (!e->surface) return nullptr;
    e->texture = SDL_CreateTextureFromSurface(s.renderer, e->surface);
    if (!e->texture) return nullptr;
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    ++s.stats.uploads;
    s.stats.textureBytes += bytesOf(e->w, e->h);
    if (e->kind == Entry::Kind::Picture) ++s.stats.pictureTextures;
    dropSurface(*e);
    return e->texture;
}

std::uint64_t Resources::serial(TextureId id) {
    Entry* e = entry(id);
    return e ? e->serial : 0;
}

bool Resources::opaque(TextureId id) {
    Entry* e = entry(id);
    return e && e->opaque;
}

void Resources::setRenderer(SDL_Renderer* renderer) {
    auto& s = st();
    if (s.renderer == renderer) return;
    // Pictures decoded before there was any renderer (start-up decodes the first scene's
    // while the window opens) are not tied to one: they wait for their first draw.
    forgetAll(s.renderer == nullptr && renderer != nullptr);
    s.renderer = renderer;
}

SDL_Renderer* Resources::renderer() { return st().renderer; }

void Resources::setPictureBudget(std::size_t bytes) { g_pictureBudget = bytes; }

void Resources::trimPictures() {
    auto& s = st();
    if (g_pictureBudget == 0) return;
    std::size_t held = 0;
    std::vector<Entry*> pics;
    for (auto& e : s.entries)
        if (e.kind == Entry::Kind::Picture && e.texture) {
            held += bytesOf(e.w, e.h);
            pics.push_back(&e);
        }
    if (held <= g_pictureBudget) return;
    std::sort(pics.begin(), pics.end(), [](Entry* a, Entry* b) { return a->lastDrawn < b->lastDrawn; });
    // What the latest frames drew stays, whatever the budget says.
    constexpr std::uint64_t kRecentDraws = 2000;
    bool dropped = false;
    for (Entry* e : pics) {
        if (e->waitingFirstDraw) continue;
        if (held <= g_pictureBudget || e->lastDrawn + kRecentDraws > g_draws) break;
        held -= bytesOf(e->w, e->h);
        dropTexture(*e);
        dropped = true;
        std::lock_guard lock(preMutex());
        resident().erase(e->path);
    }
#ifdef __GLIBC__
    // Pictures are big blocks from the middle of the heap: give their pages back for real.
    if (dropped) malloc_trim(0);
#endif
}

void Resources::releaseExcept(const std::unordered_set<std::string>& keep) {
    auto& s = st();
    bool dropped = false;
    for (auto& e : s.entries)
        if (e.kind == Entry::Kind::Picture && e.texture && !keep.count(e.path)) {
            dropTexture(e);
            dropped = true;
            std::lock_guard lock(preMutex());
            resident().erase(e.path);
        }
#ifdef __GLIBC__
    // What the scene gone showed leaves the process, not only the heap (see trimPictures): on
    // a thread of its own, since walking the heap takes a few milliseconds of the switch's
    // frame. It touches nothing of the game's; one at a time.
    static std::atomic<bool> trimming{false};
    if (dropped && !trimming.exchange(true))
        std::thread([] {
            malloc_trim(0);
            trimming = false;
        }).detach();
#endif
}

// Owns the surface from the call on, even when it returns 0 because the conversion failed, so the
// caller must not free it.
TextureId Resources::adopt(SDL_Surface* surface) {
    if (!surface) return 0;
    SDL_Surface* surf = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surf = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!surf) return 0;
    }
    auto& s = st();
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Adopted;
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    return id;
}

void Resources::release(TextureId id) {
    // Ids of pictures, texts and runtime pictures are ignored, as their names or keys would still
    // lead to the freed slot.
    if (Entry* e = entry(id); e && e->kind == Entry::Kind::Adopted) freeEntry(id);
}

void Resources::resetForTests() { forgetAll(); }

// Works on a copy, adding the workers' decodes and the surfaces still waiting in `preloaded`,
// which the running figures leave out.
Resources::Stats Resources::stats() {
    Stats out = st().stats;
    out.pictureLoads += preloadLoads.load();
    std::lock_guard lock(preMutex());
    for (auto& [p, surf] : preloaded()) out.surfaceBytes += bytesOf(surf->w, surf->h);
    return out;
}

}  // namespace eng
