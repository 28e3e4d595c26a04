#pragma once
// Screenshots of the game for sharing: "share at once" (TakeScreenShot) and "capture with
// preview" (TakeAutoScreenShot), both written into the data folder's "Quillony" folder, the
// sharing of the last picture, LoadSprite, and the no-op hooks through which the advert code
// reports caught failures. One per scene that offers capture; callers use `_instance`.
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/FrameGrab.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "platform/ShareSheet.h"

// A picture read from a file, ready for an Image: `picture` is its runtime picture name.
struct LoadedSprite {
    std::string picture;
    eng::Vec2 size;
    eng::Vec2 pivot{0.5f, 0.5f};
};

// What shows the player a capture (the dress-up's photo corner): the shutter's sound, the preview
// once the picture is written, and the view the photo hid when no preview will come. The view
// registers itself, so the capture never reaches up for it.
class CaptureView {
public:
    virtual void shutterSound() = 0;
    virtual void showPreview(const eng::FramePixels& picture) = 0;
    virtual void previewFailed() = 0;

protected:
    ~CaptureView() = default;
};

// GeneralScript's operations by name: declared in the class, registered in its .cpp. The two
// captures are bound to buttons (no objects) and called by the dress-up scene; each has
// overloads with objects that step aside for the picture.
#define FS_GENERALSCRIPT_OPS(OP, INT, TEXT) OP(TakeScreenShot) OP(TakeAutoScreenShot) OP(ShareImage) OP(ShareAutoImage)

class GeneralScript : public eng::Behaviour {
    FS_BEHAVIOUR(GeneralScript)
public:
    // The view of the running scene, set by it as it wakes; it is let go with `owner`.
    static void setView(eng::Behaviour* owner, CaptureView* view);

    static inline GeneralScript* _instance = nullptr;
    // `_instance` while it lives, else nullptr.
    static GeneralScript* live();

    static constexpr const char* kFolder = "Quillony";
    static constexpr const char* kPrefix = "TempImages";

    platform::ShareRequest shareRequest;  // made at start; refilled for each share
    std::shared_ptr<const eng::FramePixels> textureToSave;  // the last captured picture
    std::tm currentDateTime{};
    std::string fileNameByDate;
    std::string imageFinalPath;  // the last picture saved, once it is complete on disk
    bool isExceptionHandlingSetup = false;

    FS_DECLARE_OPS(FS_GENERALSCRIPT_OPS)
    void TakeScreenShot(eng::Object* objectToTempHide, eng::Object* objectToShowOnScreenShot);
    void TakeAutoScreenShot(eng::Object* objectToTempHide, eng::Object* objectToShowOnScreenShot);
    // The same with several objects stepping aside for the picture (those not shown are left alone).
    void TakeScreenShot(const std::vector<eng::Object*>& toTempHide, eng::Object* objectToShowOnScreenShot);
    void TakeAutoScreenShot(const std::vector<eng::Object*>& toTempHide, eng::Object* objectToShowOnScreenShot);
    void SaveImageForSharing(std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
                             const std::string& pictureName);
    void SaveAutoImageForSharing(std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
                                 const std::string& pictureName);
    // The PNG at `path` as a sprite covering the whole picture, pivot in the middle; none for an
    // empty path (the file system is not touched), a missing file or one that does not decode.
    static std::optional<LoadedSprite> LoadSprite(const std::string& path);

    void SendExceptionEmail(const std::string& exception, const std::string& function);
    void SendEmail(const std::string& exception);
    void HandleException(const std::string& condition, const std::string& stackTrace, int type);

    // Where "Quillony" pictures go: the data folder + "/" + directoryName.
    static std::string FolderFor(const std::string& directoryName);
    // The file a capture of `moment` writes for `pictureName`: the plain name, unless it holds a
    // picture of another moment, then "-2", "-3", … (a same-second capture replaces its own).
    static std::string FileFor(const std::string& folder, const std::string& pictureName, const std::string& moment);
    static void ForgetWrittenForTests();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    enum class Path { ShareAtOnce, Preview };
    using Held = eng::Handle<eng::Object>;
    void request(Path path, const std::vector<eng::Object*>& hide, eng::Object* show);
    eng::Routine CaptureRoutine(Path path, std::vector<Held> hide, Held show, std::string stamp, std::string moment);
    void save(Path path, std::shared_ptr<const eng::FramePixels> texture, const std::string& directoryName,
              const std::string& pictureName);
    // A capture that came to nothing: the reason to the log, the toast, and the view back.
    void failed(Path path, const std::string& why, const char* toast);
    void saved(Path path, std::uint64_t ticket, const std::string& file, std::shared_ptr<const eng::FramePixels> texture);
    void share();
    void preview(std::shared_ptr<const eng::FramePixels> texture);

    static inline eng::Handle<GeneralScript> live_;
    static CaptureView* view();
    static inline eng::Handle<eng::Behaviour> viewOwner_;
    static inline CaptureView* view_ = nullptr;
    eng::LogHook logHook_;
    std::string moment_;           // of the latest capture request
    std::uint64_t tickets_ = 0;    // saves asked for
    std::uint64_t latestShown_ = 0;
};
