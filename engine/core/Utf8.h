#pragma once
// UTF-8 as the game holds every text: a text from outside (a typed name, a pasted code, a file)
// is checked here before it is kept or shown, and nothing it writes can hold a broken sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// The length in bytes of the well-formed character at `at` (no overlong form, no surrogate,
// nothing past U+10FFFF), or 0 when the bytes there are not one.
std::size_t charAt(std::string_view s, std::size_t at);
bool valid(std::string_view s);
// Characters, counting each broken byte as one.
std::size_t length(std::string_view s);
// `s` with every broken sequence replaced by U+FFFD, so that it can be written and shown.
std::string repaired(std::string_view s);
// The whole character at `at` as a message quotes it: itself, or U+FFFD for a broken byte.
std::string quoted(std::string_view s, std::size_t at);
// The first `chars` characters of a valid `s`.
std::string_view prefix(std::string_view s, std::size_t chars);

}  // namespace eng::utf8
