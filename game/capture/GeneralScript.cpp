#include "game/capture/GeneralScript.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/PngReader.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Resources.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/capture/CaptureNames.h"
#include "platform/DataFolder.h"
#include "platform/Toast.h"
#include "platform/Vibration.h"

namespace fs = std::filesystem;

FS_OPS_LIST(GeneralScript, FS_GENERALSCRIPT_OPS)

void GeneralScript::TakeScreenShot() { TakeScreenShot(nullptr, nullptr); }
void GeneralScript::TakeAutoScreenShot() { TakeAutoScreenShot(nullptr, nullptr); }

namespace {

// Which moment each file name written in this run holds, so that a capture of another moment
// never replaces it while one of the same second does.
std::unordered_map<std::string, std::string>& writtenMoments() {
    static std::unordered_map<std::string, std::string> m;
    return m;
}

constexpr const char* kNotSaved = "The picture was not saved.";
constexpr int kVibrateMs = 50;

void setActive(const eng::Handle<eng::Object>& held, bool on) {
    if (eng::Object* o = held.get()) o->setActive(on);
}

}  // namespace

void GeneralScript::setView(eng::Behaviour* owner, CaptureView* view) {
    viewOwner_ = owner;
    view_ = view;
}

CaptureView* GeneralScript::view() {
    eng::Behaviour* owner = viewOwner_.get();
    return owner && !owner->destroyPending() ? view_ : nullptr;
}

GeneralScript* GeneralScript::live() {
    // The token, not the pointer, says whether it is still there: an engine reset deletes
    // behaviours without their destroy call.
    GeneralScript* s = live_.get();
    return s && !s->destroyPending() ? s : nullptr;
}

void GeneralScript::awake() {
    if (live()) return;
    _instance = this;
    live_ = this;
}

void GeneralScript::start() {
    shareRequest = {};
    isExceptionHandlingSetup = false;
    // The hook goes with this behaviour, so the log never calls into a scene that is gone.
    if (!isExceptionHandlingSetup) {
        logHook_.set([this](std::string_view line) { HandleException(std::string(line), "", 0); });
        isExceptionHandlingSetup = true;
    }
}

void GeneralScript::onDestroy() {
    logHook_.clear();
    if (_instance == this) _instance = nullptr;
}

// --- Capture requests ------------------------------------------------------------------------

void GeneralScript::TakeScreenShot(eng::Object* hide, eng::Object* show) {
    request(Path::ShareAtOnce, {hide}, show);
}

void GeneralScript::TakeAutoScreenShot(eng::Object* hide, eng::Object* show) { request(Path::Preview, {hide}, show); }

void GeneralScript::TakeScreenShot(const std::vector<eng::Object*>& hide, eng::Object* show) {
    request(Path::ShareAtOnce, hide, show);
}

void GeneralScript::TakeAutoScreenShot(const std::vector<eng::Object*>& hide, eng::Object* show) {
    request(Path::Preview, hide, show);
}

void GeneralScript::request(Path path, const std::vector<eng::Object*>& hide, eng::Object* show) {
    currentDateTime = capture::LocalNow();
    fileNameByDate = capture::DateStamp(currentDateTime);
    moment_ = capture::Moment(currentDateTime);
    // Only what is on screen steps aside, so only that comes back after the picture.
    std::vector<Held> hidden;
    for (eng::Object* o : hide)
        if (o && o->activeSelf()) hidden.emplace_back(o);
    startRoutine(CaptureRoutine(path, std::move(hidden), Held(show), fileNameByDate, moment_));
}

eng::Routine GeneralScript::CaptureRoutine(Path path, std::vector<Held> hide, Held show, std::string stamp,
                                           std::string moment) {
    for (const Held& h : hide) setActive(h, false);
    setActive(show, true);
    co_await eng::EndOfFrame{};
    // Read at the end of this frame, as drawn, before any toast or share panel goes over it.
    auto shot = eng::FrameGrab::request();
    co_await eng::EndOfFrame{};
    for (const Held& h : hide) setActive(h, true);
    setActive(show, false);
    if (!shot->ok) {
        failed(path, "capture failed: " + shot->error, "The picture could not be taken.");
        co_return;
    }
    textureToSave = std::make_shared<const eng::FramePixels>(std::move(shot->pixels));
    std::string name = std::string(kPrefix) + stamp;
    moment_ = moment;
    save(path, textureToSave, kFolder, name);
}

// --- Saving ----------------------------------------------------------------------------------

void GeneralScript::SaveImageForSharing(std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
                                        const std::string& pictureName) {
    save(Path::ShareAtOnce, std::move(texture), directoryName, pictureName);
}

void GeneralScript::SaveAutoImageForSharing(std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
                                            const std::string& pictureName) {
    save(Path::Preview, std::move(texture), directoryName, pictureName);
}

