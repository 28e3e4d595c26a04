// The stand-in ad network's delays run on TimedWorker: held (the browser's game with the phone
// upright), nothing runs and the time held counts toward no delay.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/TimedWorker.h"

using namespace std::chrono_literals;

TEST(TimedWorker, HeldNothingRunsAndTheTimeHeldCountsTowardNoDelay) {
    std::atomic<int> soon{0}, later{0}, born{0};
    platform::TimedWorker worker;
    worker.post(1.0, [&] { ++later; });
    platform::TimedWorker::holdAll(true);
    worker.post(0, [&] { ++soon; });
    platform::TimedWorker madeHeld;
    madeHeld.post(0, [&] { ++born; });
    std::this_thread::sleep_for(1200ms);
    worker.drain();  // returns while held
    EXPECT_EQ(soon + later + born, 0) << "held, nothing ran, not even what was due at once";

    platform::TimedWorker::holdAll(false);
    // (what was due at once is due again about as the hold ends: a little horizon)
    madeHeld.drain(0.3);
    worker.drain(0.3);
    EXPECT_EQ(soon, 1);
    EXPECT_EQ(born, 1) << "a worker made while held starts held, and is let go with the rest";
    EXPECT_EQ(later, 0) << "its second of delay had not passed outside the hold";
    worker.drain(2.0);
    EXPECT_EQ(later, 1);
}
