#ifdef __EMSCRIPTEN__
#include "app/WebLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/DataCheck.h"
#include "engine/backend/Backend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/media/Audio.h"
#include "engine/media/Resources.h"
#include "engine/ui/Text.h"
#include "platform/App.h"
#include "platform/TimedWorker.h"

namespace app {

namespace {

struct Run {
    std::unique_ptr<eng::Backend> backend;
    std::chrono::steady_clock::time_point started;
    double last = 0;
    bool first = true;
    bool typing = false;  // the page's text input has the focus (a phone shows its keyboard)
    bool suspended = false;  // a phone held upright (the page asks the player to turn it)
};

Run* g_run = nullptr;

void frame(void* arg) {
    auto& run = *static_cast<Run*>(arg);
    if (!run.backend->pumpEvents() || platform::App::quitRequested()) {
        emscripten_cancel_main_loop();
        eng::Engine::get().app.post(eng::AppEvent::Quitting);
        eng::Engine::get().deliverAppEvents();
        EM_ASM({ if (Module.onGameQuit) Module.onGameQuit(); });
        return;
    }
    if (run.suspended) {
        // Held upright, the game stands as it does in the background: no frame runs, so no
        // clock moves, and what reaches the canvas meanwhile is dropped. The scene as it stands
        // is still drawn at the screen's new shape, dimmed below the page's picture.
        auto& engine = eng::Engine::get();
        engine.input.beginFrame();
        if (engine.render) engine.render();
        if (engine.renderSystemOverlay) engine.renderSystemOverlay();
        run.backend->present();
        return;
    }
    // A hidden tab gets no frames; the step after it is clamped like any other stall.
    double now = run.backend->now();
    double dt = std::clamp(now - run.last, 0.0, 0.1);
    run.last = now;
    eng::Engine::get().frame(float(dt));
    run.backend->present();
    // A phone raises its keyboard only for a focused input element of the page: while a text
    // field takes typing, the page's hidden one has the focus and hands its text on (fs_type).
    if (bool want = eng::Engine::get().input.textWanted; want != run.typing) {
        run.typing = want;
        EM_ASM({ if (Module.fsTextInput) Module.fsTextInput(!!$0); }, want ? 1 : 0);
    }
    if (run.first) {
        run.first = false;
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.started).count();
        eng::Log::line("first frame presented " + std::to_string(int(ms)) + " ms after start");
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}

}  // namespace

void runInBrowser(std::unique_ptr<eng::Backend> backend, std::chrono::steady_clock::time_point started) {
    static Run run;
    g_run = &run;
    run.backend = std::move(backend);
    run.started = started;
    run.last = run.backend->now();
    // As in a desktop window: the scene on screen keeps playing while the next one's pictures decode.
    eng::Engine::get().scenes.waitForPictures = false;
    // The page downloads the game's files in packs as scenes first need them; a load waits for
    // its scene's (the page shows the download), and from now on the page has each data file
    // that arrives checked (fs_check_file) as the start's check did for those already here.
    eng::SceneManager::filesFor = [](std::string_view name, bool waiting) {
        std::string scene(name);
        return float(EM_ASM_DOUBLE({ return Module.fsFilesFor ? Module.fsFilesFor(UTF8ToString($0), !!$1) : 1; },
                                   scene.c_str(), waiting ? 1 : 0));
    };
    EM_ASM({ window.fsGameStarted = true; if (Module.onGameStarted) Module.onGameStarted(); });
    // 0: the browser's own frame callback paces the loop (it is the frame limiter here).
    emscripten_set_main_loop_arg(frame, &run, 0, 1);
    __builtin_unreachable();
}

void stopPage(const std::string& message) {
    MAIN_THREAD_EM_ASM({ if (Module.onStartFailed) Module.onStartFailed(UTF8ToString($0)); }, message.c_str());
}

}  // namespace app

