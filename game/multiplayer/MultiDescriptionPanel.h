#pragma once
// The versus panel on the task panel of a match: both halves slide in, and when the opponent's
// half has landed it starts the opponent search once; the search fills both level bars.
#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// MultiDescriptionPanel's operations by name: declared in the class, registered in its .cpp.
#define FS_MULTIDESCRIPTIONPANEL_OPS(OP, INT, TEXT) \
    /* Fills both level bars from the decided matches; called when the search settles. */ \
    OP(BarFillingToshow)

class MultiDescriptionPanel : public eng::Behaviour {
    FS_BEHAVIOUR(MultiDescriptionPanel)
public:
    static MultiDescriptionPanel* instance;
    static MultiDescriptionPanel* live();

    eng::Object *MyPanel = nullptr, *OtherPanel = nullptr, *Vrs = nullptr;
    eng::Image *MyBar = nullptr, *OtherBar = nullptr;
    eng::Image* OtherBackbgImage = nullptr;  // not used
    float barvalur = 0.05f;
    float vr = 24;  // not used
    float OtherVlue = 0;

    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_MULTIDESCRIPTIONPANEL_OPS)

    static constexpr float kSlideTime = 0.5f;
    static constexpr float kBarTime = 1.0f;
    static constexpr float kLevels = 7.0f;  // decided matches that fill the player's bar

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void slide(eng::Object* o, eng::Vec3 to, std::function<void()> then);
    void fill(eng::Image* bar, float to);
    static inline eng::Handle<MultiDescriptionPanel> live_;
};
