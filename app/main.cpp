// The game's entry point: flags, data folder, preference store, backend, first scene, loop.
#include <SDL.h>
#include <pwd.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "content/DataCheck.h"
#include "game/boutique/Shop.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TestDriver.h"
#include "engine/backend/Backend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/FramePacer.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/media/Audio.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Resources.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsUpload.h"
#include "platform/App.h"
#include "app/WebLoop.h"
#include "platform/DataFolder.h"
#include "platform/UserFolders.h"
#include "platform/EventLog.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "platform/Network.h"
#include "game/ads/AdSettings.h"
#include "game/state/DailyClock.h"
#include "game/state/Settings.h"
#include "platform/HouseAds.h"
#include "platform/Notifications.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: fashion-stage [options]\n"
    "  --help              show this help and exit\n"
    "  --version           print the version and exit\n"
    "  --fullscreen        start in full screen (this start only)\n"
    "  --window WxH        window size for this start (default: the window as it was\n"
    "                      left, else 1280x720)\n"
    "  --headless          run without a window or sound (needs no display)\n"
    "  --script FILE       run a script against the game, exit 0 when every step held;\n"
    "                      in a window it plays at the game's real speed\n"
    "  --fast              a script in a window runs its frames as fast as they come\n"
    "                      (tests; headless scripts always do)\n"
    "  --seed N            seed the random source, so that a run repeats exactly\n"
    "  --clock MOMENT      the game's wall clock starts at this local moment\n"
    "                      (2027-01-05T23:59:00) and runs on with the frames, so the\n"
    "                      daily gift and the daily challenge see a fixed date\n"
    "  --data-dir DIR      data folder (default $XDG_DATA_HOME/fashion-stage,\n"
    "                      else ~/.local/share/fashion-stage)\n"
    "  --pictures-dir DIR  the Pictures folder gallery saves go to (default: the\n"
    "                      user's Pictures folder)\n"
    "  --frames N          stop after N frames (debugging; not with --script)\n"
    "  --fps N             at most N frames a second in a window (default: the display's\n"
    "                      refresh rate, 60 when unknown; 0: no limit)\n"
    "  --renderer NAME     auto, software, opengl or opengles2 (default auto: a GPU's\n"
    "                      renderer when there is one, else software)\n"
    "  --log               echo the engine log to stderr\n"
    "  --debug-rewards     show the daily gift's testing buttons (the setting\n"
    "                      DailyRewardsDebug)\n"
    "Headless without a script runs the first scene until it hands over to the next one\n"
    "(at most 60 s of game time), prints where it ended and exits 0.\n";

struct Options {
    bool help = false, version = false, fullscreen = false, headless = false, log = false, sizeGiven = false,
         debugRewards = false, fast = false;
    int width = 1280, height = 720;
    std::string script, dataDir, picturesDir;
    std::optional<std::uint64_t> seed;
    std::optional<daily::TimePoint> clock;
    long long frames = -1;
    int fps = -1;  // -1: the display's rate
    eng::RendererChoice renderer = eng::RendererChoice::Auto;
};

struct UsageError {
    std::string reason;
};

