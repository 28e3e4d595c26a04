#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncLoad.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/core/ScenePictures.h"

namespace eng {

// Pictures decoded by workers (SceneManager's preloads); cancelled and joined when it goes.
class PictureJob;

class SceneManager {
public:
    ~SceneManager();
    Scene& active();
    const std::string& activeName() const;
    // Loads replace the active scene at the end of the frame. False (and a log line) when
    // there is no such scene; then nothing changes.
    bool load(std::string_view name);
    bool load(int index);
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> loadAsync(int index);
    bool loadPending() const { return pending_ != nullptr; }

    // Persistent roots, kept across loads.
    std::vector<std::unique_ptr<Object>>& persistent() { return persistent_; }

    // End-of-frame phase: switch scene when a load is due.
    void applyPending();
    // Builds and activates a scene now (start-up and tests).
    void open(const SceneDef& def);
    // Starts decoding a scene's pictures (its lists known ahead and its own) on workers with
    // `decode`, before there is a backend: start-up decodes the first scene's pictures while
    // the window opens. Its open() waits for them.
    void prepare(const SceneDef& def, std::function<void(const std::string&)> decode);
    // Runs before every scene's own build, into the scene being built: the game creates there
    // the objects that live for the whole run, whichever scene happens to come first.
    static void addBuildHook(std::function<void(Scene&)> hook);
    // Runs after every scene's own build, before it wakes: subsystems that decorate what the
    // scene built (analytics on its panels and buttons) do it here.
    static void addBuiltHook(std::function<void(Scene&)> hook);
    void closeAll();

    // Hook to decode a picture on a worker thread (set by the backend).
    static inline std::function<void(const std::string&)> preloadPicture;
    static inline std::function<void()> releaseUnused;
    // Hook: the pictures the live scene shows now (set by the UI layer). They are decoded in
    // parallel right after a scene is built, so that its first frame does not decode them one
    // by one, and remembered, so that the next load of that scene decodes them ahead.
    static inline std::function<std::vector<std::string>()> picturesShown;

    // A load decodes the next scene's pictures on workers before the switch. With this set
    // (headless runs, scripts, tests) the switch still comes on the frame it is due and waits
    // there for the workers, and a background load has its pictures in the frame it starts,
    // so every run counts the same frames; without it (play in a window) the old scene runs
    // on for the few frames the workers need, at most kMaxDeferredFrames.
    bool waitForPictures = true;
    static constexpr int kMaxDeferredFrames = 30;

    // Hook: the pictures the live scene holds but does not show yet (closed panels, pop-ups).
    static inline std::function<std::vector<std::string>()> picturesHidden;
    // Hook: decodes one of those ahead, unless enough of them already wait (set by the backend).
    static inline std::function<void(const std::string&)> preloadHiddenPicture;
    // With this set (play in a window), once a scene is open one worker decodes the pictures
    // it holds hidden while it plays, so that opening a panel does not decode on the main
    // thread. Off in headless runs, scripts and tests, whose picture counts stay as they were.
    bool preloadHidden = false;

    // Hook: makes the texture of a picture decoded ahead, false while it is still decoding
    // (set by the backend). Without waitForPictures, the frames that wait for the workers
    // upload what is decoded, a few milliseconds' worth each, so that the first frame of the
    // next scene finds its textures up.
    static inline std::function<bool(const std::string&)> uploadAhead;
    // Hook: renders a text of the coming scene into the text cache (set by the backend); the
    // same frames do it after the uploads.
    static inline std::function<void(const TextAhead&)> renderTextAhead;
    // Hook: decodes a sound ahead of its first play (set by the backend; any thread). A load
    // decodes the coming scene's sounds on a worker; a window's switch waits for them too.
    static inline std::function<void(const std::string&)> preloadSound;
    // Hook: drops pictures decoded ahead that nothing uses after all (set by the backend).
    static inline std::function<void(const std::vector<std::string>&)> dropPreloaded;
    // The lists known ahead for a scene (read once from the assets), nullptr when there is none.
    static const ScenePictures* picturesAhead(std::string_view scene);

    // Hook: how much of the files scene `name` needs has arrived, from 0 to 1, asking for the
    // rest when some are missing (the browser build downloads parts of the game as they are
    // first needed). `waiting`: the game waits for them now, so the download shows its
    // progress. Unset: every file is always there. A load waits until they have all arrived.
    static inline std::function<float(std::string_view name, bool waiting)> filesFor;
    static float filesArrived(std::string_view name, bool waiting = false) {
        return filesFor ? filesFor(name, waiting) : 1.0f;
    }

    std::uint64_t loadsDone() const { return loadsDone_; }
    // The scene named by the latest load request, known or not.
    const std::string& lastRequest() const { return lastRequest_; }

private:
    std::shared_ptr<AsyncLoad> startAsync(const SceneDef* def);
    void decodeAsync(AsyncLoad& op);
    void startPreload(const SceneDef* def, std::function<void(const std::string&)> decode);
    const SceneDef* pending_ = nullptr;
    std::shared_ptr<PictureJob> preload_;
    std::shared_ptr<PictureJob> sounds_;  // the coming scene's sounds
    const SceneDef* preloadFor_ = nullptr;
    std::vector<std::string> preloadList_;  // what preload_ decodes
    std::vector<bool> uploaded_;            // of preloadList_, by the frames before the switch
    std::size_t textsAhead_ = 0;            // of the coming scene's texts, rendered so far
    bool uploadSome();
    std::vector<std::string> openedAhead_;  // what was decoded ahead for the scene being opened
    std::vector<std::string> leftover_;     // decoded ahead; dropped when unused kFirstFrames in
    int settleIn_ = 0;
    void settleLeftovers();
    std::shared_ptr<PictureJob> hidden_;                 // the open scene's hidden pictures
    std::vector<std::shared_ptr<PictureJob>> retiring_;  // told to stop; joined once they have
    void retireHidden();
    int deferred_ = 0;
    std::map<std::string, std::vector<std::string>, std::less<>> shown_;  // by scene, as last opened
    std::vector<std::shared_ptr<AsyncLoad>> async_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Object>> persistent_;
    std::uint64_t loadsDone_ = 0;
    std::string lastRequest_;
};

}  // namespace eng
