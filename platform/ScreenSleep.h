#pragma once

namespace platform {

// Keeps the screen from dimming or locking while a long wait is on screen.
class ScreenSleep {
public:
    static void keepAwake();
    static bool kept();  // for tests
};

}  // namespace platform