template <class T>
bool number(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        if (arg.rfind("--", 0) == 0)
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        auto value = [&]() -> std::string_view {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
            return argv[++i];
        };
        auto flag = [&](bool& b) {
            if (inlineValue) throw UsageError{std::string(arg) + " takes no value"};
            b = true;
        };
        auto bad = [&](std::string_view v) {
            return UsageError{"bad value for " + std::string(arg) + ": \"" + std::string(v) + "\""};
        };
        if (arg == "--help" || arg == "-h") {
            flag(o.help);
        } else if (arg == "--version") {
            flag(o.version);
        } else if (arg == "--fullscreen") {
            flag(o.fullscreen);
        } else if (arg == "--headless") {
            flag(o.headless);
        } else if (arg == "--log") {
            flag(o.log);
        } else if (arg == "--fast") {
            flag(o.fast);
        } else if (arg == "--debug-rewards") {
            flag(o.debugRewards);
        } else if (arg == "--window") {
            std::string_view v = value();
            auto x = v.find_first_of("xX");
            int w = 0, h = 0;
            if (x == std::string_view::npos || !number(v.substr(0, x), w) || !number(v.substr(x + 1), h) || w < 1 ||
                h < 1 || w > 16384 || h > 16384)
                throw bad(v);
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (arg == "--script") {
            std::string_view v = value();
            if (v.empty()) throw bad(v);
            o.script = v;
        } else if (arg == "--seed") {
            std::string_view v = value();
            std::uint64_t s = 0;
            if (!number(v, s)) throw bad(v);
            o.seed = s;
        } else if (arg == "--clock") {
            std::string_view v = value();
            o.clock = daily::ParseRoundTrip(v);
            if (!o.clock) throw bad(v);
        } else if (arg == "--data-dir") {
            std::string_view v = value();
            if (v.empty()) throw bad(v);
            o.dataDir = v;
        } else if (arg == "--pictures-dir") {
            std::string_view v = value();
            if (v.empty()) throw bad(v);
            o.picturesDir = v;
        } else if (arg == "--frames") {
            std::string_view v = value();
            long long n = 0;
            if (!number(v, n) || n < 1) throw bad(v);
            o.frames = n;
        } else if (arg == "--fps") {
            std::string_view v = value();
            int n = 0;
            if (!number(v, n) || n < 0 || n > 1000) throw bad(v);
            o.fps = n;
        } else if (arg == "--renderer") {
            std::string_view v = value();
            if (v == "auto")
                o.renderer = eng::RendererChoice::Auto;
            else if (v == "software")
                o.renderer = eng::RendererChoice::Software;
            else if (v == "opengl")
                o.renderer = eng::RendererChoice::OpenGL;
            else if (v == "opengles2")
                o.renderer = eng::RendererChoice::OpenGLES2;
            else
                throw bad(v);
        } else {
            throw UsageError{"unknown option \"" + std::string(argv[i]) + "\""};
        }
    }
    if (o.frames >= 0 && !o.script.empty()) throw UsageError{"--frames cannot be used with --script"};
    return o;
}

#ifndef __EMSCRIPTEN__
bool set(const char* env) {
    const char* v = std::getenv(env);
    return v && *v;
}
#endif

fs::path dataFolder(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "fashion-stage";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    return fs::path(home ? home : ".") / ".local/share/fashion-stage";
}

fs::path executablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? argv0 : "fashion-stage", ec);
}

// Set first thing in main(): start-up is measured from here to the first presented frame.
std::chrono::steady_clock::time_point g_started;

void logFirstFrame() {
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_started).count();
    eng::Log::line("first frame presented " + std::to_string(int(ms)) + " ms after start");
}