// What the page's own test asks of the running game: the scene, where an object stands (design
// space: y up, origin at the centre, so the page maps it onto the canvas as the letterbox does),
// the text it shows and a stored number. Reading only; a tap is a real touch on the canvas.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* fs_scene() {
    static std::string name;
    name = eng::Engine::get().scenes.activeName();
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* fs_where(const char* nameOrPath) {
    static std::string where;
    where.clear();
    if (eng::Object* o = eng::Object::find(nameOrPath ? nameOrPath : "")) {
        auto p = o->worldPosition();
        where = std::to_string(p.x) + " " + std::to_string(p.y);
    }
    return where.c_str();
}

// The page holds the game while the phone is upright (1) and lets it go on when it is turned (0):
// as in a phone's background, the sound stops, no frame runs and the behaviours hear of it; coming
// back, the time away counts as none and the clocks that follow the wall (the daily gift) read it again.
EMSCRIPTEN_KEEPALIVE void fs_suspend(int on) {
    if (!app::g_run || app::g_run->suspended == (on != 0)) return;
    auto& run = *app::g_run;
    run.suspended = on != 0;
    eng::Audio::setSuspended(run.suspended);
    platform::TimedWorker::holdAll(run.suspended);  // the stand-in ad network's load delays
    if (!run.suspended) run.last = run.backend->now();
    eng::Engine::get().app.post(run.suspended ? eng::AppEvent::Background : eng::AppEvent::Foreground);
    eng::Engine::get().deliverAppEvents();
}
// The engine's clocks (game time, real time, frames), which every wait of the game runs on.
EMSCRIPTEN_KEEPALIVE const char* fs_clock() {
    static std::string out;
    const auto& c = eng::Engine::get().clock;
    out = std::to_string(c.time) + " " + std::to_string(c.realTime) + " " + std::to_string(c.frameCount);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE int fs_int(const char* key) { return eng::Prefs::getInt(key ? key : ""); }

// The text an object shows ("" when there is no such object or it shows none).
EMSCRIPTEN_KEEPALIVE const char* fs_text(const char* nameOrPath) {
    static std::string text;
    text.clear();
    if (eng::Object* o = eng::Object::find(nameOrPath ? nameOrPath : ""))
        if (auto* t = o->get<eng::Text>()) text = t->text;
    return text.c_str();
}

// The smallest text on screen now, as "PX NAME": its letters' size in design pixels as laid out
// (after shrinking to its box) and drawn (the scale of its objects), and its object's name.
EMSCRIPTEN_KEEPALIVE const char* fs_smallest_text() {
    static std::string out;
    float best = 0;
    std::string name;
    eng::walkObjects(
        [&](eng::Object& o) {
            auto* t = o.get<eng::Text>();
            if (!t || !t->isActiveAndEnabled() || t->text.empty() || t->color.a == 0) return true;
            float px = float(t->layout().px) * std::abs(o.worldScale().y);
            if (px > 0.5f && (best == 0 || px < best)) best = px, name = o.name;
            return true;
        },
        false);
    out = best > 0 ? std::to_string(best) + " " + name : "";
    return out.c_str();
}

// What the page's text input hands on: typed text, or one character taken back (a phone's
// delete key, which sends no key press of its own).
EMSCRIPTEN_KEEPALIVE void fs_type(const char* utf8) {
    if (utf8 && *utf8) eng::Engine::get().input.pushText(utf8);
}
EMSCRIPTEN_KEEPALIVE void fs_type_backspace() { eng::Engine::get().input.pushKey(eng::Key::Backspace); }

// A pack of the game's files has arrived whole: a picture that was looked for too early shows now.
EMSCRIPTEN_KEEPALIVE void fs_files_arrived() { eng::Resources::forgetMissingPictures(); }

// A file of the game that has just arrived (its path below the assets): what is wrong with it,
// or nothing.
EMSCRIPTEN_KEEPALIVE const char* fs_check_file(const char* path) {
    static std::string why;
    why = ui::checkDataFile(eng::Assets::dir(), path ? path : "");
    return why.c_str();
}
}
#endif
