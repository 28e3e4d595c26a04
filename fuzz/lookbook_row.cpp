// A lookbook row another tool wrote: its name and its kept look are any bytes. The row is
// listed or skipped, its look read or refused; never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzShape.h"
#include "game/lookbook/LookbookStore.h"
#include "game/lookbook/Outfit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto cut = bytes.find('\n');
    std::string name = bytes.substr(0, cut), look = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
    static lookbook::LookbookStore store{std::filesystem::path()};
    std::string why;
    if (auto clean = lookbook::cleanName(name, &why)) {
        if (lookbook::nameProblem(*clean)) __builtin_trap();  // what the writer takes the reader must read
        auto r = store.save("CollegeEvent", name, look);
        if (r.ok && lookbook::nameProblem(r.name)) __builtin_trap();
        for (auto& l : store.list("CollegeEvent")) lookbook::fromText(*fuzz::shapeOf(1), l.look);
        if (r.ok) store.remove(r.id);
    }
    auto parsed = lookbook::fromText(*fuzz::shapeOf(1), look);
    if (parsed.ok) {
        auto again = lookbook::fromText(*fuzz::shapeOf(1), lookbook::toText(*fuzz::shapeOf(1), parsed.outfit));
        if (!again.ok || !(again.outfit == parsed.outfit)) __builtin_trap();
    }
    return 0;
}
