#pragma once
// The progression pieces of the mode selection: the achievements button with its badge and
// panel, the profile button and panel, the gift box and the daily-reward window.
namespace eng {
class Object;
class Scene;
}  // namespace eng
class MainSelection;

namespace content {
// Adds them to the mode selection's canvas.
void buildProgression(eng::Object* root, MainSelection* sel);
// The objects that live for the whole run (the achievement reporter and its notices, the
// daily clock); made before the first scene of a run, whichever scene that is.
void buildProgressionServices(eng::Scene& scene);
}  // namespace content
