// Every picture and font the game ships decodes, and one that is damaged is told apart from
// a missing one, quietly, and falls back like a missing one.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"

namespace {

namespace fs = std::filesystem;

// Each failing file is added to `broken` and the walk goes on, so one bad file does not hide how
// many others are bad too.
TEST(ShippedAssets, EveryPictureAndFontDecodes) {
    const fs::path out = FS_ASSETS_DIR;
    std::vector<std::string> broken;
    int pictures = 0;
    for (auto& e : fs::recursive_directory_iterator(out / "pictures")) {
        if (e.path().extension() != ".png") continue;
        ++pictures;
        SDL_Surface* s = IMG_Load(e.path().c_str());
        // IMG_Load returns null on failure, so the size is read only after that test. A surface
        // with no width or height counts as broken as well.
        if (!s || s->w < 1 || s->h < 1) broken.push_back(e.path().string() + ": " + SDL_GetError());
        if (s) SDL_FreeSurface(s);
    }
    // With an empty folder the loop would find nothing wrong and the test would pass; the lower
    // bound turns that into a failure.
    EXPECT_GT(pictures, 100);
    if (!TTF_WasInit()) TTF_Init();
    int fonts = 0;
    for (auto& e : fs::recursive_directory_iterator(out / "fonts")) {
        if (e.path().extension() != ".ttf") continue;
        ++fonts;
        TTF_Font* f = TTF_OpenFont(e.path().c_str(), 40);
        // A font can open and still fail when its glyphs are loaded, so a line of letters and
        // digits is rendered too. A font that did not open gives a null surface, and both cases
        // end in the one check below.
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, "Fashion Stage 0123", SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!s) broken.push_back(e.path().string() + ": " + TTF_GetError());
        if (s) SDL_FreeSurface(s);
        if (f) TTF_CloseFont(f);
    }
    EXPECT_EQ(fonts, 2);
    // The message after << is built only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken, the first: " << broken.front();
}

// Points the engine at a temporary asset folder holding only what a test puts there, and gives the
// shipped folder back afterwards. The process id in the name keeps parallel runs apart.
class DamagedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("fs-damaged-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "pictures" / "ui");
        fs::create_directories(dir / "fonts");
        saved = eng::Assets::dir();
        eng::Assets::setDir(dir);
        eng::Resources::resetForTests();
        eng::Log::setEnabled(true);
        eng::Log::clear();
    }
    void TearDown() override {
        eng::Assets::setDir(saved);
        eng::Resources::resetForTests();
        fs::remove_all(dir);
    }
    // A shipped file, copied with `keep` of its bytes and one byte flipped at `flip` (if any).
    void damage(const fs::path& from, const fs::path& to, std::size_t keep, long flip = -1) {
        // The whole file is read before anything is cut. Because of the min, a `keep` of npos
        // means every byte: resize never makes the string longer.
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(std::min(keep, bytes.size()));
        // The sign is tested before the cast, since -1 as a size_t would be a huge index. XOR with
        // a non-zero value changes whatever byte is there, so the damage is certain: 0x00 becomes
        // 0x5a.
        if (flip >= 0 && std::size_t(flip) < bytes.size()) bytes[std::size_t(flip)] ^= 0x5a;
        std::ofstream(to, std::ios::binary) << bytes;
    }
    fs::path dir, saved;
};

TEST_F(DamagedAssets, ADamagedPictureIsLoggedAsSuchAndLibpngStaysQuiet) {
    const fs::path shipped = fs::path(FS_ASSETS_DIR) / "pictures" / "ui" / "Panel.png";
    ASSERT_TRUE(fs::exists(shipped));
    // Three kinds of damage, each with its own message below: 300 bytes kept, full length with
    // byte 200 changed, and a file that was never a PNG.
    damage(shipped, dir / "pictures" / "ui" / "Cut.png", 300);
    damage(shipped, dir / "pictures" / "ui" / "Flipped.png", std::string::npos, 200);
    std::ofstream(dir / "pictures" / "ui" / "Text.png") << "just words";
    ::testing::internal::CaptureStderr();
    for (const char* name : {"ui/Cut", "ui/Flipped", "ui/Text", "ui/Missing"})
        EXPECT_EQ(eng::Resources::picture(name), 0u) << name;
    // This also ends the capture, which works on the file descriptor and so would catch text
    // printed by C code in a library.
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "") << "nothing of libpng's own";
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Cut: the file ends early"));
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Flipped: a damaged"));
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Text: not a PNG file"));
    EXPECT_TRUE(eng::Log::contains("missing picture ui/Missing"));
    EXPECT_FALSE(eng::Log::contains("missing picture ui/Cut"));
}

TEST_F(DamagedAssets, ATruncatedFontFallsBackToTheSystemFontAndSaysSo) {
    damage(fs::path(FS_ASSETS_DIR) / "fonts" / "text.ttf", dir / "fonts" / "text.ttf", 4000);
    auto id = eng::Resources::text("Dress up", {.font = "fonts/text", .px = 40});
    EXPECT_NE(id, 0u) << "the text is drawn in the system font";
    // The last log line is added to the failure message; back() is undefined on an empty log,
    // hence the test for it.
    EXPECT_TRUE(eng::Log::contains("cannot decode font fonts/text")) << (eng::Log::lines().empty() ? "" : eng::Log::lines().back());
    EXPECT_TRUE(eng::Log::contains("using the system font"));
}

}  // namespace
