// Adverts and analytics: a callback from a service's thread to the main thread, a rewarded
// video from the press to the panel's first frame, and what one analytics event costs a frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "content/AdServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Prefs.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "platform/AnalyticsServices.h"
#include "platform/DataFolder.h"
#include "platform/EventLog.h"
#include "platform/HouseAdPlayer.h"
#include "platform/HouseAds.h"
#include "platform/Network.h"
#include "platform/Toast.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

// Frames run back to back on the real clock, so real-time waits take real time.
struct RealFrames {
    Clock::time_point last = Clock::now();
    void frame() {
        auto now = Clock::now();
        eng::Engine::get().frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
};

// A worker posts; the main thread's next frame runs it. Counts the frames it took.
void BM_WorkerCallbackReachesMainThread(benchmark::State& state) {
    eng::Engine::reset();
    eng::Log::setEnabled(false);
    long frames = 0, runs = 0;
    for (auto _ : state) {
        std::atomic<bool> arrived{false};
        std::thread([&] { eng::MainQueue::post([&] { arrived = true; }); }).join();
        int n = 0;
        while (!arrived) {
            eng::Engine::get().frame(kFrame);
            ++n;
        }
        frames += n;
        ++runs;
    }
    state.counters["frames"] = double(frames) / double(runs);
    eng::Engine::reset();
    eng::Log::setEnabled(true);
}
BENCHMARK(BM_WorkerCallbackReachesMainThread)->Unit(benchmark::kMicrosecond);

// The default settings: loopback ping, both services loaded. From the press to the end of the
// first frame that has the video panel on screen.
void BM_RewardedPressToVideoPanel(benchmark::State& state) {
    eng::Engine::reset();
    eng::Prefs::openInMemory();
    eng::Log::setEnabled(false);
    platform::Toast::set(std::make_unique<platform::RecordingToast>());
    platform::AdNetwork::setMediation(
        std::make_unique<platform::HouseAdNetwork>(platform::HouseAdNetwork::Options{"mediation", 1, 0, 1}));
    platform::AdNetwork::setSecondary(
        std::make_unique<platform::HouseAdNetwork>(platform::HouseAdNetwork::Options{"secondary", 1, 0, 2}));
    platform::Network::set(std::make_unique<platform::DesktopNetwork>());
    static const eng::SceneDef boot{"Boot", 900, [](eng::Scene& s) {
                                        content::buildAdServices(s);
                                        s.createRoot("VideoButton")->add<RewardVideoAdCaller_CB>();
                                    }};
    eng::Engine::get().scenes.open(boot);
    RealFrames rf;
    auto until = Clock::now() + std::chrono::milliseconds(1300);
    while (Clock::now() < until) rf.frame();  // the services start after 1 s and load
    auto* caller = eng::Object::find("VideoButton")->get<RewardVideoAdCaller_CB>();
    double worst = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        caller->CallRewardedVideo();
        while (!platform::HouseAdPlayer::showing() && Clock::now() - start < std::chrono::seconds(2)) rf.frame();
        rf.frame();  // the panel's first frame
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        state.PauseTiming();
        if (!platform::HouseAdPlayer::showing()) {
            state.SkipWithError("no video came");
            break;
        }
        platform::HouseAdPlayer::close();
        auto settle = Clock::now() + std::chrono::milliseconds(50);
        while (Clock::now() < settle) rf.frame();  // the close arrives and a fresh video loads
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    eng::Engine::reset();
    platform::AdNetwork::setMediation(nullptr);
    platform::AdNetwork::setSecondary(nullptr);
    platform::Network::set(nullptr);
    platform::Toast::set(nullptr);
    eng::Log::setEnabled(true);
}
BENCHMARK(BM_RewardedPressToVideoPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One design event into the event log, as the frame pays for it (the file is written by the
// log's worker).
void BM_AnalyticsEventOnTheFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "fs-bench-analytics";
    platform::AnalyticsSink::set(std::make_unique<platform::EventLog>(platform::EventLog::Options{dir, 1 << 20, {}, {}}));
    for (auto _ : state) platform::AnalyticsSdk::NewDesignEvent("UI: MainSelection: SettingPanel: Sound_ButtonClick", 0);
    platform::AnalyticsSink::current().flush();
    platform::AnalyticsSink::set(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_AnalyticsEventOnTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
