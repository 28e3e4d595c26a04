#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace eng {
class Backend;
}

namespace app {

// In a browser the page owns the loop: each of its animation frames runs one frame of the
// engine, and this call never returns. The page itself notices changes of the save folder and
// keeps them in the browser's storage.
[[noreturn]] void runInBrowser(std::unique_ptr<eng::Backend> backend, std::chrono::steady_clock::time_point started);

// A start that cannot go on says why on the page, which has no exit code to show.
void stopPage(const std::string& message);

}  // namespace app