std::string GeneralScript::FolderFor(const std::string& directoryName) {
    if (!platform::DataFolder::isSet()) return {};
    return (platform::DataFolder::path() / directoryName).string();
}

std::string GeneralScript::FileFor(const std::string& folder, const std::string& pictureName, const std::string& moment) {
    auto& written = writtenMoments();
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? pictureName : pictureName + "-" + std::to_string(n);
        std::string file = (fs::path(folder) / (name + ".png")).string();
        auto it = written.find(file);
        if (it != written.end()) {
            if (it->second == moment) return file;  // the same second: the later picture wins
            continue;
        }
        std::error_code ec;
        if (fs::exists(file, ec)) continue;  // from an earlier run: never replaced
        written[file] = moment;
        return file;
    }
}

void GeneralScript::ForgetWrittenForTests() { writtenMoments().clear(); }

void GeneralScript::save(Path path, std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
                         const std::string& pictureName) {
    if (!texture || texture->empty()) return;
    std::string folder = FolderFor(directoryName);
    if (folder.empty()) {
        failed(path, "capture: no data folder to save " + pictureName + " in", kNotSaved);
        return;
    }
    std::string file = FileFor(folder, pictureName, moment_.empty() ? capture::Moment(capture::LocalNow()) : moment_);
    std::uint64_t ticket = ++tickets_;
    // Encoding and writing happen on the PNG worker; the answer comes back on the main thread.
    eng::PngWriter::write(*texture, file, [self = eng::Handle<GeneralScript>(this), path, ticket, texture](const eng::PngResult& r) {
        GeneralScript* s = self.get();
        if (!s) return;  // the scene went meanwhile
        if (!r.ok) {
            s->failed(path, "capture: " + r.error, kNotSaved);
            return;
        }
        s->saved(path, ticket, r.path.string(), texture);
    });
}

void GeneralScript::failed(Path path, const std::string& why, const char* toast) {
    eng::Log::line(why);
    platform::Toast::show(toast);
    // The camera hid the dressing tabs, the finished look's buttons and the coins for a
    // preview that will not come: they come back, or the player is left with no button.
    if (path == Path::Preview)
        if (CaptureView* v = view()) v->previewFailed();
}

void GeneralScript::saved(Path path, std::uint64_t ticket, const std::string& file,
                          std::shared_ptr<const eng::FramePixels> texture) {
    eng::Log::line("capture: saved " + file);
    imageFinalPath = file;
    if (path == Path::ShareAtOnce) {
        share();
        return;
    }
    // Two captures in flight: only the latest one asked for updates the preview.
    if (ticket != tickets_) return;
    latestShown_ = ticket;
    preview(std::move(texture));
}

void GeneralScript::preview(std::shared_ptr<const eng::FramePixels> texture) {
    CaptureView* v = view();
    if (v) v->shutterSound();
    platform::Vibration::current().vibrate(kVibrateMs);
    if (v) v->showPreview(*texture);
}

// --- Sharing ---------------------------------------------------------------------------------

void GeneralScript::ShareImage() { share(); }

void GeneralScript::ShareAutoImage() { share(); }

void GeneralScript::share() {
    if (imageFinalPath.empty()) {
        platform::Toast::show("Take a photo first, then share it.");
        return;
    }
    // A fresh request each time: a share sends its own picture, not every one shared before.
    shareRequest = {};
    shareRequest.text = AssignAdIds_CB::Current().textToShare;
    shareRequest.files.push_back(imageFinalPath);
    platform::ShareSheet::current().share(shareRequest);
}

// --- Reading a picture back ------------------------------------------------------------------

std::optional<LoadedSprite> GeneralScript::LoadSprite(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    // A photo is a PNG; libpng's own complaints about a damaged one go to the log, not to stderr.
    std::string bytes, why;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    SDL_Surface* raw = nullptr;
    if (bytes.rfind("\x89PNG", 0) == 0) {
        raw = eng::readPng(bytes.data(), bytes.size(), &why);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        raw = IMG_Load_RW(rw, 1);
        if (!raw) why = SDL_GetError();
    }
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!s) {
        eng::Log::line("capture: cannot read " + path + ": " + (why.empty() ? SDL_GetError() : why));
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgba(std::size_t(s->w) * std::size_t(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(rgba.data() + std::size_t(y) * std::size_t(s->w) * 4, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    std::size_t(s->w) * 4);
    LoadedSprite sprite;
    sprite.picture = "loaded/" + path;
    sprite.size = {float(s->w), float(s->h)};
    bool ok = eng::Resources::setRuntimePicture(sprite.picture, s->w, s->h, rgba.data());
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return sprite;
}

// --- Failure hooks: they accept what they are given and do nothing ----------------------------

void GeneralScript::SendExceptionEmail(const std::string&, const std::string&) {}
void GeneralScript::SendEmail(const std::string&) {}
void GeneralScript::HandleException(const std::string&, const std::string&, int) {}
