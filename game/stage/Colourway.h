#pragma once
// An item's picture in another colour, made at run time from the picture as drawn: the item's
// own colours take the swatch's hue, while its outlines, its shading, the contrast of its
// pattern and any skin in the picture stay as drawn. The pictures are made off the main thread
// by the engine's picture cache (the recipe is registered once at start) and named
// "<picture>~c<swatch>".
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/Palettes.h"

namespace colourway {

// The picture of `drawn` in swatch `colour`; `drawn` itself for 0.
std::string pictureOf(std::string_view drawn, int colour);
// The picture as drawn that `picture` was made from (itself when it is one).
std::string_view drawnPicture(std::string_view picture);
// The swatch a made picture's name asks for, 0 for a picture as drawn.
int colourOf(std::string_view picture);

// Recolours ARGB8888 pixels (`pitch` pixels a row) in place to `swatch`.
void recolour(std::uint32_t* argb, int w, int h, int pitch, const palettes::Swatch& swatch);

// Registers the recipe with the picture cache (pictureOf does it before it names a made picture).
void install();

}  // namespace colourway
