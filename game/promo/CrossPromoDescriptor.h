#pragma once
#include <optional>
#include <string>
#include <vector>

// One app of a promotion descriptor. A missing text field reads as empty (none).
struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;
};

// The descriptor in force: its version and the apps this build promotes (the Android list).
struct CrossPromoDescriptor {
    int Version = 0;
    int AppsCount = 0;
    std::vector<AppItem> Items;
};

// A descriptor as a server sends it (or as it was cached): a JSON object of at most 64 KB and 64
// levels, its "Version" a whole number within int, its "AppsList-Android" a list of apps with
// text fields; the first 50 apps are kept, and the one whose Id is `leaveOut` (when not empty) is
// left out. nullopt and `why` for anything else.
std::optional<CrossPromoDescriptor> parseDescriptor(const std::string& json, const std::string& leaveOut, std::string* why);
