/*
 * Keeps the save whole by writing new text to a temporary file, flushing it to disk and renaming
 * it over the old save. A failed step leaves the old save in place and comes back as a message,
 * which is reported once for each run of failures. Setting a save aside renames it to the next
 * free number, then deletes the oldest copies. Both changes hold a FolderLock from before their
 * first file step to their last; reading needs none, because a rename swaps the file in one step.
 */
#include "platform/desktop/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/desktop/Descriptor.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAsidePrefix = "save-unreadable-";

std::string asideName(int number) {
  return std::string(kAsidePrefix) + std::to_string(number) + ".json";
}

/// N of a copy's name, or 0 for another file.
int asideNumber(const std::string& name) {
  if (name.rfind(kAsidePrefix, 0) != 0) return 0;
  int number = 0;
  std::from_chars(name.data() + kAsidePrefix.size(), name.data() + name.size(), number);
  // Building the name again rejects near misses: "save-unreadable-07.json" parses as 7, but the
  // copy numbered 7 has no leading zero, so the result is 0.
  return name == asideName(number) ? number : 0;
}

/// Keeps a second copy of the game from changing the folder meanwhile.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Waits while another process holds the lock. A folder that cannot be opened is not locked,
    // and the caller's own steps then meet the error.
    if (folder_.isOpen()) flock(folder_.get(), LOCK_EX);
  }

  /// Makes the renames so far survive a power cut.
  void flush() const { fsync(folder_.get()); }

 private:
  Descriptor folder_;
};

std::string problem(const fs::path& path, int error) {
  return path.string() + ": " + std::generic_category().message(error);
}

/// 0, or the errno of the step that failed.
int writeThrough(const fs::path& path, std::string_view text) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.isOpen()) return errno;
  // One write may take only part of the text, so the rest goes round again, as does a write that a
  // signal interrupted before it began.
  while (!text.empty()) {
    const ssize_t written = ::write(file.get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  // The text must be on the disk before the caller renames the file. Otherwise a power cut could
  // leave the new name on an empty or partial file.
  return fsync(file.get()) == 0 ? 0 : errno;
}

// Looks at a link itself and not at its target, so a dangling link still counts as present.
fs::file_type typeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type();
}

}  // namespace

std::optional<std::string> SaveFile::read() {
  // Only a missing file means there is no save. One that exists but cannot be opened gives an
  // empty text instead, so the caller can tell the two apart.
  if (typeOf(file_) == fs::file_type::not_found) return std::nullopt;
  std::ostringstream content;
  content << std::ifstream(file_, std::ios::binary).rdbuf();
  return std::move(content).str();
}

bool SaveFile::write(const std::string& text) {
  const std::optional<std::string> failure = tryWrite(text);
  // failing_ still holds the previous outcome here. Of the outcomes fail, fail, success, fail, the
  // first and the last are reported.
  if (failure && !failing_ && report_) {
    report_("Cannot save: " + *failure + ". Choose a folder that can be written with --save-dir.");
  }
  failing_ = failure.has_value();
  return !failure;
}

std::optional<std::string> SaveFile::tryWrite(const std::string& text) {
  if (folder_.empty()) return "the system names no folder for it";
  std::error_code error;
  if (fs::exists(folder_, error) && !fs::is_directory(folder_, error)) {
    return folder_.string() + " is a file, not a folder";
  }
  fs::create_directories(folder_, error);
  if (error) return problem(folder_, error.value());

  // Taken once the folder exists, since the lock is on the folder itself. It also covers save.tmp,
  // whose name every copy of the game shares.
  const FolderLock lock(folder_);
  const fs::path temporary = folder_ / "save.tmp";
  if (const int failed = writeThrough(temporary, text)) {
    unlink(temporary.c_str());
    return problem(temporary, failed);
  }
  if (rename(temporary.c_str(), file_.c_str()) != 0) {
    // Kept at once, because unlink may overwrite errno.
    const int failed = errno;
    unlink(temporary.c_str());
    return problem(file_, failed);
  }
  lock.flush();
  return std::nullopt;
}

bool SaveFile::setAside() {
  const FolderLock lock(folder_);
  std::error_code error;
  std::set<int> numbers;  // Of the copies set aside before, oldest first.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (const int number = asideNumber(entry.path().filename().string())) numbers.insert(number);
  }
  if (error) return false;  // The folder itself cannot be looked into.
  // Counts on from the highest number and fills no gaps: after copies 2 and 5 comes 6. So a lower
  // number always means an older copy.
  const int next = numbers.empty() ? 1 : *numbers.rbegin() + 1;
  if (rename(file_.c_str(), (folder_ / asideName(next)).c_str()) != 0) return false;
  // Only once the newest is safe do the oldest make room.
  for (; numbers.size() >= kCopiesSetAside; numbers.erase(numbers.begin())) {
    // The new copy is not in the set, so the loop stops one below the limit. If the limit were 3,
    // copies 1, 2 and 3 would gain a 4 and lose the 1. A copy that cannot be deleted does not make
    // the call fail.
    fs::remove(folder_ / asideName(*numbers.begin()), error);
  }
  lock.flush();
  return true;
}

}  // namespace platform
