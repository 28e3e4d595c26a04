/*
 * Settles a match by table lookup and by chance. An Event or a scene name leads to its row in
 * kMatches, whose keys hold the conditions that dressed and wearsAll test against the bits from
 * Look::worn. The draws share one random source, so their call order matters to a seeded run.
 */
#include "game/rules/MatchRules.h"

#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace rules {

namespace {
// Row i holds Event(i), which lets matchOf index by the enum value with no search and no range
// check.
constexpr auto kMatches = [] {
    std::array<MatchEvent, events::kEventCount> out{};
    for (int i = 0; i < events::kEventCount; ++i) out[std::size_t(i)] = {Event(i), &events::kEvents[i]};
    return out;
}();
}  // namespace

std::uint32_t Look::worn() const {
    using W = events::Wear;
    std::uint32_t w = 0;
    for (auto [on, bit] :
         {std::pair{dress, W::Dress}, {top, W::Top}, {skirt, W::Skirt}, {jeans, W::Jeans}, {shoes, W::Shoes},
          {necklace, W::Necklace}, {bracelet, W::Bracelet}, {earrings, W::Earrings}, {bag, W::Bag}, {crown, W::Crown},
          {wings, W::Wings}, {stick, W::Stick}, {jacket, W::Jacket}, {hoodie, W::Hoodie}, {glasses, W::Glasses},
          {skin, W::Skin}, {blush, W::Blush}, {lips, W::Lips}, {eyeShade, W::EyeShade}, {wig, W::Wig}})
        if (on) w |= bit;
    return w;
}

const MatchEvent* matchFor(std::string_view sceneName) {
    for (auto& m : kMatches)
        if (sceneName == m.keys->multiScene) return &m;
    return nullptr;
}

const MatchEvent& matchOf(Event e) { return kMatches[std::size_t(e)]; }

bool dressed(Event e, const Look& l) { return matchOf(e).keys->dressed.holds(l.worn()); }

bool wearsAll(Event e, const Look& l) { return matchOf(e).keys->winsWith.holds(l.worn()); }

// draw leaves out its upper end: of the nine values 1 to 9, the seven below 8 win.
bool chanceWin() { return eng::Random::draw(1, 10) < 8; }

// The two ranges never overlap, so there is no tie: a win gives 8 or 9 against 6, a loss 5 or 6
// against 8 or 9.
Scores drawScores(bool playerWins) {
    Scores s;
    if (playerWins) {
        s.mine = eng::Random::draw(8, 10);
        s.other = eng::Random::draw(6, 7);
    } else {
        s.mine = eng::Random::draw(5, 7);
        s.other = eng::Random::draw(8, 10);
    }
    return s;
}

int drawMatchCoins() { return eng::Random::draw(15, 30) * 3; }

int drawOpponentTime() { return eng::Random::draw(40, 60); }

int drawHurry() { return eng::Random::draw(3, 6); }

}  // namespace rules
