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

// Failures are gathered in a list instead of stopping at the first, so one run counts all the
// broken files. Pictures are only decoded; fonts must also render a line, because a font can open
// and still fail when its glyphs are drawn.
TEST(ShippedAssets, EveryPictureAndFontDecodes) {
    const fs::path out = FS_ASSETS_DIR;
    std::vector<std::string> broken;
    int pictures = 0;
    for (auto& e : fs::recursive_directory_iterator(out / "pictures")) {
        if (e.path().extension() != ".png") continue;
        ++pictures;
        SDL_Surface* s = IMG_Load(e.path().c_str());
        if (!s || s->w < 1 || s->h < 1) broken.push_back(e.path().string() + ": " + SDL_GetError());
        if (s) SDL_FreeSurface(s);
    }
    // Without a lower bound, an empty pictures folder would pass, since the loop would find
    // nothing broken.
    EXPECT_GT(pictures, 100);
    // SDL_ttf must be running before a font is opened, and another test in the same process may
    // already have started it.
    if (!TTF_WasInit()) TTF_Init();
    int fonts = 0;
    for (auto& e : fs::recursive_directory_iterator(out / "fonts")) {
        if (e.path().extension() != ".ttf") continue;
        ++fonts;
        TTF_Font* f = TTF_OpenFont(e.path().c_str(), 40);
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, "Fashion Stage 0123", SDL_Color{255, 255, 255, 255}) : nullptr;
        // The surface is null both when the font did not open and when it opened but could not
        // draw, so this one check covers both.
        if (!s) broken.push_back(e.path().string() + ": " + TTF_GetError());
        if (s) SDL_FreeSurface(s);
        if (f) TTF_CloseFont(f);
    }
    // The count is exact, so adding or removing a .ttf file means changing it here.
    EXPECT_EQ(fonts, 3);
    // The message is built only when the expectation fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken, the first: " << broken.front();
}

// Points the engine at an empty assets folder of this process and puts the old one back
// afterwards. A test fills the folder with damaged copies of shipped files, then asks Resources
// for them by name and reads the result from the returned id and the log.
class DamagedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("fs-damaged-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "pictures" / "ui");
        fs::create_directories(dir / "fonts");
        // Must be read before setDir replaces it, or TearDown would restore the temporary folder.
        saved = eng::Assets::dir();
        eng::Assets::setDir(dir);
        // Resources remembers earlier lookups, so it is reset after each change of folder, here
        // and in TearDown.
        eng::Resources::resetForTests();
        eng::Log::setEnabled(true);
        // The tests search the log for messages, so lines from earlier tests must be gone.
        eng::Log::clear();
    }
    void TearDown() override {
        eng::Assets::setDir(saved);
        eng::Resources::resetForTests();
        fs::remove_all(dir);
    }
    // A shipped file, copied with `keep` of its bytes and one byte flipped at `flip` (if any).
    void damage(const fs::path& from, const fs::path& to, std::size_t keep, long flip = -1) {
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The minimum matters because resize would pad a short file with zero bytes. With keep 300
        // a longer file is cut to 300 bytes; with npos it stays whole.
        bytes.resize(std::min(keep, bytes.size()));
        // The offset is checked against the shortened length, so a flip beyond the cut does
        // nothing. XOR with a non-zero value is certain to change the byte.
        if (flip >= 0 && std::size_t(flip) < bytes.size()) bytes[std::size_t(flip)] ^= 0x5a;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(to, std::ios::binary) << bytes;
    }
    fs::path dir, saved;
};

TEST_F(DamagedAssets, ADamagedPictureIsLoggedAsSuchAndLibpngStaysQuiet) {
    const fs::path shipped = fs::path(FS_ASSETS_DIR) / "pictures" / "ui" / "Panel.png";
    ASSERT_TRUE(fs::exists(shipped));
    damage(shipped, dir / "pictures" / "ui" / "Cut.png", 300);
    // Keeps the full length and changes only the byte at offset 200, so this case differs from the
    // cut one: nothing is missing, but the content is wrong.
    damage(shipped, dir / "pictures" / "ui" / "Flipped.png", std::string::npos, 200);
    std::ofstream(dir / "pictures" / "ui" / "Text.png") << "just words";
    ::testing::internal::CaptureStderr();
    // All four give the same id, 0, so a caller treats them alike; only the log lines checked
    // below tell damaged from missing.
    for (const char* name : {"ui/Cut", "ui/Flipped", "ui/Text", "ui/Missing"})
        EXPECT_EQ(eng::Resources::picture(name), 0u) << name;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "") << "nothing of libpng's own";
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Cut: the file ends early"));
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Flipped: a damaged"));
    EXPECT_TRUE(eng::Log::contains("cannot decode picture ui/Text: not a PNG file"));
    EXPECT_TRUE(eng::Log::contains("missing picture ui/Missing"));
    // A damaged file must not also be reported as missing, which would send a reader of the log
    // looking for the wrong cause.
    EXPECT_FALSE(eng::Log::contains("missing picture ui/Cut"));
}

