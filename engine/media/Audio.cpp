#include "engine/media/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

struct Voice {
    std::uint32_t gen = 0;
    bool active = false;  // started and not stopped (with a device the mixer may have ended it)
    bool loop = false;
    float volume = 1;
};

struct State {
    bool open = false;
    float master = 1;
    bool suspended = false;
    std::array<Voice, Audio::kChannels> voices{};
    fs::path dir;                                        // the assets folder the caches belong to
    std::unordered_map<std::string, fs::path> files;     // empty path: no such sound
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // loaded while the device is open
    std::unordered_set<std::string> reported;            // missing or broken, logged once
    std::vector<std::string> played;
    std::string music;
    VoiceId musicVoice = 0;
    std::uint32_t openings = 0;  // a background opening only counts if nothing came since
};

// Never destroyed: sources may stop their voices from static destructors at exit.
State& st() {
    static State* s = new State;
    return *s;
}

constexpr std::size_t kPlayedKept = 256;

VoiceId makeId(int channel, std::uint32_t gen) { return (VoiceId(gen) << 8) | VoiceId(channel + 1); }

// The channel of a voice that is still the one its handle started, or -1.
int channelOf(VoiceId v) {
    if (v == 0) return -1;
    int ch = int(v & 0xff) - 1;
    if (ch < 0 || ch >= Audio::kChannels) return -1;
    auto& voice = st().voices[std::size_t(ch)];
    if (voice.gen != std::uint32_t(v >> 8) || !voice.active) return -1;
    return ch;
}

float audible() { return st().suspended ? 0.0f : st().master; }

int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * audible() * MIX_MAX_VOLUME)); }

// Sound paths come from data files: keep them inside the sounds folder.
bool safePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
    fs::path rel(p);
    for (auto& part : rel)
        if (part == "..") return false;
    return !rel.has_root_name();
}

void reportOnce(const std::string& path, const std::string& text) {
    if (st().reported.insert(path).second) Log::line(text);
}

// Sounds decoded ahead on a worker (Audio::preload) wait here for their first play. Every
// decode, on a worker or the main thread, holds the mutex: the mixer is not closed under one.
std::mutex& aheadMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::unordered_map<std::string, Mix_Chunk*>& decodedAhead() {
    static auto* m = new std::unordered_map<std::string, Mix_Chunk*>;
    return *m;
}
std::unordered_set<std::string>& loadedNames() {  // in st().chunks: no need to decode ahead
    static auto* m = new std::unordered_set<std::string>;
    return *m;
}
std::atomic<bool> g_mixerUp{false};  // st().open, for workers
bool g_leftForExit = false;          // see leaveForExit

void setOpen(bool open) {
    st().open = open;
    g_mixerUp = open;
}

fs::path& aheadDir() {  // the assets folder the sounds decoded ahead came from
    static auto* d = new fs::path;
    return *d;
}

// Frees the sounds loaded; `keepAheadFrom`: those decoded ahead from that folder stay.
void freeChunks(const fs::path& keepAheadFrom = {}) {
    for (auto& [k, c] : st().chunks)
        if (c) Mix_FreeChunk(c);
    st().chunks.clear();
    std::lock_guard lock(aheadMutex());
    loadedNames().clear();
    if (!keepAheadFrom.empty() && aheadDir() == keepAheadFrom) return;
    for (auto& [k, c] : decodedAhead())
        if (c) Mix_FreeChunk(c);
    decodedAhead().clear();
}

// The sound file of a resource path, without the main thread's cache (any thread).
fs::path soundFile(const std::string& path) {
    if (!safePath(path)) return {};
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav"})
        if (auto f = Assets::file("sounds", path, ext); fs::is_regular_file(f, ec)) return f;
    return {};
}

const fs::path& resolve(const std::string& path) {
    auto& s = st();
    if (s.dir != Assets::dir()) {
        s.dir = Assets::dir();
        s.files.clear();
        freeChunks(s.dir);
    }
    auto it = s.files.find(path);
    if (it != s.files.end()) return it->second;
    return s.files.emplace(path, soundFile(path)).first->second;
}

Mix_Chunk* chunk(const std::string& path, const fs::path& file) {
    auto& s = st();
    auto it = s.chunks.find(path);
    if (it != s.chunks.end()) return it->second;
    Mix_Chunk* c = nullptr;
    {
        std::lock_guard lock(aheadMutex());
        loadedNames().insert(path);
        if (auto ahead = decodedAhead().find(path); ahead != decodedAhead().end()) {
            c = ahead->second;
            decodedAhead().erase(ahead);
        } else {
            c = Mix_LoadWAV(file.string().c_str());
        }
    }
    if (!c) reportOnce(path, "bad sound " + path + ": " + Mix_GetError());
    s.chunks.emplace(path, c);
    return c;
}

