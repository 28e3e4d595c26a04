/*
 * Follows analytics events from record() to the local JSON-lines file and on to an optional
 * upload. Recording only hands an event over; the tests call flush() before they look at the file
 * or at what was posted. Messages about failures arrive through the main queue, so that is drained
 * before the engine log is read. Uploads go either to a lambda that notes them or, in the last
 * test, through the real poster to a small server on its own thread.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "platform/AnalyticsUpload.h"
#include "platform/EventLog.h"
#include "tests/game/ads_fixture.h"

using EventLogFile = AdsTest;

namespace {
// A missing file gives an empty list, and a line that is not complete JSON throws, which fails the
// test.
std::vector<nlohmann::json> readLines(const std::filesystem::path& f) {
    std::vector<nlohmann::json> out;
    std::ifstream in(f);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
// The default cap of 1 << 20 bytes (1,048,576) is far above what these tests write, so only a test
// that passes a smaller cap sees rotation.
platform::EventLog::Options in(std::filesystem::path folder, std::uintmax_t maxBytes = 1 << 20) {
    platform::EventLog::Options o;
    o.folder = std::move(folder);
    o.maxBytes = maxBytes;
    return o;
}
// The half second shows that fractions of a second survive the trip through JSON; .5 is exact in
// binary.
platform::AnalyticsEvent event(std::string name) { return {1700000000.5, "engine", std::move(name), {{"k", "v"}}}; }
}  // namespace

TEST_F(EventLogFile, WritesOneJsonLinePerEventInOrder) {
    platform::EventLog log(in(dir / "analytics"));
    log.record(event("first"));
    log.record({2, "sdk", "UI: MainMenu: Main Scene: Play_ButtonClick", {{"value", 0}}});
    log.flush();
    auto lines = readLines(log.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "first");
    EXPECT_EQ(lines[0]["channel"], "engine");
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 1700000000.5);
    EXPECT_EQ(lines[0]["fields"]["k"], "v");
    EXPECT_EQ(lines[1]["fields"]["value"], 0);
}

TEST_F(EventLogFile, RotatesSoTheLogStaysCapped) {
    // A line takes at least 70 bytes, so 40 events need 2,800 or more while the two files together
    // may hold 800: the log has to rotate repeatedly and let old events go.
    platform::EventLog log(in(dir, 400));
    for (int i = 0; i < 40; ++i) {
        log.record(event("e" + std::to_string(i)));
        log.flush();
    }
    EXPECT_LE(std::filesystem::file_size(log.file()), 400u);
    EXPECT_LE(std::filesystem::file_size(log.rotatedFile()), 400u);
    auto recent = readLines(log.file());
    ASSERT_FALSE(recent.empty());
    // The newest event must be in the current file, not in the rotated one.
    EXPECT_EQ(recent.back()["name"], "e39");
}

TEST_F(EventLogFile, AnUnwritableFolderIsReportedOnceAndNothingBreaks) {
    // A plain file where the folder should be: nothing can be created below it.
    write("blocked", "x");
    platform::EventLog log(in(dir / "blocked" / "analytics"));
    // Three events in one batch and another after a flush: the message must appear once overall,
    // not once per event or per flush.
    for (int i = 0; i < 3; ++i) log.record(event("lost"));
    log.flush();
    log.record(event("lost again"));
    log.flush();
    // The report is queued for the main thread; without draining, the log would not show it yet.
    eng::MainQueue::drain();
    int lines = 0;
    for (auto& l : eng::Log::lines()) lines += l.find("analytics: cannot write") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(EventLogFile, UploadsOnlyWhenAnEndpointIsSet) {
    std::vector<std::string> posted;
    // Captures `posted` by reference, so the list is declared before the logs and outlives them.
    auto upload = [&](const std::string& endpoint, const std::string& body) {
        posted.push_back(endpoint + " " + body);
        return true;
    };
    {
        auto o = in(dir);
        o.upload = upload;
        // Has the upload function but no endpoint, which must be enough to keep it from posting.
        // The block ends this log before another one opens the same folder.
        platform::EventLog quiet(o);
        quiet.record(event("kept here"));
        quiet.flush();
    }
    EXPECT_TRUE(posted.empty());
    auto o = in(dir);
    o.upload = upload;
    o.uploadEndpoint = "http://127.0.0.1:9/e";
    platform::EventLog sending(o);
    sending.record(event("sent"));
    sending.flush();
    // Read straight after flush(), so flush() must wait for the upload as well as for the file.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted[0].find("\"name\":\"sent\""), std::string::npos);
}

namespace {
// One HTTP exchange on loopback: reads a whole POST and answers `status`.
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. The socket
    // already listens before the thread starts, so a client may connect as soon as the constructor
    // returns.
    explicit LoopbackServer(int status) : status_(status) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 1);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // Waits for the exchange to finish. serve() blocks in accept() until a client comes, so each
    // server needs one connection before it is destroyed.
    ~LoopbackServer() {
        thread_.join();
        close(fd_);
    }
    int port = 0;
    // Filled on the server's thread and complete before the reply goes out; read it only once the
    // client has its answer.
    std::string request;

private:
    void serve() {
        int c = accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        // npos means that the end of the headers has not been seen yet, so the full length is
        // unknown.
        std::size_t want = std::string::npos;
        for (ssize_t n; (n = recv(c, buf, sizeof buf, 0)) > 0;) {
            request.append(buf, std::size_t(n));
            auto end = request.find("\r\n\r\n");
            if (end != std::string::npos && want == std::string::npos) {
                auto cl = request.find("Content-Length: ");
                // Whole request size: headers, the 4 bytes of the blank line, then the body. With
                // `end` at 100 and "Content-Length: 50" that is 100 + 4 + 50 = 154. The 16 skips
                // the header's name, colon and space; stoul stops at the line's end.
                want = end + 4 + (cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16)));
            }
            // Stops by size because the client keeps the connection open for its reply; reading on
            // until it closes would leave both sides waiting.
            if (want != std::string::npos && request.size() >= want) break;
        }
        std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        send(c, reply.data(), reply.size(), 0);
        close(c);
    }
    int status_;
    int fd_ = -1;
    std::thread thread_;
};
}  // namespace

TEST_F(EventLogFile, PostsTheLinesToAnEndpointOnLoopback) {
    for (int status : {200, 500}) {
        SCOPED_TRACE(status);
        LoopbackServer server(status);
        // One folder per status, so the line count at the end sees only this round's event.
        auto o = in(dir / std::to_string(status));
        o.uploadEndpoint = "http://127.0.0.1:" + std::to_string(server.port) + "/events";
        o.upload = platform::PostAnalyticsLines;
        eng::Log::clear();
        {
            platform::EventLog log(o);
            log.record(event("posted"));
            log.flush();
        }
        eng::MainQueue::drain();
        EXPECT_NE(server.request.find("POST /events"), std::string::npos);
        EXPECT_NE(server.request.find("\"name\":\"posted\""), std::string::npos);
        // A refused upload is told once and the events stay in the local log.
        EXPECT_EQ(eng::Log::contains("analytics: upload to"), status != 200);
        EXPECT_EQ(readLines(o.folder / "events.jsonl").size(), 1u);
    }
}
