#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A ping under way. The game polls it from the main thread; it finishes on a thread of its own.
class Ping {
public:
    virtual ~Ping() = default;
    virtual bool isDone() const = 0;
    // Milliseconds the answer took; -1 when there was none.
    virtual int time() const = 0;
};

// Network reachability and the ping facility.
class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() = 0;
    virtual std::shared_ptr<Ping> ping(const std::string& address) = 0;

    static Network& current();
    static void set(std::unique_ptr<Network> n);
};

// The desktop: reachable when a network interface other than loopback is up with an address;
// a ping times a TCP connect to "host:port" (IPv4 or IPv6 literal; a refused connection is an
// answer too: the host replied). Names are never looked up, so a ping can never stall on DNS.
class DesktopNetwork : public Network {
public:
    // `answerAtOnce`: the ping is answered before ping() returns (scripted runs). A script
    // counts game time, so an answer that comes on a thread in clock time would land before or
    // after the check's time-out by how busy the machine is. The connect keeps its limit.
    explicit DesktopNetwork(bool answerAtOnce = false) : answerAtOnce_(answerAtOnce) {}
    // A ping still waiting is given up (it stays unanswered) and its thread joined.
    ~DesktopNetwork() override;
    bool reachable() override;
    std::shared_ptr<Ping> ping(const std::string& address) override;

private:
    bool answerAtOnce_ = false;
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex m_;
    std::vector<std::thread> pings_;
};

// Tests: scripted reachability and ping times (-1: never answers).
class FakeNetwork : public Network {
public:
    bool online = true;
    int pingMs = 20;
    int pings = 0;
    std::string lastAddress;
    bool reachable() override { return online; }
    std::shared_ptr<Ping> ping(const std::string& address) override;
};

}  // namespace platform
