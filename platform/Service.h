#pragma once
// The one service of a kind (the gallery, the share sheet, the toasts …): the platform's own is
// made on first use; a test or another platform puts another in its place, and setting none
// brings the default back on the next use.
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Each kind of service made so far, to be let go at exit (`stopServices`).
void rememberServiceSlot(std::function<void()> release);

// At exit, before the main queue closes: every service goes, newest kind first, and with it the
// workers it owns (their destructors join or cancel them), so no thread outlives what it posts to.
void stopServices();

template <class Service>
std::unique_ptr<Service>& serviceSlot() {
    static std::unique_ptr<Service> held;
    static const bool remembered = (rememberServiceSlot([] { held.reset(); }), true);
    (void)remembered;
    return held;
}

template <class Service, class Make>
Service& currentService(Make makeDefault) {
    auto& held = serviceSlot<Service>();
    if (!held) held = makeDefault();
    return *held;
}

template <class Service, class Default>
Service& currentService() {
    return currentService<Service>([] { return std::make_unique<Default>(); });
}

template <class Service>
void setService(std::unique_ptr<Service> service) {
    serviceSlot<Service>() = std::move(service);
}

}  // namespace platform
