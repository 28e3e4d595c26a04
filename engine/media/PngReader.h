#pragma once
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace eng {

// Decodes PNG bytes into a new ARGB8888 surface, or returns nullptr and says why in `why`
// (libpng's own words). Nothing is printed: libpng's complaints come back as the reason, so
// the caller puts them in the game's log. Safe on any thread.
SDL_Surface* readPng(const void* bytes, std::size_t size, std::string* why);

// The same for the game's own pictures, whose chunk checksums the caller has already checked:
// libpng skips its own checks of them and of the pixel data's checksum, and the rows are
// decoded straight into the surface's byte order (no second pass to convert them).
SDL_Surface* readCheckedPng(const void* bytes, std::size_t size, std::string* why);

}  // namespace eng
