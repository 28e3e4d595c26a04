#include "platform/Vibration.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {
std::unique_ptr<Vibration>& slot() {
    static std::unique_ptr<Vibration> v;
    return v;
}
}  // namespace

Vibration& Vibration::current() {
    auto& v = slot();
    if (!v) v = std::make_unique<DesktopVibration>();
    return *v;
}

void Vibration::set(std::unique_ptr<Vibration> vibration) { slot() = std::move(vibration); }

void DesktopVibration::vibrate(int milliseconds) { eng::Log::line("vibrate " + std::to_string(milliseconds) + " ms"); }

}  // namespace platform
