#pragma once
// Work that must not block a frame: it runs on a background worker and its result comes back
// through the main-thread queue, where a routine waiting on it picks it up.
#include <memory>
#include <utility>

#include "engine/core/MainQueue.h"
#include "platform/Http.h"

namespace promo {

template <class T>
struct Pending {
    bool done = false;
    T value{};
};

template <class T, class F>
std::shared_ptr<Pending<T>> Offload(F work) {
    auto pending = std::make_shared<Pending<T>>();
    platform::Background::post([pending, work = std::move(work)]() mutable {
        T value = work();
        eng::MainQueue::post([pending, value = std::move(value)]() mutable {
            pending->value = std::move(value);
            pending->done = true;
        });
    });
    return pending;
}

}  // namespace promo
