#pragma once
// The judges' checklist of a dress-up scene: once the task card has closed, a small card in the
// wardrobe's lower left corner lists the garment groups the judges want for the best class, each
// ticked as soon as the look holds it (checklist::wishesFor, the rule that judges the look). It
// is brought up to date by the look's history, which every change, undo, redo, dice roll, loaded
// look and share code goes through. A tap on it opens the task card again. In a match it also
// shows how much of the clock is left, and grows urgent as it runs out; in the challenge it says
// what the challenge is, with no ticks.
//
// One extra line can stand under the judges' rows, with a tick of its own (the daily
// challenge's wish). Find the checklist beside the controller and set it; it stays until cleared
// or the scene ends:
//
//     if (DressUp* d = DressUp::live())
//         if (Checklist* c = d->collaborator<Checklist>()) {
//             c->setWish("Wear something pink", [] { return wearsPink(); });  // asked at every change
//             c->setWish("Three accessories", false);                          // or a fixed tick
//             c->clearWish();
//         }
//
// Objects, for scripts and tests: "Checklist" (the card, a button), "ChecklistTitle",
// "ChecklistCount" ("2/3"), "ChecklistNote" (the challenge), "ChecklistClock" (a match),
// "ChecklistMore" ("+3 more to wear", when the list is too long to show whole),
// "ChecklistRow1" … (one per line shown, each with "Words" and "Tick", active when met) and
// "ChecklistWish" (with "Words" and "Tick").
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/checklist/JudgesWishes.h"

// Checklist's operations by name: declared in the class, registered in its .cpp.
#define FS_CHECKLIST_OPS(OP, INT, TEXT) \
    /* The card's tap: the task card again. */ \
    OP(OpenTask)

class Checklist : public eng::Behaviour {
    FS_BEHAVIOUR(Checklist)
public:
    struct Line {
        eng::Object* row = nullptr;
        eng::Object* tick = nullptr;  // active when met
        eng::Text* words = nullptr;
    };
    // Wired when the scene is built.
    eng::Object* Panel = nullptr;  // "Checklist"
    eng::Text *Title = nullptr, *Count = nullptr, *Note = nullptr, *Clock = nullptr, *More = nullptr;
    float maxHeight = 284;  // the card grows up to this from its bottom edge
    std::vector<Line> Rows;  // as many as the longest list needs; the first ones show
    Line Wish;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_CHECKLIST_OPS)

    // The extra line: fixed, or asked again at every change of the look.
    void setWish(std::string words, bool met);
    void setWish(std::string words, std::function<bool()> met);
    void clearWish();
    bool hasWish() const { return !wishWords_.empty(); }
    bool wishMet() const { return wishMet_; }

    // The look as the judges read it now (events::Wear groups), and the lists shown for it.
    std::uint32_t wornNow() const;
    const checklist::Wishes& wishes() const { return wishes_; }
    // Reads the look again and brings every line up to date (the history calls it).
    void refresh();
    // Whether the card shows now: the wardrobe is open and the task card closed.
    bool showing() const;

    // The match's clock as the checklist says it, and how urgent: above kHurryAt seconds calm,
    // then hurried, and from kLastAt on the last seconds (the line beats). The clock reads 01:60
    // down to 00:00, 61 readings a minute, as the match's timer shows it.
    enum class Urgency { Calm, Hurry, Last };
    static constexpr int kHurryAt = 30, kLastAt = 10;
    static int secondsLeft(int minute, int second) { return minute < 0 ? 0 : minute * 61 + second; }
    static Urgency urgencyOf(int secondsLeft);
    static std::string clockWords(int minute, int second);  // "Time left 01:20", "Hurry! 00:25"

    // The card's inner layout (design pixels): lines of words are kLineHeight each, at most
    // kMaxLines to a line of the list.
    static constexpr float kPadTop = 10, kTitleHeight = 42, kGap = 2, kPadBottom = 10, kLineHeight = 41;
    static constexpr int kMaxLines = 3;
    // A line ticked in a list too long to show whole keeps its place this long (real seconds).
    static constexpr double kTickedStays = 1.2;
    // The card and a new tick pop in: from this scale, over this long (game seconds).
    static constexpr float kPopFrom = 0.85f, kPopTime = 0.25f;

protected:
    void start() override;
    void update() override;

private:
    void show(bool on);
    void lay();
    std::vector<std::size_t> linesThatFit(float room, int& lacking) const;
    void writeClock();

    checklist::Wishes wishes_;
    std::vector<double> metAt_;  // by line: when it was ticked (real time); long ago when it is not
    std::string wishWords_;
    std::function<bool()> wishTest_;
    bool wishMet_ = false;
    bool shown_ = false;
    int clockShown_ = -1;
    float pulse_ = 0;
};
