// Checks the built assets against the data files that name them: every picture
// and sound a data file asks for exists, and every wardrobe is deep enough for
// the opponent's random draws, which never take the last k pictures of an array.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/state/Events.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Root of the built assets, fixed at compile time by the FS_ASSETS_DIR macro.
const fs::path kOut = FS_ASSETS_DIR;

// A missing file is reported by name first. Parsing the unreadable stream then throws, so the
// caller never goes on with an empty document.
json load(const fs::path& p) {
    std::ifstream in(p);
    EXPECT_TRUE(in.good()) << "cannot open " << p;
    return json::parse(in);
}

// Every string containing '/' is a picture name (sounds.json names sounds instead).
void collectNames(const json& j, std::vector<std::string>& out) {
    // Only values are looked at, never object keys. A string without a slash, such as a plain
    // label, is ignored.
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        if (s.find('/') != std::string::npos) out.push_back(s);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& v : j) collectNames(v, out);
    }
}

fs::path picture(const std::string& name) { return kOut / "pictures" / (name + ".png"); }

// Keyed by the scene named inside each file, not by file name. Two files naming the same scene
// would leave one entry, which the count check against the events table would notice.
std::map<std::string, json> wardrobes() {
    std::map<std::string, json> w;
    for (const auto& e : fs::directory_iterator(kOut / "data" / "wardrobes")) {
        auto j = load(e.path());
        w[j.at("scene").get<std::string>()] = j;
    }
    return w;
}

// A missing array throws instead of counting as zero, so a renamed array fails the test clearly.
size_t length(const json& wardrobe, const std::string& array) {
    return wardrobe.at("arrays").at(array).size();
}

}  // namespace

