// A pasted share code: any bytes, refused with a message or worn; never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Utf8.h"
#include "fuzz/FuzzShape.h"
#include "game/lookbook/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view code(reinterpret_cast<const char*>(data), size);
    auto d = lookbook::decode(code, [](int event) { return fuzz::shapeOf(event); });
    if (d.refusal != lookbook::Refusal::None && !eng::utf8::valid(d.message)) __builtin_trap();
    // What decodes encodes again into a code that decodes to the same look.
    if (d.refusal == lookbook::Refusal::None && d.shape) {
        auto again = lookbook::decode(lookbook::encode(*d.shape, d.outfit), [](int e) { return fuzz::shapeOf(e); });
        if (again.refusal != lookbook::Refusal::None || !(again.outfit == d.outfit)) __builtin_trap();
    }
    return 0;
}
