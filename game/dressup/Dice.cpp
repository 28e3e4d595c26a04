#include "game/dressup/Dice.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "engine/core/Random.h"
#include "game/rules/StyleRules.h"
#include "game/rules/MatchRules.h"

namespace dice {

namespace {

// A uniform shuffle from the game's random source (std::shuffle's draws are not pinned down
// by the standard, so a seeded run would not repeat across libraries).
template <class T>
void shuffle(std::vector<T>& v) {
    for (int i = int(v.size()) - 1; i > 0; --i) std::swap(v[std::size_t(i)], v[std::size_t(eng::Random::draw(0, i + 1))]);
}

int pick(const Slot& s, bool fitting) {
    if (fitting && !s.fits.empty()) return s.fits[std::size_t(eng::Random::draw(0, int(s.fits.size())))];
    return eng::Random::draw(1, s.count + 1);
}

struct Planner {
    const std::vector<Slot>& slots;
    const Clashes& hides;
    std::vector<char> blocked;  // putting it on would hide a locked item
    std::vector<int> chosen;

    Planner(const std::vector<Slot>& s, const Clashes& h) : slots(s), hides(h), blocked(s.size(), 0) {
        for (std::size_t a = 0; a < s.size(); ++a)
            for (int b : h[a])
                if (s[std::size_t(b)].locked && s[std::size_t(b)].shown) blocked[a] = 1;
    }

    bool hidesSlot(int a, int b) const {
        const auto& h = hides[std::size_t(a)];
        return std::find(h.begin(), h.end(), b) != h.end();
    }
    bool isChosen(int a) const { return std::find(chosen.begin(), chosen.end(), a) != chosen.end(); }
    // Free to put on beside what is chosen: unlocked, hides no locked item, and no chosen item
    // and it hide each other (whichever went on last would hide the other).
    bool placeable(int a) const {
        const Slot& s = slots[std::size_t(a)];
        if (s.locked || blocked[std::size_t(a)] || s.count < 1) return false;
        for (int b : chosen)
            if (hidesSlot(a, b) && hidesSlot(b, a)) return false;
        return true;
    }
    void choose(int a) {
        if (!isChosen(a)) chosen.push_back(a);
    }

    int slotOf(std::uint32_t bit) const {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (WardrobeRoom::wearOf(slots[i].item) == bit) return int(i);
        return -1;
    }
    std::uint32_t lockedWorn() const {
        std::uint32_t w = 0;
        for (const Slot& s : slots)
            if (s.locked && s.worn) w |= WardrobeRoom::wearOf(s.item);
        return w;
    }
    std::uint32_t planned() const {
        std::uint32_t w = lockedWorn();
        for (int a : chosen) w |= WardrobeRoom::wearOf(slots[std::size_t(a)].item);
        return w;
    }

    // Every garment of the choice is kept by a lock or can be put on now.
    bool canWear(std::uint32_t choice) {
        const std::vector<int> before = chosen;
        for (std::uint32_t b = 1; b && b <= choice; b <<= 1) {
            if (!(choice & b) || (lockedWorn() & b)) continue;
            const int a = slotOf(b);
            if (a < 0 || !placeable(a)) {
                chosen = before;
                return false;
            }
            choose(a);
        }
        chosen = before;
        return true;
    }
    void wear(std::uint32_t choice) {
        for (std::uint32_t b = 1; b && b <= choice; b <<= 1)
            if ((choice & b) && !(lockedWorn() & b)) choose(slotOf(b));
    }

    // One try at a condition: every single-garment choice of a group that fits goes on (all the
    // accessories, the whole make-up); a group of combined garments takes one of its choices.
    void plan(const events::Condition& c) {
        for (int g = 0; g < c.count; ++g) {
            const events::Group& group = c.groups[g];
            std::vector<std::uint32_t> choices(group.choices, group.choices + group.count);
            shuffle(choices);
            const bool singles = std::all_of(choices.begin(), choices.end(), [](std::uint32_t x) { return std::popcount(x) == 1; });
            if (!singles && group.holds(lockedWorn())) continue;
            for (std::uint32_t choice : choices) {
                if (!canWear(choice)) continue;
                wear(choice);
                if (!singles) break;
            }
        }
    }

