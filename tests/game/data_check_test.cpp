// The data files are checked before the first scene: each kind broken in a copy of the data
// names its file and what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/DataCheck.h"
#include "engine/core/Assets.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets its own copy of the shipped assets in a temporary folder, built in SetUp and
// deleted in TearDown. Tests may therefore break, delete or add files under dir freely, and
// nothing they do carries over to the next test or to the shipped files.
class DataCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process reuse the same path one after another, so whatever is left
        // there is cleared before copying.
        dir = fs::path(::testing::TempDir()) / ("fs-datacheck-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The recursive option brings along subfolders such as data/wardrobes; without it only the
        // files directly inside data would be copied.
        fs::copy(shipped / "data", dir / "data", fs::copy_options::recursive);
        fs::create_directories(dir / "pictures");
        // copy_file does not create folders, so the target folder has to exist before this line.
        fs::copy_file(shipped / "pictures" / "sprites.json", dir / "pictures" / "sprites.json");
        // The boutique's entries must each have their picture.
        fs::copy(shipped / "pictures" / "Boutique", dir / "pictures" / "Boutique", fs::copy_options::recursive);
        fs::create_directories(dir / "pictures" / "ui");
        // The copy holds only some of the pictures, and a sound copy must produce no complaint. If
        // the check starts to look for another picture, it has to be copied here too, or every
        // broken-file case will report more than its one complaint.
        for (const char* p : {"PalettePastel", "PaletteNeon", "PaletteMetallic"})
            fs::copy_file(shipped / "pictures" / "ui" / (std::string(p) + ".png"), dir / "pictures" / "ui" / (std::string(p) + ".png"));
    }
    void TearDown() override { fs::remove_all(dir); }

    json read(const std::string& name) {
        std::ifstream in(dir / name);
        return json::parse(in);
    }
    // The temporary stream is closed at the end of the statement, so the whole file is on disk
    // before a check reads it. Keys come out in alphabetical order, because json keeps its objects
    // sorted, and the layout differs from the shipped file. A case must therefore not depend on
    // key order or line numbers.
    void write(const std::string& name, const json& j) { std::ofstream(dir / name) << j.dump(1); }

    // Set at compile time. Tests copy from this folder or check it in place, and must never write
    // to it.
    const fs::path shipped = FS_ASSETS_DIR;
    fs::path dir;
};

