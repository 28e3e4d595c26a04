/*
 * Ties at most one mixer voice to a component: playing again, disabling or destroying stops the
 * clip held in voice_, while one-shots leave no handle behind.
 */
#include "engine/media/AudioSource.h"

namespace eng {

// voice_ is left out, so destroying the copy cannot stop the original's clip.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource>(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() { Audio::stop(voice_); }

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    Audio::stop(voice_);
    voice_ = Audio::play(clip, volume, loop);
    // Matches what the voice started with, so update() calls the mixer only after a later change.
    appliedVolume_ = volume;
}

void AudioSource::stop() {
    Audio::stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return Audio::isPlaying(voice_); }

void AudioSource::playOneShot(const std::string& path, float scale) {
    if (!isActiveAndEnabled()) return;
    Audio::play(path, volume * scale, false);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

// A volume changed while playing (a fade, the music slider) reaches the mixer here.
void AudioSource::update() {
    if (voice_ && volume != appliedVolume_) {
        Audio::setVolume(voice_, volume);
        appliedVolume_ = volume;
    }
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace eng