// Windowed play: measured frame time, clamped so that a stall (a dragged window, a debugger)
// does not arrive as one huge step, and never more frames than the display shows (`fps`
// 0: no limit), sleeping the rest of each frame whether or not vsync holds the loop. It ends
// when the window closes, the game quits, after `frameLimit` frames (0: none) or once
// `seconds` of the clock have gone (a script's `play` step), and says which.
enum class PlayEnd { Closed, Quit, Limit };
PlayEnd playWindowed(eng::Backend& backend, long long frameLimit, int fps,
                     double seconds = std::numeric_limits<double>::infinity(),
                     const std::function<void()>& afterFrame = {}) {
    constexpr double kMaxStep = 0.1;
    if (fps < 0) fps = backend.refreshRate() > 0 ? backend.refreshRate() : 60;
    eng::FramePacer pacer(fps);
    auto& engine = eng::Engine::get();
    // The menu on screen keeps playing while the next scene's pictures decode.
    engine.scenes.waitForPictures = false;
    // Closed panels' pictures decode on a worker while the scene plays: a panel opens at once.
    engine.scenes.preloadHidden = true;
    double last = backend.now();
    const double end = last + seconds;
    long long frames = 0;
    while (true) {
        if (!backend.pumpEvents()) return PlayEnd::Closed;
        if (platform::App::quitRequested()) return PlayEnd::Quit;
        double now = backend.now();
        if (now >= end) return PlayEnd::Limit;
        double dt = std::clamp(now - last, 0.0, kMaxStep);
        last = now;
        engine.frame(float(dt));
        backend.present();
        if (afterFrame) afterFrame();
        ++frames;
        if (platform::App::quitRequested()) return PlayEnd::Quit;
        if (frameLimit > 0 && frames >= frameLimit) return PlayEnd::Limit;
        if (double rest = pacer.sleepBeforeNext(backend.now()); rest > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
}

// Scripts and headless runs are the desktop build's: the browser's runs only in its page
// (app::runInBrowser), and their machinery (the driver, the script runner, tree dumps) stays out
// of the code a phone downloads before the first frame.
#ifdef __EMSCRIPTEN__
constexpr bool kDriven = false;
#else
constexpr bool kDriven = true;
#endif

// Headless without a script: a smoke run of the first scene.
int runHeadless(eng::Backend& backend, long long frameLimit) {
    if constexpr (!kDriven) return 2;
    eng::test::Driver driver(&backend);
    driver.afterFrame = [&backend, &driver]() -> std::string {
        if (!backend.pumpEvents()) return "the run was interrupted";
        backend.present();
        if (driver.framesRun() == 1) logFirstFrame();
        return platform::App::quitRequested() ? eng::test::Driver::kGameQuit : "";
    };
    auto& scenes = eng::Engine::get().scenes;
    const std::string first = scenes.activeName();
    if (frameLimit > 0) {
        driver.frames(frameLimit);
    } else {
        for (int i = 0; i < 60 * 60 && scenes.activeName() == first && !driver.stopped(); ++i) driver.frames(1);
    }
    std::printf("fashion-stage: headless run of %llu frames ended in scene %s\n",
                (unsigned long long)driver.framesRun(), scenes.activeName().c_str());
    return 0;
}

// The local adverts answer on their network's thread. Scripts give them no load time, so
// whatever a frame asked of them (a load, an opened or closed advert) has answered before the
// next frame, however busy the machine is.
void drainHouseAdverts() {
    for (platform::AdNetwork* n : {&platform::AdNetwork::mediation(), &platform::AdNetwork::secondary()})
        if (auto* house = dynamic_cast<platform::HouseAdNetwork*>(n)) house->drain();
}

int runScript(const eng::automation::Script& script, eng::Backend& backend, int fps, bool fast) {
    if constexpr (!kDriven) return 2;
    eng::test::Driver driver(&backend);
    bool windowed = !backend.headless();
    // Scripts keep their fixed 1/60 s frames in a window too, shown as they run: at that
    // speed, so that a watcher sees the run, unless `fast`.
    eng::FramePacer pacer(windowed && !fast ? 60 : 0);
    driver.afterFrame = [&backend, &pacer, windowed]() -> std::string {
        // Headless, pumping still notices an interrupt (SDL turns SIGINT into a quit event).
        if (!backend.pumpEvents()) return windowed ? "the window was closed" : "the run was interrupted";
        backend.present();
        drainHouseAdverts();
        if (double rest = pacer.sleepBeforeNext(backend.now()); rest > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        return platform::App::quitRequested() ? eng::test::Driver::kGameQuit : "";
    };
    // `play` hands the window to the player's loop for a while: what a real pointer does
    // there is what a player's clicks do.
    if (windowed) {
        driver.playFor = [&backend, fps](double seconds) -> std::string {
            auto& scenes = eng::Engine::get().scenes;
            const bool waited = scenes.waitForPictures, hidden = scenes.preloadHidden;
            PlayEnd end = playWindowed(backend, 0, fps, seconds, drainHouseAdverts);
            scenes.waitForPictures = waited;
            scenes.preloadHidden = hidden;
            if (end == PlayEnd::Closed) return "the window was closed";
            return end == PlayEnd::Quit ? eng::test::Driver::kGameQuit : "";
        };
    }
    auto result = eng::automation::runScript(script, driver);
    for (auto& f : result.failures) std::fprintf(stderr, "%s\n", f.c_str());
    if (result.ok()) {
        std::printf("%s: all %d steps held (%llu frames)\n", script.file.c_str(), result.stepsRun,
                    (unsigned long long)driver.framesRun());
        return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    g_started = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // Pictures are decoded on workers and freed on the main thread once uploaded: with an arena
    // of its own for every thread, glibc keeps what each worker's arena held (about 25 MB after
    // a session that has been everywhere). Two arenas decode as fast.
    mallopt(M_ARENA_MAX, 2);
#endif
    Options opt;
    try {
        opt = parseArgs(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "fashion-stage: %s\n%s", e.reason.c_str(), kUsage);
        return 2;
    }
    if (opt.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (opt.version) {
        std::puts("fashion-stage " FS_VERSION);
        return 0;
    }

    // A malformed script is reported before anything starts.
    std::optional<eng::automation::Script> script;
    if (!kDriven && !opt.script.empty()) {
        std::fprintf(stderr, "fashion-stage: scripts run in the desktop build\n");
        return 2;
    }
    if (kDriven && !opt.script.empty()) {
        auto parsed = eng::automation::loadScript(opt.script, opt.script);
        if (!parsed.ok()) {
            for (auto& e : parsed.errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
        script = std::move(parsed.script);
    }

#ifndef __EMSCRIPTEN__
    if (!opt.headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "fashion-stage: no display (DISPLAY and WAYLAND_DISPLAY are unset); run without a window "
                     "with: ./run --headless --script FILE\n");
        return 1;
    }
#endif

    // The game's own files come from where this binary lives, never from the tree it was built in.
    if (auto found = eng::Assets::locate(executablePath(argv[0]))) {
        eng::Assets::setDir(*found);
    } else {
        std::string looked;
        for (auto& dir : eng::Assets::candidates(executablePath(argv[0])))
            looked += (looked.empty() ? "" : ", ") + dir.string();
        std::fprintf(stderr, "fashion-stage: cannot find the game's files (looked in %s)\n", looked.c_str());
        return 1;
    }
    // The game's own data is part of its install: a broken file stops it here, by name.
    if (auto broken = ui::checkData(eng::Assets::dir()); !broken.empty()) {
        for (auto& b : broken) std::fprintf(stderr, "fashion-stage: broken data file %s\n", b.c_str());
#ifdef __EMSCRIPTEN__
        std::string list;
        const std::string dir = eng::Assets::dir().string() + "/";
        for (auto& b : broken) list += (list.empty() ? "" : "; ") + (b.rfind(dir, 0) == 0 ? b.substr(dir.size()) : b);
        app::stopPage("Fashion Stage cannot start: a file of the game is broken (" + list +
                      "). Reload the page to download it again.");
#endif
        return 1;
    }

    if (opt.log) eng::Log::setEcho(true);
    fs::path data = dataFolder(opt);
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec || !fs::is_directory(data)) {
        std::fprintf(stderr, "fashion-stage: cannot create the data folder %s: %s\n", data.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    // One copy of the game per save folder: two would overwrite each other's progress. A
    // player who started it from the desktop sees no terminal, so a window gets a message box.
    eng::FolderLock folderLock;
    if (folderLock.acquire(data) == eng::FolderLock::Result::Busy) {
        std::string why = "the game is already running with the save folder " + data.string();
        std::fprintf(stderr, "fashion-stage: %s\n", why.c_str());
        if (!opt.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fashion Stage",
                                     ("Fashion Stage cannot start: " + why + ".").c_str(), nullptr);
        return 1;
    }
    // A store that had to be set aside or cannot be kept is worth telling the player about,
    // not only the log.
    std::size_t logged = eng::Log::lines().size();
    eng::Prefs::open(data / "prefs.sqlite3");
    if (!opt.log) {
        for (std::size_t i = logged; i < eng::Log::lines().size(); ++i)
            std::fprintf(stderr, "fashion-stage: %s\n", eng::Log::lines()[i].c_str());
        // Problems met later (a full disk) get their line too; the game shows its notice.
        eng::Prefs::onProblem([](const std::string& why) {
            std::fprintf(stderr, "fashion-stage: progress cannot be saved: %s\n", why.c_str());
        });
    }
    if (opt.seed) eng::Random::seed(*opt.seed);
    // A fixed start for the wall clock, moved on by the frames' real time: a script's fixed
    // frames then see the same moments on every run.
    if (opt.clock)
        daily::TimeSource() = [start = *opt.clock] {
            return start + std::chrono::duration_cast<daily::Clock::duration>(
                               std::chrono::duration<double>(eng::Engine::get().clock.realTime));
        };
    platform::DataFolder::set(data);
    boutique::reportStrays();  // bought items the catalogue has dropped: said, and kept
    if (opt.debugRewards) Settings::SetFlagFromCommandLine("DailyRewardsDebug", true);
    if (!opt.picturesDir.empty()) platform::UserFolders::setPictures(opt.picturesDir);
    {
        platform::EventLog::Options lo;
        lo.folder = data / "analytics";
        lo.uploadEndpoint = Settings::Get("AnalyticsEndpoint");
        lo.upload = platform::PostAnalyticsLines;
        platform::AnalyticsSink::set(std::make_unique<platform::EventLog>(std::move(lo)));
        // The desktop's ad services are local house adverts that load as the settings say.
        auto ads = AdSettings::FromSettings();
        // A script counts game time, not the clock: an advert that takes half a second of the
        // clock to load would be ready or not by how fast the machine runs the script.
        // The network check's ping likewise.
        if (script) {
            ads.MediationLatency = ads.SecondaryLatency = 0;
            platform::Network::set(std::make_unique<platform::DesktopNetwork>(true));
        }
        platform::AdNetwork::setMediation(std::make_unique<platform::HouseAdNetwork>(
            platform::HouseAdNetwork::Options{"mediation", ads.MediationFillRate, ads.MediationLatency, 0}));
        platform::AdNetwork::setSecondary(std::make_unique<platform::HouseAdNetwork>(
            platform::HouseAdNetwork::Options{"secondary", ads.SecondaryFillRate, ads.SecondaryLatency, 0}));
    }

    // The first scene's pictures decode on workers while the backend (a window, a renderer)
    // comes up: its first frame need not wait for both one after the other.
    const eng::SceneDef* first = eng::SceneCatalogue::byIndex(0);
#ifndef __EMSCRIPTEN__
    if (!script && first) eng::Engine::get().scenes.prepare(*first, [](const std::string& p) { eng::Resources::preload(p); });
#endif

    eng::BackendOptions bo;
    bo.headless = opt.headless;
    bo.fullscreen = opt.fullscreen;
    bo.windowWidth = opt.width;
    bo.windowHeight = opt.height;
    bo.renderer = opt.renderer;
    bo.sizeGiven = opt.sizeGiven;
    // A player's window comes back as it was left; a script's window is always the same one.
    bo.rememberWindow = !script;
    bo.assetsDir = eng::Assets::dir().string();
    std::string error;
    std::unique_ptr<eng::Backend> backend = eng::Backend::create(bo, &error);
    if (!backend) {
        std::fprintf(stderr, "fashion-stage: cannot start: %s\n", error.empty() ? "unknown error" : error.c_str());
#ifdef __EMSCRIPTEN__
        app::stopPage("Fashion Stage cannot start: " + (error.empty() ? std::string("unknown error") : error) + ".");
#endif
        return 1;
    }

    // Real desktop timers only for play in a window, never for scripts or headless runs.
    platform::NotificationScheduler::set(std::make_unique<platform::DesktopNotifications>(!script && !opt.headless));

    int code = 0;
    if (script) {
        // The script decides where the game starts.
        code = runScript(*script, *backend, opt.fps, opt.fast);
    } else {
        if (!first) {
            std::fprintf(stderr, "fashion-stage: the build has no first scene\n");
            return 1;
        }
        eng::Engine::get().scenes.open(*first);
#ifdef __EMSCRIPTEN__
        if (!opt.headless) app::runInBrowser(std::move(backend), g_started);
#endif
        if (opt.headless)
            code = runHeadless(*backend, opt.frames);
        else
            playWindowed(*backend, opt.frames, opt.fps, std::numeric_limits<double>::infinity(),
                         [shown = 0]() mutable { if (++shown == 1) logFirstFrame(); });
    }

    // However the run ended (window closed, the game quit, the last frame or step), the
    // behaviours hear it once before the scene goes: leaving without losing focus first is
    // still leaving.
    eng::Engine::get().app.post(eng::AppEvent::Quitting);
    eng::Engine::get().deliverAppEvents();
    // Pictures still being written are finished, never left half-way.
    eng::PngWriter::waitIdle();
    // Scenes hold the backend's pictures, so they go first.
    eng::Engine::reset();
    eng::Audio::leaveForExit();
    backend.reset();
    // The event log's worker writes what is still queued before it stops; reminders being
    // handed to the desktop finish.
    platform::AnalyticsSink::set(nullptr);
    platform::NotificationScheduler::set(nullptr);
    // No worker outlives what it posts to: the downloads, the picture writer and every service
    // (a link's launcher still running, a ping still waiting) stop here, then the queue closes.
    platform::Background::stop();
    eng::PngWriter::stop();
    platform::stopServices();
    eng::MainQueue::close();
    eng::Prefs::close();
    return code;
}
