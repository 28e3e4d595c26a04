#pragma once
// How the game writes its numbers.
#include <cstdio>
#include <string>

// "{0:00}": at least two digits after the sign ("05", "-05", "122"), as coins and clocks show.
inline std::string twoDigits(int v) {
    char buf[24];
    long long n = v;
    if (n < 0)
        std::snprintf(buf, sizeof buf, "-%02lld", -n);
    else
        std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}
