/*
 * Checks how a window placement is kept between runs and turned into one that can be opened. The
 * first test sends a placement through the preference store and back, then spoils the stored
 * width. The two parameterised suites take their inputs as plain values: one fits a stored
 * rectangle to a list of displays, the other combines start options, a stored placement and the
 * displays into what to open with. A row's text is printed when its check fails.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/WindowPlacement.h"
#include "engine/core/Prefs.h"

using eng::Prefs;
using eng::WindowPlacement;
using Rect = WindowPlacement::Rect;

TEST(WindowPlacement, RoundTripsThroughTheStoreAndIgnoresNonsense) {
    Prefs::openInMemory();
    EXPECT_FALSE(WindowPlacement::load()) << "a fresh store has no placement";
    WindowPlacement p{.x = 40, .y = 60, .width = 1600, .height = 900, .fullscreen = true};
    p.save();
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(WindowPlacement::load());
    EXPECT_EQ(*WindowPlacement::load(), p);

    // Only the width is overwritten, so the refusals below come from that one key: 12 is too small
    // and -5 is no size at all.
    Prefs::setInt(WindowPlacement::kWidth, 12);
    EXPECT_FALSE(WindowPlacement::load()) << "a window too small to play in is not restored";
    Prefs::setInt(WindowPlacement::kWidth, -5);
    EXPECT_FALSE(WindowPlacement::load());
    Prefs::close();
}

struct FitCase {
    const char* what;
    WindowPlacement stored;
    std::vector<Rect> displays;
    WindowPlacement expected;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, LandsWholeOnADisplayThatExists) {
    const auto& c = GetParam();
    EXPECT_EQ(c.stored.fitted(c.displays), c.expected) << c.what;
}

const std::vector<Rect> kTwo = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};

// Centring halves the spare room: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180. Pulling back
// moves just far enough: 1500 + 1280 passes 1920, so x becomes 1920 - 1280 = 640. On the display
// from -1280 to 0 the window spans -1000 to -200 and fits, so only y moves, from -50 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFit,
    ::testing::Values(
        FitCase{"inside the primary display: unchanged", {100, 80, 1280, 720, false}, kTwo, {100, 80, 1280, 720, false}},
        FitCase{"on the second display: unchanged", {2200, 100, 1600, 900, true}, kTwo, {2200, 100, 1600, 900, true}},
        FitCase{"the second display was unplugged: centred on the first",
                {2200, 100, 1280, 720, false}, {{0, 0, 1920, 1080}}, {320, 180, 1280, 720, false}},
        FitCase{"hanging off the right edge: pulled back", {1500, 500, 1280, 720, false}, {{0, 0, 1920, 1080}},
                {640, 360, 1280, 720, false}},
        FitCase{"larger than its display: shrunk to it", {0, 0, 3000, 2000, false}, {{0, 0, 1920, 1080}},
                {0, 0, 1920, 1080, false}},
        FitCase{"a display that does not start at 0", {-1000, -50, 800, 600, false}, {{-1280, 0, 1280, 1024}},
                {-1000, 0, 800, 600, false}},
        FitCase{"no display known: left alone", {5000, 5000, 800, 600, false}, {}, {5000, 5000, 800, 600, false}}));

// What a start opens with, and whether it keeps the store up to date.
struct StartCase {
    const char* what;
    bool remember, sizeGiven, fullscreen;  // the run: a script run remembers nothing
    std::optional<WindowPlacement> stored;
    WindowPlacement expected;
    // `stores` is what the result's `remember` should be. It can be false for a run that does
    // remember, as the two flag rows show.
    bool centred, stores;
};

class WindowStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(WindowStart, FlagsAreForThatStartOnly) {
    const auto& c = GetParam();
    eng::BackendOptions o;
    o.rememberWindow = c.remember;
    o.sizeGiven = c.sizeGiven;
    o.fullscreen = c.fullscreen;
    if (c.sizeGiven) o.windowWidth = 800, o.windowHeight = 600;
    auto s = WindowPlacement::forStart(o, c.stored, {{0, 0, 1920, 1080}});
    EXPECT_EQ(s.placement, c.expected) << c.what;
    EXPECT_EQ(s.centred, c.centred) << c.what;
    EXPECT_EQ(s.remember, c.stores) << c.what;
}

// The rectangle ends at 1100, 780, inside the 1920 by 1080 display, so fitting leaves it alone and
// a row shows only the effect of the flags.
const WindowPlacement kMaximised{.x = 100, .y = 80, .width = 1000, .height = 700, .maximised = true};
const WindowPlacement kFull{.x = 100, .y = 80, .width = 1000, .height = 700, .fullscreen = true};

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStart,
    ::testing::Values(
        StartCase{"first start: the default window, centred", true, false, false, std::nullopt, {}, true, true},
        StartCase{"a maximised window comes back maximised over its old size", true, false, false, kMaximised,
                  kMaximised, false, true},
        StartCase{"full screen comes back", true, false, false, kFull, kFull, false, true},
        StartCase{"--window: that size, centred, not full screen, nothing stored", true, true, false, kFull,
                  {.width = 800, .height = 600}, true, false},
        StartCase{"--fullscreen: full screen over the stored window, nothing stored", true, false, true,
                  kMaximised,
                  {.x = 100, .y = 80, .width = 1000, .height = 700, .fullscreen = true, .maximised = true},
                  false, false},
        StartCase{"a script run neither reads nor writes the store", false, false, false, kMaximised, {}, true,
                  false}));
