/*
 * Builds a small capture scene in a headless game that really draws, so tests can request a
 * picture and then check the written file pixel by pixel. CaptureTest sends the folders to a
 * temporary place, installs recorders and fixes the clock before it builds the scene. A test then
 * calls a capture method or taps a button, and settle() alternates between waiting for the PNG
 * writer and running frames until the answers have arrived. The folders, clock and recorders are
 * process-wide, so the destructor finishes pending work first and then puts them back.
 */
#pragma once
// A capture scene under the test driver, drawing for real: a known picture (a red square on a
// teal background), GeneralScript, the photo corner with its capture panel, the gallery and
// quick-share buttons; the data, cache and Pictures folders in a temporary folder; and
// recorders for the share sheet, the toasts and the vibration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_image.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Scene.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/capture/CaptureNames.h"
#include "game/capture/DressUpPhoto.h"
#include "game/capture/GeneralScript.h"
#include "game/capture/TakeImg.h"
#include "game/capture/TestAdCalls.h"
#include "game/state/DailyClock.h"
#include "platform/DataFolder.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "platform/ShareSheet.h"
#include "platform/Toast.h"
#include "platform/UserFolders.h"
#include "platform/Vibration.h"

namespace capturetest {

namespace fs = std::filesystem;

// Goes through a local moment and back, so the fields come from the same conversion the fixture's
// clock relies on.
inline std::tm at(int year, int month, int day, int h, int m, int s) {
    return daily::LocalFields(daily::LocalMoment(year, month, day, h, m, s));
}

// The colour of pixel (x, y) of a PNG file, or {-1, -1, -1} when it cannot be read.
inline std::array<int, 3> filePixel(const fs::path& file, int x, int y, int* w = nullptr, int* h = nullptr) {
    // x and y must lie inside the picture. When the file cannot be read, w and h keep their old
    // values.
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return {-1, -1, -1};
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, so p[0] to
    // p[2] below are the colour whatever format the file had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (w) *w = s->w;
    if (h) *h = s->h;
    // Rows are stepped by pitch, which may be larger than the width times four.
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    std::array<int, 3> out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

// Each test gets a fresh game, folder and scene. Tests change the look's colour or the clock
// between captures to tell the resulting pictures apart.
class CaptureTest : public ::testing::Test {
protected:
    CaptureTest() : game(eng::test::HeadlessOptions{.drawing = true}) {
        // The process id keeps parallel runs apart and the counter keeps tests of one process
        // apart.
        root = fs::temp_directory_path() / ("fs-capture-" + std::to_string(getpid()) + "-" + std::to_string(++counter()));
        fs::remove_all(root);
        // Only the data folder is created. The cache and Pictures folders are left absent, so a
        // test can put a plain file in the place of Pictures.
        fs::create_directories(root / "data");
        platform::DataFolder::set(root / "data");
        platform::UserFolders::setCache(root / "cache");
        platform::UserFolders::setPictures(root / "Pictures");
        auto s = std::make_unique<platform::RecordingShareSheet>();
        // The pointer is taken before ownership moves to the platform class. It is good only until
        // another object is set, which the destructor does.
        shares = s.get();
        platform::ShareSheet::set(std::move(s));
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
        auto v = std::make_unique<platform::RecordingVibration>();
        vibrations = v.get();
        platform::Vibration::set(std::move(v));
        // Gallery and permissions get no recorder, so gallery tests find real files under the
        // temporary Pictures folder.
        platform::Gallery::set(nullptr);
        platform::Permissions::set(nullptr);
        // The record of written pictures is shared by the whole process, and every test starts at
        // the same moment, so it must not carry over.
        GeneralScript::ForgetWrittenForTests();
        // This moment gives the stamp 202435_972, which the tests expect in file names.
        setNow(at(2024, 3, 5, 9, 7, 2));
        build();
    }
    ~CaptureTest() override {
        // The writer finishes first and its answers run next, while the scene and the folders they
        // refer to still exist.
        eng::PngWriter::waitIdle();
        eng::MainQueue::drain();
        // The source set by setNow holds a pointer to this fixture, so it must be replaced before
        // the fixture goes.
        daily::TimeSource() = [] { return daily::Clock::now(); };
        platform::ShareSheet::set(nullptr);
        platform::Toast::set(nullptr);
        platform::Vibration::set(nullptr);
        platform::Gallery::set(nullptr);
        platform::Permissions::set(nullptr);
        platform::DataFolder::set({});
        platform::UserFolders::setCache({});
        platform::UserFolders::setPictures({});
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
    void setNow(std::tm t) {
        // A tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2 and
        // becomes 2024 and 3 again.
        now = daily::LocalMoment(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        daily::TimeSource() = [this] { return now; };
    }

    void build() {
        eng::Scene& scene = eng::Engine::get().scenes.active();
        eng::Object* cam = scene.createRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->add<eng::Camera>()->background = {0, 128, 128, 255};
        eng::Object* canvas = scene.createRoot("Canvas");
        canvas->size = {1920, 1080};
        canvas->add<eng::Canvas>();
        // Centred on the canvas, the square covers about x 760 to 1160 and y 340 to 740 of the
        // picture. Pixel (960, 540) therefore shows the look and (10, 10) the background.
        square = node(canvas, "Look", {0, 0}, {400, 400})->add<eng::Image>();
        square->solidColor = true;
        square->color = {255, 0, 0, 255};
        general = node(canvas, "GeneralScript", {0, 0}, {1, 1})->add<GeneralScript>();
        eng::Object* host = node(canvas, "DressUp", {0, 0}, {1, 1});
        photo = host->add<DressUpPhoto>();
        // The capture panel: its own dim picture, a first child the preview hides, the preview
        // and the buttons.
        panel = node(canvas, "PanelForCapture", {0, 0}, {1920, 1080});
        auto* dim = panel->add<eng::Image>();
        dim->solidColor = true;
        // Black at alpha 200 would darken the square's red from 255 to about 55, so a picture
        // taken with the panel showing fails the exact colour checks.
        dim->color = {0, 0, 0, 200};
        // Must be added before the other children: tests look for it as child 0.
        node(panel, "CaptureFlash", {0, 0}, {1920, 1080});
        preview = node(panel, "CaptureImage", {-300, 0}, {960, 540})->add<eng::Image>();
        // Positive y points up, so this button covers pixel (1660, 340) of the picture: 960 + 700
        // and 540 - 200.
        eng::Object* save = node(panel, "CaptureScreenshot", {700, 200}, {150, 150});
        auto* saveImg = save->add<eng::Image>();
        saveImg->solidColor = true;
        saveImg->color = {255, 255, 0, 255};  // yellow: must never be in a picture
        gallery = save->add<TakeImg>();
        save->add<eng::Button>()->addListener(gallery, "CaptureScreenshot");
        eng::Object* quick = node(panel, "TakeScreenShotAndShare", {700, -200}, {150, 150});
        quickShare = quick->add<TestAdCalls>();
        quick->add<eng::Button>()->addListener(quickShare, "TakeScreenShotAndShare");
        // Both buttons hide the whole panel, themselves included, while their picture is taken.
        gallery->ToFlase = {panel};
        quickShare->ToHide = {panel};
        photo->PanelForCapture = panel;
        photo->CaptureImage = preview;
        panel->setActive(false);
        game.frames(1);
    }
    static eng::Object* node(eng::Object* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
        eng::Object* o = parent->addChild(name);
        o->localPosition = {pos.x, pos.y, 0};
        o->size = size;
        return o;
    }
    // Runs frames until the worker has written everything asked so far and its answers ran.
    void settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            // Waiting before each frame means the writer's answer is already queued when the frame
            // runs. Several rounds are needed because taking, writing and answering do not fit in
            // one frame.
            eng::PngWriter::waitIdle();
            game.frames(1);
        }
    }
    fs::path quillony(const std::string& name) const { return root / "data" / "Quillony" / name; }

    // Declared first, so it is built before the constructor body uses the scene and destroyed
    // after the other members.
    eng::test::HeadlessGame game;
    fs::path root;
    daily::TimePoint now{};
    platform::RecordingShareSheet* shares = nullptr;
    platform::RecordingToast* toasts = nullptr;
    platform::RecordingVibration* vibrations = nullptr;
    eng::Image* square = nullptr;
    eng::Image* preview = nullptr;
    eng::Object* panel = nullptr;
    GeneralScript* general = nullptr;
    DressUpPhoto* photo = nullptr;
    TakeImg* gallery = nullptr;
    TestAdCalls* quickShare = nullptr;
};

}  // namespace capturetest
