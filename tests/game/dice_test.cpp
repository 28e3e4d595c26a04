// The dice over a thousand seeded rolls of every event: locked categories never change, nothing
// the roll puts on is hidden by a clash rule, "For the theme" reaches the rule's best class
// whenever the locks allow it, and a seed repeats its rolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/dressup/WardrobeData.h"
#include "engine/core/Random.h"
#include "game/dressup/Dice.h"
#include "game/rules/StyleRules.h"
#include "game/rules/MatchRules.h"

namespace {

using dice::Mode;
using dice::Slot;

// These three stay visible whether or not something is worn or another item hides them. Any code
// here that clears a shown flag must set it to this value instead of false.
bool alwaysShown(Item i) { return i == Item::SkinTone || i == Item::EyeShade || i == Item::Lips; }

// Builds the slots for a scene the way the dice expect them. A "Multi-" scene uses the wardrobe of
// its plain event: the prefix is 6 characters long, so "Multi-HighSchoolDressEvent" looks up
// "HighSchoolDressEvent".
std::vector<Slot> slotsOf(const std::string& scene) {
    const dressup::Wardrobe& w = dressup::wardrobeFor(scene.rfind("Multi-", 0) == 0 ? scene.substr(6) : scene);
    std::vector<Slot> out;
    for (const dressup::WardrobeTab& t : w.tabs)
        if (const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change)) {
            // Tabs without a category are skipped, so a slot's index is not its tab's index. The
            // count is the number of pictures, and the fitting items are numbered from 1.
            Slot s{c->item, int(w.pictures(t.array).size()), w.fitting(t)};
            s.shown = alwaysShown(c->item);
            out.push_back(s);
        }
    return out;
}

// The wardrobe as the roll sees it: what a change does to the flags and the layers.
struct Look {
    // slots, item and hides share one index: entry k of each belongs to the same category.
    std::vector<Slot> slots;
    std::vector<int> item;  // the item each slot wears, 0: none
    // A reference, so the clashes must outlive the look and every copy made of it.
    const dice::Clashes& hides;

    int indexOf(Item i) const {
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (slots[k].item == i) return int(k);
        return -1;
    }
    // Hides first and shows second, so the item put on last is the visible one. A hidden item
    // stays worn; only its shown flag drops. Locks are ignored here, which lets the test notice a
    // roll that touches a locked category.
    void wear(int k, int num) {
        for (int b : hides[std::size_t(k)]) slots[std::size_t(b)].shown = alwaysShown(slots[std::size_t(b)].item);
        slots[std::size_t(k)].worn = slots[std::size_t(k)].shown = true;
        item[std::size_t(k)] = num;
    }
    // Changes are applied in the order given, since a later item can hide an earlier one. A failed
    // ASSERT leaves only this function, not the test that called it.
    void apply(const dice::Roll& r) {
        for (const dice::Change& c : r.changes) {
            const int k = indexOf(c.item);
            ASSERT_GE(k, 0);
            if (c.num > 0) {
                wear(k, c.num);
            } else {
                // Number 0 takes the item off. What it was hiding does not become visible again.
                slots[std::size_t(k)].worn = false;
                slots[std::size_t(k)].shown = alwaysShown(c.item);
                item[std::size_t(k)] = 0;
            }
        }
    }
};

// Whether any set of unlocked categories that hide neither each other nor a locked one makes
// the target hold: what the locks allow.
bool locksAllow(const std::vector<Slot>& slots, const dice::Clashes& hides, const dice::Target& target) {
    // Both are bit masks of worn categories. read collects every bit the target's conditions
    // mention, so categories that cannot affect the result are left out of the search below.
    std::uint32_t lockedWorn = 0, read = 0;
    for (const Slot& s : slots)
        if (s.locked && s.worn) lockedWorn |= WardrobeRoom::wearOf(s.item);
    for (const events::Condition* c : target)
        for (int g = 0; g < c->count; ++g)
            for (int i = 0; i < c->groups[g].count; ++i) read |= c->groups[g].choices[i];
    std::vector<int> free;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const Slot& s = slots[k];
        bool hidesLocked = false;
        // Putting this category on would hide a visible locked item, which the locks forbid, so it
        // is no candidate.
        for (int b : hides[k]) hidesLocked = hidesLocked || (slots[std::size_t(b)].locked && slots[std::size_t(b)].shown);
        if (!s.locked && !hidesLocked && (WardrobeRoom::wearOf(s.item) & read)) free.push_back(int(k));
    }
    auto hidesSlot = [&](int a, int b) {
        return std::find(hides[std::size_t(a)].begin(), hides[std::size_t(a)].end(), b) != hides[std::size_t(a)].end();
    };
    // Tries every subset of the candidates: bit i of set stands for free[i], so set 5 wears
    // free[0] and free[2]. The work doubles with each candidate, and there must be fewer than 32
    // of them for the shift to be valid.
    for (std::uint32_t set = 0; set < (1u << free.size()); ++set) {
        std::uint32_t worn = lockedWorn;
        bool ok = true;
        for (std::size_t i = 0; i < free.size() && ok; ++i) {
            if (!(set >> i & 1)) continue;
            worn |= WardrobeRoom::wearOf(slots[std::size_t(free[i])].item);
            for (std::size_t j = 0; j < i; ++j)
                if ((set >> j & 1) && hidesSlot(free[i], free[j]) && hidesSlot(free[j], free[i])) ok = false;
        }
        if (ok)
            for (const events::Condition* c : target)
                if (c->holds(worn)) return true;
    }
    return false;
}

