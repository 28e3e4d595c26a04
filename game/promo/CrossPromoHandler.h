#pragma once
// The scheme every promotion handler shares: a descriptor downloaded at most once per
// process and handler class, kept in a cache file with one picture per app, replaced only by
// a newer version, and a page filled from it. Each handler class brings its row of
// PromoTable and what its page shows.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/promo/CrossPromoDescriptor.h"
#include "game/promo/SelfCrossPromoUtils.h"

class RuntimePicture;

class CrossPromoHandler : public eng::Behaviour {
public:
    bool SplashLoadCrossPromotion = false;  // loading-screen mode: download and cache only
    bool logOn = false;                     // the informational log lines
    std::string configFileUrl;
    std::optional<CrossPromoDescriptor> _currentDesc;

    static constexpr const char* KEY_VERSION = "Version";
    static constexpr const char* KEY_APPLIST = "AppsList";
    static constexpr const char* KEY_IOS = "-iOS";
    static constexpr const char* KEY_ANDROID = "-Android";

    std::optional<CrossPromoDescriptor> parseResponse(const std::string& json);
    void checkForUpdates();
    // The action that opens the store's page of the app `id`.
    std::function<void()> getBtnAction(std::string id);

    const PromoTable& table() const { return *table_; }
    SelfCrossPromoUtils utils() const { return SelfCrossPromoUtils(*table_); }

    // Forgets which handler classes have downloaded in this process (tests).
    static void ResetForTests();

protected:
    explicit CrossPromoHandler(const PromoTable& table) : table_(&table) {}
    CrossPromoHandler(const CrossPromoHandler&) = default;

    void start() override;

    // Per handler class: a download has been started in this process.
    virtual bool& updatesChecked() const = 0;
    // What the page hides when the scene starts and what it shows once a descriptor is in.
    virtual void hidePage() {}
    virtual void fillPage() = 0;

    // Decodes picture `index` on a worker and puts it on `target`; `done(bool)` runs after.
    void showPicture(RuntimePicture* target, int index, std::function<void(bool)> done = {});

    void info(const std::string& line) const;
    void error(const std::string& line) const;

private:
    eng::Routine Begin();
    eng::Routine DownloadJsonDescriptor();
    eng::Routine updateMoreAppsPage(std::string responseJson);
    eng::Routine updateUI(bool forceReplace);
    eng::Routine downloadImage(int index, std::shared_ptr<bool> succeeded);
    bool loadConfig(const std::string& text);
    // One budget for a refresh, the list and all its icons: a slow server keeps a worker no
    // longer than that, however many icons it names.
    void startRefresh();
    double secondsLeft() const;

    const PromoTable* table_;
    std::chrono::steady_clock::time_point refreshEnds_{};
};

namespace promo {
// The apps of `d` without the running app.
std::vector<int> OtherApps(const CrossPromoDescriptor& d);
}  // namespace promo
