#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameGrab.h"

namespace platform {

struct GallerySaved {
    bool ok = false;
    std::filesystem::path path;  // where the picture went
    std::string error;
};

// The device's photo gallery: albums of pictures the player can find outside the game.
class Gallery {
public:
    using Done = std::function<void(const GallerySaved&)>;
    virtual ~Gallery() = default;
    // Stores `pixels` as a PNG in `album`, "{0}" in `fileName` replaced by the number that makes
    // the name new in the album, so nothing is ever overwritten. Returns at once with the
    // permission result (only logged by callers); `done` follows on the main thread.
    virtual std::string save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) = 0;
    // Whether the album can be created and written; `why` says what stands in the way.
    virtual bool albumWritable(const std::string& album, std::string* why) = 0;

    static Gallery& current();  // the desktop gallery unless one was set
    static void set(std::unique_ptr<Gallery> gallery);
};

// The desktop gallery: a folder per album inside the user's Pictures folder, written by the
// PNG worker.
class DesktopGallery : public Gallery {
public:
    std::string save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) override;
    bool albumWritable(const std::string& album, std::string* why) override;
    static std::filesystem::path albumFolder(const std::string& album);
};

// Remembers saves; `fail` makes them fail, `writable` answers albumWritable.
class RecordingGallery : public Gallery {
public:
    struct Save {
        std::string album, fileName;
        eng::FramePixels pixels;
    };
    std::string save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) override;
    bool albumWritable(const std::string& album, std::string* why) override;
    std::vector<Save> saves;
    bool fail = false;
    bool writable = true;
};

}  // namespace platform
