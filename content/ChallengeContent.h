#pragma once
// The daily challenge's pieces: its card on the mode selection and its part of every free-mode
// dress-up scene.
#include "engine/core/Math.h"

namespace eng {
class Object;
}
class MainSelection;
namespace dressup {
struct SceneParts;
}

namespace content {
// Where the mode selection's row below the two mode buttons sits: the challenge card on the
// left, the boutique's button on the right (x = ±kCardRowX), both kCardSize. The row clears the
// mode buttons above it and the promotion card at the bottom centre.
inline constexpr float kCardRowY = -130.0f;
inline constexpr float kCardRowX = 330.0f;
inline constexpr float kCardWidth = 560.0f, kCardHeight = 210.0f;

// The card, on the mode selection's canvas.
void challengeCard(eng::Object* root, MainSelection* sel);
// The streak and best streak line of the profile panel, centred at `at`.
void challengeStreaks(eng::Object* panel, eng::Vec2 at);
}  // namespace content

namespace dressup {
// The challenge's part of a free-mode event scene (DailyWish), whether or not it plays the
// challenge: the scene's start tells.
void addChallengeParts(const SceneParts& parts);
}  // namespace dressup
