#pragma once
// A picture from outside the build (a promotion icon, a kept lookbook thumbnail) is measured from
// its header before anything decodes it: a small file can say it is 8000x8000 and take hundreds
// of megabytes once decoded.
#include <string>
#include <string_view>

namespace eng {

struct PictureSize {
    unsigned long width = 0, height = 0;
};

// The size a PNG or JPEG gives in its header; false (and why) when the bytes are neither or the
// header is cut or broken.
bool pictureHeaderSize(std::string_view bytes, PictureSize* size, std::string* why);
// "" when `bytes` are a PNG or JPEG of 1..maxSide on each side, else why not.
std::string checkPictureHeader(std::string_view bytes, unsigned long maxSide);

}  // namespace eng