// The browser build downloads pictures while the game runs: one looked for before it arrived is
// remembered as missing until the arrival is announced, then found at its next use.
TEST_F(DamagedAssets, APictureThatArrivesLateIsFoundOnceFilesHaveArrived) {
    const fs::path shipped = fs::path(FS_ASSETS_DIR) / "pictures" / "ui" / "Panel.png";
    ASSERT_TRUE(fs::exists(shipped));
    // This lookup comes before the copy on purpose: it is what makes Resources remember the miss.
    EXPECT_EQ(eng::Resources::picture("ui/Late"), 0u);
    EXPECT_FALSE(eng::Resources::pictureExists("ui/Late"));
    fs::copy_file(shipped, dir / "pictures" / "ui" / "Late.png");
    EXPECT_EQ(eng::Resources::picture("ui/Late"), 0u) << "a miss is remembered until files arrive";
    // Without this call the file now on disk would still count as missing, as the line above
    // shows.
    eng::Resources::forgetMissingPictures();
    EXPECT_TRUE(eng::Resources::pictureExists("ui/Late"));
    EXPECT_NE(eng::Resources::picture("ui/Late"), 0u);
}

// Emoji and symbols that the game's own fonts lack come from the symbol font, laid out on the
// same lines as the letters around them, instead of boxes.
TEST(TextFallback, CharactersTheFontLacksAreDrawnFromTheSymbolFont) {
    eng::Resources::resetForTests();
    const std::string party = "\xF0\x9F\x8E\x89";  // party popper
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* text = TTF_OpenFont((fs::path(FS_ASSETS_DIR) / "fonts" / "text.ttf").c_str(), 40);
    TTF_Font* symbols = TTF_OpenFont((fs::path(FS_ASSETS_DIR) / "fonts" / "symbols.ttf").c_str(), 40);
    ASSERT_TRUE(text && symbols);
    // If the text font gained this character, no fallback would take place and the widths below
    // would prove nothing.
    ASSERT_FALSE(TTF_GlyphIsProvided32(text, 0x1F389)) << "the case needs a character the text font lacks";
    int emojiW = 0, h = 0, boxW = 0;
    TTF_SizeUTF8(symbols, party.c_str(), &emojiW, &h);
    TTF_SizeUTF8(text, party.c_str(), &boxW, &h);
    // The two fonts must give different widths, or the measurements below could not tell the
    // symbol from the text font's box.
    ASSERT_NE(emojiW, boxW);
    const float skip = float(TTF_FontLineSkip(text));
    TTF_CloseFont(text);
    TTF_CloseFont(symbols);

    auto width = [](std::string_view s) { return eng::Resources::measureLine(s, "fonts/text", 40).x; };
    // Measures at 40 pixels, the size both fonts were opened with above, so the widths can be
    // compared directly.
    EXPECT_FLOAT_EQ(width(party), float(emojiW));
    // The line is measured as separate runs, one for each font, and their widths add up.
    EXPECT_FLOAT_EQ(width("Party " + party), width("Party ") + float(emojiW));
    // A selector that asks for a colour emoji draws nothing by itself.
    EXPECT_FLOAT_EQ(width(party + "\xEF\xB8\x8F"), float(emojiW));
    // The height stays the text font's line skip even when a symbol stands in the line, so lines
    // with and without emoji keep the same spacing.
    EXPECT_FLOAT_EQ(eng::Resources::measureLine("Party " + party, "fonts/text", 40).y, skip);

    // A wrap of 0 means no wrapping and an outline of 0 means none; lines is the number of text
    // lines expected in the picture.
    struct Case {
        const char* what;
        std::string text;
        int wrap;
        int outline;
        int lines;
    };
    const Case cases[] = {
        {"one line", "Party " + party, 0, 0, 1},
        {"outlined", "Party " + party, 0, 3, 1},
        {"new line", "Party\n" + party + " night", 0, 0, 2},
        {"wrapped between words", "Garden party " + party + " in June", 260, 0, 2},
        {"wrapped and outlined", party + " Garden party in June", 260, 2, 2},
    };
    for (const auto& c : cases) {
        eng::Resources::TextStyle style{.font = "fonts/text", .px = 40, .wrapWidth = c.wrap, .align = 0};
        if (c.outline) style.outline = {20, 10, 40, 255}, style.outlinePx = c.outline;
        auto id = eng::Resources::text(c.text, style);
        ASSERT_NE(id, 0u) << c.what;
        auto size = eng::Resources::textureSize(id);
        // The outline adds its thickness above and below: with an outline of 3, 6 pixels come off
        // before the lines are counted.
        float inner = size.y - 2.0f * float(c.outline);
        // The height must lie between lines - 1 and lines + 0.5 line skips. For two lines that is
        // more than 1 and less than 2.5 skips, so one line too few or too many falls outside.
        EXPECT_GT(inner, skip * float(c.lines - 1)) << c.what;
        EXPECT_LT(inner, skip * (float(c.lines) + 0.5f)) << c.what;
        if (c.wrap) {
            // The wrap width limits the letters, and the outline may reach past it on both sides:
            // 260 with an outline of 2 allows 264.
            EXPECT_LE(size.x, float(c.wrap + 2 * c.outline)) << c.what;
        } else if (c.lines == 1) {
            // Only an unwrapped single line can be compared exactly, because width() measures the
            // whole string as one line.
            EXPECT_FLOAT_EQ(size.x, width(c.text) + 2.0f * float(c.outline)) << c.what;
        }
    }
    eng::Resources::resetForTests();
}

