#pragma once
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
