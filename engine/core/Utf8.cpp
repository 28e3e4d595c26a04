/*
 * Walks UTF-8 text by characters, with charAt as the one judge of what is well formed. The loops
 * step by the length it returns; those that carry on past a broken sequence move one byte, so they
 * still reach the end.
 */
#include "engine/core/Utf8.h"

namespace eng::utf8 {
namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
}

std::size_t charAt(std::string_view s, std::size_t at) {
    if (at >= s.size()) return 0;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || at + len > s.size()) return 0;
    // The mask keeps the lead byte's payload, 0x0F for three bytes: E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    char32_t cp = c & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Indexed by length, this refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool valid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::size_t length(std::string_view s) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        std::size_t n = charAt(s, i);
        i += n ? n : 1;
    }
    return chars;
}

std::string repaired(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = charAt(s, i);
        if (n == 0) {
            // One mark for each broken byte, so a cut-off E2 82 becomes two, and length() counts
            // the same before and after.
            out += kReplacement;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string quoted(std::string_view s, std::size_t at) {
    std::size_t n = charAt(s, at);
    return n ? std::string(s.substr(at, n)) : std::string(kReplacement);
}

std::string_view prefix(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    for (; i < s.size() && chars > 0; --chars) {
        std::size_t n = charAt(s, i);
        i += n ? n : 1;
    }
    // A view into `s`, so it must not outlive that text.
    return s.substr(0, i);
}

}  // namespace eng::utf8
