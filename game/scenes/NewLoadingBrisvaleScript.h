#pragma once
#include "engine/core/Component.h"

// The splash logo: the blue background slides in, then the girl and the three letters pop up
// in turn, and last the caption appears.
class NewLoadingBrisvaleScript : public eng::Behaviour {
    FS_BEHAVIOUR(NewLoadingBrisvaleScript)
public:
    eng::Object* BlueBackGround = nullptr;
    eng::Object* Girl = nullptr;
    eng::Object* FirstLetter = nullptr;
    eng::Object* SecondLetter = nullptr;
    eng::Object* ThirdLetter = nullptr;
    eng::Object* LogoCaption = nullptr;
    void remapRefs(const eng::RefMap& m) override {
        m(BlueBackGround), m(Girl), m(FirstLetter), m(SecondLetter), m(ThirdLetter), m(LogoCaption);
    }

protected:
    void start() override;

private:
    void Step(int index);
};
