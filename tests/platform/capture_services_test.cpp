// The desktop stand-ins behind capture: the Pictures folder, the PNG worker's naming and
// failures, and the in-game share panel.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/FrameGrab.h"
#include "engine/core/MainQueue.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ShareSheet.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "platform/UserFolders.h"
#include "tests/engine/HeadlessFixture.h"

namespace fs = std::filesystem;
using platform::UserFolders;

namespace {

// Makes an empty folder that no other call shares: the process id keeps parallel test runs apart
// and the static counter keeps calls within one run apart, so a first call with "png" in process
// 4711 gives "fs-png-4711-1". Anything left under that name by an earlier process with the same id
// is deleted first. The caller removes the folder.
fs::path freshDir(const char* what) {
    static int n = 0;
    fs::path d = fs::temp_directory_path() / ("fs-" + std::string(what) + "-" + std::to_string(getpid()) + "-" + std::to_string(++n));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// A plain grey picture, three bytes per pixel with every byte `v`: 4 by 4 gives 48 bytes. The
// sizes are widened before they are multiplied, so the product is not computed in int.
eng::FramePixels picture(int w, int h, std::uint8_t v) {
    eng::FramePixels p;
    p.width = w, p.height = h;
    p.rgb.assign(std::size_t(w) * std::size_t(h) * 3, v);
    return p;
}

// Lists every entry, so a temporary file left behind shows up in a comparison. Sorted, because a
// directory iterator gives no fixed order.
std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(UserFoldersTest, PicturesComeFromTheUserFolderList) {
    const fs::path home = "/home/ann";
    struct Case {
        const char* text;
        const char* expected;
    };
    // $HOME becomes the `home` passed in, an absolute path stays as it is, and a line may be
    // indented. An empty expected path means the text names no usable folder. The text is passed
    // in directly, so /home/ann need not exist.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},         // switched off: the fallback applies
        {"XDG_PICTURES_DIR=relative/path\n", ""},       // not a value of the format
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UserFolders::picturesFromUserDirs(c.text, home), fs::path(c.expected)) << c.text;
}

TEST(PngWriterTest, NumberedNamesNeverOverwriteAndReplacedOnesDo) {
    fs::path dir = freshDir("png");
    // Number 1 is taken before the first write, so the two numbered writes have to move on to 2
    // and 3.
    std::ofstream(dir / "shot_1.png") << "kept";
    auto a = eng::PngWriter::writeNow(picture(4, 4, 10), dir / "shot_{0}.png", eng::PngWriter::Naming::Numbered);
    auto b = eng::PngWriter::writeNow(picture(4, 4, 20), dir / "shot_{0}.png", eng::PngWriter::Naming::Numbered);
    ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
    EXPECT_EQ(a.path, dir / "shot_2.png");
    EXPECT_EQ(b.path, dir / "shot_3.png");
    auto c = eng::PngWriter::writeNow(picture(4, 4, 30), dir / "shot_1.png", eng::PngWriter::Naming::Replace);
    ASSERT_TRUE(c.ok);
    // "kept" is 4 bytes long and a PNG's signature alone takes 8, so a larger file means the old
    // content is gone.
    EXPECT_GT(fs::file_size(dir / "shot_1.png"), 4u);  // replaced by a PNG
    EXPECT_EQ(names(dir), (std::vector<std::string>{"shot_1.png", "shot_2.png", "shot_3.png"}));  // no temporary left
    fs::remove_all(dir);
}

TEST(PngWriterTest, AFailedWriteLeavesNoFileAndSaysWhy) {
    fs::path dir = freshDir("pngfail");
    // A regular file stands where the path needs a folder. Unlike a folder without write
    // permission, this also fails for root.
    std::ofstream(dir / "notafolder") << "x";
    auto r = eng::PngWriter::writeNow(picture(4, 4, 1), dir / "notafolder" / "a.png", eng::PngWriter::Naming::Replace);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot"), std::string::npos) << r.error;
    // A picture with no size and no pixels has to be refused before any file appears; the listing
    // below covers both failed writes.
    auto empty = eng::PngWriter::writeNow({}, dir / "b.png", eng::PngWriter::Naming::Replace);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(names(dir), std::vector<std::string>{"notafolder"});
    fs::remove_all(dir);
}

TEST(PngWriterTest, ADiskThatFillsWhileWritingLeavesNeitherTheFileNorItsTemporary) {
    fs::path dir = freshDir("pngfull");
    std::ofstream(dir / "old.png") << "the earlier picture";
    // A file size limit fails the write part-way, as a full disk does.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that the writer can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 256 x 256 x 3 is 196608 bytes of pixels against a limit of 4096.
    eng::FramePixels noisy = picture(256, 256, 0);  // noise does not compress below the limit
    std::uint32_t seed = 12345;
    // A linear congruential generator that wraps at 32 bits. The top byte is used because the low
    // bits of such a generator repeat after short periods; the fixed seed gives the same bytes on
    // every run.
    for (auto& b : noisy.rgb) b = std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    auto r = eng::PngWriter::writeNow(noisy, dir / "old.png", eng::PngWriter::Naming::Replace);
    // The limit and the signal handler belong to the whole process, so both are put back before
    // anything is checked or any other test writes a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot write"), std::string::npos) << r.error;
    // The old picture must survive a failed replacement, so its name may be taken over only once
    // the new file is complete.
    EXPECT_EQ(names(dir), std::vector<std::string>{"old.png"});
    std::ifstream in(dir / "old.png");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the earlier picture");
    fs::remove_all(dir);
}

TEST(PngWriterTest, TheWorkerAnswersInOrderOnTheMainThread) {
    fs::path dir = freshDir("pngfifo");
    std::vector<std::string> order;
    // `order` is captured by reference, so the queue must be drained before the test returns. `i`
    // is captured by value, one per job. A failed job would be recorded as "1!" instead of "1".
    for (int i = 0; i < 3; ++i)
        eng::PngWriter::write(picture(64, 64, std::uint8_t(i)), dir / "same.png",
                              [&order, i](const eng::PngResult& r) { order.push_back(std::to_string(i) + (r.ok ? "" : "!")); });
    eng::PngWriter::waitIdle();
    // The worker has finished all three jobs here, but their callbacks are still waiting in the
    // main queue.
    EXPECT_TRUE(order.empty());  // nothing runs until the main thread drains its queue
    eng::MainQueue::drain();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2"}));
    fs::remove_all(dir);
}

class SharePanel : public HeadlessFixture {
protected:
    // The base comes first because scene() is used below. `opener` and `toasts` are plain pointers
    // to recorders now owned by UrlOpener and Toast, valid only until TearDown replaces them. The
    // spaces in the folder and file names are there for the URL escaping test, and the green
    // background is the colour that the picture test looks for.
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto o = std::make_unique<platform::RecordingUrlOpener>();
        opener = o.get();
        platform::UrlOpener::set(std::move(o));
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
        dir = freshDir("share dir");
        ASSERT_TRUE(eng::PngWriter::writeNow(picture(192, 108, 250), dir / "shared img.png", eng::PngWriter::Naming::Replace).ok);
        Object* cam = scene().createRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->add<eng::Camera>()->background = {10, 200, 10, 255};
    }
    // Undoes SetUp in reverse: the sheet goes while the engine and the recorders still exist, and
    // the base fixture goes last.
    void TearDown() override {
        sheet.reset();
        platform::UrlOpener::set(nullptr);
        platform::Toast::set(nullptr);
        fs::remove_all(dir);
        HeadlessFixture::TearDown();
    }
    using Object = eng::Object;
    // Calls the button's click directly, with no pointer event. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void tap(const char* name) {
        Object* o = Object::find(name);
        ASSERT_NE(o, nullptr) << name;
        o->get<eng::Button>()->click();
    }
    platform::RecordingUrlOpener* opener = nullptr;
    platform::RecordingToast* toasts = nullptr;
    // Created with the fixture object, so its constructor runs before SetUp has prepared a scene
    // or the recorders.
    std::unique_ptr<platform::DesktopShareSheet> sheet = std::make_unique<platform::DesktopShareSheet>();
    fs::path dir;
};

