#include "content/dressup/CharacterClips.h"

#include "content/dressup/DressUpBuilder.h"

namespace dressup {

using eng::AnimProperty;
using eng::Clip;
using eng::Ease;

namespace {
// The face sits 330 canvas units above the character's centre (eyes to mouth).
constexpr float kFaceY = 330;
constexpr float kFaceScale = 2.3f;
constexpr float kFaceX = kCharX;
constexpr float kFaceScreenY = 60;
constexpr float kFacePosY = kFaceScreenY - kFaceY * kFaceScale;
// The zoom out starts from a waist-up view and settles on the whole look.
constexpr float kCloseScale = 1.35f;
constexpr float kClosePosY = kCharY - 180;

Clip move(float seconds, float fromX, float fromY, float fromS, float toX, float toY, float toS, Ease e) {
    Clip c(seconds, false);
    c.track("", AnimProperty::PositionX, {{0, fromX, e}, {seconds, toX}});
    c.track("", AnimProperty::PositionY, {{0, fromY, e}, {seconds, toY}});
    c.track("", AnimProperty::Scale, {{0, fromS, e}, {seconds, toS}});
    return c;
}
}  // namespace

void addCharacterClips(eng::Animator& a) {
    a.addState("CharFaceZoom", move(0.6f, kCharX, kCharY, kCharScale, kFaceX, kFacePosY, kFaceScale, Ease::InOutSine));
    a.addState("CharFaceZoomBack",
               move(0.6f, kFaceX, kFacePosY, kFaceScale, kCharX, kCharY, kCharScale, Ease::InOutSine));
    a.addState("CharacterZoomOut", move(0.8f, kCharX, kClosePosY, kCloseScale, kCharX, kCharY, kCharScale, Ease::OutSine));
}

void addScoreClip(eng::Animator& a) {
    Clip c(1.2f, false);
    c.track("", AnimProperty::Scale, {{0, 1, Ease::OutSine}, {0.3f, 1.06f, Ease::InOutSine}, {0.7f, 0.98f, Ease::OutBack}, {1.2f, 1}});
    c.track("", AnimProperty::Rotation, {{0, 0, Ease::InOutSine}, {0.3f, -3, Ease::InOutSine}, {0.7f, 3, Ease::OutSine}, {1.2f, 0}});
    a.addState("CharacterAnimScore", std::move(c));
}

void addShowClip(eng::Animator& a) {
    // In, a moment to admire the look, and out again before the judges' panel comes up.
    Clip c(3.0f, false);
    c.track("FullCharShow/ShowRibbon", AnimProperty::Scale,
            {{0, 0, Ease::OutBack}, {0.5f, 1}, {2.5f, 1, Ease::InBack}, {3.0f, 0}});
    c.track("FullCharShow/ShowSparkles", AnimProperty::Scale,
            {{0, 0, Ease::OutBack}, {0.6f, 1}, {2.5f, 1, Ease::InSine}, {3.0f, 0}});
    c.track("FullCharShow/ShowSparkles", AnimProperty::Rotation, {{0, -20, Ease::OutSine}, {3.0f, 10}});
    c.event(0, "SoundParticlePlayAfterEffect");
    a.addState("FullCharShow", std::move(c));
}

}  // namespace dressup
