#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A started sound: stale handles (the voice ended or its channel was reused) are harmless.
using VoiceId = std::uint64_t;  // 0: nothing playing

// Sounds by resource path ("ui/click" → sounds/ui/click.ogg, else .wav), played on mixer
// channels. Without an open device (headless runs, tests) everything is accepted and recorded
// but nothing is heard: a one-shot ends at once, a loop plays until stopped.
class Audio {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 0;  // reserved for the one music loop

    // Opens the mixer (44.1 kHz stereo). False with `error` set: the game goes on silent.
    static bool openDevice(std::string* error);
    // Opens the mixer on a worker, off the path to the first frame. Until it is open, sounds
    // asked for are dropped (a one-shot ends at once) while the music and the master volume
    // are remembered: the music starts when the device opens. A failure is logged
    // ("no audio device: …") on the main thread. MainQueue delivers the outcome.
    static void openDeviceInBackground();
    // Waits for a background opening still under way (shutdown, tests).
    static void waitForDevice();
    static void closeDevice();
    // The process is about to end: every sound stops and its memory goes, the device is
    // paused and left open for the process's end to close (closing it waits for SDL's audio
    // thread to play out twice its buffer, 50-70 ms). Nothing plays or opens after it.
    static void leaveForExit();
    static bool deviceOpen();
    // Decodes a sound ahead of its first play (any thread; nothing while the device is closed):
    // a long sound is not decoded on the main thread the moment a scene starts it.
    static void preload(const std::string& path);

    // Starts `path` at `volume` (0..1, before the master volume). 0 when nothing could start.
    static VoiceId play(const std::string& path, float volume = 1, bool loop = false);
    static void stop(VoiceId v);
    static bool isPlaying(VoiceId v);
    static void setVolume(VoiceId v, float volume);
    // The volume the mixer applies to a voice (own volume × master); 0 when it is not playing.
    static float effectiveVolume(VoiceId v);
    static void stopAll();  // every voice but the music
    static int voicesPlaying();  // music excluded

    // One music loop at a time; asking for the track already playing keeps it going.
    static void playMusic(const std::string& path, float volume = 1);
    static void stopMusic();
    static const std::string& music();  // empty when none

    // 0..1, applied to every playing and future voice (the game's sound toggle sets 0 or 1).
    static void setMasterVolume(float v);
    static float masterVolume();
    // Silences everything while the window is minimised, without touching the master volume, so
    // the sound switch is as the player left it when the window comes back.
    static void setSuspended(bool suspended);
    static bool suspended();

    // Paths of sounds started (music included), oldest first, the most recent few hundred.
    static const std::vector<std::string>& played();
    static void clearPlayed();
    // Whether a sound file exists for `path` (cached).
    static bool exists(const std::string& path);

    // Tests: stops everything, forgets the cache, the missing-sound log and the record, master 1.
    static void resetForTests();
};

}  // namespace eng
