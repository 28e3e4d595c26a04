#include "game/challenge/WishPlan.h"

#include <algorithm>
#include <bit>

namespace challenge {

namespace {

bool has(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

const CategoryOffer* offerOf(const Offer& offer, Item item) {
    for (const CategoryOffer& c : offer)
        if (c.item == item) return &c;
    return nullptr;
}

// One way the wish may come true: groups to add to the dice's condition, and the items one slot
// may pick.
struct Need {
    std::vector<events::Group> groups;
    int slot = -1;
    std::vector<int> fits;
};

events::Group single(std::uint32_t choice) {
    events::Group g;
    g.count = 1;
    g.choices[0] = choice;
    return g;
}

std::vector<Need> needsOf(const Wish& wish, const Offer& offer, const std::vector<dice::Slot>& slots) {
    std::vector<events::Group> always;
    for (std::uint32_t b = 1; b && b <= wish.wear; b <<= 1)
        if (wish.wear & b) always.push_back(single(b));
    std::vector<Need> needs;
    const std::string& word = !wish.colour.empty() ? wish.colour : wish.tag;
    if (!word.empty()) {
        // Something of that colour (or tag): in turn, each slot that has such an item.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const CategoryOffer* c = offerOf(offer, slots[i].item);
            if (!c || !c->wear) continue;
            Need n{always, int(i), {}};
            for (std::size_t k = 0; k < c->items.size(); ++k)
                if (has(wish.colour.empty() ? c->items[k].tags : c->items[k].colours, word)) n.fits.push_back(int(k) + 1);
            if (n.fits.empty()) continue;
            n.groups.push_back(single(c->wear));
            needs.push_back(std::move(n));
        }
    } else if (wish.countOf) {
        // So many of those groups: in turn, each set of that many.
        for (std::uint32_t set = 1; set <= wish.countOf; ++set)
            if ((set & ~wish.countOf) == 0 && std::popcount(set) == wish.atLeast) {
                Need n{always, -1, {}};
                n.groups.push_back(single(set));
                needs.push_back(std::move(n));
            }
    } else {
        needs.push_back({always, -1, {}});
    }
    return needs;
}

// The look the roll leaves: what was worn, with the roll's changes.
std::vector<std::pair<Item, int>> after(std::vector<std::pair<Item, int>> worn, const dice::Roll& roll) {
    for (const dice::Change& ch : roll.changes) {
        auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& w) { return w.first == ch.item; });
        if (it != worn.end())
            it->second = ch.num;
        else
            worn.push_back({ch.item, ch.num});
    }
    return worn;
}

}  // namespace

WishRoll rollFor(const Wish& wish, const events::Event& event, const Offer& offer, const std::vector<dice::Slot>& slots,
                 const dice::Clashes& clashes, const dice::Target& target, const std::vector<std::pair<Item, int>>& wornNow) {
    // Nothing coloured but that colour: the dice pick only such items (or ones without a colour),
    // and leave off a category that has none.
    std::vector<dice::Slot> base = slots;
    if (!wish.only.empty())
        for (dice::Slot& s : base) {
            const CategoryOffer* c = offerOf(offer, s.item);
            if (!c || s.locked) continue;
            std::vector<int> fits;
            for (int n = 1; n <= s.count && std::size_t(n) <= c->items.size(); ++n) {
                const ItemLook& i = c->items[std::size_t(n - 1)];
                if (i.colours.empty() || has(i.colours, wish.only)) fits.push_back(n);
            }
            s.fits = fits;
            if (fits.empty()) s.count = 0;  // the dice cannot place it: it comes off
        }
    const std::vector<Need> needs = needsOf(wish, offer, base);
    constexpr int kTries = 3;
    for (const Need& need : needs)
        for (const events::Condition* when : target) {
            events::Condition aim = *when;
            bool room = true;
            for (const events::Group& g : need.groups) {
                if (aim.count >= int(std::size(aim.groups))) room = false;
                if (room) aim.groups[aim.count++] = g;
            }
            if (!room) continue;
            std::vector<dice::Slot> picked = base;
            if (need.slot >= 0) picked[std::size_t(need.slot)].fits = need.fits;
            for (int t = 0; t < kTries; ++t) {
                dice::Roll roll = dice::roll(dice::Mode::Theme, picked, clashes, {&aim});
                if (roll.reachesTarget && judge(wish, lookOf(offer, after(wornNow, roll)), &event).met)
                    return {std::move(roll), true};
            }
        }
    return {dice::roll(dice::Mode::Theme, slots, clashes, target), false};
}

}  // namespace challenge
