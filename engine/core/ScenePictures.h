#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The pictures a scene shows as it opens, known ahead (pictures/scene-pictures.json, written at
// build time by opening every scene headless): what its first kFirstFrames frames show, decoded
// before a switch to it, and what shows later in its first kSoonFrames, decoded while it plays.
// And the texts its first frames render, as the text cache keys them (colours 0xRRGGBBAA).
struct TextAhead {
    std::string text, font;
    int px = 0, align = 1, outlinePx = 0;
    std::uint32_t color = 0, outline = 0;
};
// And the sounds it starts in its first kSoonFrames.
struct ScenePictures {
    std::vector<std::string> first, soon;
    std::vector<TextAhead> texts;
    std::vector<std::string> sounds;
};
inline constexpr int kFirstFrames = 10, kSoonFrames = 180;

}  // namespace eng
