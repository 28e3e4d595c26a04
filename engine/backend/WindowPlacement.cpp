/*
 * Carries a window's place between runs and makes it fit the displays present at start. load reads
 * and range-checks the stored values, forStart chooses between them and the start's own options,
 * and fitted resizes and moves the result onto one display. save goes the other way, writing
 * through store.
 */
#include "engine/backend/WindowPlacement.h"

#include <algorithm>

#include "engine/core/Prefs.h"

namespace eng {

namespace {

// Both extents are tested because two negative ones, from a window apart on both axes, would
// multiply to a positive area.
int overlap(const WindowPlacement::Rect& a, const WindowPlacement& p) {
    int w = std::min(a.x + a.w, p.x + p.width) - std::max(a.x, p.x);
    int h = std::min(a.y + a.h, p.y + p.height) - std::max(a.y, p.y);
    return w > 0 && h > 0 ? w * h : 0;
}

void store(const char* key, int value) {
    if (!Prefs::hasKey(key) || Prefs::getInt(key) != value) Prefs::setInt(key, value);
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::load() {
    if (!Prefs::hasKey(kWidth) || !Prefs::hasKey(kHeight)) return std::nullopt;
    WindowPlacement p;
    p.x = Prefs::getInt(kX);
    p.y = Prefs::getInt(kY);
    p.width = Prefs::getInt(kWidth);
    p.height = Prefs::getInt(kHeight);
    p.fullscreen = Prefs::getBool(kFullscreen);
    p.maximised = Prefs::getBool(kMaximised);
    if (p.width < kMinSide || p.height < kMinSide || p.width > 16384 || p.height > 16384) return std::nullopt;
    return p;
}

void WindowPlacement::save() const {
    store(kX, x);
    store(kY, y);
    store(kWidth, width);
    store(kHeight, height);
    store(kFullscreen, fullscreen ? 1 : 0);
    store(kMaximised, maximised ? 1 : 0);
}

WindowStart WindowPlacement::forStart(const BackendOptions& options, const std::optional<WindowPlacement>& stored,
                                      const std::vector<Rect>& displays) {
    WindowStart s;
    s.placement.width = options.windowWidth;
    s.placement.height = options.windowHeight;
    s.placement.fullscreen = options.fullscreen;
    s.remember = options.rememberWindow && !options.sizeGiven && !options.fullscreen;
    // A size of this start's own opens a plain window of that size in the middle.
    if (!options.rememberWindow || !stored || options.sizeGiven) return s;
    s.placement = stored->fitted(displays);
    s.placement.fullscreen = stored->fullscreen || options.fullscreen;
    s.centred = false;
    return s;
}

WindowPlacement WindowPlacement::fitted(const std::vector<Rect>& displays) const {
    if (displays.empty()) return *this;
    // The display that holds most of the window, else the first (the primary one).
    const Rect* best = &displays.front();
    int most = 0;
    // Only a strictly larger overlap wins, so on a tie the earlier display stays.
    for (auto& d : displays)
        if (int o = overlap(d, *this); o > most) {
            most = o;
            best = &d;
        }
    WindowPlacement p = *this;
    // The lower bound drops with a small display, since clamp needs low not above high: 200 wide
    // gives the range 200 to 200.
    p.width = std::clamp(p.width, std::min(kMinSide, best->w), std::max(best->w, 1));
    p.height = std::clamp(p.height, std::min(kMinSide, best->h), std::max(best->h, 1));
    if (most == 0) {
        // Nothing of it is on any display: centre it on the primary one.
        p.x = best->x + (best->w - p.width) / 2;
        p.y = best->y + (best->h - p.height) / 2;
    } else {
        // The size was cut to the display first, so this range cannot invert: x 1700 with width
        // 1280 on a 1920-wide display at 0 becomes 640.
        p.x = std::clamp(p.x, best->x, best->x + best->w - p.width);
        p.y = std::clamp(p.y, best->y, best->y + best->h - p.height);
    }
    return p;
}

}  // namespace eng
