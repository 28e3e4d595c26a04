#pragma once
#include <chrono>
#include <memory>

namespace eng {
class Backend;
}

namespace app {

// In a browser the page owns the loop: each of its animation frames runs one frame of the
// engine, and this call never returns. The page itself notices changes of the save folder and
// keeps them in the browser's storage.
[[noreturn]] void runInBrowser(std::unique_ptr<eng::Backend> backend, std::chrono::steady_clock::time_point started);

}  // namespace app
