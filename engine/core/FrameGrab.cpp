/*
 * Collects requests for the frame's picture and answers them together from one call to the reader.
 * The caller keeps the shared shot and looks at it once serve has set `done`.
 */
#include "engine/core/FrameGrab.h"

namespace eng {
namespace {
struct GrabState {
    FrameGrab::Reader reader;
    std::vector<std::shared_ptr<FrameShot>> pending;
};
GrabState& state() {
    static GrabState s;
    return s;
}
}  // namespace

void FrameGrab::setReader(Reader reader) { state().reader = std::move(reader); }
bool FrameGrab::hasReader() { return bool(state().reader); }

std::shared_ptr<FrameShot> FrameGrab::request() {
    auto shot = std::make_shared<FrameShot>();
    state().pending.push_back(shot);
    return shot;
}

std::size_t FrameGrab::pendingCount() { return state().pending.size(); }

void FrameGrab::serve() {
    auto& s = state();
    if (s.pending.empty()) return;
    // Emptied before the reader runs, so a request made during the read waits for the next serve.
    auto waiting = std::move(s.pending);
    s.pending.clear();
    // Several requests in one frame share one read.
    FramePixels frame;
    std::string error;
    bool ok = false;
    if (s.reader)
        ok = s.reader(frame, &error);
    else
        error = "nothing draws in this run";
    if (ok && frame.empty()) ok = false, error = "the frame is empty";
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        auto& shot = *waiting[i];
        shot.done = true;
        shot.ok = ok;
        shot.error = error;
        // With three shots waiting, two get copies and the last takes the buffer itself.
        if (ok) shot.pixels = i + 1 < waiting.size() ? frame : std::move(frame);
    }
}

}  // namespace eng
