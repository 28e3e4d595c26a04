#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A hover bob: 0.01 units up and right and back, in-back, for ever.
class moveobj : public eng::Behaviour {
    FS_BEHAVIOUR(moveobj)
protected:
    void start() override;
};

// Slides its first child to Pos in 0.6 s each time it is shown.
class ScrollerMove : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollerMove)
public:
    eng::Vec3 Pos{};

protected:
    void onEnable() override;
};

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

// A hint picture that goes away once the player has done what it shows.
class ScrollingImages : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollingImages)
public:
    void OtherImageOn();
};

// Does nothing; kept for scenes that name it.
class Effect2 : public eng::Behaviour {
    FS_BEHAVIOUR(Effect2)
};
