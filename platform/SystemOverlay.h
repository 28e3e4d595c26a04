#pragma once
#include <string>

namespace eng {
class Object;
}

namespace platform {

// The root of what a phone draws outside the game (toasts, the share sheet): a persistent
// full-screen canvas drawn after the frame has been captured. Made on first use and again
// after the engine was reset.
eng::Object* systemOverlayRoot();

}  // namespace platform
