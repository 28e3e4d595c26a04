#pragma once
// The star bar: tappable stars fly into a bar of six slots, and now and then a flying star
// crosses the screen along the path "star_path1" for an extra one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Moves its object along a path: the world positions of the children of the object named
// `path`, in order, at an even pace. Disabling the component pauses it.
class PathMover : public eng::Behaviour {
    FS_BEHAVIOUR(PathMover)
public:
    // Starts along `path` from the object's current position; a paused move resumes.
    void play(const std::string& path, float seconds);
    void stop();
    bool moving() const { return moving_; }
    float progress() const { return t_; }

protected:
    void update() override;

private:
    std::vector<eng::Vec3> points_;
    std::vector<float> lengths_;  // running length up to each point
    float seconds_ = 1;
    float t_ = 0;
    bool moving_ = false;
};

// star_gotopos's operations by name: declared in the class, registered in its .cpp.
#define FS_STAR_GOTOPOS_OPS(OP, INT, TEXT) \
    OP(star_press) OP(flyingstar_press) OP(enable) OP(stop) OP(stop_p) OP(w8fornewstar) OP(counterzero)

class star_gotopos : public eng::Behaviour {
    FS_BEHAVIOUR(star_gotopos)
public:
    eng::Object* posx = nullptr;
    eng::Object* pos = nullptr;
    eng::Object *ItemParent = nullptr, *gift_box = nullptr, *col = nullptr;
    static int counter;
    std::vector<eng::Object*> stars;
    std::vector<eng::Object*> star;
    eng::Object* copyTemplate = nullptr;
    bool chk = false;
    eng::Object* tempObject = nullptr;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_STAR_GOTOPOS_OPS)

    static constexpr float kFlyTime = 0.5f;
    static constexpr float kOffScreenX = -1624;

protected:
    void start() override;
    void update() override;

private:
    void setStarButtons(bool on);
    void launchCopy();
};

// flying_star's operations by name: declared in the class, registered in its .cpp.
#define FS_FLYING_STAR_OPS(OP, INT, TEXT) \
    OP(strt) OP(stop)

class flying_star : public eng::Behaviour {
    FS_BEHAVIOUR(flying_star)
public:
    std::vector<std::string> paths;
    int randomno = 0;

    FS_DECLARE_OPS(FS_FLYING_STAR_OPS)

    static constexpr float kRest = 9;
    static constexpr float kFlight = 7;
    static constexpr float kAfterFlight = 8;

protected:
    void start() override;

private:
    eng::Routine Flight();
    eng::RoutineId flight_ = 0;
};

// The first time a player dresses up: a bubble beside the stars says they are to be collected.
// It waits for the task card and every other panel to close, hides while one is open, and goes
// for good once a star is collected or after `kSeconds` on screen.
class StarHint : public eng::Behaviour {
    FS_BEHAVIOUR(StarHint)
public:
    eng::Object* bubble = nullptr;
    std::vector<eng::Object*> pickups;  // the stars to collect
    eng::Object* character = nullptr;   // zoomed on the face, she fills the bubble's place
    float characterScale = 1;           // her scale in the dressing view
    void remapRefs(const eng::RefMap& m) override { m(bubble), m(pickups), m(character); }

    static constexpr float kSeconds = 8.0f;

protected:
    void start() override;
    void update() override;

private:
    void finish();
    float shownFor_ = 0;
    bool done_ = false;
};
