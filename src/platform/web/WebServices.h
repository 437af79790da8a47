#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/Services.h"

namespace platform {

/// The engine's services, each passed on to a member of the object that page/main.js puts together.
class WebServices : engine::Assets, engine::SaveSlot, engine::Audio, engine::System {
 public:
  explicit WebServices(const emscripten::val& page);

  engine::Services all() { return {*this, *this, *this, *this}; }
  /// The page has fetched the group that `prepare` asked for.
  void arrived(const std::string& group);

 private:
  bool exists(const std::string& path) const override;
  std::string read(const std::string& path) const override;
  bool prepare(const std::string& group, std::function<void()> onReady) override;

  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  bool setAside() override;

  void playEffect(const std::string& clip) override;
  void playMusic(const std::string& clip, float volume) override;
  void pauseMusic() override;

  void log(const std::string& line) override;
  void openUrl(const std::string& url) override;
  std::int64_t unixTime() const override;
  std::uint32_t tickCount() const override;

  emscripten::val encoder_;
  emscripten::val assets_;
  emscripten::val bundles_;
  std::map<std::string, std::vector<std::function<void()>>> waiting_;
  emscripten::val saveSlot_;
  emscripten::val speaker_;
};

}  // namespace platform
