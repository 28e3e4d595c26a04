#pragma once
#include <memory>

#include "engine/core/LifeToken.h"

namespace eng {

// An object or component held across frames by something that does not own it: it reads as
// nullptr once its target is destroyed, so a holder never touches one that is gone. T is
// Object or a Component (anything with life()); a handle to a type only declared can be held,
// copied and read, and is made where the type is known.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), life_(target ? std::weak_ptr<LifeToken>(target->life()) : std::weak_ptr<LifeToken>()) {}

    T* get() const {
        auto life = life_.lock();
        return life && life->alive ? target_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Handle(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace eng
