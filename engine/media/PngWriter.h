#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameGrab.h"

namespace eng {

struct PngResult {
    bool ok = false;
    std::filesystem::path path;  // the file written (with the number a numbered name took)
    std::string error;           // why not, worded for a log line
};

// Encodes pictures as PNG and writes them on one worker thread, in the order asked (first in,
// first out), so a frame never waits for the disk. Each file is written under a temporary name
// beside it and renamed into place once complete, so no half-written file ever carries the
// final name. `done` runs on the main thread (through the main queue) once the file is there
// or has failed.
class PngWriter {
public:
    enum class Naming {
        Replace,   // the file of that name is replaced
        Numbered,  // "{0}" in the name becomes 1, 2, … : the first number no file has yet
    };
    using Done = std::function<void(const PngResult&)>;

    static void write(FramePixels pixels, std::filesystem::path path, Done done, Naming naming = Naming::Replace);
    // Blocks until every request so far has been written and its `done` posted (tests, exit).
    static void waitIdle();
    // At exit: what is queued is written, then the worker is joined.
    static void stop();

    // The worker's own step, on the calling thread: encode, write to a temporary name, rename.
    static PngResult writeNow(const FramePixels& pixels, const std::filesystem::path& path, Naming naming);
    // Only the encoding, into memory (benchmarks).
    static bool encode(const FramePixels& pixels, std::string& out, std::string* error);
    // A picture with see-through parts: width × height RGBA, rows top to bottom.
    static bool encodeRgba(int width, int height, const std::uint8_t* rgba, std::string& out, std::string* error);
};

}  // namespace eng
