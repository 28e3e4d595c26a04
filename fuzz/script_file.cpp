// A script file: parsed with errors by line, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto r = eng::automation::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.fss");
    (void)r;
    return 0;
}
