#pragma once

namespace platform {

// The application's own lifecycle: a request to quit ends the main loop after this frame.
class App {
public:
    static void quit();
    static bool quitRequested();
    static void resetForTests();
};

}  // namespace platform
