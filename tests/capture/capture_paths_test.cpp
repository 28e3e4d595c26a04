// The four capture paths against a real headless frame: what they write, what the picture
// holds, what the player sees, and how failures are told.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/capture/capture_fixture.h"

using namespace capturetest;

namespace {

// The tests share the fixture's starting moment, so unless a test moves the clock its files carry
// the stamp 202435_972.
class CapturePaths : public CaptureTest {};

TEST_F(CapturePaths, APreviewCaptureWritesTheSceneAndShowsItOnThePanel) {
    general->TakeAutoScreenShot();
    // The request only starts the work; the file, the path and the panel are ready after these
    // frames.
    settle();
    fs::path file = quillony("TempImages202435_972.png");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(general->imageFinalPath, file.string());
    int w = 0, h = 0;
    EXPECT_EQ(filePixel(file, 960, 540, &w, &h), (std::array<int, 3>{255, 0, 0}));  // the look
    EXPECT_EQ(filePixel(file, 10, 10), (std::array<int, 3>{0, 128, 128}));           // the background
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_TRUE(panel->activeSelf());
    // The panel is open but its own dim picture and first child are off, so the preview is not
    // darkened or covered.
    EXPECT_FALSE(panel->get<eng::Image>()->enabled());
    EXPECT_FALSE(panel->child(0)->activeSelf());
    EXPECT_EQ(preview->sprite, "capture/preview");
    EXPECT_EQ(vibrations->calls, std::vector<int>{50});
    EXPECT_TRUE(shares->shared.empty());  // shared only when asked
}

TEST_F(CapturePaths, TwoPreviewCapturesInOneSecondEndWithTheSecondPicture) {
    general->TakeAutoScreenShot();
    game.frames(1);
    // The colour changes between the two requests, so it shows which picture the file ended up
    // with.
    square->color = {0, 0, 255, 255};
    general->TakeAutoScreenShot();
    settle(4);
    fs::path file = quillony("TempImages202435_972.png");
    EXPECT_EQ(filePixel(file, 960, 540), (std::array<int, 3>{0, 0, 255}));
    // The folder must hold at least one entry; a directory iterator equal to the end iterator
    // would mean it is empty.
    EXPECT_EQ(fs::directory_iterator(file.parent_path()) == fs::directory_iterator(), false);
    int files = 0;
    for (auto& e : fs::directory_iterator(file.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // and no temporary file left behind
    ASSERT_TRUE(general->textureToSave);
    // Index 2 is the blue channel: the picture kept in memory must be the second one too, not only
    // the file.
    EXPECT_EQ(general->textureToSave->at(960, 540)[2], 255);
}

TEST_F(CapturePaths, APictureOfAnotherMomentOrOfAnEarlierRunWithTheSameStampIsNeverOverwritten) {
    struct Case {
        const char* what;
        std::tm second;
        bool newRun;  // the game was closed and started again between the two
    } cases[] = {
        {"another moment, the same stamp", at(2024, 1, 11, 1, 1, 1), false},  // "2024111_111" too
        {"the same second of an earlier run (a clock set back)", at(2024, 11, 1, 1, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same two names, so the files of the case before are removed along
        // with the record of having written them.
        for (const char* f : {"TempImages2024111_111.png", "TempImages2024111_111-2.png"}) fs::remove(quillony(f));
        GeneralScript::ForgetWrittenForTests();
        panel->setActive(false);
        square->color = {255, 0, 0, 255};
        setNow(at(2024, 11, 1, 1, 1, 1));
        general->TakeAutoScreenShot();
        settle();
        // The first capture opened the panel with its preview, so it is closed again before the
        // second.
        panel->setActive(false);  // the photo closed
        // Clearing the record stands for a restart: the file is still on disk, but the new run
        // does not know it as its own. That is why the same second gets a new name here, while in
        // the test above it replaces the picture.
        if (c.newRun) GeneralScript::ForgetWrittenForTests();
        square->color = {0, 255, 0, 255};
        // The first case moves from 1 November to 11 January: 2024, 11, 1 and 2024, 1, 11 both
        // join to 2024111, so only the full moment tells them apart.
        setNow(c.second);
        general->TakeAutoScreenShot();
        settle();
        EXPECT_EQ(filePixel(quillony("TempImages2024111_111.png"), 960, 540), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(filePixel(quillony("TempImages2024111_111-2.png"), 960, 540), (std::array<int, 3>{0, 255, 0}));
        // The path must follow the name really used, with its -2, or a later share would send the
        // older picture.
        EXPECT_EQ(general->imageFinalPath, quillony("TempImages2024111_111-2.png").string());
        EXPECT_EQ(preview->sprite, "capture/preview");
    }
}

TEST_F(CapturePaths, OnlyWhatIsOnScreenStepsAsideForThePictureAndComesBackAfterIt) {
    eng::Object* closed = node(square->obj().parent(), "ClosedPanel", {0, 300}, {100, 100});
    // Closed before the request, so the capture must remember which objects it hid itself and not
    // simply switch the whole list on afterwards.
    closed->setActive(false);
    eng::Object* going = node(square->obj().parent(), "GoingPanel", {0, -300}, {100, 100});
    general->TakeAutoScreenShot(std::vector<eng::Object*>{&square->obj(), closed, going}, nullptr);
    // Destroyed after the request but before a frame has run, so the capture has to notice that an
    // object on its list is gone.
    going->destroy();  // gone before the picture is taken: nothing is brought back to it
    settle();
    // With the square hidden, the centre pixel shows the camera's teal background.
    EXPECT_EQ(filePixel(quillony("TempImages202435_972.png"), 960, 540), (std::array<int, 3>{0, 128, 128}))
        << "the look stepped aside for the picture";
    EXPECT_TRUE(square->obj().activeSelf()) << "and came back";
    EXPECT_FALSE(closed->activeSelf()) << "a panel that was closed stays closed";
}

TEST_F(CapturePaths, EachShareSendsOnlyItsOwnPictureWithTheShareText) {
    // With no picture there is nothing to send, so the player gets a hint and the share sheet is
    // not opened.
    general->ShareAutoImage();  // nothing saved yet
    EXPECT_TRUE(shares->shared.empty());
    EXPECT_TRUE(toasts->saw("Take a photo first, then share it."));
    for (int i = 0; i < 3; ++i) {
        // The seconds run 2, 3, 4, which gives the stamps 202435_972, 202435_973 and 202435_974
        // and so a separate file for each share.
        setNow(at(2024, 3, 5, 9, 7, 2 + i));
        general->TakeScreenShot();  // share at once
        settle();
    }
    ASSERT_EQ(shares->shared.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Exactly one file each: pictures from earlier rounds must not pile up in later shares.
        // The assertion also guards the index below.
        ASSERT_EQ(shares->shared[i].files.size(), 1u);
        EXPECT_EQ(shares->shared[i].files[0], quillony("TempImages202435_97" + std::to_string(2 + i) + ".png"));
        EXPECT_FALSE(shares->shared[i].text.empty());
    }
}

TEST_F(CapturePaths, TheQuickShareWritesTheSameCacheFileWithTheFixedSubjectAndText) {
    // The button sits inside the panel, so the panel must be open before it can be tapped.
    panel->setActive(true);
    for (int i = 0; i < 2; ++i) {
        // Red in the first round and green in the second, so the file's colour shows whether the
        // second share replaced the first picture.
        square->color = i == 0 ? eng::Color{255, 0, 0, 255} : eng::Color{0, 255, 0, 255};
        ASSERT_TRUE(game.tap("TakeScreenShotAndShare"));
        settle();
    }
    // This name holds no stamp, so both shares point to the same file and it keeps only the latest
    // picture.
    fs::path file = root / "cache" / "shared img.png";
    ASSERT_EQ(shares->shared.size(), 2u);
    for (auto& s : shares->shared) {
        EXPECT_EQ(s.subject, "Subject goes here");
        EXPECT_EQ(s.text, "Check My Progress");
        EXPECT_EQ(s.files, std::vector<fs::path>{file});
    }
    // The second picture, and the panel it was taken from is not in it.
    EXPECT_EQ(filePixel(file, 960, 540), (std::array<int, 3>{0, 255, 0}));
    // This pixel lies under the yellow gallery button, so teal shows that the panel was hidden
    // when the picture was taken.
    EXPECT_EQ(filePixel(file, 960 + 700, 540 - 200), (std::array<int, 3>{0, 128, 128}));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CapturePaths, TheGallerySaveNumbersTheNameHidesTheControlsAndBringsThemBack) {
    panel->setActive(true);
    fs::path album = root / "Pictures" / "Fashion Stage Captures";
    fs::create_directories(album);
    // Takes number 1 for this very second, so the save has to move on to number 2 and leave this
    // file alone.
    std::ofstream(album / "Fashion Stage_Capture1_2024-03-05_09-07-02.png") << "someone else's";
    ASSERT_TRUE(game.tap("CaptureScreenshot"));
    // Checked before any further frame is awaited: the controls are gone as soon as the tap is
    // handled.
    EXPECT_FALSE(panel->activeSelf());
    settle();
    EXPECT_TRUE(game.expectLog("We have permission to access external storage!"));
    EXPECT_TRUE(game.expectLog("Permission result: Granted"));
    ASSERT_TRUE(toasts->saw("Image Save To Gallery"));
    fs::path file = album / "Fashion Stage_Capture2_2024-03-05_09-07-02.png";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(filePixel(file, 960, 540), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(filePixel(file, 960 + 700, 540 - 200), (std::array<int, 3>{0, 128, 128}));  // no panel button
    std::ifstream first(album / "Fashion Stage_Capture1_2024-03-05_09-07-02.png");
    // The older file is read back in full, since a save that overwrote it would still leave a file
    // of that name.
    std::string kept((std::istreambuf_iterator<char>(first)), {});
    EXPECT_EQ(kept, "someone else's");
    EXPECT_EQ(vibrations->calls, std::vector<int>{50});
    // The two waits bracket the return of the controls: still hidden after 1.9 seconds, back after
    // 2.1.
    game.wait(1.9);
    EXPECT_FALSE(panel->activeSelf());
    game.wait(0.2);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CapturePaths, APicturesFolderThatCannotBeWrittenIsThePermissionDeniedCase) {
    // A plain file under this name keeps the folder from being created. It works because the
    // fixture leaves Pictures uncreated.
    std::ofstream(root / "Pictures") << "a file where the folder should be";
    panel->setActive(true);
    ASSERT_TRUE(game.tap("CaptureScreenshot"));
    settle();
    EXPECT_TRUE(toasts->saw("You have to Accept this Permission to save Photo On your Gallery."));
    EXPECT_TRUE(panel->activeSelf());  // nothing hidden
    EXPECT_TRUE(game.expectLog("storage permission denied"));
    // The vibration belongs to a picture being taken, so a refused request gives none.
    EXPECT_TRUE(vibrations->calls.empty());
}

TEST_F(CapturePaths, AFailedGallerySaveSaysSoInsteadOfSaved) {
    // Here permission is granted and only the write fails, which is a different path from the
    // denied case above. The fixture's destructor removes this gallery again.
    auto g = std::make_unique<platform::RecordingGallery>();
    g->fail = true;
    platform::Gallery::set(std::move(g));
    panel->setActive(true);
    ASSERT_TRUE(game.tap("CaptureScreenshot"));
    settle();
    EXPECT_FALSE(toasts->saw("Image Save To Gallery"));
    EXPECT_TRUE(toasts->saw("The picture was not saved to the gallery."));
    // The player sees a plain message, while the system's reason goes to the log.
    EXPECT_TRUE(game.expectLog("No space left on device"));
    // A failed save must bring the controls back as well, or the player would be left without
    // buttons.
    game.wait(2.1);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CapturePaths, ADataFolderThatCannotBeWrittenLosesNothingAndSaysWhy) {
    // A plain file where the picture folder belongs makes every write below it fail.
    std::ofstream(root / "data" / "Quillony") << "in the way";
    general->TakeAutoScreenShot();
    settle();
    EXPECT_TRUE(toasts->saw("The picture was not saved."));
    EXPECT_TRUE(game.expectLog("capture: cannot"));
    // The path is set only for a picture that was written, so it stays empty here and the preview
    // panel stays closed.
    EXPECT_TRUE(general->imageFinalPath.empty());
    EXPECT_FALSE(panel->activeSelf());
}

TEST(LoadSprite, NoneForAnEmptyPathAMissingFileOrABrokenPngAndASpriteOtherwise) {
    eng::test::HeadlessGame game;
    fs::path dir = fs::temp_directory_path() / ("fs-loadsprite-" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::FramePixels p;
    p.width = 8, p.height = 4;
    // Three bytes for each of the 8 * 4 pixels, 96 in all, every one 200.
    p.rgb.assign(8 * 4 * 3, 200);
    // writeNow returns once the file is written, so it can be read back on the next lines without
    // waiting.
    ASSERT_TRUE(eng::PngWriter::writeNow(p, dir / "good.png", eng::PngWriter::Naming::Replace).ok);
    std::string bytes;
    {
        std::ifstream in(dir / "good.png", std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), {});
    }
    // Half of the file still begins with a valid PNG signature, so the failure comes from the
    // decoder and not from the check of the file type.
    std::ofstream(dir / "truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(GeneralScript::LoadSprite(""));
    EXPECT_FALSE(GeneralScript::LoadSprite((dir / "missing.png").string()));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(GeneralScript::LoadSprite((dir / "truncated.png").string()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the decoder's complaint goes to the log";
    EXPECT_TRUE(eng::Log::contains("truncated.png: libpng: "));
    auto s = GeneralScript::LoadSprite((dir / "good.png").string());
    ASSERT_TRUE(s);
    // The size is in pixels and matches the picture written above, 8 by 4.
    EXPECT_EQ(s->size.x, 8);
    EXPECT_EQ(s->size.y, 4);
    EXPECT_EQ(s->pivot.x, 0.5f);
    // The sprite refers to its picture by name, so that name has to be known to Resources for it
    // to be drawn.
    EXPECT_TRUE(eng::Resources::pictureExists(s->picture));
    fs::remove_all(dir);
}

TEST(GeneralScriptLog, ItsLogHandlerGoesWithItsScene) {
    eng::test::HeadlessGame game;
    // Counted after the game has started, so handlers the game itself adds are part of the base.
    std::size_t before = eng::Log::handlerCount();
    eng::SceneCatalogue::add({"CaptureLogScene", -1, [](eng::Scene& s) { s.createRoot("G")->add<GeneralScript>(); }});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.load("CaptureLogScene"));
        game.frames(2);
        // Each load replaces the scene, so the old handler must go as the new one comes. If
        // handlers stayed behind, the third round would find before + 3.
        EXPECT_EQ(eng::Log::handlerCount(), before + 1);
    }
    eng::Engine::reset();
    EXPECT_EQ(eng::Log::handlerCount(), before);
    eng::Log::line("after the scene went");  // must not reach a destroyed behaviour
}

}  // namespace
