#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ads {

// Every operation of the advertising kit catches its own failures and ends without effect:
// the failure's message goes, with "function not set", to the exception report.
void Failed(const char* operation, const std::string& what);

template <class F>
void Guarded(const char* operation, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        Failed(operation, e.what());
    } catch (...) {
        Failed(operation, "unknown failure");
    }
}

// Work from a network's thread, run on the main thread only while `owner` still lives.
void ToMain(const eng::Handle<eng::Behaviour>& owner, std::function<void()> work);

}  // namespace ads
