#pragma once
// Pop-ups that open by themselves (the privacy question, the unlock news, the daily gift, the
// rate request) take turns: one shows at a time and the others wait in order of rank, never
// over a pop-up the player opened nor under a banner that is sliding through. Each keeps its
// own dimming and back key: the queue only decides when it shows.
#include <functional>

#include "engine/core/Component.h"

namespace popups {

// Lower ranks show first; the same rank keeps the order of asking.
enum class Rank : int { Privacy = 0, Unlock = 1, DailyGift = 2, Rate = 3 };

// Shows `popup` (activates it) at once when nothing else shows, else when its turn comes.
// `onShow` runs right after it shows. Asking again for a pop-up already waiting does nothing.
void Open(eng::Object* popup, Rank rank, std::function<void()> onShow = {});
// A pop-up of the queue shows now or waits in the active scene, or any other pop-up or card
// shows (a result card, a settings panel): a passing banner waits for all of them, so news
// earned with a result shows once the player leaves the card.
bool Busy();
// A pop-up or card shows now (one that only waits its turn does not count).
bool Showing();

}  // namespace popups

// Marks a passing notice (a banner that slides in and goes by itself): the queue waits while one
// shows, and the notices wait while any pop-up is up (they ask popups::Busy()).
class PassingNotice : public eng::Cloneable<PassingNotice> {};