    // The chosen items in an order in which none hides one put on after it.
    std::vector<int> ordered() const {
        std::vector<int> left = chosen, out;
        while (!left.empty()) {
            auto free = std::find_if(left.begin(), left.end(), [&](int x) {
                return std::none_of(left.begin(), left.end(), [&](int y) { return y != x && hidesSlot(y, x); });
            });
            if (free == left.end()) {
                left.pop_back();  // a ring of clashes: leave one out rather than hide it
                continue;
            }
            out.push_back(*free);
            left.erase(free);
        }
        return out;
    }
};

Roll finish(const Planner& p, bool fitting) {
    Roll r;
    const std::vector<int> order = p.ordered();
    for (std::size_t i = 0; i < p.slots.size(); ++i) {
        const Slot& s = p.slots[i];
        if (!s.locked && s.worn && std::find(order.begin(), order.end(), int(i)) == order.end())
            r.changes.push_back({s.item, 0});
    }
    for (int a : order) r.changes.push_back({p.slots[std::size_t(a)].item, pick(p.slots[std::size_t(a)], fitting)});
    return r;
}

}  // namespace

Target targetOf(std::string_view scene) {
    Target t;
    if (rules::matchFor(scene) != nullptr) {
        t.push_back(&events::byScene(scene)->winsWith);
        return t;
    }
    if (const rules::JudgedEvent* e = rules::judgedEventFor(scene)) {
        const events::ClassRuleSteps& steps = events::stepsOf(e->rule);
        for (int i = 0; i < steps.count; ++i)
            if (steps.steps[i].cls == events::LookClass::High) t.push_back(&steps.steps[i].when);
    }
    return t;
}

Clashes clashesOf(const std::vector<Slot>& slots, std::string_view scene) {
    Clashes out(slots.size());
    for (std::size_t a = 0; a < slots.size(); ++a)
        for (Item hidden : WardrobeRoom::hiddenBy(slots[a].item, scene))
            for (std::size_t b = 0; b < slots.size(); ++b)
                if (b != a && slots[b].item == hidden) out[a].push_back(int(b));
    return out;
}

std::uint32_t wornOf(const std::vector<Slot>& slots) {
    std::uint32_t w = 0;
    for (const Slot& s : slots)
        if (s.worn) w |= WardrobeRoom::wearOf(s.item);
    return w;
}

Roll roll(Mode mode, const std::vector<Slot>& slots, const Clashes& clashes, const Target& target) {
    if (std::all_of(slots.begin(), slots.end(), [](const Slot& s) { return s.locked; })) return {true, {}, false};

    if (mode == Mode::Surprise) {
        Planner p(slots, clashes);
        std::vector<int> order;
        for (std::size_t i = 0; i < slots.size(); ++i) order.push_back(int(i));
        shuffle(order);
        for (int a : order)
            if (eng::Random::draw(0, 2) == 1 && p.placeable(a)) p.choose(a);
        return finish(p, false);
    }

    if (target.empty()) return {};
    // A few tries, each at the conditions in a fresh order: a greedy choice early on (a tie that
    // keeps the necklace off) may leave a later group empty where another choice would not.
    constexpr int kTries = 8;
    std::optional<Planner> best;
    int bestHeld = -1;
    for (int t = 0; t < kTries; ++t) {
        std::vector<const events::Condition*> order = target;
        shuffle(order);
        for (const events::Condition* c : order) {
            Planner p(slots, clashes);
            p.plan(*c);
            const std::uint32_t w = p.planned();
            if (c->holds(w)) {
                Roll r = finish(p, true);
                r.reachesTarget = true;
                return r;
            }
            int held = 0;
            for (int g = 0; g < c->count; ++g) held += c->groups[g].holds(w);
            if (held > bestHeld) best.emplace(std::move(p)), bestHeld = held;
        }
    }
    return finish(*best, true);
}

}  // namespace dice
