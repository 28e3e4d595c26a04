#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// A bar that fills in five seconds of frame time, then opens "Main_Page".
class loading : public eng::Behaviour {
    FS_BEHAVIOUR(loading)
public:
    eng::Image* UiImage = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(UiImage); }

protected:
    void start() override;
    void update() override;

private:
    bool loaded_ = false;
};
