/*
 * Fills the cards from the stored records at start and whenever Refresh is run. The mode selects
 * which record is read and what the two texts mean, while fresh, taken from that record, decides
 * whether the card shows its plate or its "New" mark.
 */
#include "game/scenes/EventCards.h"

#include <string>

#include "engine/core/Ops.h"
#include "game/state/EventRecord.h"

namespace {
void setActive(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}
void setText(eng::Text* t, std::string s) {
    if (t) t->text = std::move(s);
}
}  // namespace

void EventCards::start() { Refresh(); }

void EventCards::Refresh() {
    for (Card& c : Cards) {
        if (!c.event) continue;
        bool fresh = true;
        if (mode == Mode::Free) {
            const events::FreeRecord r = events::freeRecord(*c.event);
            fresh = r.fresh();
            // A played event with a best score of 0 shows a dash instead of the number; a fresh
            // one shows nothing.
            setText(c.First, fresh ? std::string() : r.best == 0 ? std::string("\u2013") : std::to_string(r.best));
            setText(c.Second, fresh ? std::string() : std::to_string(r.played));
            if (c.Medal) {
                // The sprite name is cleared along with hiding the image, so no earlier medal
                // lingers.
                c.Medal->sprite = r.medal == events::Medal::None ? "" : std::string("medals/") + events::medalName(r.medal);
                c.Medal->obj().setActive(r.medal != events::Medal::None);
            }
        } else {
            const events::MatchRecord r = events::matchRecord(*c.event);
            fresh = r.fresh();
            setText(c.First, fresh ? std::string() : std::to_string(r.played));
            setText(c.Second, fresh ? std::string() : std::to_string(r.won));
        }
        setActive(c.Plate, !fresh);
        setActive(c.New, fresh);
    }
}

FS_OPS_LIST(EventCards, FS_EVENTCARDS_OPS)