TEST(Assets, EveryPictureNamedByDataExists) {
    // Counts names with repeats. The minimum at the end keeps the test from passing when the data
    // holds few names or the collector finds none.
    size_t checked = 0;
    // The data files that name pictures; other data files may hold paths or links.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kOut / "data" / "wardrobes")) files.push_back(e.path());
    for (const auto* f : {"events.json", "opponents.json", "players.json", "profile.json", "emoji.json", "tags.json"})
        files.push_back(kOut / "data" / f);
    for (const auto& path : files) {
        const fs::directory_entry e(path);
        std::vector<std::string> names;
        collectNames(load(e.path()), names);
        for (const auto& n : names) {
            EXPECT_TRUE(fs::exists(picture(n))) << e.path().filename() << " names missing picture " << n;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000u);
}

TEST(Assets, EverySoundNamedByDataExists) {
    std::vector<std::string> names;
    // Takes every string value, with or without a slash, at any depth. It is a std::function
    // because the lambda calls itself.
    std::function<void(const json&)> walk = [&](const json& j) {
        if (j.is_string()) names.push_back(j.get<std::string>());
        else if (j.is_array() || j.is_object()) for (const auto& v : j) walk(v);
    };
    const auto sounds = load(kOut / "data" / "sounds.json");
    walk(sounds);
    for (const auto& n : names) {
        // Either format will do, so a sound can change between the two without a change to the
        // data.
        const bool ok = fs::exists(kOut / "sounds" / (n + ".ogg")) || fs::exists(kOut / "sounds" / (n + ".wav"));
        EXPECT_TRUE(ok) << "missing sound " << n;
    }
    EXPECT_GE(sounds.at("SoundsArray").size(), 4u);
    EXPECT_GE(sounds.at("TaskArray").size(), 5u);
    EXPECT_GE(sounds.at("Appreciation").size(), 10u);
}

TEST(Assets, FontsArePresent) {
    EXPECT_TRUE(fs::exists(kOut / "fonts" / "display.ttf"));
    EXPECT_TRUE(fs::exists(kOut / "fonts" / "text.ttf"));
}

// A thumbnail repeats the item's own name under thumbs/: item "a/b" needs pictures/thumbs/a/b.png.
// Bouquets are checked separately because they lie beside the wardrobe's arrays, not among them.
TEST(Assets, ItemButtonsHaveThumbnails) {
    for (const auto& [scene, w] : wardrobes()) {
        for (const auto& [array, items] : w.at("arrays").items())
            for (const auto& p : items)
                EXPECT_TRUE(fs::exists(picture("thumbs/" + p.get<std::string>()))) << scene << " " << array << " " << p;
        for (const auto& p : w.at("bouquets"))
            EXPECT_TRUE(fs::exists(picture("thumbs/" + p.get<std::string>()))) << scene << " " << p;
    }
}

// The opponent draws index 0 .. L-k-1 of an array, so each array needs more than k
// pictures; the crowns of the shopping and high-school events use fixed ranges.
// The opponent's steps come from the events table; each must leave its scene's list something
// to choose (a step that holds back the last k pictures needs more than k).
TEST(Assets, WardrobesCoverOpponentDraws) {
    const auto all = wardrobes();
    // Stops here when a scene is missing or extra, before the loop looks up each event's wardrobe.
    ASSERT_EQ(all.size(), std::size_t(events::kEventCount));
    for (const events::Event& e : events::kEvents) {
        ASSERT_TRUE(all.count(e.scene)) << "no wardrobe for " << e.scene;
        const auto& w = all.at(e.scene);
        for (const events::OpponentStep& step : events::opponentOf(e)) {
            // A step without an array names no list to measure.
            if (!step.array) continue;
            // With a bound of 5, a fromFirst step needs 5 pictures. Otherwise it needs 6: five
            // held back and at least one left to choose.
            const std::size_t need = step.fromFirst ? std::size_t(step.bound) : std::size_t(step.bound) + 1;
            EXPECT_GE(length(w, step.array), need) << e.scene << " " << step.array;
        }
    }
}

TEST(Assets, WardrobeTabsAndHands) {
    for (const auto& [scene, w] : wardrobes()) {
        std::set<int> seen;
        for (const auto& t : w.at("tabs")) {
            // insert() reports false for a number already in the set, which is how a repeated tab
            // is caught.
            EXPECT_TRUE(seen.insert(t.at("tab").get<int>()).second) << scene << " repeats tab " << t.at("tab");
            // Bouquets are not under "arrays", so length() would throw for them. For other tabs
            // the stated count must equal the array's real length.
            if (t.contains("array") && t.at("array") != "bouquets") {
                EXPECT_EQ(t.at("count").get<size_t>(), length(w, t.at("array").get<std::string>())) << scene;
            }
        }
        // Tabs 0, 7 and 15 must be present in every wardrobe, in any order.
        EXPECT_TRUE(seen.count(0) && seen.count(7) && seen.count(15)) << scene;
        for (const auto& t : w.at("tabs")) {
            if (t.at("tab") == 15) {
                EXPECT_EQ(t.at("change"), "BgChanger") << scene;
            }
        }
        const auto tones = length(w, "SkinToneAssign");
        EXPECT_GE(tones, 6u) << scene;
        // Hand pictures are numbered from 1, one pair for each skin tone. Six tones need "hands/1"
        // to "hands/6" and "hands/Layer 1" to "hands/Layer 6".
        for (size_t n = 1; n <= tones; ++n) {
            EXPECT_TRUE(fs::exists(picture("hands/" + std::to_string(n)))) << n;
            EXPECT_TRUE(fs::exists(picture("hands/Layer " + std::to_string(n)))) << n;
        }
        // Hair needs at least 8 entries and the make-up arrays 6. The name is wrapped in
        // std::string to compare its text rather than a pointer.
        for (const auto* array : {"HairsAssign", "BlushAssign", "EyeshadeAssign", "LipsAssign"})
            EXPECT_GE(length(w, array), std::string(array) == "HairsAssign" ? 8u : 6u) << scene << " " << array;
    }
    // These bag pictures do not depend on the wardrobe, so they are checked once, outside the
    // loop.
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(fs::exists(picture("bag/bg" + std::to_string(n))));
    EXPECT_TRUE(fs::exists(picture("bag/On")));
    EXPECT_TRUE(fs::exists(picture("bag/Off")));
}

TEST(Assets, IdentityListsAreLongEnough) {
    const auto opp = load(kOut / "data" / "opponents.json");
    // Each of these lists is held to the same minimum, so any index from 0 to 13 is valid in all
    // five.
    for (const auto* key : {"Id_Array", "Icons_Array", "Icon_ArrayRound", "CountryIcon_Array", "OtherBackbg"})
        EXPECT_GE(opp.at(key).size(), 14u) << key;
    EXPECT_GE(load(kOut / "data" / "players.json").at("MyId_Array").size(), 15u);
    const auto prof = load(kOut / "data" / "profile.json");
    EXPECT_GE(prof.at("Photos").size(), 8u);
    // Equal lengths let one index pick a photo and its round icon.
    EXPECT_EQ(prof.at("Photos").size(), prof.at("MyIcon_ArrayRound").size());
    // An exact count, unlike the minimums around it: an added tag picture fails this too.
    EXPECT_EQ(load(kOut / "data" / "tags.json").at("TagsImages").size(), 7u);
    const auto emoji = load(kOut / "data" / "emoji.json");
    // The least number of faces for each mood; every face present, including extras, needs at
    // least 6 sprites.
    const std::map<std::string, size_t> moods = {{"happyEmojies", 3}, {"sadEmojies", 2}, {"angryEmojies", 2}};
    for (const auto& [mood, n] : moods) {
        EXPECT_GE(emoji.at(mood).size(), n) << mood;
        for (const auto& face : emoji.at(mood)) EXPECT_GE(face.at("sprites").size(), 6u) << mood;
    }
    const auto events = load(kOut / "data" / "events.json").at("events");
    ASSERT_EQ(events.size(), 8u);
    // Numbers start at 1 and follow the list order, so the event at index 0 must carry number 1
    // and the last one 8.
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].at("number").get<size_t>(), i + 1);
}

