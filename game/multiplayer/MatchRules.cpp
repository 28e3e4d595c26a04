/*
 * Decides what a look in a match is worth and draws the chance parts of the match. One table ties
 * each event to its stored keys and is read both ways: by scene name in matchFor and by event in
 * matchOf. The look checks are pure functions of the event and the look, so they give the same
 * answer each time. The win, the scores and the coins come from the random generator, so each call
 * gives a fresh result that the caller has to keep.
 */
#include "game/multiplayer/MatchRules.h"

#include "engine/core/Random.h"

namespace multi {

namespace {
// The rows must stand in the order of the Event values, starting at 0, because matchOf uses the
// value as the index.
const MatchEvent kMatches[8] = {
    {Event::HighSchoolDress, &keys::kEvents[0]}, {Event::HighSchoolCasual, &keys::kEvents[1]},
    {Event::PromNight, &keys::kEvents[2]},       {Event::College, &keys::kEvents[3]},
    {Event::Beach, &keys::kEvents[4]},           {Event::FairyDress, &keys::kEvents[5]},
    {Event::Unicorn, &keys::kEvents[6]},         {Event::Shopping, &keys::kEvents[7]},
};
}  // namespace

// The name must equal the match scene's name exactly; any other scene gives nullptr. The pointer
// leads into the constant table, so it stays valid.
const MatchEvent* matchFor(std::string_view sceneName) {
    for (auto& m : kMatches)
        if (sceneName == m.keys->multiScene) return &m;
    return nullptr;
}

const MatchEvent& matchOf(Event e) { return kMatches[int(e)]; }

// The least a look needs. On the beach a top is enough alone, while a dress counts only with a
// skirt; for the fairy event jeans do not complete a top.
bool dressed(Event e, const Look& l) {
    switch (e) {
        case Event::PromNight: return l.dress || l.top;
        case Event::Beach: return l.top || (l.dress && l.skirt);
        case Event::FairyDress: return l.dress || (l.top && l.skirt);
        default: return l.dress || (l.top && (l.skirt || l.jeans));
    }
}

// Full make-up is needed for each event, so it is tested first. A piece that an event's wardrobe
// lacks must stay out of its case, or no look could pass there.
bool wearsAll(Event e, const Look& l) {
    if (!l.fullMakeUp()) return false;
    const bool jewellery = l.necklace && l.bracelet && l.earrings;
    switch (e) {
        case Event::Unicorn:
            return l.dress && l.skirt && l.shoes && jewellery && l.bag && l.crown && l.wings && l.glasses;
        case Event::PromNight:
            return (l.dress || l.top) && l.jeans && l.shoes && jewellery && l.bag && l.crown && l.stick && l.glasses;
        case Event::Shopping:
            return l.dress && (l.jeans || l.skirt) && (l.jacket || l.hoodie) && l.stick && l.shoes && jewellery &&
                   l.bag && l.crown && l.glasses;
        case Event::HighSchoolDress:
            return l.dress && l.skirt && l.top && l.shoes && jewellery && l.bag && l.crown && l.glasses;
        case Event::HighSchoolCasual:  // no necklace in this wardrobe
            return l.dress && l.skirt && l.jacket && l.shoes && l.bracelet && l.earrings && l.bag && l.crown &&
                   l.glasses;
        case Event::College:  // no crown in this wardrobe
            return l.dress && l.skirt && l.jacket && l.shoes && jewellery && l.bag && l.glasses;
        case Event::FairyDress:  // no glasses in this wardrobe
            return (l.dress || (l.top && (l.skirt || l.jeans))) && l.wings && l.shoes && l.crown && jewellery &&
                   l.bag && l.stick;
        case Event::Beach: return (l.top || (l.dress && l.skirt)) && l.shoes && jewellery;
    }
    return false;
}

// The upper bound of draw is exclusive, so this draws 1 to 9 and wins on 1 to 7: seven times in
// nine.
bool chanceWin() { return eng::Random::draw(1, 10) < 8; }

// The two ranges never meet, so the scores cannot tie or contradict the verdict: a win gives 8 or
// 9 against 6, a loss 5 or 6 against 8 or 9.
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

// Gives a multiple of 3 from 45 (15 * 3) to 87 (29 * 3).
int drawMatchCoins() { return eng::Random::draw(15, 30) * 3; }

}  // namespace multi
