#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

namespace eng {
class Backend;
}

namespace app {

// In a browser the page owns the loop: each of its animation frames runs one frame of the
// engine, and this call never returns. `saves` is the data folder, which the page keeps in the
// browser's storage; the page is told when its files change so that it can store them.
[[noreturn]] void runInBrowser(std::unique_ptr<eng::Backend> backend, const std::filesystem::path& saves,
                               std::chrono::steady_clock::time_point started);

}  // namespace app
