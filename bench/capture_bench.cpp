// What a photo costs: the main thread's readback of the 1920×1080 frame, and the PNG encoding
// and writing that run on the worker (reported to show that they must stay off the main thread).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/SceneBench.h"
#include "engine/core/FrameGrab.h"
#include "engine/media/PngWriter.h"

namespace {

namespace fs = std::filesystem;

// A frame of the college scene as the player sees it: a real picture to read back and encode.
eng::FramePixels collegeFrame(bench::HeadlessGame& g) {
    g.open("CollegeEvent");
    g.frames(200);  // past the task panel
    auto shot = eng::FrameGrab::request();
    g.frames(1);
    return shot->ok ? shot->pixels : eng::FramePixels{};
}

void BM_CaptureReadback(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open("CollegeEvent");
    eng::FramePixels px;
    std::string error;
    for (auto _ : state) {
        if (!g.backend->readFrame(px, &error)) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(px.rgb.data());
    }
    state.counters["width"] = px.width;
    state.counters["height"] = px.height;
}
BENCHMARK(BM_CaptureReadback)->Unit(benchmark::kMillisecond);

void BM_CapturePngEncode(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    eng::FramePixels px = collegeFrame(g);
    if (px.empty()) return state.SkipWithError("no frame");
    std::string png, error;
    for (auto _ : state)
        if (!eng::PngWriter::encode(px, png, &error)) return state.SkipWithError(error.c_str());
    state.counters["bytes"] = double(png.size());
}
BENCHMARK(BM_CapturePngEncode)->Unit(benchmark::kMillisecond);

// Encoding, the temporary file, fsync and the rename: the worker's whole step.
void BM_CapturePngWrite(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    eng::FramePixels px = collegeFrame(g);
    if (px.empty()) return state.SkipWithError("no frame");
    fs::path dir = fs::temp_directory_path() / ("fs-capture-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (auto _ : state) {
        auto r = eng::PngWriter::writeNow(px, dir / "TempImages.png", eng::PngWriter::Naming::Replace);
        if (!r.ok) return state.SkipWithError(r.error.c_str());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_CapturePngWrite)->Unit(benchmark::kMillisecond);

}  // namespace
