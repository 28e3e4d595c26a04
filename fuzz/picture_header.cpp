// A picture from outside: its header is measured, and only a small one is decoded.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/media/PictureHeader.h"
#include "engine/media/PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    eng::PictureSize s;
    std::string why;
    bool measured = eng::pictureHeaderSize(bytes, &s, &why);
    std::string refused = eng::checkPictureHeader(bytes, 300);
    if (!refused.empty() || !measured || bytes.substr(0, 4) != "\x89PNG") return 0;
    // Within bounds by its header: the decoder may still find it broken, and must say so.
    if (SDL_Surface* p = eng::readPng(bytes.data(), bytes.size(), &why)) {
        if (p->w > 300 || p->h > 300) __builtin_trap();  // the header lied and the decoder believed it
        SDL_FreeSurface(p);
    }
    return 0;
}
