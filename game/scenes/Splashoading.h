#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The splash bar: fills by a fixed step each frame (not scaled by frame time, so a slow
// machine shows the splash longer), no faster than the main menu's files arrive where they
// are downloaded, then opens the main menu.
class Splashoading : public eng::Behaviour {
    FS_BEHAVIOUR(Splashoading)
public:
    static constexpr float kStep = 0.008f;  // 125 frames from empty to full

    bool isOK = false;
    eng::Image* Bar = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(Bar); }

protected:
    void start() override;
    void update() override;
};
