/*
 * Answers the handlers' requests from routes that a test sets, and steps frames and background
 * workers in turn so that a download can run to its end inside a test. Server threads and the test
 * thread share the routes and the hit counts under one mutex. The descriptor and the icons use the
 * same index for an app's title, id, picture path and picture width, which lets a test follow one
 * app from download to screen. Routes and settings belong before the frames that use them.
 */
#pragma once
// A loopback web server, a temporary data folder and the promotion handlers' process state,
// fresh for each test.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainQueue.h"
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/PromoConfig.h"
#include "platform/Http.h"
#include "platform/UrlOpener.h"
#include "tests/game/GameFixture.h"

namespace promo_test {

// What the server answers on one path.
struct Route {
    // Not explicit, so that a test can write an answer as a braced list such as {404, "",
    // "text/plain"} and leave out what it does not need.
    Route(int status = 200, std::string body = {}, std::string type = "application/json", std::string location = {},
          int delayMs = 0)
        : status(status), body(std::move(body)), type(std::move(type)), location(std::move(location)), delayMs(delayMs) {}
    int status;
    std::string body;
    std::string type;
    std::string location;  // a redirect target
    int delayMs;
};

class LoopbackServer {
public:
    LoopbackServer() {
        // One handler takes every GET path and looks the answer up on each request, so a test can
        // replace a route while the server runs.
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Route r;
            {
                std::lock_guard lock(m_);
                // Counted before the lookup, so a request for an unknown path, answered with 404,
                // shows up in the totals too.
                ++hits_[req.path];
                auto it = routes_.find(req.path);
                if (it == routes_.end()) {
                    res.status = 404;
                    return;
                }
                // Copied under the lock and used after it is released. A delayed answer would
                // otherwise block route, hits and the other requests while it sleeps.
                r = it->second;
            }
            if (r.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
            res.status = r.status;
            if (!r.location.empty()) res.set_header("Location", r.location);
            res.set_content(r.body, r.type.c_str());
        });
        // Binding comes before the thread starts, so the port is known by the time url is called.
        // The wait below holds the constructor until the server is running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return; joining first would wait for a thread that
        // does not end.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void route(const std::string& path, Route r) {
        std::lock_guard lock(m_);
        routes_[path] = std::move(r);
    }
    int hits(const std::string& path) {
        std::lock_guard lock(m_);
        // An unseen path gets an entry of zero here, which leaves totalHits unchanged.
        return hits_[path];
    }
    int totalHits() {
        std::lock_guard lock(m_);
        int n = 0;
        for (auto& [p, h] : hits_) n += h;
        return n;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex m_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
};

// A picture file's bytes: a plain colour in PNG or JPEG.
inline std::string pictureBytes(int w, int h, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 203, 25, 255, 255));
    // Room for the raw pixels plus 4096 bytes of headers, cut down to the bytes written
    // afterwards. A 16 by 16 picture starts with 5120 bytes.
    std::string out(std::size_t(w * h * 4 + 4096), '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    if (jpeg)
        IMG_SaveJPG_RW(s, rw, 0, 90);
    else
        IMG_SavePNG_RW(s, rw, 0);
    out.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

class PromoTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        static std::atomic<int> serial{0};
        // The process id keeps test programs running side by side apart, and the serial number
        // gives a second SetUp within one test its own folder.
        dir = std::filesystem::temp_directory_path() /
              ("fs-promo-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& o = promo::Config::overrides();
        // Goes first, since it wipes the whole record, including what the next lines set.
        o = {};
        o.dataFolder = dir;
        o.showAds = true;
        o.network = true;
        o.timeoutSeconds = 1.0;
        CrossPromoHandler::ResetForTests();
        auto rec = std::make_unique<platform::RecordingUrlOpener>();
        // The pointer is taken before ownership moves to UrlOpener. It serves until TearDown puts
        // another opener in place.
        opened = rec.get();
        platform::UrlOpener::set(std::move(rec));
    }
    void TearDown() override {
        // Workers finish first, then the results they queued are run, and only then are the
        // settings and the folder taken away. In another order, late work could write into a
        // removed folder or read settings already reset.
        platform::Background::waitIdle();
        eng::MainQueue::drain();
        platform::UrlOpener::set(std::make_unique<platform::DesktopUrlOpener>());
        promo::Config::overrides() = {};
        CrossPromoHandler::ResetForTests();
        std::filesystem::remove_all(dir);
        GameTest::TearDown();
    }
    // Runs frames until the background work has settled: each step lets the workers finish
    // and the next frame pick their results up.
    void settle(int steps = 80) {
        for (int i = 0; i < steps; ++i) {
            platform::Background::waitIdle();
            frames(1);
        }
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
    std::string read(const std::string& name) const {
        std::string s;
        SelfCrossPromoUtils::ReadFile(dir / name, &s);
        return s;
    }
    void write(const std::string& name, const std::string& bytes) const { SelfCrossPromoUtils::WriteFile(dir / name, bytes); }
    // A descriptor of `n` apps whose pictures the server holds at /icon/<i>.png.
    std::string descriptor(int version, int n, const std::string& firstId = "") const {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < n; ++i)
            list.push_back({{"AppTitle", "Game " + std::to_string(i)},
                            {"IconUrl", server.url("/icon/" + std::to_string(i) + ".png")},
                            {"Id", i == 0 && !firstId.empty() ? firstId : "com.example.game" + std::to_string(i)}});
        // The JSON library sorts the keys and dumps without spaces, so equal arguments give equal
        // text. Tests rely on this when they compare a cached file with a second call.
        return nlohmann::json{{"Version", version}, {"AppsList-Android", list}, {"AppsList-iOS", nlohmann::json::array()}}
            .dump();
    }
    void serveIcons(int n) {
        for (int i = 0; i < n; ++i)
            server.route("/icon/" + std::to_string(i) + ".png", {200, pictureBytes(64 + i, 64), "image/png"});
    }

    // A member rather than part of SetUp, so its port, routes and counts last for the whole test
    // even when SetUp runs again.
    LoopbackServer server;
    std::filesystem::path dir;
    platform::RecordingUrlOpener* opened = nullptr;
};

}  // namespace promo_test
