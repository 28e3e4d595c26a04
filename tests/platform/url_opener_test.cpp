// A page the desktop cannot open is not silent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/MainQueue.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace {

int threadsOfThisProcess() {
    int n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(UrlOpenerTest, AHandlerThatFailsIsToldInAToastWithTheAddressAndOneThatSucceedsSaysNothing) {
    auto toast = std::make_unique<platform::RecordingToast>();
    auto* told = toast.get();
    platform::Toast::set(std::move(toast));

    // A handler that succeeds says nothing: not even once the thread that waits for it has
    // ended, having said what it would.
    eng::MainQueue::drain();
    const int threadsBefore = threadsOfThisProcess();
    platform::DesktopUrlOpener fine("true");
    EXPECT_TRUE(fine.open("file:///somewhere/page.html"));
    for (int i = 0; i < 2000 && threadsOfThisProcess() > threadsBefore; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LE(threadsOfThisProcess(), threadsBefore) << "the handler's waiting thread never ended";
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

// The game exits while a link's launcher still runs: the opener stops waiting for it, its
// thread is gone with it, and nothing is posted to the main queue when the launcher ends later
// (once the queue is gone, that post was a use after free at exit).
TEST(UrlOpenerTest, GoingAwayWhileTheLauncherRunsLeavesNoThreadBehind) {
    auto toast = std::make_unique<platform::RecordingToast>();
    auto* told = toast.get();
    platform::Toast::set(std::move(toast));
    auto handler = std::filesystem::path(::testing::TempDir()) / ("fs-slow-open-" + std::to_string(::getpid()));
    std::ofstream(handler) << "#!/bin/sh\nsleep 0.3\nexit 1\n";
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    eng::MainQueue::drain();
    int before = threadsOfThisProcess();
    {
        platform::DesktopUrlOpener opener(handler.string());
        EXPECT_TRUE(opener.open("https://example.invalid/privacy"));
    }
    EXPECT_LE(threadsOfThisProcess(), before);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the launcher has ended by now
    eng::MainQueue::drain();
    EXPECT_TRUE(told->shown.empty());
    platform::Toast::set(nullptr);
    std::filesystem::remove(handler);
}

}  // namespace
