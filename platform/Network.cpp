/*
 * Tells whether the machine has a usable network and times TCP connects as pings. ping() parses
 * the address, then connectTime measures the connect, either in the call itself or on a thread
 * kept in pings_. The result travels in a ThreadPing owned jointly by the caller and the thread,
 * so either may let go of it first. An address that does not parse, or a connect without an
 * answer, leaves that object unfinished. The threads also share the stopping_ flag, which the
 * destructor sets before it joins them.
 */
#include "platform/Network.h"

#include <arpa/inet.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/Service.h"

namespace platform {
namespace {

class ThreadPing : public Ping {
public:
    bool isDone() const override { return done_.load(std::memory_order_acquire); }
    int time() const override { return isDone() ? ms_.load(std::memory_order_relaxed) : -1; }
    void finish(int ms) {
        // The time is stored before the release store of done_, so a reader whose acquire load
        // sees true also sees the time. In the other order time() could give -1 for a finished
        // ping.
        ms_.store(ms, std::memory_order_relaxed);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> ms_{-1};
};

// "127.0.0.1:53", "[::1]:53". False for anything else.
bool parse(const std::string& address, sockaddr_storage& out, socklen_t& len) {
    std::memset(&out, 0, sizeof out);
    std::string host, port;
    if (!address.empty() && address.front() == '[') {
        auto close = address.find(']');
        // For "[::1]:53" the bracket closes at index 4, so the host is the 3 characters from index
        // 1 and the port starts at index 6.
        if (close == std::string::npos || close + 1 >= address.size() || address[close + 1] != ':') return false;
        host = address.substr(1, close - 1);
        port = address.substr(close + 2);
    } else {
        auto colon = address.rfind(':');
        if (colon == std::string::npos) return false;
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    }
    // At most five digits reach stoi, so it can neither throw nor overflow; 99999 still converts
    // and then fails the range check.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    int p = std::stoi(port);
    if (p < 1 || p > 65535) return false;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    // inet_pton takes numeric literals only, so "localhost" fails both attempts and no name lookup
    // happens.
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(std::uint16_t(p));
        len = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
    if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(std::uint16_t(p));
        len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

// Milliseconds until the host answered (accepted or refused), -1 without an answer in `limitMs`
// or once `stop` is set (looked at every 50 ms).
int connectTime(const sockaddr_storage& addr, socklen_t len, int limitMs, const std::atomic<bool>* stop = nullptr) {
    auto start = std::chrono::steady_clock::now();
    // A non-blocking socket makes connect return at once with EINPROGRESS, which lets the wait
    // below run in slices and notice the stop flag.
    int fd = socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int answered = -1;
    int r = connect(fd, reinterpret_cast<const sockaddr*>(&addr), len);
    if (r == 0 || errno == ECONNREFUSED) {
        answered = 1;
    } else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int ready = 0;
        // A limit of 120 ms gives waits of 50, 50 and 20 ms. A poll error (-1) ends the loop too
        // and counts as no answer.
        for (int waited = 0; waited < limitMs && ready == 0 && !(stop && stop->load()); waited += 50)
            ready = poll(&p, 1, std::min(50, limitMs - waited));
        if (ready == 1) {
            int err = 0;
            socklen_t el = sizeof err;
            // Being writable only means the connect attempt has ended; SO_ERROR tells whether it
            // succeeded, was refused or failed some other way.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &el);
            if (err == 0 || err == ECONNREFUSED) answered = 1;
        }
    }
    close(fd);
    if (answered < 0) return -1;
    // Part milliseconds are cut off, so a quick local answer can be 0; callers must test for ms >=
    // 0, not ms > 0.
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

Network& Network::current() { return currentService<Network, DesktopNetwork>(); }
void Network::set(std::unique_ptr<Network> n) { setService(std::move(n)); }

bool DesktopNetwork::reachable() {
#ifdef __EMSCRIPTEN__
    // A page sees no network interfaces; the browser knows whether it is online.
    return MAIN_THREAD_EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may carry no address at all, so this test has to come before the family is read
        // below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
#endif
}

std::shared_ptr<Ping> DesktopNetwork::ping(const std::string& address) {
    auto p = std::make_shared<ThreadPing>();
    sockaddr_storage addr;
    socklen_t len = 0;
    // An address that is not host:port never answers: the caller's time-out decides.
    if (!parse(address, addr, len)) return p;
    if (answerAtOnce_) {
        if (int ms = connectTime(addr, len, 5000); ms >= 0) p->finish(ms);
        return p;
    }
    // The waiting side gives up after its own time-out; the connect is bounded as well, so a
    // black-holed address never keeps a thread for long.
    std::lock_guard lock(m_);
    pings_.emplace_back([p, addr, len, stop = stopping_] {
        // No answer leaves the ping unfinished, as a lost echo does.
        if (int ms = connectTime(addr, len, 5000, stop.get()); ms >= 0) p->finish(ms);
    });
    return p;
}

DesktopNetwork::~DesktopNetwork() {
    // The flag has to be set before the joins: a waiting connect then ends after its current slice
    // instead of running to its 5000 ms limit.
    stopping_->store(true);
    for (auto& t : pings_) t.join();
}

std::shared_ptr<Ping> FakeNetwork::ping(const std::string& address) {
    ++pings;
    lastAddress = address;
    auto p = std::make_shared<ThreadPing>();
    // The ping is already finished when it is returned; a negative pingMs leaves it unfinished for
    // good.
    if (pingMs >= 0) p->finish(pingMs);
    return p;
}

}  // namespace platform

