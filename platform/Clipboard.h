#pragma once
#include <string>

namespace platform {

// The system clipboard (text only). With no window (a headless run, a test) it is a copy kept
// in the process, so a copy and a paste still meet.
class Clipboard {
public:
    static void set(const std::string& utf8);
    static std::string get();
};

}  // namespace platform
