// Loading every picture of one event's wardrobe (item sprites, their thumbnails, hands,
// bouquets, defaults, tab icons) into textures, cold, with the headless renderer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/backend/Backend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/media/Resources.h"

namespace {

// Collects picture paths in file order and keeps duplicates, so a path listed twice is also
// requested twice. A file that is missing or malformed gives an empty list instead of an
// exception.
std::vector<std::string> eventPictures(const std::string& scene) {
    std::ifstream in(eng::Assets::dir() / "data" / "wardrobes" / (scene + ".json"));
    // The last argument turns parse exceptions off; a failed parse comes back as a discarded
    // value, tested below.
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (j.is_discarded()) return out;
    for (auto& [name, list] : j["arrays"].items())
        for (auto& p : list) {
            out.push_back(p.get<std::string>());
            // Each entry here yields two paths: "a.png" adds "a.png" and "thumbs/a.png", so 10
            // entries make 20 pictures.
            out.push_back("thumbs/" + p.get<std::string>());
        }
    if (j.contains("bouquets"))
        for (auto& p : j["bouquets"]) out.push_back(p.get<std::string>());
    if (j.contains("hands"))
        for (auto& [side, list] : j["hands"].items())
            for (auto& p : list) out.push_back(p.get<std::string>());
    // These keys hold one path each, and one that is absent or not a string is skipped.
    for (const char* key : {"DefaultEye", "DefaultLips", "OldHair"})
        if (j.contains(key) && j[key].is_string()) out.push_back(j[key].get<std::string>());
    for (auto& t : j["tabs"])
        if (t.contains("icon")) out.push_back(t["icon"].get<std::string>());
    return out;
}

// On failure the benchmark is already marked as skipped and the result is null, so callers must
// return before their timing loop.
std::unique_ptr<eng::Backend> headlessBackend(benchmark::State& state) {
    eng::Engine::reset();
    eng::BackendOptions options;
    options.headless = true;
    std::string err;
    auto backend = eng::Backend::create(options, &err);
    if (!backend) state.SkipWithError(err.c_str());
    return backend;
}

void BM_LoadEventWardrobe(benchmark::State& state) {
    auto backend = headlessBackend(state);
    if (!backend) return;
    auto pictures = eventPictures("PromNightEvent");
    std::size_t loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Resources::resetForTests();  // cold: nothing decoded or uploaded
        state.ResumeTiming();
        // Starts again at 0 each pass, so the counter shows the last pass, not a sum over all
        // five; a value below "pictures" means some came back as 0.
        loaded = 0;
        for (auto& p : pictures) loaded += eng::Resources::picture(p) != 0;
    }
    state.counters["pictures"] = double(pictures.size());
    state.counters["loaded"] = double(loaded);
    backend.reset();
    eng::Engine::reset();
}
BENCHMARK(BM_LoadEventWardrobe)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, decoded by two workers (as a background scene load can) and uploaded on the main
// thread: what a 2-core machine needs.
void BM_LoadEventWardrobeTwoWorkers(benchmark::State& state) {
    auto backend = headlessBackend(state);
    if (!backend) return;
    auto pictures = eventPictures("PromNightEvent");
    for (auto _ : state) {
        state.PauseTiming();
        eng::Resources::resetForTests();
        state.ResumeTiming();
        // fetch_add gives each index to one worker only. With 3 pictures the workers share 0, 1
        // and 2, then draw 3 and 4, which fail the size test and end both loops.
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < pictures.size();) eng::Resources::preload(pictures[k]);
        };
        std::thread a(work), b(work);
        // Both workers must finish before the main thread asks for the pictures, and before the
        // locals they use by reference go away.
        a.join();
        b.join();
        for (auto& p : pictures) benchmark::DoNotOptimize(eng::Resources::picture(p));
    }
    state.counters["pictures"] = double(pictures.size());
    backend.reset();
    eng::Engine::reset();
}
// Wall time, because the main thread's CPU time would leave out the decoding done while it waits
// in join().
BENCHMARK(BM_LoadEventWardrobeTwoWorkers)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
