/*
 * Collects window and app events from any thread and applies them on the thread that calls
 * deliver(). post() only appends under the mutex; deliver() takes the whole queue, lets apply()
 * set the matching flag, and passes on just the events that changed something, first to listeners,
 * then to behaviours. The listener list has no lock, so listen(), unlisten() and deliver() belong
 * on one thread.
 */
#include "engine/core/AppState.h"

#include <algorithm>

namespace eng {
namespace {
struct Named {
    const char* name;
    AppEvent event;
};
constexpr Named kNames[] = {{"focus-lost", AppEvent::FocusLost},   {"focus-gained", AppEvent::FocusGained},
                            {"minimised", AppEvent::Minimised},    {"restored", AppEvent::Restored},
                            {"background", AppEvent::Background},  {"foreground", AppEvent::Foreground},
                            {"quitting", AppEvent::Quitting}};
}  // namespace

const char* appEventName(AppEvent e) {
    for (auto& n : kNames)
        if (n.event == e) return n.name;
    return "?";
}

// `out` keeps its old value when the name is unknown.
bool appEventFromName(std::string_view name, AppEvent& out) {
    for (auto& n : kNames)
        if (name == n.name) {
            out = n.event;
            return true;
        }
    return false;
}

void AppState::post(AppEvent e) {
    std::lock_guard lock(mutex_);
    posted_.push_back(e);
}

AppState::ListenerId AppState::listen(std::function<void(AppEvent)> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void AppState::unlisten(ListenerId id) {
    // Cleared rather than erased: a listener may unlisten itself while the listeners run.
    for (auto& [lid, fn] : listeners_)
        if (lid == id) fn = nullptr;
}

// Maps the event to one flag and its target value. `focused_` starts true, for example, so a
// FocusGained before any FocusLost changes nothing and gives false.
bool AppState::apply(AppEvent e) {
    bool* flag = nullptr;
    bool to = false;
    switch (e) {
    case AppEvent::FocusLost: flag = &focused_, to = false; break;
    case AppEvent::FocusGained: flag = &focused_, to = true; break;
    case AppEvent::Minimised: flag = &minimised_, to = true; break;
    case AppEvent::Restored: flag = &minimised_, to = false; break;
    case AppEvent::Background: flag = &background_, to = true; break;
    case AppEvent::Foreground: flag = &background_, to = false; break;
    case AppEvent::Quitting: flag = &quitting_, to = true; break;
    }
    if (*flag == to) return false;
    *flag = to;
    return true;
}

void AppState::deliver(const std::function<void(AppEvent)>& toBehaviours) {
    std::vector<AppEvent> events;
    {
        // The lock covers only the swap, so a listener may call post() without a deadlock; its
        // event waits for the next deliver().
        std::lock_guard lock(mutex_);
        events.swap(posted_);
    }
    for (AppEvent e : events) {
        if (!apply(e)) continue;
        // By index: a listener may add listeners (they hear the next event).
        for (std::size_t i = 0, n = listeners_.size(); i < n; ++i)
            if (auto fn = listeners_[i].second) fn(e);
        if (toBehaviours) toBehaviours(e);
    }
    // Entries cleared by unlisten() are dropped here, once no loop is indexing the list.
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](auto& l) { return !l.second; }),
                     listeners_.end());
}

}  // namespace eng
