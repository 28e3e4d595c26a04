#include "engine/core/Scene.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Scene::~Scene() = default;

Object* Scene::createRoot(std::string n) { return adoptRoot(std::make_unique<Object>(std::move(n))); }

Object* Scene::adoptRoot(std::unique_ptr<Object> o) {
    Object* raw = o.get();
    raw->parent_ = nullptr;
    raw->persistent_ = false;
    raw->setScene(this);
    roots_.push_back(std::move(o));
    if (!Engine::get().building() && raw->activeInHierarchy()) Engine::get().activateTree(raw);
    return raw;
}

std::unique_ptr<Object> Scene::releaseRoot(Object* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == o) {
            auto self = std::move(*it);
            roots_.erase(it);
            return self;
        }
    return nullptr;
}

int Scene::rootIndex(const Object* o) const {
    for (int i = 0; i < int(roots_.size()); ++i)
        if (roots_[std::size_t(i)].get() == o) return i;
    return -1;
}

void Scene::moveRoot(const Object* o, int index) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
    if (it == roots_.end()) return;
    auto self = std::move(*it);
    roots_.erase(it);
    if (index < 0 || index > int(roots_.size())) index = int(roots_.size());
    roots_.insert(roots_.begin() + index, std::move(self));
}

namespace {
std::vector<SceneDef>& catalogue() {
    static std::vector<SceneDef> c;
    return c;
}
}  // namespace

void SceneCatalogue::add(SceneDef def) {
    auto& c = catalogue();
    c.erase(std::remove_if(c.begin(), c.end(), [&](auto& d) { return d.name == def.name; }), c.end());
    c.push_back(std::move(def));
    std::stable_sort(c.begin(), c.end(), [](auto& a, auto& b) { return a.position < b.position; });
}

const SceneDef* SceneCatalogue::byName(std::string_view name) {
    for (auto& d : catalogue())
        if (d.name == name) return &d;
    return nullptr;
}

const SceneDef* SceneCatalogue::byIndex(int index) {
    for (auto& d : catalogue())
        if (d.position == index) return &d;
    return nullptr;
}

std::vector<const SceneDef*> SceneCatalogue::all() {
    std::vector<const SceneDef*> out;
    for (auto& d : catalogue()) out.push_back(&d);
    return out;
}

// Workers that decode a list of pictures, each taking the next one not yet taken.
class PictureJob {
public:
    PictureJob(std::vector<std::string> paths, std::function<void(const std::string&)> decode, unsigned maxWorkers = 4)
        : paths_(std::move(paths)), decode_(std::move(decode)) {
        unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, maxWorkers));
        n = std::min<unsigned>(n, unsigned(paths_.size()));
        running_ = n;
        for (unsigned i = 0; i < n; ++i)
            workers_.emplace_back([this] {
                for (std::size_t k; !cancelled_ && (k = next_.fetch_add(1)) < paths_.size();) {
                    decode_(paths_[k]);
                    done_.fetch_add(1);
                }
                running_.fetch_sub(1);
            });
    }
    ~PictureJob() {
        cancelled_ = true;
        wait();
    }
    bool done() const { return done_.load() >= paths_.size(); }
    // Stops taking pictures; the ones being decoded finish. Joining is instant once stopped().
    void cancel() { cancelled_ = true; }
    bool stopped() const { return running_.load() == 0; }
    void wait() {
        for (auto& w : workers_)
            if (w.joinable()) w.join();
    }

private:
    std::vector<std::string> paths_;
    std::function<void(const std::string&)> decode_;
    std::atomic<std::size_t> next_{0}, done_{0};
    std::atomic<unsigned> running_{0};
    std::atomic<bool> cancelled_{false};
    std::vector<std::thread> workers_;
};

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

// At exit nothing runs its destroy handlers: objects are simply freed with the manager.
SceneManager::~SceneManager() = default;

// The hidden pictures of the scene on screen are not wanted once another is asked for: their
// worker stops after the picture it is on, without the main thread waiting for it.
void SceneManager::retireHidden() {
    if (hidden_) {
        hidden_->cancel();
        retiring_.push_back(std::move(hidden_));
    }
    std::erase_if(retiring_, [](const auto& job) { return job->stopped(); });
}

namespace {

// Appends the names of `from` that `out` does not hold yet, in their order.
void addNew(std::vector<std::string>& out, std::unordered_set<std::string>& seen, const std::vector<std::string>& from) {
    for (auto& p : from)
        if (seen.insert(p).second) out.push_back(p);
}

std::vector<std::string> names(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (auto& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// [text, font, px, colour, align, outline colour, outline px]; anything else is left out.
std::vector<TextAhead> texts(const nlohmann::json& j) {
    std::vector<TextAhead> out;
    if (!j.is_array()) return out;
    for (auto& e : j) {
        if (!e.is_array() || e.size() != 7 || !e[0].is_string() || !e[1].is_string()) continue;
        bool numbers = true;
        for (std::size_t i = 2; i < 7; ++i) numbers = numbers && e[i].is_number_unsigned();
        if (!numbers) continue;
        out.push_back({e[0].get<std::string>(), e[1].get<std::string>(), e[2].get<int>(), e[4].get<int>(),
                       e[6].get<int>(), e[3].get<std::uint32_t>(), e[5].get<std::uint32_t>()});
    }
    return out;
}

}  // namespace

const ScenePictures* SceneManager::picturesAhead(std::string_view scene) {
    // Read once per assets folder; a missing or broken file only means nothing is known ahead.
    static std::mutex mutex;
    static std::filesystem::path readFrom;
    static std::map<std::string, ScenePictures, std::less<>> lists;
    std::lock_guard lock(mutex);
    if (readFrom.empty() || readFrom != Assets::dir()) {
        readFrom = Assets::dir();
        lists.clear();
        std::ifstream in(Assets::dir() / "pictures" / "scene-pictures.json");
        if (in) {
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_object()) {
                for (auto& [name, entry] : j.items())
                    if (entry.is_object()) {
                        ScenePictures& l = lists[name];
                        l.first = names(entry.value("first", nlohmann::json()));
                        l.soon = names(entry.value("soon", nlohmann::json()));
                        l.texts = texts(entry.value("texts", nlohmann::json()));
                        l.sounds = names(entry.value("sounds", nlohmann::json()));
                    }
            } else {
                Log::line("pictures/scene-pictures.json is not a list of scenes: scenes decode their pictures as they open");
            }
        }
    }
    auto it = lists.find(scene);
    return it == lists.end() ? nullptr : &it->second;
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

static bool walk(Object& o, const std::function<bool(Object&)>& f, bool includeInactive) {
    if (!includeInactive && !o.activeSelf()) return true;
    if (!f(o)) return false;
    for (std::size_t i = 0; i < o.children().size(); ++i)
        if (!walk(*o.children()[i], f, includeInactive)) return false;
    return true;
}

void walkObjects(const std::function<bool(Object&)>& f, bool includeInactive) {
    auto& sm = Engine::get().scenes;
    for (std::size_t i = 0; i < sm.persistent().size(); ++i)
        if (!walk(*sm.persistent()[i], f, includeInactive)) return;
    auto& roots = sm.active().roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!walk(*roots[i], f, includeInactive)) return;
}

}  // namespace eng
