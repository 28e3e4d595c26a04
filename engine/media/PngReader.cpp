#include "engine/media/PngReader.h"

#include <SDL.h>
#include <png.h>

#include <cstring>

namespace eng {

SDL_Surface* readPng(const void* bytes, std::size_t size, std::string* why) {
    auto fail = [&](std::string reason) -> SDL_Surface* {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    // The simplified reader keeps errors and warnings in `message` instead of printing them.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return fail("libpng: " + std::string(image.message));
    // ARGB8888 lies in memory as B, G, R, A on a little-endian machine and A, R, G, B on a big one.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        png_image_free(&image);
        return fail("no memory for a " + std::to_string(image.width) + "x" + std::to_string(image.height) + " picture");
    }
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        SDL_FreeSurface(s);
        return fail("libpng: " + message);
    }
    return s;
}

}  // namespace eng
