/*
 * Exercises the audio layer against real WAV files in a temporary folder, mostly without a sound
 * device, so that bookkeeping can be checked without hearing anything. The fixture builds a fresh
 * sound tree for each test and points the asset directory at it; tests then ask for sounds by a
 * path below "sounds" without extension. Audio state is global, so it is reset both before and
 * after each test. The last three tests open SDL's dummy driver to cover decoding, music and
 * shutdown, and step aside when no device can be opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioSource.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A quarter second of 16-bit mono silence.
void writeWav(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // At 44100 Hz this gives 11025 samples and 22050 bytes of data.
    const std::uint32_t rate = 44100, samples = rate / 4, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Integers go out in the memory order of the host, which matches WAV's little-endian fields on
    // a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte preamble: 36 bytes of headers plus 22050 of data is
    // 22086, in a file of 22094 bytes.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with the rate and the mono 16-bit format.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Log::setEnabled(true);
        // Tests count log lines exactly, so nothing may be left from an earlier one.
        Log::clear();
        savedDir = Assets::dir();
        // The process id keeps test processes running side by side, the death test's child
        // included, from deleting each other's files.
        dir = fs::temp_directory_path() / ("fs-audio-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        writeWav(dir / "sounds" / "ui" / "click.wav");
        writeWav(dir / "sounds" / "music" / "menu.wav");
        // Lies outside "sounds" yet exists, so refusing "../secret" proves the path check and not
        // just a missing file.
        writeWav(dir / "secret.wav");
        Assets::setDir(dir);
        Audio::resetForTests();
    }
    void TearDown() override {
        // Objects with their sources go first, then the device, then the audio state. The old
        // asset directory is back in place before the temporary one is deleted.
        Engine::reset();
        Audio::closeDevice();
        Audio::resetForTests();
        Assets::setDir(savedDir);
        fs::remove_all(dir);
    }
    fs::path savedDir, dir;
};

using Strings = std::vector<std::string>;

// Without a device a loop still counts as playing until it is stopped, while a one-shot gets a
// valid handle that is already over. Both are listed in played(), in the order they were asked
// for.
TEST_F(AudioTest, WithoutADeviceSoundsAreRecordedAndLoopsRunUntilStopped) {
    ASSERT_FALSE(Audio::deviceOpen());
    VoiceId click = Audio::play("ui/click");
    EXPECT_NE(click, 0u);
    EXPECT_FALSE(Audio::isPlaying(click)) << "a one-shot is over at once when nobody can hear it";
    VoiceId music = Audio::play("music/menu", 0.5f, true);
    EXPECT_TRUE(Audio::isPlaying(music));
    EXPECT_EQ(Audio::played(), (Strings{"ui/click", "music/menu"}));
    Audio::stop(music);
    EXPECT_FALSE(Audio::isPlaying(music));
    Audio::stop(music);  // a stale handle is harmless
    Audio::clearPlayed();
    EXPECT_TRUE(Audio::played().empty());
}

TEST_F(AudioTest, AMissingOrEscapingSoundIsLoggedOnceAndPlaysNothing) {
    // Each path is asked for twice, as one-shot and as loop, but may add only one log line. Three
    // paths therefore leave the three lines checked at the end, the empty clip adding none.
    for (const char* path : {"ui/nope", "../secret", "/etc/passwd"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Audio::play(path), 0u);
        EXPECT_EQ(Audio::play(path, 1, true), 0u);
        EXPECT_EQ(std::count(Log::lines().begin(), Log::lines().end(), std::string("missing sound ") + path), 1);
    }
    EXPECT_TRUE(Audio::played().empty());
    EXPECT_EQ(Audio::play(""), 0u);
    EXPECT_EQ(Log::lines().size(), 3u) << "an empty clip is silence, not a fault";
}

TEST_F(AudioTest, TheMasterVolumeReachesPlayingAndLaterVoices) {
    VoiceId a = Audio::play("music/menu", 0.5f, true);
    Audio::setMasterVolume(0);
    // Looped, because without a device a one-shot would be over before its volume could be read.
    VoiceId b = Audio::play("ui/click", 1, true);
    EXPECT_EQ(Audio::effectiveVolume(a), 0);
    EXPECT_EQ(Audio::effectiveVolume(b), 0);
    Audio::setMasterVolume(1);
    EXPECT_FLOAT_EQ(Audio::effectiveVolume(a), 0.5f);
    EXPECT_FLOAT_EQ(Audio::effectiveVolume(b), 1);
    Audio::setMasterVolume(7);
    EXPECT_EQ(Audio::masterVolume(), 1) << "kept within 0..1";
}

// Suspension is kept apart from the master volume, so undoing it cannot switch on sound that the
// player had turned off.
TEST_F(AudioTest, AMinimisedWindowSilencesAndRestoringKeepsTheSoundSwitch) {
    VoiceId a = Audio::play("music/menu", 0.5f, true);
    Audio::setSuspended(true);
    EXPECT_EQ(Audio::effectiveVolume(a), 0);
    EXPECT_EQ(Audio::masterVolume(), 1) << "the switch itself is untouched";
    Audio::setSuspended(false);
    EXPECT_FLOAT_EQ(Audio::effectiveVolume(a), 0.5f);

    // Sound switched off before minimising stays off after restoring.
    Audio::setMasterVolume(0);
    Audio::setSuspended(true);
    Audio::setSuspended(false);
    EXPECT_EQ(Audio::effectiveVolume(a), 0);
}

TEST_F(AudioTest, ASourceStopsItsLoopWhenDisabledOrDestroyed) {
    Object* o = Object::create("sound");
    auto* src = o->add<AudioSource>();
    src->clip = "music/menu";
    src->loop = true;
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->playOneShot("ui/click", 0.5f);
    EXPECT_EQ(Audio::played(), (Strings{"music/menu", "ui/click"}));
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    EXPECT_FALSE(src->isPlaying()) << "a disabled source stays quiet";

    // The copy is taken from a disabled source, hence the setEnabled before it can play.
    Object* copy = Object::instantiate(*o);
    auto* again = copy->get<AudioSource>();
    again->setEnabled(true);
    again->play();
    ASSERT_TRUE(again->isPlaying());
    // Only the copy's loop counts: the first one ended when its source was disabled, and the
    // one-shot never lasts without a device.
    EXPECT_EQ(Audio::voicesPlaying(), 1);
    copy->destroy();
    // The voice count is read after a frame has run, which gives the destroyed object time to go.
    Engine::get().frame(0.016f);
    EXPECT_EQ(Audio::voicesPlaying(), 0);

    Object* jingle = Object::create("Jingle");
    auto* awake = jingle->add<AudioSource>();
    awake->clip = "ui/click";
    awake->playOnAwake = true;
    // The flag is set after the component was added, so the list is emptied here and switching the
    // object off and on must trigger exactly one play.
    Audio::clearPlayed();
    jingle->setActive(false);
    jingle->setActive(true);
    EXPECT_EQ(Audio::played(), Strings{"ui/click"});
}

TEST_F(AudioTest, WithTheDummyDeviceAWavReallyPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The zero passed to setenv keeps a driver already chosen in the environment; a machine that
    // can open none skips the test.
    std::string error;
    if (!Audio::openDevice(&error)) GTEST_SKIP() << error;
    VoiceId loop = Audio::play("ui/click", 0.5f, true);
    EXPECT_TRUE(Audio::isPlaying(loop));
    Audio::playMusic("music/menu");
    Audio::playMusic("music/menu");  // the same track keeps going
    EXPECT_EQ(Audio::music(), "music/menu");
    EXPECT_EQ(std::count(Audio::played().begin(), Audio::played().end(), "music/menu"), 1);
    Audio::stop(loop);
    EXPECT_FALSE(Audio::isPlaying(loop));
    Audio::closeDevice();
    EXPECT_FALSE(Audio::deviceOpen());
    EXPECT_TRUE(Audio::music().empty());
}

// At the process's end the device is left paused for the exit to close: nothing plays or
// opens after it, and the process ends at once and cleanly (under the sanitizers, with no
// leak) with SDL's audio thread still there.
TEST_F(AudioTest, ADeviceLeftForTheExitPlaysNothingMoreAndTheProcessEndsCleanly) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, not a fork of this one
    // The exit code tells which check failed: 3 if something still played or stayed open after
    // leaving, 4 if a new sound or device was accepted. A machine without a device exits with 0
    // and passes.
    EXPECT_EXIT(
        {
            std::string error;
            if (!Audio::openDevice(&error)) std::_Exit(0);  // no device here: nothing to leave
            Audio::play("ui/click", 0.5f, true);
            Audio::playMusic("music/menu");
            Audio::leaveForExit();
            const bool quiet = !Audio::deviceOpen() && Audio::voicesPlaying() == 0 && Audio::music().empty();
            const bool refused = !Audio::isPlaying(Audio::play("ui/click")) && !Audio::openDevice(&error);
            Audio::closeDevice();  // the backend's own close is then nothing to do
            std::exit(quiet ? refused ? 0 : 4 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AudioTest, ASoundDecodedAheadOnAWorkerPlaysFromThatDecode) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Made before the device opens, this call must leave nothing behind, which the failing play of
    // the same clip confirms below.
    Audio::preload("music/menu");  // no device yet: nothing to decode for
    std::string error;
    if (!Audio::openDevice(&error)) GTEST_SKIP() << error;
    // Joined at once, so the decode is finished before the files are removed.
    std::thread([] { Audio::preload("ui/click"); }).join();
    // Both files go: only what was decoded ahead can still play.
    ASSERT_TRUE(Audio::exists("ui/click") && Audio::exists("music/menu"));
    fs::remove(dir / "sounds" / "ui" / "click.wav");
    fs::remove(dir / "sounds" / "music" / "menu.wav");
    EXPECT_NE(Audio::play("ui/click", 1, true), 0u);
    EXPECT_EQ(Audio::play("music/menu", 1, true), 0u);
    // The message is "bad sound", not "missing sound": the clip was known to exist, and it is the
    // decoding that fails.
    EXPECT_TRUE(Log::contains("bad sound music/menu"));
}

}  // namespace
