#pragma once
// The back key in a dress-up scene. One press closes the top-most pop-up or panel that shows
// (each panel says what a back press does to it); with none showing it opens the leave pop-up.
#include "engine/core/Component.h"

class DressUpBackKey : public eng::Behaviour {
    FS_BEHAVIOUR(DressUpBackKey)
public:
    eng::Object* LeavePanel = nullptr;  // "Leave this event?"
    eng::Behaviour* Controller = nullptr;  // plays the click sound
    void remapRefs(const eng::RefMap& m) override { m(LeavePanel), m(Controller); }

    // What a back press does to each panel of the scene, wired when the scene starts (a match
    // adds its panels after the scene parts are built).
    struct PanelBack {
        const char* panel;
        const char* button;  // pressed by the key; nullptr: the panel holds the key
    };
    static const PanelBack kPanels[];

protected:
    void start() override;
    void update() override;
};
