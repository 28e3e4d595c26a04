// Log handlers: a hook registers once, goes with its owner, and survives handlers that log or
// remove one another.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using eng::Log;
using eng::LogHook;

// Keeps the handler count found at the start, since other code may already have registered some.
// Tests compare against that count and not against zero.
class LogHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log switch is shared by the whole process, so a test cannot count on finding it on.
        Log::setEnabled(true);
        Log::clear();
        before = Log::handlerCount();
    }
    std::size_t before = 0;
};

TEST_F(LogHookTest, SettingAHookAgainReplacesItAndItGoesWithItsOwner) {
    std::vector<std::string> seen;
    {
        LogHook hook;
        hook.set([&](std::string_view l) { seen.emplace_back("first " + std::string(l)); });
        // The second set has to drop the first registration: the count rises by one, not two, and
        // the line arrives once, as "second a".
        hook.set([&](std::string_view l) { seen.emplace_back("second " + std::string(l)); });
        EXPECT_EQ(Log::handlerCount(), before + 1);
        Log::line("a");
    }
    EXPECT_EQ(Log::handlerCount(), before);
    Log::line("b");  // the owner is gone: nothing may call into it
    EXPECT_EQ(seen, (std::vector<std::string>{"second a"}));
}

TEST_F(LogHookTest, ACopiedOwnerDoesNotShareTheHandler) {
    int calls = 0;
    auto original = std::make_unique<LogHook>();
    original->set([&](std::string_view) { ++calls; });
    // A copy starts without a registration. If it shared the original's, the handler would outlive
    // the reset below and calls would become 1.
    LogHook copy(*original);
    EXPECT_FALSE(copy.active());
    original.reset();
    Log::line("x");
    EXPECT_EQ(calls, 0);
}

TEST_F(LogHookTest, AHandlerThatLogsOrRemovesAnotherIsSafe) {
    std::vector<std::string> seen;
    std::optional<LogHook> second;
    LogHook first;
    // Registered before second, so it runs first and can remove the other handler in the middle of
    // a delivery. Were its own log line delivered to handlers, it would call itself without end.
    first.set([&](std::string_view l) {
        seen.emplace_back(l);
        Log::line("echo from the handler");  // stored, but reaches no handler
        second.reset();                      // removed before its turn this time
    });
    second.emplace();
    second->set([&](std::string_view l) { seen.emplace_back("second saw " + std::string(l)); });
    Log::line("one");
    // Holds neither the echo nor a "second saw" entry: a handler removed during delivery is
    // skipped even though it was registered when the line was logged.
    EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
    EXPECT_TRUE(Log::contains("echo from the handler"));
}

TEST_F(LogHookTest, ASwitchedOffLogCallsNoHandler) {
    int calls = 0;
    LogHook hook;
    hook.set([&](std::string_view) { ++calls; });
    Log::setEnabled(false);
    Log::line("quiet");
    Log::setEnabled(true);
    EXPECT_EQ(calls, 0);
}
