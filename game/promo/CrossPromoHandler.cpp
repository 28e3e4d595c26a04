/*
 * Fetches a promotion descriptor and its pictures, caches both on disk and fills a page from them.
 * start launches Begin, which shows a usable cache through updateUI or else turns to
 * checkForUpdates; that leads through DownloadJsonDescriptor and updateMoreAppsPage to updateUI.
 * Downloads and the slower file work go through promo::Offload, and the routines wait for its done
 * flag. These steps share _currentDesc and the refresh deadline, and an app's position in Items is
 * also the index of its picture file.
 */
#include "game/promo/CrossPromoHandler.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/OutsideJson.h"
#include "game/promo/Offload.h"
#include "game/promo/PromoConfig.h"
#include "game/promo/RuntimePicture.h"
#include "platform/Http.h"
#include "platform/UrlOpener.h"

namespace {

struct Fetched {
    bool ok = false;
    std::string text;  // the body, or why it failed
};

}  // namespace

void CrossPromoHandler::info(const std::string& line) const {
    if (logOn) eng::Log::line(line);
}

// Unlike info, this writes whatever logOn says.
void CrossPromoHandler::error(const std::string& line) const { eng::Log::line(line); }

void CrossPromoHandler::start() {
    // Comes before the early returns, so the page is hidden even when ads are off or there is no
    // data folder.
    if (!SplashLoadCrossPromotion) hidePage();
    if (table_->asksShowAds && !promo::Config::ShowAds() && !promo::Config::TestingInEditor()) return;
    if (promo::Config::DataFolder().empty()) {
        error(std::string(table_->logPrefix) + "no data folder: nothing is cached");
        return;
    }
    // The address comes from the settings; an empty one means nothing is ever fetched.
    configFileUrl = promo::Config::Address(table_->addressSetting);
    startRoutine(Begin());
    info(std::string(table_->logPrefix) + "data path: " + utils().GetSettingsFilePath().string());
}

void CrossPromoHandler::startRefresh() {
    refreshEnds_ = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(promo::Config::RefreshBudgetSeconds()));
}

double CrossPromoHandler::secondsLeft() const {
    return std::chrono::duration<double>(refreshEnds_ - std::chrono::steady_clock::now()).count();
}

eng::Routine CrossPromoHandler::Begin() {
    startRefresh();
    SelfCrossPromoUtils files = utils();
    if (files.ConfigFileExists()) {
        auto read = promo::Offload<Fetched>([path = files.GetSettingsFilePath()] {
            Fetched f;
            f.ok = SelfCrossPromoUtils::ReadFile(path, &f.text);
            return f;
        });
        eng::WaitUntil done{[read] { return read->done; }};
        co_await done;
        if (read->value.ok && loadConfig(read->value.text)) {
            // Passing false fetches only the missing pictures. updateUI itself starts the update
            // check after filling the page, so nothing more is started here.
            co_await updateUI(false);
            co_return;
        }
        // A cache that cannot be read would lock the promotion out for good: drop it and fetch
        // the descriptor again.
        error(std::string(table_->logPrefix) + "cached descriptor discarded");
        SelfCrossPromoUtils::DeleteFile(files.GetSettingsFilePath());
        _currentDesc.reset();
    }
    if (!table_->checksNetworkFirst || promo::Config::HasNetwork()) checkForUpdates();
}

bool CrossPromoHandler::loadConfig(const std::string& text) {
    // A failed parse also clears the descriptor held before.
    _currentDesc = parseResponse(text);
    return _currentDesc.has_value();
}

void CrossPromoHandler::checkForUpdates() {
    // Set before the routine starts: the updateUI that ends this same refresh finds it set and
    // does not begin another download.
    updatesChecked() = true;
    startRefresh();
    startRoutine(DownloadJsonDescriptor());
}

