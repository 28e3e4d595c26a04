// Engine frame cost and preference writes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace {

class Busy : public eng::Behaviour {
    FS_BEHAVIOUR(Busy)
public:
    int ticks = 0;
    eng::Routine Loop() {
        for (;;) {
            co_await eng::WaitSeconds{0.05f};
            ++ticks;
        }
    }
    void Tick() { ++ticks; }

protected:
    void start() override {
        startRoutine(Loop());
        invokeRepeating("Tick", 0.1f, 0.1f);
    }
    void update() override { ++ticks; }
};
FS_OPS(Busy, FS_OP(Busy, Tick))

// 2,000 objects, 500 behaviours (each with a routine and a repeating delayed call) and 200
// running tweens: one frame of update, routines, delayed calls and tweens.
void BM_EngineFrame(benchmark::State& state) {
    auto& engine = eng::Engine::reset();
    engine.render = nullptr;
    eng::SceneDef def{"Bench", 9000, [](eng::Scene& s) {
                          for (int r = 0; r < 20; ++r) {
                              auto* root = s.createRoot("Root" + std::to_string(r));
                              for (int i = 0; i < 99; ++i) {
                                  auto* o = root->addChild("Node" + std::to_string(i));
                                  if (i % 4 == 0) o->add<Busy>();  // 25 a root, 500 in all
                              }
                          }
                      }};
    engine.scenes.open(def);
    std::vector<eng::Object*> movers;
    eng::walkObjects(
        [&](eng::Object& o) {
            if (movers.size() < 200 && o.parent()) movers.push_back(&o);
            return true;
        },
        false);
    for (auto* o : movers) eng::Tweens::moveLocal(o, {500, 300, 0}, 1.0f).pingPong(-1).ease(eng::Ease::OutSine);
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["behaviours"] = double(engine.activeComponentCount());
    state.counters["tweens"] = double(engine.tweens.count());
    state.counters["routines"] = double(engine.scheduler.routineCount());
    eng::Engine::reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// One preference write as the game makes it: a WAL commit with synchronous=NORMAL, which
// survives a killed process (a power loss may roll the last commits back). Named for what it
// measures; the durable figure (the write and an fsync of the log, as synchronous=FULL would
// pay) stands beside it.
void BM_PrefsWriteCommit(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / ("fs-bench-prefs-" + std::to_string(::getpid()) + ".sqlite3");
    std::filesystem::remove(file);
    eng::Prefs::open(file);
    int coins = 0;
    for (auto _ : state) eng::Prefs::setInt("TotalCoins", ++coins);
    eng::Prefs::openInMemory();
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + side);
}
BENCHMARK(BM_PrefsWriteCommit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsWriteDurable(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / ("fs-bench-prefs-d-" + std::to_string(::getpid()) + ".sqlite3");
    std::filesystem::remove(file);
    eng::Prefs::open(file);
    int coins = 0;
    for (auto _ : state) {
        eng::Prefs::setInt("TotalCoins", ++coins);
        // What a durable commit adds: the log on the disk before the write returns.
        int fd = ::open((file.string() + "-wal").c_str(), O_WRONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    eng::Prefs::openInMemory();
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + side);
}
BENCHMARK(BM_PrefsWriteDurable)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
