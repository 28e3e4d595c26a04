#pragma once

namespace bench {
// Opens the heaviest scene (the shopping event with every item worn once) in this process and
// prints "resident_MB texture_MB" on stdout. MODE: headless, software or opengl (a window).
int residentChild(const char* mode);
}  // namespace bench
