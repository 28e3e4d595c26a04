// A card that takes the place of another must not put a button where the one before had one:
// a tap meant for the old card's button (a late one, as the time-up panel fails the play by
// itself) would press the new card's.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "game/state/Keys.h"
#include "tests/game/dressup_fixture.h"

namespace {

struct Placed {
    std::string name;
    eng::Rect rect;
};

eng::Rect worldRect(const eng::Object& o) {
    eng::Vec3 p = o.worldPosition(), s = o.worldScale();
    float w = o.size.x * std::fabs(s.x), h = o.size.y * std::fabs(s.y);
    return {p.x - o.pivot.x * w, p.y - o.pivot.y * h, w, h};
}

// Every button on the card and below it that the card shows with it.
void buttonsOf(const eng::Object& o, std::vector<Placed>& out, const std::string& path) {
    if (o.get<eng::Button>()) out.push_back({path, worldRect(o)});
    for (auto& c : o.children())
        if (c->activeSelf()) buttonsOf(*c, out, path + "/" + c->name);
}

std::vector<Placed> buttonsOf(const eng::Object* card) {
    std::vector<Placed> out;
    if (card) buttonsOf(*card, out, card->name);
    return out;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class CardLayout : public DressUpTest {};

TEST_F(CardLayout, NoCardPutsAButtonUnderTheButtonsOfTheCardBeforeIt) {
    std::vector<std::string> scenes = {"DressUpChallengeMode"};
    for (auto& e : keys::kEvents) scenes.push_back(e.scene), scenes.push_back(e.multiScene);
    // Each card and the cards that can take its place.
    const std::vector<std::pair<const char*, std::vector<const char*>>> follows = {
        {"TimesUpPanel", {"FailedPanelOfMulti", "PanelForWait"}},  // by itself, or handed in
        {"SemiFinalGrid", {"Congo", "FailedPanel"}},                // handed in
        {"NextbtnMultiEvent", {"Congo"}},                           // the verdict's payout
    };
    int pairs = 0;
    for (auto& scene : scenes) {
        SCOPED_TRACE(scene);
        open(scene);
        for (auto& [before, afters] : follows) {
            const eng::Object* first = eng::test::Driver::anyObject(before);
            if (!first) continue;
            for (const char* after : afters) {
                const eng::Object* next = eng::test::Driver::anyObject(after);
                if (!next) continue;
                ++pairs;
                for (const Placed& a : buttonsOf(first))
                    for (const Placed& b : buttonsOf(next))
                        EXPECT_FALSE(overlap(a.rect, b.rect)) << b.name << " sits under " << a.name;
            }
        }
    }
    EXPECT_GE(pairs, 17) << "the cards were not found";
}

}  // namespace
