#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Events.h"

// EventCards' operations by name: declared in the class, registered in its .cpp.
#define FS_EVENTCARDS_OPS(OP, INT, TEXT) \
    OP(Refresh)

// What the player has done in each event, over its card in a selection: in free mode the best
// style score with its medal and the plays, in the versus list the matches played and won
// there; a card never played shows only its "New" mark. Read from the store each time the list
// opens; it writes nothing.
class EventCards : public eng::Behaviour {
    FS_BEHAVIOUR(EventCards)
public:
    enum class Mode { Free, Versus };
    struct Card {
        const events::Event* event = nullptr;
        eng::Object* Plate = nullptr;  // the two rows below; shown once the event was played
        eng::Object* New = nullptr;
        eng::Text* First = nullptr;   // free: the best score; versus: the matches
        eng::Text* Second = nullptr;  // free: the plays; versus: the wins
        eng::Image* Medal = nullptr;  // free mode only: active when one is earned
    };
    Mode mode = Mode::Free;
    std::vector<Card> Cards;
    void remapRefs(const eng::RefMap& m) override {
        for (Card& c : Cards) m(c.Plate), m(c.New), m(c.First), m(c.Second), m(c.Medal);
    }

    FS_DECLARE_OPS(FS_EVENTCARDS_OPS)

protected:
    void start() override;
};
