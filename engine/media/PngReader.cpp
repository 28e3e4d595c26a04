#include "engine/media/PngReader.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <vector>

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

namespace {

// libpng reports errors by jumping back to the reader; its words are kept, not printed.
struct Reading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    std::string message;
    const unsigned char* bytes = nullptr;
    std::size_t size = 0, at = 0;
    ~Reading() {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (surface) SDL_FreeSurface(surface);
    }
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    static_cast<Reading*>(png_get_error_ptr(png))->message = message ? message : "unknown error";
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<Reading*>(png_get_io_ptr(png));
    if (length > r->size - r->at) png_error(png, "the file ends early");
    std::memcpy(out, r->bytes + r->at, length);
    r->at += length;
}

// Everything that may jump back stays in here, so that no C++ object lives across the jump.
bool decodeInto(Reading& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_crc_action(r.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_read_fn(r.png, &r, readBytes);
    png_read_info(r.png, r.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &type, nullptr, nullptr, nullptr);
    png_set_expand(r.png);  // palettes, small depths and a transparent colour become 8-bit RGB(A)
    png_set_strip_16(r.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    png_set_interlace_handling(r.png);
    // ARGB8888 lies in memory as B, G, R, A on a little-endian machine and A, R, G, B on a big one.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != std::size_t(w) * 4) png_error(r.png, "unexpected row layout");
    r.surface = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r.surface) png_error(r.png, "no memory for the picture");
    r.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) r.rows[y] = static_cast<png_bytep>(r.surface->pixels) + std::size_t(y) * std::size_t(r.surface->pitch);
    png_read_image(r.png, r.rows.data());
    png_read_end(r.png, nullptr);
    return true;
}

}  // namespace

SDL_Surface* readCheckedPng(const void* bytes, std::size_t size, std::string* why) {
    Reading r;
    r.bytes = static_cast<const unsigned char*>(bytes);
    r.size = size;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        if (why) *why = "no memory for the decoder";
        return nullptr;
    }
    if (!decodeInto(r)) {
        if (why) *why = "libpng: " + r.message;
        return nullptr;
    }
    SDL_Surface* s = r.surface;
    r.surface = nullptr;
    return s;
}

}  // namespace eng
