/*
 * Plays the scene's sounds and particles, either one drawn from a list or a fixed set for the
 * results. Unset single sources are skipped, and celebrate and dressingMusic swap the two music
 * tracks in opposite directions.
 */
#include "game/stage/SceneCues.h"

#include "engine/core/Random.h"

namespace {
// One draw in 0..upTo; a draw past the list plays nothing, as the scene's own odds of silence.
template <class T>
T* drawn(const std::vector<T*>& from, int upTo) {
    int r = eng::Random::draw(0, upTo);
    // With three entries and upTo 4, a draw of 2 gives the last entry, while 3 or 4 gives null and
    // silence.
    return r < int(from.size()) ? from[std::size_t(r)] : nullptr;
}
}  // namespace

void SceneCues::click() {
    if (auto* s = drawn(SoundsArray, 4)) s->play();
}
void SceneCues::itemSound() {
    if (auto* s = drawn(TaskArray, 5)) s->play();
}
void SceneCues::praise() {
    if (auto* s = drawn(Appreciation, 10)) s->play();
}
void SceneCues::sparkle() {
    if (auto* p = drawn(TaskParticles, 3)) p->play();
}

void SceneCues::celebrate() {
    if (SelectionMusic) SelectionMusic->play();
    if (GameMusic) GameMusic->stop();
    if (confettiParticle) confettiParticle->play();
    if (ConfettiSound) ConfettiSound->play();
}

void SceneCues::dressingMusic() {
    if (SelectionMusic) SelectionMusic->stop();
    if (GameMusic) GameMusic->play();
}

void SceneCues::remapCues(const eng::RefMap& m) {
    m(SoundsArray), m(TaskArray), m(Appreciation), m(TaskParticles);
    m(SelectionMusic), m(GameMusic), m(ConfettiSound), m(confettiParticle);
}