TEST(Dice, AThousandSeededRollsKeepLocksRespectClashesAndReachTheTheme) {
    std::vector<std::string> scenes;
    for (const events::Event& e : events::kEvents) scenes.insert(scenes.end(), {e.scene, e.multiScene});
    int themeReached = 0, themeChecked = 0;
    for (int n = 0; n < 1000; ++n) {
        // Scenes take turns, and the mode changes after each full pass. With 16 scenes, rolls 0 to
        // 15 would be Surprise and 16 to 31 Theme, so every scene meets both modes.
        const std::string& scene = scenes[std::size_t(n) % scenes.size()];
        const bool match = rules::matchFor(scene) != nullptr;
        // The roll number is the seed and appears in the trace, so a failing roll can be repeated
        // by itself.
        eng::Random::seed(std::uint64_t(n));
        const std::vector<Slot> fresh = slotsOf(scene);
        const dice::Clashes hides = dice::clashesOf(fresh, scene);
        const dice::Target target = dice::targetOf(scene);
        Look look{fresh, std::vector<int>(fresh.size(), 0), hides};
        // A look to start from: earlier rolls, then items put on by hand whatever they hide.
        for (int r = eng::Random::draw(0, 3); r > 0; --r) look.apply(dice::roll(Mode::Surprise, look.slots, hides, target));
        for (int h = eng::Random::draw(0, 4); h > 0; --h) {
            // The upper bound of draw is exclusive: this gives a valid index, and the next line an
            // item number from 1 to count.
            const int k = eng::Random::draw(0, int(look.slots.size()));
            look.wear(k, eng::Random::draw(1, look.slots[std::size_t(k)].count + 1));
        }
        // Locks about one category in four, after the starting look is built, so a lock can fall
        // on a worn, hidden or empty category.
        for (Slot& s : look.slots) s.locked = eng::Random::draw(0, 4) == 0;
        const Look before = look;
        const Mode mode = (n / int(scenes.size())) % 2 ? Mode::Theme : Mode::Surprise;

        const dice::Roll roll = dice::roll(mode, look.slots, hides, target);
        look.apply(roll);
        SCOPED_TRACE(scene + " roll " + std::to_string(n));

        for (std::size_t k = 0; k < look.slots.size(); ++k) {
            const Slot &was = before.slots[k], &now = look.slots[k];
            if (was.locked) {
                EXPECT_EQ(now.worn, was.worn) << "a locked category changed";
                EXPECT_EQ(now.shown, was.shown) << "a locked item was hidden";
                EXPECT_EQ(look.item[k], before.item[k]) << "a locked item was swapped";
            }
        }
        for (const dice::Change& c : roll.changes) {
            const int k = look.indexOf(c.item);
            if (c.num > 0) {
                // Checked after all changes are applied, so an item that was visible at first but
                // hidden by a later change of the same roll also fails.
                EXPECT_TRUE(look.slots[std::size_t(k)].shown) << "the roll put on an item another one hides";
                const auto& fits = look.slots[std::size_t(k)].fits;
                // An empty list means that nothing fits the theme, and then any item may be
                // chosen.
                if (mode == Mode::Theme && !fits.empty()) {
                    EXPECT_NE(std::find(fits.begin(), fits.end(), c.num), fits.end()) << "an item that does not fit";
                }
            }
        }
        if (mode == Mode::Theme && !target.empty()) {
            const std::uint32_t worn = dice::wornOf(look.slots);
            const bool holds = std::any_of(target.begin(), target.end(), [&](auto* c) { return c->holds(worn); });
            // The roll's own claim is compared with a result worked out from the look after the
            // changes.
            EXPECT_EQ(roll.reachesTarget, holds);
            if (!match) {
                ++themeChecked;
                // Uses the slots from before the roll, since the question is what those locks and
                // locked items made possible. Scenes with a match rule are left out of this
                // comparison.
                const bool allowed = locksAllow(before.slots, hides, target);
                EXPECT_EQ(holds, allowed) << "the locks allow the best class, the roll missed it";
                if (holds) {
                    EXPECT_EQ(rules::classify(rules::judgedEventFor(scene)->rule, worn).cls, rules::LookClass::High);
                }
                themeReached += holds;
            }
        }
    }
    // Keeps the comparison above from passing emptily: if the target were never reachable, both
    // sides would be false each time and still agree.
    EXPECT_GT(themeReached, themeChecked / 2);
}

