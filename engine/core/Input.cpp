#include "engine/core/Input.h"

#include <algorithm>

namespace eng {

void Input::pushPointer(PointerEvent e) {
    // With multi-touch off only the first finger counts.
    if (!multiTouch && e.id != 0) return;
    queued_.push_back(e);
}
void Input::pushKey(Key k) { queuedKeys_.push_back(k); }
void Input::pushText(const std::string& utf8) { queuedText_ += utf8; }
void Input::beginFrame() {
    frameEvents_.swap(queued_);
    queued_.clear();
    frameKeys_.swap(queuedKeys_);
    queuedKeys_.clear();
    frameText_.swap(queuedText_);
    queuedText_.clear();
    if (keyGrab) {
        // The grab may clear itself while it runs.
        auto grab = keyGrab;
        frameKeys_.erase(std::remove_if(frameKeys_.begin(), frameKeys_.end(), grab), frameKeys_.end());
    }
}
bool Input::keyDown(Key k) const { return std::find(frameKeys_.begin(), frameKeys_.end(), k) != frameKeys_.end(); }

}  // namespace eng
