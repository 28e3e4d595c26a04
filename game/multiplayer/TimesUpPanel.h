#pragma once
// The time-up panel of a match: ten seconds to buy or earn more time or to hand in, after which
// the play fails. It fails the play at most once per scene.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// TimesUpPanel's operations by name: declared in the class, registered in its .cpp.
#define FS_TIMESUPPANEL_OPS(OP, INT, TEXT) \
    OP(StopAll)

class TimesUpPanel : public eng::Behaviour {
    FS_BEHAVIOUR(TimesUpPanel)
public:
    eng::Text* sec = nullptr;
    int second = 10;
    bool mb = true;  // the panel has not failed the play yet
    eng::Object *FailedPanel = nullptr, *WantToModifyPanel = nullptr;

    void remapRefs(const eng::RefMap& m) override { m(sec), m(FailedPanel), m(WantToModifyPanel); }

    FS_DECLARE_OPS(FS_TIMESUPPANEL_OPS)

    static constexpr int kSeconds = 10;
    static constexpr int kHandInChild = 5;  // the hand-in button, refused to an undressed look

protected:
    void onEnable() override;
    void update() override;

private:
    eng::Routine Countdown();
    void failOnce();
};
