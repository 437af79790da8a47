/*
 * Plays the files, save slot, sound, system, host and analytics in one object, so that an engine
 * can run with nothing around it. Tests fill files and flip the disk switches, then read save,
 * savesSetAside, writes and logLines. Both clocks stand at zero, and the calls for sound, host and
 * analytics do nothing.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace tests {

/// All that an engine needs from outside, kept in memory and open to inspection.
struct FakeWorld : engine::Assets,
                   engine::SaveSlot,
                   engine::Audio,
                   engine::System,
                   engine::Host,
                   engine::AnalyticsService {
  std::map<std::string, std::string> files;
  std::optional<std::string> save;
  std::vector<std::string> savesSetAside;
  bool diskIsWritable = true;
  bool roomToSetAside = true;
  int writes = 0;
  std::vector<std::string> logLines;

  // One object fills all six roles, so it must outlive the engine made here.
  engine::Engine makeEngine() {
    return {{*this, *this, *this, *this}, engine::PlatformKind::Other, *this, *this};
  }

  bool exists(const std::string& path) const override { return files.count(path) > 0; }
  // A path that is not in files throws std::out_of_range.
  std::string read(const std::string& path) const override { return files.at(path); }

  std::optional<std::string> read() override { return save; }
  bool write(const std::string& text) override {
    // Counts failed attempts too; a failed write leaves the earlier save as it was.
    ++writes;
    if (diskIsWritable) save = text;
    return diskIsWritable;
  }
  bool setAside() override {
    if (!diskIsWritable || !roomToSetAside) return false;
    // Moves the save out and leaves none behind. One must be present, since the optional is
    // dereferenced.
    savesSetAside.push_back(*std::exchange(save, std::nullopt));
    return true;
  }

  void log(const std::string& line) override { logLines.push_back(line); }
  void openUrl(const std::string&) override {}
  std::int64_t unixTime() const override { return 0; }
  std::uint32_t tickCount() const override { return 0; }

  void playEffect(const std::string&) override {}
  void playMusic(const std::string&, float) override {}
  void pauseMusic() override {}
  void call(const std::string&) override {}
  void start(const std::string&, const std::string&) override {}
  void setLogging(bool) override {}
  void event(const std::string&) override {}
  void levelStarted(const std::string&) override {}
  void levelFinished(const std::string&) override {}
  void levelFailed(const std::string&) override {}
};

}  // namespace tests