void record(const std::string& path) {
    auto& p = st().played;
    if (p.size() >= kPlayedKept) p.erase(p.begin(), p.begin() + kPlayedKept / 2);
    p.push_back(path);
}

// Starts `path` on `channel` (-1: any free one but the music channel). 0 when nothing starts.
VoiceId start(const std::string& path, float volume, bool loop, int channel) {
    if (path.empty()) return 0;
    const fs::path& file = resolve(path);
    if (file.empty()) {
        reportOnce(path, "missing sound " + path);
        return 0;
    }
    auto& s = st();
    auto pick = [&](auto busy) {
        if (channel >= 0) return channel;
        for (int ch = 0; ch < Audio::kChannels; ++ch)
            if (ch != Audio::kMusicChannel && !busy(ch)) return ch;
        return -1;
    };
    int ch;
    if (s.open) {
        Mix_Chunk* c = chunk(path, file);
        if (!c) return 0;
        ch = pick([](int i) { return Mix_Playing(i) != 0; });
        if (ch < 0) return 0;  // every channel busy: drop the sound rather than cut another
        // The volume goes on before the sound starts, so no loud first samples slip out.
        Mix_Volume(ch, mixVolume(volume));
        if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) return 0;
    } else {
        ch = pick([&](int i) { return s.voices[std::size_t(i)].active; });
        if (ch < 0) return 0;
    }
    record(path);
    auto& v = s.voices[std::size_t(ch)];
    ++v.gen;
    v.loop = loop;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    // Without a device a one-shot is over as soon as it starts; a loop runs until stopped.
    v.active = s.open || loop;
    return makeId(ch, v.gen);
}

}  // namespace

namespace {
// The mixer's own set-up, without touching the game's voices: safe on a worker while the main
// thread plays to the closed device.
bool openMixer(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return fail(std::string("audio: ") + SDL_GetError());
    // Without the decoder only .wav sounds play; that is no reason to go silent.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::line(std::string("sound: no ogg decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        std::string why = std::string("audio: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    Mix_AllocateChannels(Audio::kChannels);
    Mix_ReserveChannels(1);  // the music channel
    return true;
}

std::thread& opener() {
    static auto* t = new std::thread;
    return *t;
}
}  // namespace

bool Audio::openDevice(std::string* error) {
    auto& s = st();
    waitForDevice();
    if (g_leftForExit) {
        if (error) *error = "the game is ending";
        return false;
    }
    ++s.openings;
    if (s.open) return true;
    // A background opening may have finished without the main thread taking it yet.
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr) && !openMixer(error)) return false;
    for (auto& v : s.voices) v.active = false;
    setOpen(true);
    s.music.clear();
    s.musicVoice = 0;
    return true;
}

void Audio::openDeviceInBackground() {
#ifdef __EMSCRIPTEN__
    // A browser's audio belongs to the page's own thread, and opening it there costs nothing.
    std::string error;
    if (!openDevice(&error)) Log::line("no audio device: " + error);
    return;
#endif
    if (st().open || opener().joinable() || g_leftForExit) return;
    std::uint32_t opening = ++st().openings;
    opener() = std::thread([opening] {
        std::string error;
        bool ok = openMixer(&error);
        // A device that does not open leaves SDL's error text in this thread's storage, which SDL
        // frees only for its own threads.
        SDL_TLSCleanup();
        MainQueue::post([ok, error, opening] {
            waitForDevice();
            auto& s = st();
            if (opening != s.openings) return;  // closed (or opened) meanwhile
            if (!ok) {
                Log::line("no audio device: " + error);
                return;
            }
            if (s.open) return;
            // What was asked for while the device was closed: one-shots are over, loops other
            // than the music are dropped, the music starts now at its own volume × master.
            std::string music = s.music;
            float musicVolume = s.voices[std::size_t(kMusicChannel)].volume;
            bool musicOn = !music.empty() && s.voices[std::size_t(kMusicChannel)].active;
            for (auto& v : s.voices) v.active = false;
            setOpen(true);
            s.music.clear();
            s.musicVoice = 0;
            if (musicOn) playMusic(music, musicVolume);
        });
    });
}

void Audio::waitForDevice() {
    if (opener().joinable()) opener().join();
}

