#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "platform/EventLog.h"
#include "tests/game/ads_fixture.h"

using EventLogFile = AdsTest;

namespace {
std::vector<nlohmann::json> readLines(const std::filesystem::path& f) {
    std::vector<nlohmann::json> out;
    std::ifstream in(f);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
platform::EventLog::Options in(std::filesystem::path folder, std::uintmax_t maxBytes = 1 << 20) {
    platform::EventLog::Options o;
    o.folder = std::move(folder);
    o.maxBytes = maxBytes;
    return o;
}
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
    platform::EventLog log(in(dir, 400));
    for (int i = 0; i < 40; ++i) {
        log.record(event("e" + std::to_string(i)));
        log.flush();
    }
    EXPECT_LE(std::filesystem::file_size(log.file()), 400u);
    EXPECT_LE(std::filesystem::file_size(log.rotatedFile()), 400u);
    auto recent = readLines(log.file());
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back()["name"], "e39");
}

TEST_F(EventLogFile, AnUnwritableFolderIsReportedOnceAndNothingBreaks) {
    // A plain file where the folder should be: nothing can be created below it.
    write("blocked", "x");
    platform::EventLog log(in(dir / "blocked" / "analytics"));
    for (int i = 0; i < 3; ++i) log.record(event("lost"));
    log.flush();
    log.record(event("lost again"));
    log.flush();
    eng::MainQueue::drain();
    int lines = 0;
    for (auto& l : eng::Log::lines()) lines += l.find("analytics: cannot write") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(EventLogFile, UploadsOnlyWhenAnEndpointIsSet) {
    std::vector<std::string> posted;
    auto upload = [&](const std::string& endpoint, const std::string& body) {
        posted.push_back(endpoint + " " + body);
        return true;
    };
    {
        auto o = in(dir);
        o.upload = upload;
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
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted[0].find("\"name\":\"sent\""), std::string::npos);
}
