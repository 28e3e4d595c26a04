#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Drops in from (-4.825, 256) to (-4.825, -293.1554) in 0.4 s each time it is shown; its
// coordinates belong to one grid's layout, so no scene of ours carries it.
class GridMove : public eng::Behaviour {
    FS_BEHAVIOUR(GridMove)
public:
    static constexpr eng::Vec3 kFrom{-4.825f, 256, 0};
    static constexpr eng::Vec3 kTo{-4.825f, -293.1554f, 0};

protected:
    void onEnable() override;
};
