#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

namespace platform {

// Opens a web or store address outside the game; the game never waits for the result.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (with a log line) when the address cannot be handed over.
    virtual bool open(const std::string& url) = 0;

    static UrlOpener& current();
    static void set(std::unique_ptr<UrlOpener> opener);  // tests install a recorder
};

// The desktop opener: starts the system's URL handler as its own process with the address as
// its one argument (no shell in between).
// A handler still running when the opener goes (the game exits) is left to finish on its own:
// the opener stops waiting for it, and no thread of its own outlives it.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string handler = "xdg-open") : handler_(std::move(handler)) {}
    ~DesktopUrlOpener() override;
    bool open(const std::string& url) override;

private:
    void reap(int pid, const std::string& url);
    std::string handler_;
    std::mutex m_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::vector<std::thread> reapers_;
};

// Remembers addresses instead of opening them.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Percent-encodes a query value: every byte but letters, digits, "-._~" and those in `alsoKept`.
std::string urlEncode(std::string_view value, std::string_view alsoKept = {});

}  // namespace platform
