#pragma once
// The daily challenge in its event's dress-up scene: when the scene was opened from the mode
// selection's card, the day's wish is shown beside the judges' checklist, the judges' card says
// whether the look met it (and why not), and a look that passes the event's judges and meets the
// wish pays the day's reward once.
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/challenge/DailyChallenge.h"

class DailyWish : public eng::Behaviour {
    FS_BEHAVIOUR(DailyWish)
public:
    challenge::Offer Wardrobe;          // the event's free items with their words
    // A bought (boutique) item's own words by its id: its colour as drawn and its tags (set by
    // the boutique at start); nullptr or an unknown id: none.
    static inline challenge::ItemLook (*boughtLook)(const std::string& id) = nullptr;
    eng::Text* ResultLine = nullptr;    // on the result card: paid, or why not
    eng::Text* FailedLine = nullptr;    // on the failure card
    void remapRefs(const eng::RefMap& m) override { m(ResultLine), m(FailedLine); }

    // The challenge this scene plays, if it was opened from the card.
    const std::optional<challenge::Session>& session() const { return session_; }
    // The look on the character now, as a wish reads it: what shows, with its items' words.
    challenge::Look lookNow() const;
    // The item (from 1) of each category worn and shown now; a bought one past the free wardrobe.
    std::vector<std::pair<Item, int>> wornNow() const;
    challenge::Verdict verdictNow() const;
    // The judges' card's line: met, or what is missing; empty outside the challenge.
    std::string cardLine() const;
    // A passed look was paid: the day's reward too, once, when the wish is met.
    void levelPassed();

protected:
    void start() override;
    void update() override;

private:
    void showOutcome(eng::Text* line, const std::string& text);
    std::optional<challenge::Session> session_;
};
