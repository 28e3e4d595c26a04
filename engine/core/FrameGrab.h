#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A picture of the game's frame: 24-bit RGB, rows top to bottom without padding.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* at(int x, int y) const { return rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3; }
};

// One request for the frame; `done` once it has been served (then `ok`, or `error` says why).
struct FrameShot {
    bool done = false;
    bool ok = false;
    FramePixels pixels;
    std::string error;
};

// Reads the game's frame back as the player sees it. A request made at any point of a frame is
// served at the end of that frame — after the end-of-frame routines, before the system
// overlays (toasts, the share sheet) are drawn — so a picture never holds them. The backend
// installs the reader of its frame (window or off-screen alike); tests may install their own.
class FrameGrab {
public:
    using Reader = std::function<bool(FramePixels& out, std::string* error)>;
    static void setReader(Reader reader);
    static bool hasReader();

    static std::shared_ptr<FrameShot> request();
    static std::size_t pendingCount();
    // The engine's end-of-frame step: every waiting request gets this frame. Without a reader
    // they fail ("nothing draws in this run").
    static void serve();
};

}  // namespace eng
