#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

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

// A reference to a scene object that reads as none once the object is gone, so a late
// callback can never reach an object of a scene that has been left.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(eng::Object* o) : object_(o), life_(o ? o->life() : nullptr) {}
    eng::Object* get() const {
        auto l = life_.lock();
        return l && l->alive ? object_ : nullptr;
    }
    void reset() { *this = {}; }

private:
    eng::Object* object_ = nullptr;
    std::weak_ptr<eng::LifeToken> life_;
};

// Work from a network's thread, run on the main thread only while `owner` still lives.
void ToMain(const std::shared_ptr<eng::LifeToken>& owner, std::function<void()> work);

}  // namespace ads
