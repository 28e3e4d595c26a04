// Every item button and every bin of every event, from the wardrobe files as built: a button
// calls its own category's operation on the item its thumbnail shows, a bin calls that
// category's delete.
#include <string>

#include "content/dressup/WardrobeData.h"
#include "engine/ui/Button.h"
#include "game/state/Keys.h"
#include "tests/game/dressup_fixture.h"

namespace {

// The parameter is a scene name, so a failure in one scene does not hide the others.
class ItemButtons : public DressUpTest, public ::testing::WithParamInterface<std::string> {};

// The item buttons and the bin of one tab's panel, in panel order.
struct PanelButtons {
    // The position here gives the item number: items[k] must pass k + 1.
    std::vector<const eng::Button*> items;
    const eng::Button* bin = nullptr;
};
// Looks at direct children only and stops at the first null. Children without a Button are
// skipped, and the bin is known by its sprite alone.
PanelButtons buttonsOf(const eng::Object* panel) {
    PanelButtons out;
    for (int i = 0; const eng::Object* c = panel->child(i); ++i) {
        const auto* b = c->get<eng::Button>();
        if (!b) continue;
        const auto* img = c->get<eng::Image>();
        if (img && img->sprite == "ui/Delete")
            out.bin = b;
        else
            out.items.push_back(b);
    }
    return out;
}

TEST_P(ItemButtons, EveryItemButtonAndBinCallsItsOwnCategory) {
    const std::string scene = GetParam();
    DressUp& d = open(scene);
    // rfind from position 0 matches only at the start, and the prefix is six characters long:
    // "Multi-BeachEvent" is looked up as "BeachEvent".
    const dressup::Wardrobe& w = dressup::wardrobeFor(scene.rfind("Multi-", 0) == 0 ? scene.substr(6) : scene);
    ASSERT_TRUE(w.ok) << scene;
    int tabs = 0;
    for (const dressup::WardrobeTab& t : w.tabs) {
        if (t.change == "BgChanger") continue;
        SCOPED_TRACE(scene + " tab " + std::to_string(t.tab) + " " + t.category);
        const WardrobeRoom::Category* cat = WardrobeRoom::categoryOf(t.change);
        ASSERT_NE(cat, nullptr) << t.change << " is no category's change";
        EXPECT_EQ(t.array, cat->array) << "the tab shows the pictures its operation puts on";
        // A negative tab number turns into a huge one in the cast, so it stops here too, before it
        // is used as an index.
        ASSERT_LT(std::size_t(t.tab), d.flowRoom().AllSubScrollers.size());
        const eng::Object* panel = d.flowRoom().AllSubScrollers[std::size_t(t.tab)];
        ASSERT_NE(panel, nullptr);

        PanelButtons b = buttonsOf(panel);
        // A category with no picture list of its own (a null member pointer) takes its pictures
        // from the wardrobe's bouquets.
        const std::vector<std::string>& pics = cat->pictures ? d.wardrobeRoom().*cat->pictures : w.bouquets;
        // Must stop the test on a mismatch, because the loop indexes pics with the button's
        // position.
        ASSERT_EQ(b.items.size(), pics.size());
        for (std::size_t k = 0; k < b.items.size(); ++k) {
            ASSERT_EQ(b.items[k]->listeners.size(), 1u);
            const auto& l = b.items[k]->listeners[0];
            EXPECT_EQ(l.target, &d);
            EXPECT_EQ(l.op, cat->change);
            // Operations count from 1 and the list from 0: the third button passes 3 and shows
            // pics[2].
            EXPECT_EQ(eng::argAsInt(l.arg), int(k) + 1);
            const eng::Object* thumb = b.items[k]->obj().findChild("Thumb");
            ASSERT_NE(thumb, nullptr);
            EXPECT_EQ(thumb->get<eng::Image>()->sprite, "thumbs/" + pics[k]) << "item " << k + 1;
        }
        // A tab that names no remove operation needs no bin.
        if (!t.remove.empty()) {
            ASSERT_NE(b.bin, nullptr);
            ASSERT_EQ(b.bin->listeners.size(), 1u);
            EXPECT_EQ(b.bin->listeners[0].target, &d);
            EXPECT_EQ(b.bin->listeners[0].op, cat->remove);
        }
        ++tabs;
    }
    // Guards against a wardrobe with few or no tabs, for which the loop would pass without
    // checking much.
    EXPECT_GT(tabs, 10) << scene;
}

// Adds two names per event, its single scene and its multiplayer one.
std::vector<std::string> everyEventScene() {
    std::vector<std::string> out;
    for (const auto& e : keys::kEvents) out.push_back(e.scene), out.push_back(e.multiScene);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryEvent, ItemButtons, ::testing::ValuesIn(everyEventScene()),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "Multi-BeachEvent" becomes "MultiBeachEvent".
                             std::string n = info.param;
                             n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                             return n;
                         });

}  // namespace
