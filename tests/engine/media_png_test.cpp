// The game's own pictures are decoded straight into ARGB8888: every kind of PNG comes out with
// the colours and transparency it holds, and a broken one is refused quietly.
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/PngReader.h"

namespace {

// One PNG flavour to test; type and depth take libpng's own values and go into the header
// unchanged.
struct Kind {
    const char* name;
    int type, depth;
    bool interlaced = false;
    bool transparentColour = false;  // a tRNS chunk: one colour (or palette alphas) see-through
};

// Packs the channels as ARGB8888 holds them in a 32-bit value, alpha in the top byte: argb(10, 20,
// 30, 255) is 0xff0a141e.
std::uint32_t argb(int r, int g, int b, int a) {
    return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// A w x h picture of `kind` in memory, and the ARGB pixels it should decode to.
struct Sample {
    std::vector<unsigned char> file;
    std::vector<std::uint32_t> expected;
};

// Writes the picture with libpng and works out the expected pixels separately from the same raw
// samples, so the reader is never compared with itself. Rows are filled first, then encoded in one
// go.
Sample make(const Kind& k, int w, int h) {
    Sample out;
    const int channels = k.type == PNG_COLOR_TYPE_RGB ? 3 : k.type == PNG_COLOR_TYPE_RGBA ? 4 : k.type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    // The largest raw sample: 1 for 1-bit, 15 for 4-bit, 65535 for 16-bit.
    const int maxv = (1 << k.depth) - 1;
    png_color palette[16];
    png_byte paletteAlpha[16];
    // Sixteen entries are what a 4-bit index can reach. The alphas run from 0 to 255 in steps of
    // 17, so each entry has its own transparency.
    for (int i = 0; i < 16; ++i) {
        palette[i] = {png_byte(i * 16), png_byte(255 - i * 10), png_byte(i * 7)};
        paletteAlpha[i] = png_byte(i * 17);
    }
    const png_color_16 keyColour{0, 10, 20, 30, 10};  // rgb 10,20,30 or grey 10
    std::vector<std::vector<unsigned char>> rows(static_cast<std::size_t>(h));
    // A fixed pattern that differs between neighbours and channels and stays within the depth.
    // With 4 bits, x = 1, y = 0, c = 0 gives 37 % 16 = 5.
    auto sample = [&](int x, int y, int c) { return (x * 37 + y * 11 + c * 53) % (maxv + 1); };
    for (int y = 0; y < h; ++y) {
        std::vector<int> values;
        for (int x = 0; x < w; ++x) {
            std::vector<int> v(static_cast<std::size_t>(channels), 0);
            for (int c = 0; c < channels; ++c) v[std::size_t(c)] = sample(x, y, c);
            // Some pixels of the see-through colour itself.
            if (k.transparentColour && k.type != PNG_COLOR_TYPE_PALETTE && x == y) {
                // The diagonal gets the key colour on purpose, as the pattern alone might never
                // hit it; in a 13 x 7 picture that makes 7 pixels.
                if (k.type == PNG_COLOR_TYPE_RGB)
                    v = {10, 20, 30};
                else
                    v = {10};
            }
            values.insert(values.end(), v.begin(), v.end());
            // Brings a raw sample to 8 bits: 16-bit ones keep their high byte, small ones are
            // stretched so that the maximum becomes 255 (a 1-bit 1 turns into 255), and 8-bit ones
            // pass through.
            auto to8 = [&](int s) { return k.depth == 16 ? s >> 8 : k.depth < 8 ? s * 255 / maxv : s; };
            std::uint32_t px = 0;
            switch (k.type) {
                case PNG_COLOR_TYPE_GRAY: {
                    int g = to8(v[0]);
                    // The key is compared with the raw sample, before scaling, because tRNS names
                    // a colour in the file's own depth. A match loses its alpha but keeps its
                    // colour.
                    bool key = k.transparentColour && v[0] == 10;
                    px = argb(g, g, g, key ? 0 : 255);
                    break;
                }
                case PNG_COLOR_TYPE_GRAY_ALPHA: px = argb(to8(v[0]), to8(v[0]), to8(v[0]), to8(v[1])); break;
                case PNG_COLOR_TYPE_RGB: {
                    bool key = k.transparentColour && v[0] == 10 && v[1] == 20 && v[2] == 30;
                    px = argb(to8(v[0]), to8(v[1]), to8(v[2]), key ? 0 : 255);
                    break;
                }
                case PNG_COLOR_TYPE_RGBA: px = argb(to8(v[0]), to8(v[1]), to8(v[2]), to8(v[3])); break;
                case PNG_COLOR_TYPE_PALETTE: {
                    // The sample is an index here and is not scaled; colour and alpha both come
                    // from the tables.
                    const png_color& c = palette[v[0]];
                    px = argb(c.red, c.green, c.blue, k.transparentColour ? paletteAlpha[v[0]] : 255);
                    break;
                }
            }
            out.expected.push_back(px);
        }
        // Pack the row as the file holds it: big-endian 16-bit samples, small depths packed.
        auto& row = rows[std::size_t(y)];
        if (k.depth == 16) {
            for (int s : values) row.insert(row.end(), {static_cast<unsigned char>(s >> 8), static_cast<unsigned char>(s & 0xff)});
        } else if (k.depth == 8) {
            for (int s : values) row.push_back(static_cast<unsigned char>(s));
        } else {
            // Rounded up to whole bytes: 13 pixels of 4 bits are 52 bits, so 7 bytes, and 13 of 1
            // bit need 2. The zero fill matters because samples are OR-ed in, the leftmost into
            // the highest bits: with 4 bits, value 0 is shifted by 4 and value 1 by 0.
            row.assign(std::size_t((w * k.depth + 7) / 8), 0);
            for (std::size_t i = 0; i < values.size(); ++i)
                row[i * std::size_t(k.depth) / 8] |= static_cast<unsigned char>(values[i] << (8 - k.depth - int(i * std::size_t(k.depth) % 8)));
        }
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over the encoded bytes in pieces, and the callback appends each to out.file,
    // whose address travels as the io pointer.
    png_set_write_fn(
        png, &out.file,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* file = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            file->insert(file->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), k.depth, k.type,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A palette picture needs its PLTE before its tRNS, whose alphas refer to the palette's
    // entries.
    if (k.type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 16);
    if (k.transparentColour) {
        if (k.type == PNG_COLOR_TYPE_PALETTE)
            png_set_tRNS(png, info, paletteAlpha, 16, nullptr);
        else
            png_set_tRNS(png, info, nullptr, 0, &keyColour);
    }
    // libpng keeps only pointers to the rows, so both vectors have to outlive the png_write_png
    // call.
    std::vector<png_bytep> pointers;
    for (auto& r : rows) pointers.push_back(r.data());
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(CheckedPng, EveryKindOfPictureDecodesToItsColoursAndTransparency) {
    const Kind kinds[] = {
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 8-bit with a see-through grey", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgb with a see-through colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgb 16-bit", PNG_COLOR_TYPE_RGB, 16},
        {"rgba", PNG_COLOR_TYPE_RGBA, 8},
        {"rgba interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"rgba 16-bit interlaced", PNG_COLOR_TYPE_RGBA, 16, true},
        {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette 4-bit with alphas", PNG_COLOR_TYPE_PALETTE, 4, false, true},
    };
    const int w = 13, h = 7;  // odd sizes: partly filled bytes and interlace passes
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Sample s = make(k, w, h);
        std::string why;
        // The surface belongs to the caller and is freed at the end of each round.
        SDL_Surface* got = eng::readCheckedPng(s.file.data(), s.file.size(), &why);
        ASSERT_NE(got, nullptr) << why;
        EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(got->w, w);
        ASSERT_EQ(got->h, h);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The pitch counts bytes and may exceed w * 4, so the row is found on a byte
                // pointer before the cast to pixels.
                auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(got->pixels) + y * got->pitch);
                // The counter moves only on a mismatch, and the first three are reported, enough
                // to see a pattern without flooding the output.
                if (row[x] != s.expected[std::size_t(y * w + x)] && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << row[x] << " instead of "
                                  << s.expected[std::size_t(y * w + x)];
            }
        SDL_FreeSurface(got);
    }
}

// Three ways to be broken: the data ends early, the data is scrambled, or it was never a PNG. Each
// must give a null surface and a reason.
TEST(CheckedPng, ACutOrGarbledFileIsRefusedWithAReason) {
    Sample s = make({"rgba", PNG_COLOR_TYPE_RGBA, 8}, 16, 16);
    std::vector<unsigned char> cut(s.file.begin(), s.file.begin() + std::ptrdiff_t(s.file.size() / 2));
    std::vector<unsigned char> garbled = s.file;
    // The signature and header (8 + 25 = 33 bytes) stay whole, as does the 12-byte IEND chunk, so
    // the file still starts like a proper PNG and fails further in.
    for (std::size_t i = 40; i < garbled.size() - 12; ++i) garbled[i] ^= 0x5a;  // the pixel data
    std::vector<unsigned char> notPng(64, 'x');
    for (auto* bytes : {&cut, &garbled, &notPng}) {
        std::string why;
        SDL_Surface* got = eng::readCheckedPng(bytes->data(), bytes->size(), &why);
        EXPECT_EQ(got, nullptr);
        // Frees a surface that should not have been returned, so a failing check does not also
        // leak.
        if (got) SDL_FreeSurface(got);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_EQ(why.rfind("libpng: ", 0), 0u) << why;
    }
}

}  // namespace
