#pragma once
// The animations of a dress-up scene's character and stage.
#include "engine/anim/Animator.h"

namespace dressup {

// On the character's root: "CharFaceZoom" (the face up close for make-up), "CharFaceZoomBack"
// and "CharacterZoomOut" (the whole look).
void addCharacterClips(eng::Animator& a);
// On the dressed character: "CharacterAnimScore", a little twirl when the look is handed in.
void addScoreClip(eng::Animator& a);
// On the controller: "FullCharShow", the ribbon and sparkles of a finished look (it starts the
// confetti and the results music through an animation event).
void addShowClip(eng::Animator& a);

}  // namespace dressup
