/*
 * Plays WAV clips through SDL_mixer: effects stay loaded after their first use, and one piece of
 * music plays at a time. The music calls only record what is wanted, and updateMusic then brings
 * the mixer into line with it. Opening the device runs updateMusic as well, so music asked for
 * earlier starts then, while effects asked for earlier are dropped.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <fcntl.h>

#include "platform/desktop/Descriptor.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

/// Without a device, the system's sound libraries fill the terminal with their complaints.
bool openDeviceQuietly() {
  // Remembers where stderr went, so that it can be put back after the device has been tried. The
  // swap is for the whole process: anything written to stderr meanwhile is lost too.
  const Descriptor terminal(dup(STDERR_FILENO));
  const Descriptor nowhere(open("/dev/null", O_WRONLY));
  dup2(nowhere.get(), STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  dup2(terminal.get(), STDERR_FILENO);
  return opened;
}

}  // namespace

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Clips and music must be freed while the mixer is still open. Left to the members' own
  // destructors, they would go after Mix_CloseAudio.
  effects_.clear();
  music_.reset();
  Mix_CloseAudio();
}

void MixerAudio::open() {
  open_ = openDeviceQuietly();
  if (!open_) {
    system_.log("No audio device; the game runs silent.");
    return;
  }
  Mix_AllocateChannels(kVoices);
  updateMusic();
}

void MixerAudio::playEffect(const std::string& clip) {
  if (!open_) return;
  // A clip that fails to load keeps its empty entry, so it is logged once and not read from disk
  // again.
  const auto [effect, isNew] = effects_.try_emplace(clip);
  if (isNew) {
    effect->second.reset(Mix_LoadWAV(pathOf(clip).c_str()));
    if (!effect->second) logUnplayable(clip);
  }
  // Channel -1 means any free one. With all kVoices busy, the effect is skipped.
  if (effect->second) Mix_PlayChannel(-1, effect->second.get(), 0);
}

void MixerAudio::playMusic(const std::string& clip, float volume) {
  wantedMusic_ = clip;
  musicVolume_ = volume;
  updateMusic();
}

void MixerAudio::pauseMusic() {
  wantedMusic_.clear();
  updateMusic();
}

void MixerAudio::updateMusic() {
  if (!open_) return;
  if (wantedMusic_.empty()) {
    // loadedMusic_ stays as it is, so asking for the same clip again resumes it where it stopped.
    Mix_PauseMusic();
    return;
  }
  // A volume of 0.5 becomes 64 of SDL_mixer's 128.
  Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
  if (wantedMusic_ != loadedMusic_) {
    // Noted before loading, so a clip that cannot be played is not tried again until another has
    // been asked for.
    loadedMusic_ = wantedMusic_;
    music_.reset(Mix_LoadMUS(pathOf(loadedMusic_).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), /*loops=*/-1) != 0) logUnplayable(loadedMusic_);
  }
  Mix_ResumeMusic();
}

std::string MixerAudio::pathOf(const std::string& clip) const {
  return (folder_ / (clip + ".wav")).string();
}

void MixerAudio::logUnplayable(const std::string& clip) {
  system_.log(pathOf(clip) + " cannot be played: " + Mix_GetError());
}

}  // namespace platform