// The pixels of a text as drawn (a software renderer of its own).
std::vector<std::uint32_t> textPixels(eng::TextureId id, int& w, int& h) {
    SDL_Texture* t = eng::Resources::texture(id);
    std::vector<std::uint32_t> px;
    // An empty result means there is no texture to read, so callers check for that before they
    // index the pixels.
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return px;
    SDL_Renderer* r = eng::Resources::renderer();
    // SDL reads pixels back from a render target, not from a texture, so the text is first copied
    // into a target of its own size.
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, target);
    // With blending off, the copy carries colour and alpha over unchanged instead of mixing them
    // with what the target held.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    px.resize(std::size_t(w) * std::size_t(h));
    // Reads the current target, so it has to come before the target is reset. The row length is w
    // * 4 because each pixel takes four bytes.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    return px;
}

// An outlined text with an emoji draws its letters as the same letters alone: outline, body and
// place.
TEST(TextFallback, AnOutlinedTextWithAnEmojiDrawsItsLettersAsWithout) {
    eng::Resources::resetForTests();
    // The screen can be smaller than the texts, since textPixels draws each into a target of its
    // own size.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(r, nullptr);
    eng::Resources::setRenderer(r);
    eng::Resources::TextStyle style{.font = "fonts/display", .px = 48, .color = {250, 240, 255, 255}, .align = 0,
                                    .outline = {90, 20, 90, 255}, .outlinePx = 4};
    int pw = 0, ph = 0, ew = 0, eh = 0;
    auto plain = textPixels(eng::Resources::text("Party", style), pw, ph);
    auto mixed = textPixels(eng::Resources::text("Party \xF0\x9F\x8E\x89", style), ew, eh);
    ASSERT_FALSE(plain.empty());
    // Equal heights mean the emoji does not make the line taller, and they let both pictures be
    // walked row by row.
    ASSERT_EQ(ph, eh);
    ASSERT_GT(ew, pw);
    int differ = 0, outline = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            // Each picture has its own row length, so y is multiplied by pw in one and ew in the
            // other. x stops at pw, which leaves the emoji on the right out of the comparison.
            std::uint32_t a = plain[std::size_t(y * pw + x)], b = mixed[std::size_t(y * ew + x)];
            int most = 0;
            for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
            differ += most > 4;  // blending the runs into a see-through picture rounds by a few levels
            // Counts fully opaque pixels in the style's outline colour: {90, 20, 90} is 0x5a145a.
            outline += (a & 0xffffff) == 0x5a145a && (a >> 24) == 255;
        }
    // Two blank pictures would also be equal, so the outline has to be seen before the comparison
    // means anything.
    EXPECT_GT(outline, 50) << "the letters have their outline";
    EXPECT_EQ(differ, 0);
    // Resources lets go of the renderer and its textures before the renderer is destroyed, and the
    // surface goes last because the renderer draws into it.
    eng::Resources::setRenderer(nullptr);
    eng::Resources::resetForTests();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

TEST_F(DamagedAssets, ATruncatedFontFallsBackToTheSystemFontAndSaysSo) {
    damage(fs::path(FS_ASSETS_DIR) / "fonts" / "text.ttf", dir / "fonts" / "text.ttf", 4000);
    // A usable id is still expected, so a broken font costs the player the typeface and not the
    // text.
    auto id = eng::Resources::text("Dress up", {.font = "fonts/text", .px = 40});
    EXPECT_NE(id, 0u) << "the text is drawn in the system font";
    EXPECT_TRUE(eng::Log::contains("cannot decode font fonts/text")) << (eng::Log::lines().empty() ? "" : eng::Log::lines().back());
    EXPECT_TRUE(eng::Log::contains("using the system font"));
}

}  // namespace
