#pragma once
// The data a dress-up scene is built from: the event's wardrobe (assets/data/wardrobes/<Scene>.json)
// and its entry in assets/data/events.json.
#include <map>
#include <string>
#include <vector>

namespace dressup {

struct WardrobeTab {
    int tab = -1;
    std::string group;     // "DressItem", "MakeUpItems", "AccessoriesItem" or "all"
    std::string category;  // "Dresses", …; also names the tab icon
    std::string array;     // the picture array ("DressesAssign", …, "bouquets"); empty for the background tab
    std::string change;    // "DressChange", …, "BgChanger"
    std::string remove;    // the delete operation, if any
    std::string icon;
    std::string title;     // what the player reads over the tab's panel ("Skin tone")
    int count = 0;
    std::vector<std::vector<std::string>> tags;  // each item's style tags; untagged items suit every event
};

struct Wardrobe {
    bool ok = false;  // false: the file was missing or unreadable (logged)
    std::string scene;
    int event = 0;
    std::map<std::string, std::vector<std::string>> arrays;
    std::string defaultEye, defaultLips, oldHair;
    std::vector<std::string> bouquets;
    std::vector<WardrobeTab> tabs;
    std::vector<std::string> theme;  // the style tags that suit the event

    const std::vector<std::string>& pictures(const std::string& array) const;
    bool offers(const std::string& change) const;
    // The items of a tab (numbered from 1) whose art fits the event: untagged ones, or those
    // with a tag of the theme. Empty when none does (any item will do then).
    std::vector<int> fitting(const WardrobeTab& tab) const;
};

struct EventInfo {
    int number = 0;
    std::string scene, title, task;
    int background = 1;
};

// Reads (and keeps) the wardrobe of `scene`; a second call returns the cached copy.
const Wardrobe& wardrobeFor(const std::string& scene);
// The entry of `scene` (an event or its "Multi-" twin) in events.json; number 0 when it has none.
EventInfo eventInfo(const std::string& scene);
// Drops the cached files (tests that swap the assets folder).
void forgetWardrobes();

}  // namespace dressup
