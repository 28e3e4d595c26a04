/*
 * Checks that a window's place survives saving and loading, and that a stored place is moved or
 * shrunk to suit the displays present. The first half works on a preference store in memory and
 * spoils the saved width to see the load refuse it. The second half is a table of cases run
 * through fitted, which takes its displays as an argument and so needs no real screen.
 */
#include <gtest/gtest.h>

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
    ASSERT_TRUE(WindowPlacement::load());
    EXPECT_EQ(*WindowPlacement::load(), p);

    // Just the width is overwritten, so the other saved values are still good and the width alone
    // causes the refusal.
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

// The displays stand side by side: the second begins at x = 1920, so a window at x = 2200 is 280
// inside it.
const std::vector<Rect> kTwo = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};

// A window that touches no display is centred: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
// One that overlaps is moved just far enough: 1920 - 1280 = 640 and 1080 - 720 = 360.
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
