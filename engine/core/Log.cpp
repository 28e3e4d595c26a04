#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = false;
    std::vector<std::string> lines;
    std::vector<std::pair<Log::HandlerId, std::shared_ptr<Log::Handler>>> handlers;
    Log::HandlerId nextId = 1;
    bool inHandler = false;
};
LogState& state() {
    static LogState s;
    return s;
}
// Keeps memory bounded in long sessions; tests and scripts look at recent lines.
constexpr std::size_t kMaxLines = 20000;
}  // namespace

void Log::line(std::string_view text) {
    auto& s = state();
    if (!s.enabled) return;
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(text);
    if (s.echo) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    if (s.handlers.empty() || s.inHandler) return;  // a handler's own lines reach no handler
    // A handler may remove itself or others: walk a snapshot, and skip the ones removed on the way.
    auto snapshot = s.handlers;
    s.inHandler = true;
    const std::string copy(text);  // `text` may point into the lines a handler's logging moves
    for (auto& [id, h] : snapshot) {
        bool live = std::any_of(s.handlers.begin(), s.handlers.end(), [id = id](auto& e) { return e.first == id; });
        if (live) (*h)(copy);
    }
    s.inHandler = false;
}

Log::HandlerId Log::addHandler(Handler h) {
    auto& s = state();
    HandlerId id = s.nextId++;
    s.handlers.emplace_back(id, std::make_shared<Handler>(std::move(h)));
    return id;
}
void Log::removeHandler(HandlerId id) {
    auto& hs = state().handlers;
    hs.erase(std::remove_if(hs.begin(), hs.end(), [id](auto& e) { return e.first == id; }), hs.end());
}
std::size_t Log::handlerCount() { return state().handlers.size(); }

void LogHook::set(Log::Handler h) {
    clear();
    id_ = Log::addHandler(std::move(h));
}
void LogHook::clear() {
    if (id_) Log::removeHandler(id_);
    id_ = 0;
}
void Log::setEnabled(bool on) { state().enabled = on; }
bool Log::enabled() { return state().enabled; }
void Log::setEcho(bool on) { state().echo = on; }
const std::vector<std::string>& Log::lines() { return state().lines; }
bool Log::contains(std::string_view text) {
    for (auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
void Log::clear() { state().lines.clear(); }

}  // namespace eng
