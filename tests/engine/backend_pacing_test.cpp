// The windowed loop's frame limiter and the renderer choice's software-rasteriser test.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlRendererPick.h"
#include "engine/core/FramePacer.h"

namespace {

TEST(FramePacer, SleepsTheRestOfEachFrameAndNeverRacesToCatchUp) {
    struct Case {
        const char* what;
        double fps;
        std::vector<double> frameEnds;  // when each frame's work was done
        std::vector<double> sleeps;     // what the pacer asks for after it
    };
    const double p = 1.0 / 50;  // 20 ms
    const Case cases[] = {
        {"no limit", 0, {0.0, 0.001, 0.002}, {0, 0, 0}},
        {"quick frames sleep to the next deadline", 50, {0.002, 0.022, 0.042}, {p, p, p}},
        {"an oversleep is made up by the next frame", 50, {0.000, 0.025, 0.040}, {p, 0.015, 0.020}},
        {"a frame longer than its period sleeps nothing", 50, {0.000, 0.030}, {p, 0.010}},
        {"far behind: start afresh, no burst of frames", 50, {0.000, 0.500, 0.521}, {p, p, p - 0.001}},
    };
    for (const Case& c : cases) {
        // A pacer remembers its deadline between calls, so each case needs its own.
        eng::FramePacer pacer(c.fps);
        for (std::size_t i = 0; i < c.frameEnds.size(); ++i) {
            double now = c.frameEnds[i];
            double sleep = pacer.sleepBeforeNext(now);
            EXPECT_NEAR(sleep, c.sleeps[i], 1e-9) << c.what << ", frame " << i;
        }
    }
}

// The names come with versions and hardware details, so a part of the string has to decide. "Mesa"
// alone must not count as software, since it also appears in the name of a real Intel GPU.
TEST(RendererPick, SoftwareRasterisersAreToldByTheirRendererString) {
    struct Case {
        const char* gl;
        bool cpu;
    };
    for (auto c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                   Case{"Software Rasterizer", true}, Case{"SwiftShader Device (Subzero)", true},
                   Case{"Microsoft Basic Render Driver", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                   Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"AMD Radeon RX 580 (radeonsi, polaris10)", false},
                   Case{"", false}})
        EXPECT_EQ(eng::softwareRasteriser(c.gl), c.cpu) << c.gl;
}

}  // namespace
