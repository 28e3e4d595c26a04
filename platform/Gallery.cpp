/*
 * Picks the current gallery for the platform and implements the desktop and recording ones. A
 * desktop save goes to the PNG writer, whose result is repacked as GallerySaved; a recording save
 * is kept in memory and answered through the main queue. albumWritable() is a separate question
 * that save() does not ask first.
 */
#include "platform/Gallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/MainQueue.h"
#include "engine/media/PngWriter.h"
#include "platform/Service.h"
#include "platform/UserFolders.h"

namespace platform {
namespace fs = std::filesystem;
#ifdef __EMSCRIPTEN__
std::unique_ptr<Gallery> makeBrowserGallery();
Gallery& Gallery::current() { return currentService<Gallery>(makeBrowserGallery); }
#else
Gallery& Gallery::current() { return currentService<Gallery, DesktopGallery>(); }
#endif

void Gallery::set(std::unique_ptr<Gallery> gallery) { setService(std::move(gallery)); }

fs::path DesktopGallery::albumFolder(const std::string& album) { return UserFolders::pictures() / album; }

std::string DesktopGallery::save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) {
    eng::PngWriter::write(
        std::move(pixels), albumFolder(album) / fileName,
        [done = std::move(done)](const eng::PngResult& r) {
            if (done) done({r.ok, r.path, r.error});
        },
        eng::PngWriter::Naming::Numbered);
    // Says nothing about the write itself, whose success or failure arrives through `done`.
    return "Granted";
}

bool DesktopGallery::albumWritable(const std::string& album, std::string* why) {
    fs::path dir = albumFolder(album);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // An existing folder is no error for create_directories, so a repeated call passes here.
    if (ec || !fs::is_directory(dir, ec)) {
        if (why) *why = "cannot create " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Creating the folder is not enough: a read-only one only shows when a file is made in it.
    fs::path probe = dir / (".write-test-" + std::to_string(getpid()));
    // The process id in the name keeps two running games off each other's probe, and O_TRUNC
    // accepts one left behind by an earlier run.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "cannot write in " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string RecordingGallery::save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) {
    // Recorded even when `fail` is set, so a test can inspect the attempt as well.
    saves.push_back({album, fileName, std::move(pixels)});
    GallerySaved r;
    r.ok = !fail;
    // The name is used as given: album "A" and file "look{0}.png" give "A/look{0}.png", with no
    // number filled in.
    r.path = fs::path(album) / fileName;
    if (fail) r.error = "cannot write " + r.path.string() + ": No space left on device";
    // Like the real one, the answer comes later, on the main thread.
    eng::MainQueue::post([done = std::move(done), r] {
        if (done) done(r);
    });
    return "Granted";
}

bool RecordingGallery::albumWritable(const std::string&, std::string* why) {
    // `why` is optional and stays untouched when the answer is true.
    if (!writable && why) *why = "the album cannot be written";
    return writable;
}

}  // namespace platform
