/*
 * Loads each picture once, hands out texture ids for it, and lets decoding run ahead on workers.
 * Workers only produce surfaces: preload() parks them in a map behind preMutex(), and picture()
 * takes them from there, or decodes on the spot, to build the entry behind an id.
 * pictureWhenMade() answers 0 while a worker is still decoding, so its caller has to ask again.
 * uploadWaiting() turns parked surfaces into textures within a time and memory budget. Entries and
 * the path table are used without a lock, so they belong to the main thread; the two mutexes are
 * never held together.
 */
#include "engine/media/ResourceState.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace res {

// Decoded on workers, taken by the main thread at first use.
std::mutex& preMutex() {
    static std::mutex m;
    return m;
}
// The map owns its surfaces, and preMutex() must be held to touch it. It is never destroyed, so a
// worker still running at exit finds it intact.
std::unordered_map<std::string, SDL_Surface*>& preloaded() {
    static auto* m = new std::unordered_map<std::string, SDL_Surface*>;
    return *m;
}
std::unordered_map<std::string, bool>& resident() {  // decoded already: a preload is not needed
    static auto* m = new std::unordered_map<std::string, bool>;
    return *m;
}
// Counts decodes by preload(), including one thrown away because another thread got there first.
std::atomic<std::uint64_t> preloadLoads{0};

// Ownership passes to the caller, who must free the surface or store it in an entry.
SDL_Surface* takePreloaded(const std::string& path) {
    std::lock_guard lock(preMutex());
    auto& pre = preloaded();
    auto it = pre.find(path);
    if (it == pre.end()) return nullptr;
    SDL_Surface* s = it->second;
    pre.erase(it);
    return s;
}

namespace {

// One worker makes the pictures asked for, one after another, and ends when none is left.
struct Maker {
    // Guards the fields below; it is released while a picture is being decoded.
    std::mutex m;
    std::condition_variable idle;
    std::deque<std::string> queue;
    std::unordered_set<std::string> asked;   // queued or being made
    std::unordered_set<std::string> failed;  // could not be made: the main thread says why
    std::thread worker;
    bool running = false;
};
Maker& maker() {
    static auto* m = new Maker;  // never destroyed: the worker may outlive static destruction
    return *m;
}

void makeAll() {
    Maker& mk = maker();
    std::unique_lock lock(mk.m);
    while (!mk.queue.empty()) {
        std::string path = std::move(mk.queue.front());
        mk.queue.pop_front();
        // Decoding is slow, so the lock is dropped for it: ask() and making() on the main thread
        // do not wait for a whole picture.
        lock.unlock();
        Resources::preload(path);
        bool made = false;
        {
            std::lock_guard pre(preMutex());
            made = preloaded().count(path) || resident().count(path);
        }
        lock.lock();
        // The path leaves `asked` only after its surface is parked, so it is never seen as neither
        // in the making nor made.
        mk.asked.erase(path);
        if (!made) mk.failed.insert(path);
    }
    // Set under the same lock that saw the queue empty: ask() either adds its path in time for
    // this loop or sees no worker and starts one.
    mk.running = false;
    mk.idle.notify_all();
}

void ask(const std::string& path) {
    Maker& mk = maker();
    std::lock_guard lock(mk.m);
    if (!mk.asked.insert(path).second) return;
    mk.queue.push_back(path);
    if (mk.running) return;
    // The old worker has released the lock for good once `running` is false, so this join cannot
    // deadlock. It is needed because assigning to a joinable std::thread terminates the program.
    if (mk.worker.joinable()) mk.worker.join();
    mk.running = true;
    mk.worker = std::thread(makeAll);
}

}  // namespace

// Drops what is queued and waits for the picture in hand; its surface stays parked.
void stopMaking() {
    Maker& mk = maker();
    std::unique_lock lock(mk.m);
    mk.queue.clear();
    mk.idle.wait(lock, [&] { return !mk.running; });
    mk.asked.clear();
    mk.failed.clear();
    if (mk.worker.joinable()) mk.worker.join();
}

}  // namespace res

using namespace res;

std::atomic<bool> g_onWorker{false};

void Resources::makeOnWorker(bool on) { g_onWorker = on; }
bool Resources::makesOnWorker() { return g_onWorker; }

// Whether the worker could not make it (a picture missing or damaged): picture() then logs why.
static bool failedToMake(const std::string& path) {
    Maker& mk = maker();
    std::lock_guard lock(mk.m);
    return mk.failed.count(path) > 0;
}

TextureId Resources::pictureWhenMade(const std::string& path) {
    // Only paths containing '~' go to the worker. Others, and those that failed there, are loaded
    // at once by picture().
    if (!g_onWorker || path.find('~') == std::string::npos || failedToMake(path)) return picture(path);
    auto& s = st();
    bool waiting = false;
    {
        // Scoped, because picture() below locks the same non-recursive mutex.
        std::lock_guard lock(preMutex());
        waiting = !preloaded().count(path);
    }
    if (auto it = s.pictures.find(path); it != s.pictures.end()) {
        Entry* e = entry(it->second);
        // Its texture was dropped (a scene change, the budget): made again on the worker.
        if (e && !e->texture && !e->surface && s.renderer && waiting) {
            ask(path);
            return 0;
        }
        return it->second;
    }
    if (waiting) {
        ask(path);
        return 0;
    }
    return picture(path);
}

bool Resources::making(const std::string& path) {
    Maker& mk = maker();
    std::lock_guard lock(mk.m);
    return mk.asked.count(path) > 0;
}


