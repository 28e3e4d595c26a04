/*
 * Measures a picture from its first bytes, without decoding pixels. The signature picks the
 * format: a PNG keeps its size at fixed offsets, while a JPEG is walked segment by segment until a
 * frame header turns up. checkPictureHeader turns that result into a text that is empty when both
 * sides are in range.
 */
#include "engine/media/PictureHeader.h"

namespace eng {
namespace {

// Does no bounds check, so callers first make sure the bytes exist. The casts stop a char of 0x80
// or more from sign-extending; bytes 0x01 0x2C give 256 + 44 = 300.
unsigned be16(std::string_view b, std::size_t at) {
    return unsigned(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}
unsigned long be32(std::string_view b, std::size_t at) { return (unsigned long)be16(b, at) << 16 | be16(b, at + 2); }

bool isPng(std::string_view b) { return b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }
bool isJpeg(std::string_view b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
           static_cast<unsigned char>(b[2]) == 0xFF;
}

// The frame size from a JPEG's first start-of-frame segment.
bool jpegSize(std::string_view b, unsigned long* w, unsigned long* h) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
        unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        unsigned len = be16(b, at + 2);
        if (len < 2) return false;
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (at + 9 > b.size()) return false;
            *h = be16(b, at + 5);
            *w = be16(b, at + 7);
            return true;
        }
        if (marker == 0xDA) return false;  // scan data before any frame header
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18.
        at += 2 + len;
    }
    return false;
}

}  // namespace

bool pictureHeaderSize(std::string_view b, PictureSize* size, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (isPng(b)) {
        // 24 bytes hold the signature (8), chunk length (4), chunk type (4), width (4) and height
        // (4).
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return fail("broken PNG header");
        size->width = be32(b, 16);
        size->height = be32(b, 20);
        return true;
    }
    if (isJpeg(b)) return jpegSize(b, &size->width, &size->height) || fail("broken JPEG header");
    return fail("not a PNG or JPEG picture");
}

std::string checkPictureHeader(std::string_view bytes, unsigned long maxSide) {
    PictureSize s;
    std::string why;
    if (!pictureHeaderSize(bytes, &s, &why)) return why;
    if (s.width == 0 || s.height == 0 || s.width > maxSide || s.height > maxSide)
        return "picture size " + std::to_string(s.width) + "x" + std::to_string(s.height) + " out of bounds (at most " +
               std::to_string(maxSide) + " a side)";
    return {};
}

}  // namespace eng