TEST(Dice, EveryCategoryLockedChangesNothing) {
    std::vector<Slot> slots = slotsOf("BeachEvent");
    for (Slot& s : slots) s.locked = true;
    for (Mode m : {Mode::Surprise, Mode::Theme}) {
        const dice::Roll r = dice::roll(m, slots, dice::clashesOf(slots, "BeachEvent"), dice::targetOf("BeachEvent"));
        EXPECT_TRUE(r.allLocked);
        EXPECT_TRUE(r.changes.empty());
    }
}

TEST(Dice, ASeedRepeatsItsRolls) {
    const std::vector<Slot> slots = slotsOf("FairyDressEvent");
    const dice::Clashes hides = dice::clashesOf(slots, "FairyDressEvent");
    for (Mode m : {Mode::Surprise, Mode::Theme}) {
        eng::Random::seed(42);
        const dice::Roll first = dice::roll(m, slots, hides, dice::targetOf("FairyDressEvent"));
        // Seeding again restarts the sequence; without it the second roll would continue from
        // where the first one stopped.
        eng::Random::seed(42);
        EXPECT_EQ(dice::roll(m, slots, hides, dice::targetOf("FairyDressEvent")).changes, first.changes);
    }
}

TEST(Dice, ItemsFitByTheirTagsAndAnEmptyCategoryIsNeverRolled) {
    dressup::Wardrobe w;
    w.arrays["BlushAssign"] = {"a", "b", "c"};
    dressup::WardrobeTab t;
    t.array = "BlushAssign";
    struct Case {
        std::vector<std::string> theme;
        std::vector<std::vector<std::string>> tags;
        std::vector<int> fits;
    } cases[] = {
        {{"glam"}, {{"glam"}, {"natural"}, {}}, {1, 3}},  // an untagged item suits every event
        {{"sunny"}, {{"glam"}, {"natural"}, {}}, {3}},
        {{"glam"}, {{"natural"}}, {2, 3}},  // fewer tag lists than items
        {{"sunny"}, {{"glam"}, {"natural"}, {"bold"}}, {}},  // none fits: the dice take any
    };
    for (const Case& c : cases) {
        w.theme = c.theme;
        t.tags = c.tags;
        // In the third row only item 1 has a tag list, and "natural" does not match "glam". Items
        // 2 and 3 have no list and count as untagged, so the result is {2, 3}.
        EXPECT_EQ(w.fitting(t), c.fits);
    }
    // Only the skirt has items to roll. The target is empty, and 50 seeds give the dice many
    // chances to pick the dress by mistake.
    std::vector<Slot> slots(2);
    slots[0].item = Item::Dress;  // no items
    slots[1].item = Item::Skirt;
    slots[1].count = 3;
    for (int n = 0; n < 50; ++n) {
        eng::Random::seed(std::uint64_t(n));
        for (const dice::Change& c : dice::roll(Mode::Surprise, slots, dice::clashesOf(slots, "CollegeEvent"), {}).changes)
            EXPECT_NE(c.item, Item::Dress) << "a category without items was rolled";
    }
}

TEST(Dice, ClashesComeFromTheWardrobesRulesOfEachEvent) {
    // The expected lists are compared in order as well as content. The scene matters: a dress
    // hides the skirt in FairyDressEvent but not in CollegeEvent.
    auto hidden = [](Item a, const char* scene) { return WardrobeRoom::hiddenBy(a, scene); };
    using V = std::vector<Item>;
    EXPECT_EQ(hidden(Item::Dress, "CollegeEvent"), (V{Item::Top, Item::Ties}));
    EXPECT_EQ(hidden(Item::Dress, "FairyDressEvent"), (V{Item::Skirt, Item::Top, Item::Ties}));
    EXPECT_EQ(hidden(Item::Necklace, "Multi-HighSchoolDressEvent"), (V{Item::Top, Item::Ties}));
    EXPECT_EQ(hidden(Item::Sticks, "ShoppingDressUpEvent"), (V{Item::Necklace}));
    EXPECT_EQ(hidden(Item::Hoodie, "CollegeEvent"), (V{Item::Jacket, Item::Wings}));
    EXPECT_EQ(hidden(Item::Shoes, "BeachEvent"), V{});
}

}  // namespace
