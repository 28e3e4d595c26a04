#pragma once

namespace platform {

// The application's own lifecycle: a request to quit ends the main loop after this frame.
class App {
public:
    static void quit();
    static bool quitRequested();
    static void resetForTests();
    // The application's display name, as the launcher shows it.
    static const char* displayName() { return "Fashion Stage"; }
};

}  // namespace platform
