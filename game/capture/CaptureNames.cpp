/*
 * Builds picture names from std::tm fields, where the year counts from 1900 and the month from 0,
 * hence the additions.
 */
#include "game/capture/CaptureNames.h"

#include <cstdio>

#include "game/state/DailyClock.h"

namespace capture {

std::string DateStamp(const std::tm& t) {
    return std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) + "_" +
           std::to_string(t.tm_hour) + std::to_string(t.tm_min) + std::to_string(t.tm_sec);
}

std::string GalleryFileName(const std::string& product, const std::tm& t) {
    char when[64];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d_%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return product + "_Capture{0}_" + when + ".png";
}

// Tells apart moments that share a DateStamp: at the same time of day, 11 January and 1 November
// 2024 both start "2024111_" there, but "20240111" and "20241101" here.
std::string Moment(const std::tm& t) {
    char out[64];
    std::snprintf(out, sizeof out, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                  t.tm_sec);
    return out;
}

std::tm LocalNow() { return daily::LocalFields(daily::Now()); }

}  // namespace capture