TEST_F(DataCheck, TheShippedDataIsSound) {
    auto broken = ui::checkData(shipped);
    // The message after << is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// Cases share one copy of the data and run in table order. Each breaks one file, expects exactly
// one complaint from the full check and the same text from the single-file check, then puts the
// original bytes back for the next case.
TEST_F(DataCheck, EachKindOfBrokenFileIsNamedWithWhatIsWrong) {
    const std::string wardrobe = "data/wardrobes/BeachEvent.json";
    struct Case {
        std::string file;
        std::function<void(json&)> breakIt;  // nullptr: the file is cut short; no file: removed
        // A part of the expected message, not the whole of it. This lets a case leave out what
        // depends on the data, such as the name of the first sprite before ".rect".
        std::string says;
    };
    // Indices in the messages count from 0, but event numbers count from 1, so {0} and {1, 9} are
    // both refused when there are 8 events. Some rows rely on the size of the shipped lists:
    // "Photos[10]" needs exactly ten photos before the push. The large numbers test narrowing:
    // 4294967296 is 2^32 and would become 0 in 32 bits, 2147483653 would become -2147483643, and
    // 18446744073709551615 would become -1 as a signed 64-bit value.
    const std::vector<Case> cases = {
        {"data/events.json", nullptr, "not valid JSON (parse error at line"},
        {"data/events.json", [](json& j) { j["events"][2]["scene"] = 5; }, "events[2].scene: is a number, expected text"},
        {"data/events.json", [](json& j) { j["events"] = json::array(); }, "events: has 0 entries, expected at least 1"},
        {"pictures/sprites.json", [](json& j) { j.begin()->at("rect").erase(0); },
         ".rect: has 3 entries, expected 4"},
        {wardrobe, [](json& j) { j["tabs"][1]["array"] = "ShoesAssing"; },
         "tabs[1].array: names \"ShoesAssing\", which is not in arrays"},
        {wardrobe, [](json& j) { j["arrays"]["DressesAssign"][0] = 3; },
         "arrays.DressesAssign[0]: is a number, expected text"},
        {wardrobe, [](json& j) { j.erase("tabs"); }, "tabs: missing"},
        {wardrobe, [](json& j) { j["theme"] = "glam"; }, "theme: is text, expected a list"},
        {wardrobe, [](json& j) { j["tabs"][7]["tags"][2] = "glam"; }, "tabs[7].tags[2]: is text, expected a list"},
        {wardrobe, [](json& j) { j["tabs"][0]["tab"] = 99; }, "tabs[0].tab: is not within 0..63"},
        {"data/emoji.json", [](json& j) { j["happyEmojies"] = json::object(); },
         "happyEmojies: is an object, expected a list"},
        {"data/opponents.json", [](json& j) { j.erase("Id_Array"); }, "Id_Array: missing"},
        {"data/players.json", [](json& j) { j["MyId_Array"] = "Ava"; }, "MyId_Array: is text, expected a list"},
        {"data/profile.json", [](json& j) { j["Photos"].push_back(nullptr); }, "Photos[10]: is null, expected text"},
        {"data/sounds.json", [](json& j) { j["CoinSound"] = 4; }, "CoinSound: is a number, expected text"},
        {"data/tags.json", [](json& j) { j.erase("names"); }, "names: missing"},
        {"data/settings.json", [](json& j) { j = json::array(); }, "is a list, expected an object"},
        // What is read as a number is a whole number in the range the game can pay or wait.
        {"data/daily_rewards.json", [](json& j) { j["rewards"][0]["reward"] = "50"; },
         "rewards[0].reward: is text, expected a whole number"},
        {"data/daily_rewards.json", [](json& j) { j["rewards"][1]["reward"] = -5; }, "rewards[1].reward: is not within 1..1000000"},
        {"data/daily_rewards.json", [](json& j) { j["rewards"][2]["reward"] = 2147483653LL; },
         "rewards[2].reward: is not within 1..1000000"},
        {"data/daily_rewards.json", [](json& j) { j["rewards"][3]["reward"] = 18446744073709551615ULL; },
         "rewards[3].reward: is not within 1..1000000"},
        {"data/achievements.json", [](json& j) { j["achievements"][0]["RewardPoints"] = -1; },
         "achievements[0].RewardPoints: is not within 0..1000000"},
        {"data/achievements.json", [](json& j) { j["achievements"][1]["TargetProgress"] = 0; },
         "achievements[1].TargetProgress: is not above 0"},
        {"data/achievements.json", [](json& j) { j["achievements"][2]["Name"] = json::array(); },
         "achievements[2].Name: is a list, expected text"},
        {"data/reminders.json", [](json& j) { j["reminders"][0]["days"] = -1; }, "reminders[0].days: is not within 0..366"},
        {"data/reminders.json", [](json& j) { j["reminders"][1]["title"] = 7; }, "reminders[1].title: is a number, expected text"},
        {"data/emoji.json", [](json& j) { j["frame_seconds"] = 0; }, "frame_seconds: is not above 0"},
        {"data/events.json", [](json& j) { j["events"][0]["number"] = 2147483653LL; },
         "events[0].number: is not within 0..1000"},
        {wardrobe, [](json& j) { j["tabs"][0]["count"] = -3; }, "tabs[0].count: is not within 0..10000"},
        {wardrobe, [](json& j) { j["tabs"][0]["colours"] = "pink"; }, "tabs[0].colours: is text, expected a list"},
        {wardrobe, [](json& j) { j["tabs"][0]["colours"][1][0] = "pink"; }, "tabs[0].colours[1][0]: \"pink\" is no colour"},
        // The daily challenge's wishes: each read as the game reads it, each possible in its events.
        {"data/challenges.json", [](json& j) { j["wishes"][0]["tag"] = "sparkly"; },
         "wishes[0].tag: \"sparkly\" is the tag of no item"},
        {"data/challenges.json", [](json& j) { j["wishes"][0]["colour"] = "mauve"; },
         "wishes[0].colour: \"mauve\" is the colour of no item"},
        {"data/challenges.json", [](json& j) { j["wishes"][1]["reward"] = -5; }, "wishes[1].reward: is below zero"},
        {"data/challenges.json", [](json& j) { j["wishes"][1]["reward"] = "lots"; },
         "wishes[1].reward: expected a whole number of coins"},
        {"data/challenges.json", [](json& j) { j["wishes"][1]["wear"] = {"crown", "cape"}; },
         "wishes[1].wear[1]: \"cape\" is no garment group"},
        {"data/challenges.json", [](json& j) { j["wishes"][2]["events"] = {1}; },
         "wishes[2]: \"pastels\" cannot come true in event 1 (HighSchoolDressEvent)"},
        {"data/challenges.json", [](json& j) { j["wishes"][1]["wear"] = {"jeans"}; },
         "cannot come true in event 1 (HighSchoolDressEvent): its wardrobe lacks jeans"},
        // Events are named by their number in events.json, never by scene.
        {"data/challenges.json", [](json& j) { j["wishes"][2]["events"] = {6, "UnicornDressUpEvent"}; },
         "wishes[2].events[1]: \"UnicornDressUpEvent\" is no event's number (1 to 8)"},
        {"data/challenges.json", [](json& j) { j["wishes"][0]["events"] = {0}; },
         "wishes[0].events[0]: 0 is no event's number (1 to 8)"},
        {"data/challenges.json", [](json& j) { j["wishes"][0]["events"] = {1, 9}; },
         "wishes[0].events[1]: 9 is no event's number (1 to 8)"},
        {"data/challenges.json", [](json& j) { j["wishes"][0]["events"] = {2.5}; },
         "wishes[0].events[0]: 2.5 is no event's number (1 to 8)"},
        {"data/challenges.json", [](json& j) { j["wishes"][0]["events"] = 5; },
         "wishes[0].events: expected a list of event numbers"},
        {"data/challenges.json", [](json& j) { j["wishes"][1]["id"] = "pink"; }, "wishes[1].id: \"pink\" is used twice"},
        {"data/challenges.json", [](json& j) { j["wishes"][3] = {{"id", "nothing"}, {"reward", 5}}; },
         "wishes[3]: asks for nothing"},
        {"data/challenges.json",
         [](json& j) {
             // Moving every wish to event 5 leaves event 1 without any. Other events lose theirs
             // as well, yet the case still expects a single complaint, the one about event 1.
             for (json& w : j["wishes"]) w["events"] = {5};
         },
         "wishes: none comes with event 1 (HighSchoolDressEvent)"},
        {"data/boutique.json", [](json& j) { j["items"][3]["price"] = -1; }, "items[3].price: -1 is below zero"},
        {"data/boutique.json", [](json& j) { j["items"][4]["price"] = 4294967296LL; }, "items[4].price: 4294967296 is below zero or above"},
        {"data/boutique.json", [](json& j) { j["items"][5]["picture"] = "Boutique/Dresses/99"; },
         "items[5].picture: no picture \"Boutique/Dresses/99\""},
        {"data/boutique.json", [](json& j) { j["items"][6].erase("picture"); }, "items[6].picture: missing"},
        {"data/boutique.json", [](json& j) { j["items"][7]["id"] = j["items"][2]["id"]; }, "items[7].id: \""},
        {"data/boutique.json", [](json& j) { j["items"][1]["category"] = "Capes"; },
         "items[1].category: \"Capes\" is no wardrobe category"},
        {"data/boutique.json", [](json& j) { j["items"][2]["fits"] = {"Gowns", "Gown"}; },
         "items[2].fits: no wardrobe has a panel \"Gown\""},
        {"data/boutique.json", [](json& j) { j["items"][8].erase("colours"); }, "items[8].colours: missing"},
        {"data/boutique.json", [](json& j) { j["items"][9]["colours"] = {"#9fe0c8", "mint"}; },
         "items[9].colours: \"mint\" is no colour"},
        {"data/boutique.json", [](json& j) { j["items"][10]["colours"] = "#f2c94c"; }, "items[10].colours: expected a list"},
    };
    for (const Case& c : cases) {
        // Adds the file and the expected text to any failure below, since all cases fail on the
        // same lines.
        SCOPED_TRACE(c.file + " -> " + c.says);
        fs::path file = dir / c.file;
        std::string before;
        {
            // The inner block closes the input stream before the same file is opened for writing.
            // The stream buffer iterators copy the bytes as they are, whitespace included, so the
            // file can later be restored exactly.
            std::ifstream in(file);
            before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // An empty std::function counts as false, which selects the branch that cuts the file.
        if (c.breakIt) {
            json j = json::parse(before);
            c.breakIt(j);
            write(c.file, j);
        } else {
            // Opening the stream empties the file, and only the first half of its bytes is written
            // back. The outermost bracket is then never closed, so parsing has to fail.
            std::ofstream(file) << before.substr(0, before.size() / 2);
        }
        auto broken = ui::checkData(dir);
        // Exactly one complaint: a broken file must not set off further ones about files that
        // depend on it, as the wardrobes and challenges do on events.json. The message is safe for
        // both ways of failing, because broken[1] is read only when there are at least two
        // entries. ASSERT stops the test here, so broken[0] below exists.
        ASSERT_EQ(broken.size(), 1u) << (broken.empty() ? "nothing reported" : broken[1]);
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the full path of the file.
        EXPECT_EQ(broken[0].rfind(file.string() + ": ", 0), 0u) << broken[0];
        EXPECT_NE(broken[0].find(c.says), std::string::npos) << broken[0];
        // The browser checks each file on its own as its download arrives: the same verdict.
        EXPECT_EQ(ui::checkDataFile(dir, c.file), broken[0]);
        // Restores the original bytes rather than writing the parsed json again. The empty string
        // on the next line means no complaint, which shows that the break alone caused the one
        // above.
        std::ofstream(file) << before;
        EXPECT_EQ(ui::checkDataFile(dir, c.file), "");
    }
    // Confirms that the restored files also agree with each other, which checking them one at a
    // time would not show.
    EXPECT_TRUE(ui::checkData(dir).empty());
    // Pictures and other files are not data files: nothing to say of them.
    std::ofstream(dir / "pictures" / "cut.png") << "not a picture";
    EXPECT_EQ(ui::checkDataFile(dir, "pictures/cut.png"), "");
}

// Two steps: first with the event list gone, then with it back, because what is reported about a
// wardrobe depends on the events that can be read.
TEST_F(DataCheck, AMissingFileOrWardrobeIsNamed) {
    fs::remove(dir / "data" / "events.json");
    fs::remove(dir / "data" / "wardrobes" / "BeachEvent.json");
    fs::create_directories(dir / "data" / "extra");
    // The text stops before the value of "a", so it cannot be parsed. The file lies in a new
    // subfolder, so the check has to find it by searching the data folder and not from a fixed
    // list.
    std::ofstream(dir / "data" / "extra" / "new.json") << "{\"a\": ";
    auto broken = ui::checkData(dir);
    // Three things are wrong but two are reported. A missing wardrobe is reported on behalf of the
    // event that needs it, and without events.json no event asks for BeachEvent.json.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0], (dir / "data" / "events.json").string() + ": missing");
    EXPECT_NE(broken[1].find((dir / "data" / "extra" / "new.json").string() + ": not valid JSON"), std::string::npos)
        << "a file no check knows is still parsed: " << broken[1];

    // With the event list back and the stray file gone, the wardrobe removed at the start is the
    // only fault left, and its complaint now names the event.
    fs::copy_file(shipped / "data" / "events.json", dir / "data" / "events.json");
    fs::remove(dir / "data" / "extra" / "new.json");
    broken = ui::checkData(dir);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], (dir / "data" / "wardrobes" / "BeachEvent.json").string() +
                             ": missing (the wardrobe of event BeachEvent)");
}

}  // namespace
