#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/Services.h"
#include "platform/cairo/Handles.h"

namespace platform {

/// Plays `<folder>/<clip>.wav`. It is silent, and costs nothing, until `open` has found a device.
class MixerAudio : public engine::Audio {
 public:
  MixerAudio(std::filesystem::path folder, engine::System& system)
      : folder_(std::move(folder)), system_(system) {}
  ~MixerAudio() override;

  /// Can take a while. Music that was asked for before now starts.
  void open();

  void playEffect(const std::string& clip) override;
  void playMusic(const std::string& clip, float volume) override;
  void pauseMusic() override;

 private:
  void updateMusic();
  std::string pathOf(const std::string& clip) const;
  void logUnplayable(const std::string& clip);

  std::filesystem::path folder_;
  engine::System& system_;
  bool open_ = false;
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;

  std::string wantedMusic_;  ///< Empty while paused.
  float musicVolume_ = 0;
  std::string loadedMusic_;
  Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace platform
