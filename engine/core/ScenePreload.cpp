#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/PictureJob.h"
#include "engine/core/SceneManager.h"

namespace eng {

AsyncLoad::~AsyncLoad() {
    cancelled = true;
    for (auto& w : workers)
        if (w.joinable()) w.join();
}

float AsyncLoad::progress() const {
    if (done_) return 1.0f;
    if (waitingForFiles) return 0.0f;
    if (total == 0) return 0.9f;
    return 0.9f * float(decoded.load()) / float(total);
}

// The hidden pictures of the scene on screen are not wanted once another is asked for: their
// worker stops after the picture it is on, without the main thread waiting for it.
void SceneManager::retireHidden() {
    if (hidden_) {
        hidden_->cancel();
        retiring_.push_back(std::move(hidden_));
    }
    std::erase_if(retiring_, [](const auto& job) { return job->stopped(); });
}

void addNew(std::vector<std::string>& out, std::unordered_set<std::string>& seen, const std::vector<std::string>& from) {
    for (auto& p : from)
        if (seen.insert(p).second) out.push_back(p);
}

void SceneManager::startPreload(const SceneDef* def, std::function<void(const std::string&)> decode) {
    retireHidden();
    if (preloadFor_ == def && preload_) return;
    preload_.reset();
    if (sounds_) {
        sounds_->cancel();
        retiring_.push_back(std::move(sounds_));
    }
    if (const ScenePictures* ahead = picturesAhead(def->name); ahead && preloadSound && !ahead->sounds.empty())
        sounds_ = std::make_shared<PictureJob>(ahead->sounds, preloadSound, 1);
    preloadList_.clear();
    preloadFor_ = def;
    deferred_ = 0;
    textsAhead_ = 0;
    if (!decode) return;
    // What the first frames show first: workers take the list in order.
    std::vector<std::string> list;
    std::unordered_set<std::string> seen;
    if (const ScenePictures* ahead = picturesAhead(def->name)) addNew(list, seen, ahead->first);
    if (def->pictures) addNew(list, seen, def->pictures());
    if (auto it = shown_.find(def->name); it != shown_.end()) addNew(list, seen, it->second);
    if (list.empty()) return;
    preloadList_ = list;
    uploaded_.assign(list.size(), false);
    preload_ = std::make_shared<PictureJob>(std::move(list), std::move(decode));
}

void SceneManager::prepare(const SceneDef& def, std::function<void(const std::string&)> decode) {
    startPreload(&def, std::move(decode));
}

std::shared_ptr<AsyncLoad> SceneManager::startAsync(const SceneDef* def) {
    auto op = std::make_shared<AsyncLoad>();
    op->def = def;
    op->waitingForFiles = filesArrived(def->name, true) < 1.0f;
    if (!op->waitingForFiles) decodeAsync(*op);
    async_.push_back(op);
    return op;
}

void SceneManager::decodeAsync(AsyncLoad& op) {
    const SceneDef* def = op.def;
    if (preloadPicture) {
        std::vector<std::string> pics;
        std::unordered_set<std::string> seen;
        if (const ScenePictures* ahead = picturesAhead(def->name)) addNew(pics, seen, ahead->first);
        if (def->pictures) addNew(pics, seen, def->pictures());
        op.pictures = pics;
        op.total = int(pics.size());
        if (op.total > 0) {
            // Decoding is most of a scene's opening; two workers halve it on a 2-core machine.
            AsyncLoad* raw = &op;
            auto decode = preloadPicture;
            auto list = std::make_shared<std::vector<std::string>>(std::move(pics));
            auto next = std::make_shared<std::atomic<std::size_t>>(0);
            unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
            for (unsigned i = 0; i < n; ++i)
                op.workers.emplace_back([raw, list, next, decode] {
                    for (std::size_t k; !raw->cancelled && (k = next->fetch_add(1)) < list->size();) {
                        decode((*list)[k]);
                        raw->decoded.fetch_add(1);
                    }
                });
            // Headless runs and scripts: the pictures are ready in the frame the load starts,
            // so that a progress bar fills in the same frames on every machine.
            if (waitForPictures)
                for (auto& w : op.workers) w.join();
        }
    }
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    lastRequest_ = name;
    const SceneDef* def = SceneCatalogue::byName(name);
    if (!def) {
        Log::line("no scene named " + std::string(name));
        return nullptr;
    }
    return startAsync(def);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int index) {
    const SceneDef* def = SceneCatalogue::byIndex(index);
    if (!def) {
        Log::line("no scene at build position " + std::to_string(index));
        return nullptr;
    }
    return startAsync(def);
}

// Uploads decoded pictures of the coming scene, then renders its texts, for up to a few
// milliseconds; true once nothing is left.
bool SceneManager::uploadSome() {
    constexpr auto kBudget = std::chrono::milliseconds(4);
    const auto until = std::chrono::steady_clock::now() + kBudget;
    bool all = true;
    for (std::size_t i = 0; uploadAhead && i < preloadList_.size(); ++i) {
        if (uploaded_[i]) continue;
        if (std::chrono::steady_clock::now() >= until) return false;
        // Once every decode has finished, one that is not there failed: its draw will say so.
        if (uploadAhead(preloadList_[i]) || preload_->done())
            uploaded_[i] = true;
        else
            all = false;
    }
    const ScenePictures* ahead = renderTextAhead && preloadFor_ ? picturesAhead(preloadFor_->name) : nullptr;
    for (; ahead && textsAhead_ < ahead->texts.size(); ++textsAhead_) {
        if (std::chrono::steady_clock::now() >= until) return false;
        renderTextAhead(ahead->texts[textsAhead_]);
    }
    return all;
}

// A list made in another state of the game may name pictures the scene did not use after all:
// they do not stay decoded for nothing. What the scene holds, or a load under way will use, stays.
void SceneManager::settleLeftovers() {
    std::vector<std::string> drop = std::move(leftover_);
    leftover_.clear();
    if (drop.empty() || !dropPreloaded) return;
    std::unordered_set<std::string> wanted(preloadList_.begin(), preloadList_.end());
    if (picturesShown)
        for (auto& p : picturesShown()) wanted.insert(p);
    if (picturesHidden)
        for (auto& p : picturesHidden()) wanted.insert(p);
    for (auto& op : async_) wanted.insert(op->pictures.begin(), op->pictures.end());
    std::erase_if(drop, [&](const std::string& p) { return wanted.count(p) > 0; });
    if (!drop.empty()) dropPreloaded(drop);
}

}  // namespace eng
