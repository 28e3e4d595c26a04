#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

// A drag handle that springs back: on release it bounces to where it rested when shown,
// 6 units along x, unless IsTriger keeps it where it was dropped.
class VelkorDrag : public eng::Behaviour, public eng::PointerHandler {
    FS_BEHAVIOUR(VelkorDrag)
public:
    eng::Vec3 screenPoint{};
    eng::Vec3 offset{};
    eng::Vec3 LocalTransform{};
    bool IsTriger = false;

    void pointerDown(eng::Vec2 designPos) override;
    void pointerDrag(eng::Vec2 designPos, eng::Vec2 delta) override;
    void pointerUp(eng::Vec2 designPos) override;

    // The spring-back shift, in design pixels (6 world units).
    static constexpr float kSpringShift = 6.0f;

protected:
    void start() override;
    void onEnable() override;
};