// Trimmed layers must lie inside the one character canvas so they line up.
TEST(Assets, TrimmedSpritesLieInsideTheirCanvas) {
    const auto sprites = load(kOut / "pictures" / "sprites.json");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(sprites.empty());
    for (const auto& [name, s] : sprites.items()) {
        const double cw = s.at("canvas")[0], ch = s.at("canvas")[1];
        // The rectangle is left, top, width and height within the canvas.
        const double x = s.at("rect")[0], y = s.at("rect")[1], w = s.at("rect")[2], h = s.at("rect")[3];
        // Touching the far edge is allowed: on a 600 x 1000 canvas, x 100 with width 500 fits
        // exactly, while width 501 does not. A rectangle without area fails.
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= cw && y + h <= ch) << name;
        EXPECT_TRUE(fs::exists(picture(name))) << name;
        // rfind with position 0 matches only at the start of the name. Body and hand layers must
        // all share the 600 x 1000 canvas; other sprites may have their own.
        if (name.rfind("body/", 0) == 0 || name.rfind("hands/", 0) == 0) {
            EXPECT_EQ(cw, 600);
            EXPECT_EQ(ch, 1000);
        }
    }
}

// Pictures kept as palettes change no channel of a pixel by more than the build's bound (colours
// weighted by their alpha), and little on average; every picture is counted, and together they
// stay small.
TEST(Assets, PalettesKeepTheLook) {
    const auto report = load(kOut / ".cache" / "picture-change.json");
    EXPECT_LE(report.at("max").get<int>(), 24);
    EXPECT_EQ(report.at("bound_max").get<int>(), 24);
    EXPECT_LE(report.at("mean").get<double>(), 0.1);
    std::size_t files = 0, bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(kOut / "pictures"))
        if (e.path().extension() == ".png") {
            ++files;
            bytes += e.file_size();
        }
    EXPECT_EQ(report.at("files").get<std::size_t>(), files);
    EXPECT_LE(bytes, std::size_t(25'000'000));
}
