#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// DressUpAdverts's operations by name: declared in the class, registered in its .cpp.
#define FS_DRESSUPADVERTS_OPS(OP, INT, TEXT) \
    OP(CallAdAfterFive)

// The dress-up scene's advert pauses, beside DressUp on its object: once 40 seconds of game
// time have passed, every third tab opening shows "Loading Ad in 3" … "Loading Ad in 0" and
// then the secondary service's interstitial if one is loaded; then the 40 seconds start again.
// Every wait is in game time, so a pop-up that stops the clock stops the pacing too.
class DressUpAdverts : public eng::Behaviour {
    FS_BEHAVIOUR(DressUpAdverts)
public:
    static constexpr float kWaitSeconds = 40;
    static constexpr int kEveryNthOpening = 3;

    bool FortySecondBool = false;
    int StaticAdCounter = 0;
    eng::Text* loadingAdText = nullptr;
    eng::Object* loadIngTextBg = nullptr;

    eng::Routine WaitingForAd();
    FS_DECLARE_OPS(FS_DRESSUPADVERTS_OPS)
    eng::Routine RunLoadingTextAnim();

    void remapRefs(const eng::RefMap& m) override {
        m(loadingAdText);
        m(loadIngTextBg);
    }

protected:
    void start() override;

private:
    void showCountdown(bool on);
};
