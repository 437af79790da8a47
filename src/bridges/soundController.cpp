/*
 * Looks up effects by name in `sound_List` and plays them through the engine's audio, and starts
 * the music.
 */
#include "bridges/soundController.h"

#include <algorithm>

#include "engine/Engine.h"

namespace bridges {

void soundController::PlayingSound(std::string_view _soundName) const {
  if (!soundIsOn) return;
  const int index = FindSound(_soundName);
  // With 3 entries an unknown name gives index 3, which is past the end and must not be used.
  if (index < std::ssize(sound_List))
    engine::current().audio.playEffect(sound_List[index].audioClip);
}

int soundController::FindSound(std::string_view _soundName) const {
  const auto isNamed = [&](const SoundGroup& sound) { return sound.soundName == _soundName; };
  return static_cast<int>(std::find_if(sound_List.begin(), sound_List.end(), isNamed) -
                          sound_List.begin());
}

void soundController::PlayBGM() {
  // Without this check, each call would pass the clip to the audio service again.
  if (!bgmSound.isPlaying()) bgmSound.play();
}

}  // namespace bridges
