#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/media/Audio.h"

namespace eng {

// A sound attached to an object. Its clip stops when the component is disabled, its object
// leaves the active tree or it is destroyed; one-shots are fire and forget.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);  // a copy is silent until played

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;  // plays each time the component becomes active and enabled

    // Restarts the clip. Ignored while the component is not active and enabled.
    void play();
    void stop();
    bool isPlaying() const;
    // Plays another sound once at `volume` × this source's volume, leaving the clip alone.
    void playOneShot(const std::string& path, float volume = 1);

    ~AudioSource() override;

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    VoiceId voice_ = 0;
    float appliedVolume_ = 1;
};

}  // namespace eng
