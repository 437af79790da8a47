/*
 * Plays and pauses music through the engine's audio; `playing_` records the last request, not what
 * the service reports.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace engine {

void AudioSource::play() {
  playing_ = true;
  current().audio.playMusic(clip_, volume_);
}

void AudioSource::pause() {
  playing_ = false;
  current().audio.pauseMusic();
}

}  // namespace engine