eng::Routine CrossPromoHandler::DownloadJsonDescriptor() {
    if (!promo::Config::HasNetwork()) co_return;
    std::string prefix = table_->logPrefix;
    if (configFileUrl.empty()) {
        error(prefix + "no descriptor address is set");
        co_return;
    }
    platform::HttpLimits limits = promo::Config::DescriptorLimits();
    // The request gets the smaller of its own limit and the rest of the budget: with a limit of 10
    // s and 4 s left, 4 s. Once the budget is spent the remainder is zero or negative, and the
    // floor keeps the timeout positive.
    limits.timeoutSeconds = std::max(0.001, std::min(limits.timeoutSeconds, secondsLeft()));
    auto got = promo::Offload<platform::HttpResult>(
        [url = configFileUrl, limits] { return platform::Http::get(url, limits); });
    eng::WaitUntil done{[got] { return got->done; }};
    co_await done;
    if (!got->value.ok) {
        error(prefix + got->value.error);
        co_return;
    }
    info(got->value.body);
    co_await updateMoreAppsPage(std::move(got->value.body));
}

std::optional<CrossPromoDescriptor> CrossPromoHandler::parseResponse(const std::string& json) {
    std::string why;
    auto d = parseDescriptor(json, table_->leavesOwnAppOutWhenParsing ? promo::Config::RunningAppId() : std::string(),
                             &why);
    if (!d) error(std::string(table_->logPrefix) + "Json parse error " + why);
    return d;
}

eng::Routine CrossPromoHandler::updateMoreAppsPage(std::string responseJson) {
    std::string prefix = table_->logPrefix;
    // Parsed before anything is touched, so a bad download leaves the cache file, the pictures and
    // _currentDesc as they were.
    auto response = parseResponse(responseJson);
    if (!response) {
        error(prefix + "Error parsing downloaded descriptor file");
        co_return;
    }
    SelfCrossPromoUtils files = utils();
    bool forceReplace = false;
    if (files.ConfigFileExists()) {
        // Another page of this handler may have written the cache since this one started.
        if (std::string text; !_currentDesc && SelfCrossPromoUtils::ReadFile(files.GetSettingsFilePath(), &text))
            loadConfig(text);
        // An equal version counts as not new: with 5 cached, a downloaded 5 is dropped and a 6
        // goes on.
        if (_currentDesc && _currentDesc->Version >= response->Version) {
            info(prefix + "Downloaded version is not new.");
            co_return;
        }
        // A shorter list leaves pictures that no app refers to: going from 5 apps to 3 deletes
        // those at indices 3 and 4.
        if (_currentDesc)
            for (int i = response->AppsCount; i < _currentDesc->AppsCount; ++i)
                SelfCrossPromoUtils::DeleteFile(files.GetImagePath(i));
        // The same index may now belong to another app, so pictures are fetched anew even where a
        // file exists.
        forceReplace = true;
    } else {
        info(prefix + "First time file load");
    }
    auto written = promo::Offload<bool>([path = files.GetSettingsFilePath(), text = responseJson] {
        return SelfCrossPromoUtils::WriteFile(path, text);
    });
    eng::WaitUntil done{[written] { return written->done; }};
    co_await done;
    // A failed write is only logged; the new descriptor still takes effect for this page.
    if (!written->value) error(prefix + "cannot write " + files.GetSettingsFilePath().string());
    _currentDesc = std::move(response);
    co_await updateUI(forceReplace);
}

eng::Routine CrossPromoHandler::updateUI(bool forceReplace) {
    std::string prefix = table_->logPrefix;
    if (!_currentDesc) {
        error(prefix + "desciptor is NULL");
        co_return;
    }
    SelfCrossPromoUtils files = utils();
    for (int i = 0; i < _currentDesc->AppsCount; ++i) {
        std::error_code ec;
        if (forceReplace || !std::filesystem::exists(files.GetImagePath(i), ec)) {
            // Running out of time ends only the loop; the page is still filled with the pictures
            // at hand.
            if (secondsLeft() <= 0) {
                std::ostringstream budget;
                budget << promo::Config::RefreshBudgetSeconds();
                error(prefix + "the refresh took its " + budget.str() + " s; the other pictures wait for the next one");
                break;
            }
            // The outcome of downloadImage comes back through this shared flag, which lives as
            // long as either side holds it.
            auto ok = std::make_shared<bool>(false);
            co_await downloadImage(i, ok);
            if (!*ok) error(prefix + "Failded to load image");
        }
    }
    if (SplashLoadCrossPromotion) co_return;
    // Checked again because _currentDesc could change while the downloads are awaited.
    if (!_currentDesc || _currentDesc->Items.empty()) co_return;
    fillPage();
    // A cached page is shown first, then refreshed in the background.
    if (!forceReplace && !updatesChecked()) checkForUpdates();
}

