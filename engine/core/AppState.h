#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace eng {

// What happens to the game's window or app as a whole. Focus and minimising come from a
// desktop window; background and foreground from a phone's app life cycle. `Quitting` is
// the last one: the game is about to end (the window was closed, the game quit itself).
enum class AppEvent { FocusLost, FocusGained, Minimised, Restored, Background, Foreground, Quitting };

// Names used by the script verb `app` and in log lines: "focus-lost", "minimised", ...
const char* appEventName(AppEvent e);
bool appEventFromName(std::string_view name, AppEvent& out);

// The state of the window or app and the events that change it. The backend (or a test) posts
// events from any thread; they take effect at the start of the next frame, after posted work
// and before input: the state changes, then every listener runs, then every enabled behaviour
// on an active object gets `onAppEvent`. An event that changes nothing (a second focus loss,
// a restore of a window that was not minimised) is dropped.
class AppState {
public:
    using ListenerId = std::uint64_t;

    bool focused() const { return focused_; }
    bool minimised() const { return minimised_; }
    bool inBackground() const { return background_; }
    // Nobody can see the game: minimised or in the background.
    bool hidden() const { return minimised_ || background_; }

    void post(AppEvent e);
    // Listeners are for code that is not a behaviour (audio, the loop); they live as long as
    // this engine or until unlisten.
    ListenerId listen(std::function<void(AppEvent)> listener);
    void unlisten(ListenerId id);

    // Applies the posted events now (the engine does it once per frame). `toBehaviours`
    // reaches the behaviours of the running scene as well.
    void deliver(const std::function<void(AppEvent)>& toBehaviours);

private:
    bool apply(AppEvent e);  // false when it changes nothing

    bool focused_ = true, minimised_ = false, background_ = false, quitting_ = false;
    std::mutex mutex_;
    std::vector<AppEvent> posted_;
    std::vector<std::pair<ListenerId, std::function<void(AppEvent)>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace eng
