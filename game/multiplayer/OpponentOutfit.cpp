/*
 * Turns an event's steps into a list of picks, without touching the scene. Each step names a
 * picture array, which is looked up in the wardrobe and drawn from within a bound. The picks keep
 * the order of the steps, and a step can add none, one or three of them.
 */
#include "game/multiplayer/OpponentOutfit.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/stage/WardrobeRoom.h"

namespace multi {

namespace {

// Names are compared by their text; categories without a picture list are passed over, and an
// unknown name gives nullptr.
const WardrobeRoom::Pictures* listNamed(const WardrobeRoom& w, const char* array) {
    for (const auto& c : WardrobeRoom::categories())
        if (c.pictures && std::strcmp(c.array, array) == 0) return &(w.*c.pictures);
    return nullptr;
}

}  // namespace

std::vector<Pick> planOpponent(events::OpponentPlan steps, const WardrobeRoom& w) {
    std::vector<Pick> out;
    for (const events::OpponentStep& step : steps) {
        // A step without an array draws nothing and only has its slot shown.
        if (!step.array) {
            out.push_back({step.slot, {}, Pick::How::ShowOnly});
            continue;
        }
        // An unknown array name is treated as an empty list, which the bound check below then
        // skips.
        static const WardrobeRoom::Pictures kNone;
        const WardrobeRoom::Pictures* found = listNamed(w, step.array);
        const WardrobeRoom::Pictures& pics = found ? *found : kNone;
        const int size = int(pics.size());
        // With 12 pictures and a bound of 2, fromFirst draws from the first 2, otherwise from the
        // first 10, leaving out the last 2.
        const int bound = step.fromFirst ? step.bound : size - step.bound;
        // The wardrobe data always leaves something to choose; an array that does not is skipped
        // rather than read past its end.
        if (bound <= 0 || bound > size) {
            eng::Log::line("opponent: no picture to draw for slot " + std::to_string(int(step.slot)) + " (" +
                           std::to_string(size) + " pictures, bound " + std::to_string(bound) + ")");
            continue;
        }
        int i = eng::Random::draw(0, bound);
        out.push_back({step.slot, pics[std::size_t(i)], step.how, i, size});
        // Hand pictures are numbered from 1, so index 4 adds "hands/5" and "hands/Layer 5". Their
        // index and length still refer to the array drawn from, which keeps the hands matched to
        // that picture.
        if (step.hands) {
            std::string n = std::to_string(i + 1);
            out.push_back({Slot::RightHand, "hands/" + n, Pick::How::PictureOnly, i, size});
            out.push_back({Slot::LeftHand, "hands/Layer " + n, Pick::How::PictureOnly, i, size});
        }
    }
    return out;
}

std::vector<Pick> planOpponent(rules::Event e, const WardrobeRoom& w) {
    return planOpponent(events::opponentOf(*rules::matchOf(e).keys), w);
}

}  // namespace multi
