#pragma once

#include <string>

namespace engine {

/// A looping clip that can be paused.
class AudioSource {
 public:
  AudioSource(std::string clip, float volume) : clip_(std::move(clip)), volume_(volume) {}

  bool isPlaying() const { return playing_; }
  void play();
  void pause();

 private:
  std::string clip_;
  float volume_;
  bool playing_ = false;
};

}  // namespace engine
