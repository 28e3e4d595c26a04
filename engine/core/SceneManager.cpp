#include "engine/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PictureJob.h"

namespace eng {

// At exit nothing runs its destroy handlers: objects are simply freed with the manager.
SceneManager::~SceneManager() = default;

Scene& SceneManager::active() {
    if (!active_) active_ = std::make_unique<Scene>("", -1);
    return *active_;
}

const std::string& SceneManager::activeName() const {
    static const std::string none;
    return active_ ? active_->name() : none;
}

bool SceneManager::load(std::string_view name) {
    lastRequest_ = name;
    const SceneDef* def = SceneCatalogue::byName(name);
    if (!def) {
        Log::line("no scene named " + std::string(name));
        return false;
    }
    pending_ = def;
    // Pictures still on their way are decoded once they are here (applyPending).
    if (filesArrived(def->name) >= 1.0f) startPreload(def, preloadPicture);
    return true;
}

bool SceneManager::load(int index) {
    const SceneDef* def = SceneCatalogue::byIndex(index);
    lastRequest_ = def ? def->name : "#" + std::to_string(index);
    if (!def) {
        Log::line("no scene at build position " + std::to_string(index));
        return false;
    }
    pending_ = def;
    // Pictures still on their way are decoded once they are here (applyPending).
    if (filesArrived(def->name) >= 1.0f) startPreload(def, preloadPicture);
    return true;
}

void SceneManager::applyPending() {
    if (settleIn_ > 0 && --settleIn_ == 0) settleLeftovers();
    // A released background load whose pictures are ready takes over, like a plain load.
    bool releasedAsync = false;
    for (auto& op : async_) {
        if (op->waitingForFiles) {
            if (filesArrived(op->def->name, true) < 1.0f) continue;
            op->waitingForFiles = false;
            decodeAsync(*op);
        }
        if (op->done_ || !op->allowActivation) continue;
        if (op->total > 0 && op->decoded.load() < op->total) continue;
        for (auto& w : op->workers)
            if (w.joinable()) w.join();
        pending_ = op->def;
        op->done_ = true;
        releasedAsync = true;
        openedAhead_ = op->pictures;
    }
    async_.erase(std::remove_if(async_.begin(), async_.end(), [](auto& op) { return op->done_; }), async_.end());
    if (!pending_) return;
    // The old scene plays on while the new one's files download.
    if (filesArrived(pending_->name, true) < 1.0f) return;
    if (!releasedAsync && preloadFor_ != pending_) startPreload(pending_, preloadPicture);
    if (preload_ && preloadFor_ == pending_) {
        // In a window the scene on screen runs on while the workers decode and its frames upload.
        if (!waitForPictures && !releasedAsync) {
            bool ready = uploadSome() && preload_->done() && (!sounds_ || sounds_->done());
            if (!ready && ++deferred_ <= kMaxDeferredFrames) return;
        }
        if (!preload_->done()) preload_->wait();
    }
    preload_.reset();
    preloadFor_ = nullptr;
    if (!releasedAsync) openedAhead_ = std::move(preloadList_);
    preloadList_.clear();
    uploaded_.clear();
    const SceneDef* def = pending_;
    pending_ = nullptr;
    open(*def);
    if (releasedAsync && releaseUnused) releaseUnused();  // what only the old scene used
}

static std::vector<std::function<void(Scene&)>>& buildHooks() {
    static std::vector<std::function<void(Scene&)>> hooks;
    return hooks;
}

void SceneManager::addBuildHook(std::function<void(Scene&)> hook) { buildHooks().push_back(std::move(hook)); }

static std::vector<std::function<void(Scene&)>>& builtHooks() {
    static std::vector<std::function<void(Scene&)>> hooks;
    return hooks;
}

void SceneManager::addBuiltHook(std::function<void(Scene&)> hook) { builtHooks().push_back(std::move(hook)); }

void SceneManager::open(const SceneDef& def) {
    auto& engine = Engine::get();
    // Decoding started ahead for this scene (start-up) is finished first; what is decoded is
    // uploaded meanwhile.
    if (preloadFor_ == &def && !pending_) {
        while (preload_ && uploadAhead && !preload_->done()) {
            for (std::size_t i = 0; i < preloadList_.size(); ++i)
                if (!uploaded_[i] && uploadAhead(preloadList_[i])) uploaded_[i] = true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (preload_) preload_->wait();
        preload_.reset();
        preloadFor_ = nullptr;
        openedAhead_ = std::move(preloadList_);
        preloadList_.clear();
        uploaded_.clear();
    }
    if (active_) {
        std::vector<Object*> roots;
        for (auto& r : active_->roots()) roots.push_back(r.get());
        for (auto* r : roots) engine.destroyNow(r);
    }
    active_ = std::make_unique<Scene>(def.name, def.position);
    engine.beginBuild();
    for (auto& hook : buildHooks()) hook(*active_);
    if (def.build) def.build(*active_);
    for (auto& hook : builtHooks()) hook(*active_);
    engine.endBuild();
    std::vector<Object*> roots;
    for (auto& r : active_->roots()) roots.push_back(r.get());
    for (auto* r : roots)
        if (r->activeSelf()) engine.activateTree(r);
    // What the first frame shows is decoded now, on every worker at once, not one picture
    // after the other as the frame draws.
    std::vector<std::string> shown;
    if (picturesShown && preloadPicture) {
        shown = picturesShown();
        shown_[def.name] = shown;
        if (!shown.empty()) PictureJob(shown, preloadPicture).wait();
    }
    // What was decoded ahead and is not drawn in the scene's first frames is looked at again then.
    if (!openedAhead_.empty()) {
        leftover_.insert(leftover_.end(), openedAhead_.begin(), openedAhead_.end());
        openedAhead_.clear();
        settleIn_ = kFirstFrames;
    }
    retireHidden();
    if (preloadHidden && picturesHidden && preloadHiddenPicture) {
        // What shows soon first, then what the scene holds hidden.
        std::vector<std::string> later;
        std::unordered_set<std::string> seen(shown.begin(), shown.end());
        if (const ScenePictures* known = picturesAhead(def.name)) addNew(later, seen, known->soon);
        addNew(later, seen, picturesHidden());
        if (!later.empty()) hidden_ = std::make_shared<PictureJob>(std::move(later), preloadHiddenPicture, 1);
    }
    ++loadsDone_;
}

void SceneManager::closeAll() {
    pending_ = nullptr;
    preload_.reset();
    sounds_.reset();
    preloadList_.clear();
    openedAhead_.clear();
    leftover_.clear();
    settleIn_ = 0;
    preloadFor_ = nullptr;
    hidden_.reset();
    retiring_.clear();
    async_.clear();
    if (!active_ && persistent_.empty()) return;
    auto& engine = Engine::get();
    if (active_) {
        std::vector<Object*> roots;
        for (auto& r : active_->roots()) roots.push_back(r.get());
        for (auto* r : roots) engine.destroyNow(r);
        active_.reset();
    }
    std::vector<Object*> keep;
    for (auto& r : persistent_) keep.push_back(r.get());
    for (auto* r : keep) engine.destroyNow(r);
    persistent_.clear();
}

}  // namespace eng
