#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = false;
    std::vector<std::string> lines;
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
