// A page the desktop cannot open is not silent.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/MainQueue.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace {

// The threads of this process.
std::size_t threads() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(UrlOpenerTest, AHandlerThatFailsIsToldInAToastWithTheAddressAndOneThatSucceedsSaysNothing) {
    auto toast = std::make_unique<platform::RecordingToast>();
    auto* told = toast.get();
    platform::Toast::set(std::move(toast));

    // A handler that succeeds says nothing: not even once the thread that waits for it has
    // ended, having said what it would.
    const std::size_t threadsBefore = threads();
    platform::DesktopUrlOpener fine("true");
    EXPECT_TRUE(fine.open("file:///somewhere/page.html"));
    for (int i = 0; i < 2000 && threads() > threadsBefore; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LE(threads(), threadsBefore) << "the handler's waiting thread never ended";
    eng::MainQueue::drain();
    EXPECT_TRUE(told->shown.empty());

    // `false` starts and exits 1, as xdg-open does when no program takes the page.
    platform::DesktopUrlOpener opener("false");
    EXPECT_TRUE(opener.open("file:///nowhere/page.html"));
    for (int i = 0; i < 400 && told->shown.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        eng::MainQueue::drain();
    }
    ASSERT_EQ(told->shown.size(), 1u);
    EXPECT_EQ(told->shown[0].message, "The page could not be opened. Its address: file:///nowhere/page.html");
    platform::Toast::set(nullptr);
}

}  // namespace
