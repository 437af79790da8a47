#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// What the engine needs from the world outside it. Each front end implements these.
namespace engine {

/// A missing or malformed asset or setting. The message is one line naming the file and the place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The read-only files of the game, by their path below the asset folder.
class Assets {
 public:
  virtual ~Assets() = default;
  virtual bool exists(const std::string& path) const = 0;
  /// Throws DataError when there is no such file.
  virtual std::string read(const std::string& path) const = 0;
  /// Whether the files of `group` can all be read now. A front end that fetches files only as they
  /// are needed starts on the group if not, and runs `onReady` once, when it has come. A group
  /// that it does not know is ready.
  virtual bool prepare(const std::string& group, std::function<void()> onReady) {
    (void)group, (void)onReady;
    return true;
  }
};

/// The one place where the stored settings are kept between runs. A slot that learns only later
/// whether a write or a set-aside worked returns true, and tells the Store of a failure then.
class SaveSlot {
 public:
  /// Unreadable saves kept aside; a newer one takes the place of the oldest.
  static constexpr int kCopiesSetAside = 3;

  virtual ~SaveSlot() = default;
  /// Nothing if the game has never saved. A save that exists but cannot be read gives "".
  virtual std::optional<std::string> read() = 0;
  /// Replaces the save whole, or returns false and leaves the old one as it was.
  virtual bool write(const std::string& text) = 0;
  /// Moves the save to a name that nothing else has; false if it had to stay.
  virtual bool setAside() = 0;
};

/// Clips are named without folder or extension; the front end knows the format that it plays.
class Audio {
 public:
  virtual ~Audio() = default;
  /// Effects overlap freely.
  virtual void playEffect(const std::string& clip) = 0;
  /// Starts the looping music, or resumes it after a pause.
  virtual void playMusic(const std::string& clip, float volume) = 0;
  virtual void pauseMusic() = 0;
};

class System {
 public:
  virtual ~System() = default;
  virtual void log(const std::string& line) = 0;
  virtual void openUrl(const std::string& url) = 0;
  /// The calendar clock, in seconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t unixTime() const = 0;
  /// A millisecond count, good as a seed.
  virtual std::uint32_t tickCount() const = 0;
};

struct Services {
  Assets& assets;
  SaveSlot& saveSlot;
  Audio& audio;
  System& system;
};

/// The activity that hosts the game. It answers through Scene::sendMessage.
class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const std::string& method) = 0;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void start(const std::string& applicationKey, const std::string& channel) = 0;
  virtual void setLogging(bool on) = 0;
  virtual void event(const std::string& name) = 0;
  virtual void levelStarted(const std::string& level) = 0;
  virtual void levelFinished(const std::string& level) = 0;
  virtual void levelFailed(const std::string& level) = 0;
};

}  // namespace engine