eng::Routine CrossPromoHandler::downloadImage(int index, std::shared_ptr<bool> succeeded) {
    *succeeded = false;
    if (!promo::Config::HasNetwork() || !_currentDesc || index < 0 || index >= int(_currentDesc->Items.size()))
        co_return;
    std::string url = _currentDesc->Items[std::size_t(index)].IconUrl;
    if (url.empty()) co_return;
    info("Path is " + url);
    // The old picture goes first: a failed fetch must not leave another app's picture under
    // this index.
    platform::HttpLimits limits = promo::Config::PictureLimits();
    limits.timeoutSeconds = std::max(0.001, std::min(limits.timeoutSeconds, secondsLeft()));
    auto got = promo::Offload<Fetched>([url, path = utils().GetImagePath(index), limits] {
        SelfCrossPromoUtils::DeleteFile(path);
        Fetched f;
        platform::HttpResult r = platform::Http::get(url, limits);
        if (!r.ok) {
            f.text = r.error;
            return f;
        }
        if (std::string why = promo::CheckPicture(r.body); !why.empty()) {
            f.text = url + ": " + why;
            return f;
        }
        std::string why;
        // Decoding only proves that the bytes are a readable picture; the surface is freed at once
        // and the downloaded bytes are what is stored.
        SDL_Surface* decoded = promo::DecodePicture(r.body, &why);
        if (!decoded) {
            f.text = url + ": the picture cannot be decoded (" + why + ")";
            return f;
        }
        SDL_FreeSurface(decoded);
        if (!SelfCrossPromoUtils::WriteFile(path, r.body)) {
            f.text = "cannot write " + path.string();
            return f;
        }
        f.ok = true;
        f.text = std::to_string(r.body.size()) + " bytes";
        return f;
    });
    eng::WaitUntil done{[got] { return got->done; }};
    co_await done;
    if (!got->value.ok) {
        error(std::string(table_->logPrefix) + got->value.text);
        co_return;
    }
    info(got->value.text);
    *succeeded = true;
}

std::function<void()> CrossPromoHandler::getBtnAction(std::string id) {
    return [id] {
        // The link is built when the action runs, from the captured copy of the id; an empty one
        // opens nothing.
        std::string link = promo::Config::StoreAppLink(id);
        if (!link.empty()) platform::UrlOpener::current().open(link);
    };
}

void CrossPromoHandler::showPicture(RuntimePicture* target, int index, std::function<void(bool)> done) {
    if (!target) return;
    // Each call takes a new request number, so when two pictures are asked for in a row, a slower
    // first one is recognised as outdated on arrival.
    unsigned request = target->beginRequest();
    platform::Background::post([path = utils().GetImagePath(index), held = eng::Handle<RuntimePicture>(target), request, done] {
        std::string why;
        SDL_Surface* picture = SelfCrossPromoUtils::LoadPNG(path, &why);
        eng::MainQueue::post([picture, why, held, request, done] {
            if (!picture) eng::Log::line("promotion picture: " + why);
            RuntimePicture* target = held.get();
            // The target may be gone or have a newer request by now. The surface was not handed
            // over, so it is freed here, and done is not called.
            if (!target || !target->isLatest(request)) {
                if (picture) SDL_FreeSurface(picture);
                return;
            }
            bool ok = picture != nullptr;
            target->setSurface(picture);
            if (done) done(ok);
        });
    });
}

namespace promo {
std::vector<int> OtherApps(const CrossPromoDescriptor& d) {
    std::vector<int> out;
    std::string own = Config::RunningAppId();
    // Apps without an Id stay in, even when the running app's id is empty too. With the own app
    // second of three, the result is 0 and 2: positions in Items, so they still match the picture
    // files.
    for (std::size_t i = 0; i < d.Items.size(); ++i)
        if (d.Items[i].Id.empty() || d.Items[i].Id != own) out.push_back(int(i));
    return out;
}
}  // namespace promo
