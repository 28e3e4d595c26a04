/*
 * Gives access to the current vibration service, with a desktop default that writes each request's
 * duration to the log instead of moving any hardware.
 */
#include "platform/Vibration.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/Service.h"

namespace platform {
Vibration& Vibration::current() { return currentService<Vibration, DesktopVibration>(); }

void Vibration::set(std::unique_ptr<Vibration> vibration) { setService(std::move(vibration)); }

void DesktopVibration::vibrate(int milliseconds) { eng::Log::line("vibrate " + std::to_string(milliseconds) + " ms"); }

}  // namespace platform