TextureId Resources::picture(const std::string& path) {
    auto& s = st();
    if (auto it = s.pictures.find(path); it != s.pictures.end()) return it->second;
    SDL_Surface* surf = takePreloaded(path);
    if (!surf) {
        surf = decodePicture(path);
        if (surf) ++s.stats.pictureLoads;
    }
    if (!surf) {
        // A file that is there but cannot be decoded is a damaged install, not a missing name.
        std::error_code ec;
        if (safeName(path) && std::filesystem::exists(Assets::file("pictures", path, ".png"), ec))
            Log::line("cannot decode picture " + path + ": " + SDL_GetError());
        else
            Log::line("missing picture " + path);
        // The 0 is remembered, so a missing picture is logged once and not looked for again until
        // forgetMissingPictures().
        s.pictures.emplace(path, 0);
        return 0;
    }
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Picture;
    e.opaque = taggedOpaque(surf);
    e.path = path;
    e.trim = findTrim(path);
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    s.pictures.emplace(path, id);
    {
        std::lock_guard lock(preMutex());
        // Marked under the same lock that clears a duplicate: a preload finishing later sees the
        // mark and frees its own copy.
        resident()[path] = true;
        // A preload that finished while this thread decoded the same file is not needed.
        if (auto it = preloaded().find(path); it != preloaded().end()) {
            SDL_FreeSurface(it->second);
            preloaded().erase(it);
        }
    }
    return id;
}

bool Resources::pictureExists(const std::string& path) {
    auto& s = st();
    if (auto it = s.pictures.find(path); it != s.pictures.end()) return it->second != 0;
    if (auto it = s.exists.find(path); it != s.exists.end()) return it->second;
    std::error_code ec;
    std::string file(fileOf(path));
    bool yes = safeName(file) && std::filesystem::is_regular_file(Assets::file("pictures", file, ".png"), ec);
    s.exists.emplace(path, yes);
    return yes;
}

// Found pictures keep their ids; only negative answers go, so files that have appeared since can
// be found.
void Resources::forgetMissingPictures() {
    auto& s = st();
    for (auto it = s.pictures.begin(); it != s.pictures.end();) it = it->second == 0 ? s.pictures.erase(it) : std::next(it);
    for (auto it = s.exists.begin(); it != s.exists.end();) it = !it->second ? s.exists.erase(it) : std::next(it);
}

Vec2 Resources::pictureSize(const std::string& path) {
    // A trimmed picture's size is known without decoding it; any other is loaded here.
    if (const SpriteTrim* t = trim(path)) return t->canvas;
    TextureId id = picture(path);
    return textureSize(id);
}

const SpriteTrim* Resources::trim(const std::string& path) { return findTrim(path); }

void Resources::preload(const std::string& path) {
    {
        std::lock_guard lock(preMutex());
        if (resident().count(path) || preloaded().count(path)) return;
    }
    SDL_Surface* surf = decodePicture(path);
    if (!surf) return;  // the main thread logs it when it is used
    ++preloadLoads;
    std::lock_guard lock(preMutex());
    // Checked again because the lock was open during the decode: if the picture arrived meanwhile,
    // this copy is surplus.
    if (resident().count(path) || !preloaded().emplace(path, surf).second) SDL_FreeSurface(surf);
}

// False means the pixels are not decoded yet, so try later; true means there is nothing left to
// wait for, even when the picture is missing.
bool Resources::uploadAhead(const std::string& path) {
    auto& s = st();
    if (!s.renderer) return true;
    bool decoded = false;
    {
        std::lock_guard lock(preMutex());
        decoded = preloaded().count(path) > 0;
    }
    if (auto it = s.pictures.find(path); it != s.pictures.end()) {
        Entry* e = entry(it->second);
        if (!e || e->texture) return true;
        if (!e->surface && !decoded) return false;
        texture(it->second);
        return true;
    }
    if (!decoded) return false;
    if (TextureId id = picture(path)) texture(id);
    return true;
}

void Resources::uploadWaiting(double ms) {
    auto& s = st();
    if (!s.renderer) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    // The time is checked after each picture, so at least one is tried even with `ms` at 0, and a
    // large one may overrun.
    do {
        std::string path;
        {
            std::lock_guard lock(preMutex());
            // Takes the first that fits, not the first in line: with a budget of 100 and 90 used,
            // one of 20 is passed over and one of 10 is taken. A budget of 0 means no limit.
            for (auto& [p, surf] : preloaded())
                if (g_pictureBudget == 0 || s.stats.textureBytes + bytesOf(surf->w, surf->h) <= g_pictureBudget) {
                    path = p;
                    break;
                }
        }
        if (path.empty()) return;
        // A changed count tells a real upload from a texture that was already up.
        const auto uploads = s.stats.uploads;
        uploadAhead(path);
        if (s.stats.uploads != uploads)
            if (auto it = s.pictures.find(path); it != s.pictures.end())
                if (Entry* e = entry(it->second)) e->waitingFirstDraw = true;
        // Up already (drawn meanwhile), or not to be made: it waits no longer.
        dropPreloaded({path});
    } while (std::chrono::steady_clock::now() < until);
}

// Frees the surfaces, so a dropped picture must be decoded again; paths not parked are ignored.
void Resources::dropPreloaded(const std::vector<std::string>& paths) {
    std::lock_guard lock(preMutex());
    auto& pre = preloaded();
    for (auto& p : paths)
        if (auto it = pre.find(p); it != pre.end()) {
            SDL_FreeSurface(it->second);
            pre.erase(it);
        }
}

std::size_t Resources::preloadedCount() {
    std::lock_guard lock(preMutex());
    return preloaded().size();
}

std::size_t Resources::preloadedBytes() {
    std::lock_guard lock(preMutex());
    std::size_t bytes = 0;
    // Pixel memory held by surfaces not yet taken; those already in entries are counted in the
    // stats instead.
    for (auto& [p, surf] : preloaded()) bytes += bytesOf(surf->w, surf->h);
    return bytes;
}

}  // namespace eng
