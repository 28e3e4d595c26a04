#pragma once
// The sounds, music and particles of a dress-up scene: each cue draws which of its sounds plays.
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"

class SceneCues {
public:
    std::vector<eng::AudioSource*> SoundsArray, TaskArray, Appreciation;
    eng::AudioSource *SelectionMusic = nullptr, *GameMusic = nullptr, *ConfettiSound = nullptr;
    std::vector<eng::ParticleSystem*> TaskParticles;
    eng::ParticleSystem* confettiParticle = nullptr;

    void click();       // one of the click sounds
    void itemSound();   // one of the sounds of a worn item
    void praise();      // one of the praise sounds
    void sparkle();     // one of the task particle bursts
    void celebrate();   // results music, confetti and its sound
    void dressingMusic();  // back to the dressing music

protected:
    friend class DressUp;  // the controller that holds the room
    void remapCues(const eng::RefMap& m);
};
