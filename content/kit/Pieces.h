#pragma once
// Pieces of several objects wired together that scenes share (the sounds, the coins, pop-ups
// and how they stack); the single objects they are made of come from Ui.h.
#include <vector>

#include "content/kit/Ui.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"

namespace ui {

// Three click sounds under `parent`.
std::vector<eng::AudioSource*> clickSounds(Object* parent);
// The "CoinsParticle" fountain of coins that the payouts play (not on awake).
eng::ParticleSystem* coinBurst(Object* parent, Vec2 pos, float gravity, std::string sprite);
// The coin panel; returns its text.
eng::Text* coinsPanel(Object* parent, Vec2 pos);
// A modal pop-up: a dimmed full-screen blocker with a panel in the middle; hidden at start.
Object* popup(Object* parent, std::string name, std::string title, Vec2 panelSize = {900, 640});
// Moves the pop-ups among `root`'s children (and holders of one) after everything else, keeping
// their order, so that each dims every button of the scene when it shows.
void raisePopups(Object* root);
// The back key presses `button` while `panel` is the top-most panel showing.
void backPresses(Object* panel, eng::Button* button);

}  // namespace ui
