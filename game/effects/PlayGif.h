#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// PlayGif's operations by name: declared in the class, registered in its .cpp.
#define FS_PLAYGIF_OPS(OP, INT, TEXT) \
    /* Something ran into the face: while it is still popping in, it gives way. */ \
    OP(OnTriggerEnter2D)

// Plays a short list of pictures as one animated face: pops in by growing, plays the frames
// once, shrinks away and removes its object. Emoji faces are copies of a template carrying one.
class PlayGif : public eng::Behaviour {
    FS_BEHAVIOUR(PlayGif)
public:
    eng::Object* rectTransform = nullptr;
    std::vector<std::string> sprites;
    eng::Image* image = nullptr;
    int scalingSpeed = 2;       // grow/shrink steps wait 1 / scalingSpeed seconds, an integer division
    float animationSpeed = 12;  // frames per second
    float maxTargetScale = 1;
    float minTargetScale = 0;
    int i = 0;
    bool isPlaying = true;
    bool canDelete = true;
    void remapRefs(const eng::RefMap& m) override { m(rectTransform), m(image); }

    FS_DECLARE_OPS(FS_PLAYGIF_OPS)

protected:
    void start() override;

private:
    eng::Routine SpriteSequence();
    void showFrame();
    float stepWait() const;
};
