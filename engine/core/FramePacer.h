#pragma once
#include <algorithm>

namespace eng {

// Keeps a windowed loop at a frame rate whether or not vsync holds it: after each frame it
// says how long to sleep until the next one is due. The deadlines follow each other at one
// period, so a short oversleep is made up by the next frame; a loop that fell more than a
// period behind (a stall, a dragged window) starts afresh instead of racing to catch up.
class FramePacer {
public:
    // `fps` 0: no limit.
    explicit FramePacer(double fps = 0) : period_(fps > 0 ? 1.0 / fps : 0) {}

    double period() const { return period_; }
    // `now`: seconds on a monotonic clock, read when the frame's work is done.
    double sleepBeforeNext(double now) {
        if (period_ <= 0) return 0;
        if (!started_ || now - next_ > period_) {
            next_ = now;
            started_ = true;
        }
        next_ += period_;
        return std::max(0.0, next_ - now);
    }

private:
    double period_ = 0;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace eng
