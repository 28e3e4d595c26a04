#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The engine log: the game's diagnostic lines, word for word. It can be switched off; tests
// and scripts read what was written since the last clear.
class Log {
public:
    static void line(std::string_view text);
    static void setEnabled(bool on);
    static bool enabled();
    static void setEcho(bool on);  // also print each line to stderr
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    static void clear();
};

}  // namespace eng
