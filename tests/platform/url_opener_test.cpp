// A page the desktop cannot open is not silent.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/MainQueue.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace {

TEST(UrlOpenerTest, AHandlerThatFailsIsToldInAToastWithTheAddress) {
    auto toast = std::make_unique<platform::RecordingToast>();
    auto* told = toast.get();
    platform::Toast::set(std::move(toast));
    // `false` starts and exits 1, as xdg-open does when no program takes the page.
    platform::DesktopUrlOpener opener("false");
    EXPECT_TRUE(opener.open("file:///nowhere/page.html"));
    for (int i = 0; i < 400 && told->shown.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        eng::MainQueue::drain();
    }
    ASSERT_EQ(told->shown.size(), 1u);
    EXPECT_EQ(told->shown[0].message, "The page could not be opened. Its address: file:///nowhere/page.html");

    // A handler that succeeds says nothing.
    told->shown.clear();
    platform::DesktopUrlOpener fine("true");
    EXPECT_TRUE(fine.open("file:///somewhere/page.html"));
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        eng::MainQueue::drain();
    }
    EXPECT_TRUE(told->shown.empty());
    platform::Toast::set(nullptr);
}

}  // namespace
