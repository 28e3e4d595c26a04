#pragma once
// The "Why?" card of a result panel: the event's rule in one line, what each category of the
// judged look counted for, the class it reached and the one change that would have lifted it,
// all worked out by the rule that judged the look (judging::explain). Key: W while a result
// panel shows; the back key closes the card first.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/stage/WardrobeRoom.h"
#include "game/judging/JudgeCard.h"

// JudgeCardPanel's operations by name: declared in the class, registered in its .cpp.
#define FS_JUDGECARDPANEL_OPS(OP, INT, TEXT) \
    OP(OpenWhy) OP(CloseWhy)

class JudgeCardPanel : public eng::Behaviour {
    FS_BEHAVIOUR(JudgeCardPanel)
public:
    struct Tab {
        Item item = Item::Dress;
        std::string label;  // the tab's title
    };
    std::vector<Tab> Tabs;  // the event's categories, in tab order
    eng::Object* Panel = nullptr;
    eng::Text *Title = nullptr, *Rule = nullptr, *Lines = nullptr, *Verdict = nullptr, *Tip = nullptr;
    // One more line under the tip, asked for at each opening (the daily challenge's wish: met, or
    // why not); hidden when it says nothing.
    eng::Text* Extra = nullptr;
    std::function<std::string()> wishLine;

    FS_DECLARE_OPS(FS_JUDGECARDPANEL_OPS)

    // The look as the judges read it now, category by category.
    std::vector<judging::CategoryLook> lookNow() const;
    // The card's lines as shown: categories that counted the same way share a line.
    static std::string showLines(const std::vector<judging::CardLine>& lines);

    void remapRefs(const eng::RefMap& m) override;

protected:
    void update() override;

private:
    // The class and the tip follow the category lines, however many there are, and the card
    // is as tall as what it says.
    void stack();
    std::vector<std::pair<eng::Object*, float>> designY_;  // the card's parts as built
    float designHeight_ = 0;
};
