#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/Services.h"
#include "platform/native/FolderAssets.h"

// The outside world of a game under test. Everything in it is there to be read and changed.
namespace headless {

/// A folder whose groups are all at hand, but for those said to be on their way.
struct ArrivingAssets : platform::FolderAssets {
  using FolderAssets::FolderAssets;

  bool prepare(const std::string& group, std::function<void()> onReady) override {
    if (!late.count(group)) return true;
    waiting[group].push_back(std::move(onReady));
    return false;
  }

  /// Lets the group come, and tells whoever waits for it.
  void arrive(const std::string& group) {
    late.erase(group);
    for (auto& onReady : std::exchange(waiting[group], {})) onReady();
  }

  std::set<std::string> late;
  std::map<std::string, std::vector<std::function<void()>>> waiting;
};

struct MemorySaveSlot : engine::SaveSlot {
  std::optional<std::string> read() override { return saved; }
  bool write(const std::string& text) override {
    if (writable) saved = text;
    return writable;
  }
  bool setAside() override {
    if (writable) aside = std::exchange(saved, std::nullopt);
    return writable;
  }

  std::optional<std::string> saved;
  std::optional<std::string> aside;
  bool writable = true;
};

struct RecordedAudio : engine::Audio {
  void playEffect(const std::string& clip) override { effects.push_back(clip); }
  void playMusic(const std::string&, float) override { musicPlaying = true; }
  void pauseMusic() override { musicPlaying = false; }

  std::vector<std::string> effects;
  bool musicPlaying = false;
};

struct VirtualSystem : engine::System {
  static constexpr std::uint32_t kFirstSeed = 1;
  static constexpr double kSecondsPerDay = 86400;

  /// Noon in any time zone, so that no test runs into midnight by chance.
  static double firstNoon() {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    return static_cast<double>(std::mktime(&noon));
  }

  void log(const std::string& line) override { logLines.push_back(line); }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::int64_t unixTime() const override { return static_cast<std::int64_t>(calendar); }
  std::uint32_t tickCount() const override { return seed; }

  std::vector<std::string> logLines;
  std::vector<std::string> openedUrls;
  double calendar = firstNoon();  ///< In Unix seconds. It moves on with the frames.
  std::uint32_t seed = kFirstSeed;
};

}  // namespace headless