TEST_F(SharePanel, ShowsThePictureAndTextAndEveryWayOutStaysOnThisMachine) {
    sheet->share({"Subject goes here", "Check My Progress", {dir / "shared img.png"}});
    // The picture is decoded on a worker and shows a few frames later.
    for (int i = 0; i < 100 && !eng::Resources::pictureExists("share/picture"); ++i) frame();
    EXPECT_TRUE(eng::Resources::pictureExists("share/picture"));
    EXPECT_NE(Object::find("SharePanel"), nullptr);
    // The text that "Copy text" copies; the request's subject is not shown to the player.
    EXPECT_EQ(Object::find("ShareText")->get<eng::Text>()->text, "Check My Progress");
    tap("OpenPicture");
    tap("ShowInFolder");
    ASSERT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(opener->opened[0].rfind("file:///", 0), 0u);
    EXPECT_NE(opener->opened[0].find("share%20dir"), std::string::npos) << opener->opened[0];
    EXPECT_NE(opener->opened[0].find("/shared%20img.png"), std::string::npos) << opener->opened[0];
    // The second address is the folder's, so the picture's name must not be in it.
    EXPECT_EQ(opener->opened[1].find("shared%20img"), std::string::npos);
    tap("CopyText");
    // Either message will do, since whether there is a clipboard depends on the machine running
    // the test.
    EXPECT_TRUE(toasts->saw("Text copied") || toasts->saw("The text could not be copied."));
    tap("CloseShare");
    EXPECT_EQ(Object::find("SharePanel"), nullptr);
}

TEST_F(SharePanel, IsNeverInAPictureOfTheGame) {
    sheet->share({"", "Look", {dir / "shared img.png"}});
    frame();
    // The request is only answered by the next frame, hence the frame() before the result is read.
    auto shot = eng::FrameGrab::request();
    frame();
    ASSERT_TRUE(shot->ok);
    const auto* px = shot->pixels.at(960, 540);
    EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{10, 200, 10}));
    // The same spot, the middle, but read from the screen, where coordinates start at the centre.
    // The capture shows the camera's green there, while the screen must show the panel.
    SDL_Color seen = at(0, 0);
    EXPECT_NE(seen.g, 200) << "the panel shows on screen";
}

}  // namespace