void Audio::leaveForExit() {
    auto& s = st();
    waitForDevice();
    if (g_leftForExit || !SDL_WasInit(SDL_INIT_AUDIO) || !Mix_QuerySpec(nullptr, nullptr, nullptr)) return closeDevice();
    ++s.openings;
    Mix_HaltChannel(-1);
    g_mixerUp = false;  // a worker decoding ahead finishes before the chunks go
    freeChunks();
    // The mixer's device, whichever id it got (SDL keeps at most 16 open): once paused, SDL's
    // audio thread only fills silence, touching nothing but its own device.
    for (SDL_AudioDeviceID id = 2; id <= 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(id, 1);
    g_leftForExit = true;
    setOpen(false);
    for (auto& v : s.voices) v.active = false;
    s.music.clear();
    s.musicVoice = 0;
}

void Audio::closeDevice() {
    auto& s = st();
    waitForDevice();
    if (g_leftForExit) return;
    // A background opening that finished but was never taken by the main thread: the mixer
    // is open even though the game does not know it yet.
    ++s.openings;
    if (!s.open && SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(nullptr, nullptr, nullptr)) setOpen(true);
    if (!s.open) return;
    Mix_HaltChannel(-1);
    g_mixerUp = false;  // a worker decoding ahead finishes before the chunks go
    freeChunks();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setOpen(false);
    for (auto& v : s.voices) v.active = false;
    s.music.clear();
    s.musicVoice = 0;
}

bool Audio::deviceOpen() { return st().open; }

void Audio::preload(const std::string& path) {
    std::lock_guard lock(aheadMutex());
    if (!g_mixerUp || decodedAhead().count(path) || loadedNames().count(path)) return;
    fs::path file = soundFile(path);
    if (file.empty()) return;  // the first play says it is missing
    if (aheadDir() != Assets::dir()) {
        for (auto& [k, c] : decodedAhead())
            if (c) Mix_FreeChunk(c);
        decodedAhead().clear();
        aheadDir() = Assets::dir();
    }
    if (Mix_Chunk* c = Mix_LoadWAV(file.string().c_str())) decodedAhead().emplace(path, c);
}

VoiceId Audio::play(const std::string& path, float volume, bool loop) { return start(path, volume, loop, -1); }

void Audio::stop(VoiceId v) {
    int ch = channelOf(v);
    if (ch < 0) return;
    st().voices[std::size_t(ch)].active = false;
    if (st().open) Mix_HaltChannel(ch);
}

bool Audio::isPlaying(VoiceId v) {
    int ch = channelOf(v);
    if (ch < 0) return false;
    return !st().open || Mix_Playing(ch) != 0;
}

void Audio::setVolume(VoiceId v, float volume) {
    int ch = channelOf(v);
    if (ch < 0) return;
    st().voices[std::size_t(ch)].volume = std::clamp(volume, 0.0f, 1.0f);
    if (st().open) Mix_Volume(ch, mixVolume(volume));
}

float Audio::effectiveVolume(VoiceId v) {
    if (!isPlaying(v)) return 0;
    return st().voices[std::size_t(channelOf(v))].volume * audible();
}

void Audio::stopAll() {
    auto& s = st();
    for (int ch = 0; ch < kChannels; ++ch)
        if (ch != kMusicChannel) s.voices[std::size_t(ch)].active = false;
    if (s.open)
        for (int ch = 0; ch < kChannels; ++ch)
            if (ch != kMusicChannel) Mix_HaltChannel(ch);
}

int Audio::voicesPlaying() {
    int n = 0;
    for (int ch = 0; ch < kChannels; ++ch)
        if (ch != kMusicChannel && isPlaying(makeId(ch, st().voices[std::size_t(ch)].gen))) ++n;
    return n;
}

void Audio::playMusic(const std::string& path, float volume) {
    auto& s = st();
    if (path == s.music && isPlaying(s.musicVoice)) {
        setVolume(s.musicVoice, volume);
        return;
    }
    stopMusic();
    s.musicVoice = start(path, volume, true, kMusicChannel);
    if (s.musicVoice) s.music = path;
}

void Audio::stopMusic() {
    auto& s = st();
    stop(s.musicVoice);
    s.musicVoice = 0;
    s.music.clear();
}

const std::string& Audio::music() { return st().music; }

namespace {
void applyVolumes() {
    auto& s = st();
    if (!s.open) return;
    for (int ch = 0; ch < Audio::kChannels; ++ch) {
        auto& voice = s.voices[std::size_t(ch)];
        if (voice.active) Mix_Volume(ch, mixVolume(voice.volume));
    }
}
}  // namespace

void Audio::setMasterVolume(float v) {
    st().master = std::clamp(v, 0.0f, 1.0f);
    applyVolumes();
}

float Audio::masterVolume() { return st().master; }

void Audio::setSuspended(bool suspended) {
    if (st().suspended == suspended) return;
    st().suspended = suspended;
    applyVolumes();
}

bool Audio::suspended() { return st().suspended; }

const std::vector<std::string>& Audio::played() { return st().played; }
void Audio::clearPlayed() { st().played.clear(); }

bool Audio::exists(const std::string& path) { return !path.empty() && !resolve(path).empty(); }

void Audio::resetForTests() {
    stopMusic();
    stopAll();
    auto& s = st();
    s.files.clear();
    freeChunks();
    s.reported.clear();
    s.played.clear();
    s.master = 1;
    s.suspended = false;
}

}  // namespace eng
