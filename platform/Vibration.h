#pragma once
#include <memory>
#include <vector>

namespace platform {

// Vibrates the device once.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate(int milliseconds) = 0;

    static Vibration& current();  // the desktop one unless set
    static void set(std::unique_ptr<Vibration> vibration);
};

// Desktops have no vibration: the request is logged ("vibrate 50 ms").
class DesktopVibration : public Vibration {
public:
    void vibrate(int milliseconds) override;
};

class RecordingVibration : public Vibration {
public:
    void vibrate(int milliseconds) override { calls.push_back(milliseconds); }
    std::vector<int> calls;
};

}  // namespace platform
