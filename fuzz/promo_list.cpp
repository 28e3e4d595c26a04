// A promotion list as a server sends it: any bytes. Parsed into at most 50 apps or refused with
// a reason; never a crash or an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/promo/CrossPromoDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    auto d = parseDescriptor(std::string(reinterpret_cast<const char*>(data), size), "com.fashionstage.game", &why);
    if (d && (d->Items.size() > 50 || d->AppsCount != int(d->Items.size()))) __builtin_trap();
    if (!d && why.empty()) __builtin_trap();
    return 0;
}
