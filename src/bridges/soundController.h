#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bridges/Singleton.h"
#include "engine/AudioSource.h"

namespace bridges {

/// Plays effects by name, and the music.
class soundController : public Singleton<soundController> {
 public:
  struct SoundGroup {
    std::string audioClip;
    std::string soundName;
  };

  explicit soundController(engine::AudioSource music) : bgmSound(std::move(music)) {}

  /// A name that is not in the table plays nothing.
  void PlayingSound(std::string_view _soundName) const;
  /// The index of the first entry of this name, or the number of entries.
  int FindSound(std::string_view _soundName) const;

  void PlayBGM();
  void StopBGM() { bgmSound.pause(); }
  void togglePlayBGM() { PlayBGM(); }
  void toggleStopBGM() { StopBGM(); }

  std::vector<SoundGroup> sound_List;
  engine::AudioSource bgmSound;
  /// For the effects only; the music plays regardless.
  bool soundIsOn = true;
};

}  // namespace bridges
