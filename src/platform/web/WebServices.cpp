/*
 * Carries out the engine's services with members of the page's object and browser globals. Assets
 * are looked up at once in a JavaScript object keyed by path, so their text has to be there before
 * a read. For a group still on its way, `prepare` stores a callback and `arrived` runs it. Saving
 * and sound are passed straight on.
 */
#include "platform/web/WebServices.h"

namespace platform {

using emscripten::val;

namespace {

// Milliseconds since 1970 overflow 32 bits, hence the double from the browser and the 64-bit
// result.
std::int64_t unixMilliseconds() {
  return static_cast<std::int64_t>(val::global("Date").call<double>("now"));
}

}  // namespace

WebServices::WebServices(const val& page)
    : encoder_(val::global("TextEncoder").new_()),
      assets_(page["assets"]),
      bundles_(page["bundles"]),
      saveSlot_(page["saveSlot"]),
      speaker_(page["speaker"]) {}

bool WebServices::exists(const std::string& path) const {
  // A missing key yields undefined, which is no string, so it counts as absent.
  return assets_[path].isString();
}

std::string WebServices::read(const std::string& path) const {
  if (!exists(path)) throw engine::DataError(path + ": no such file");
  // The browser's own encoder, and one copy: much quicker than a conversion character by character.
  const val bytes = encoder_.call<val>("encode", assets_[path]);
  // The length is in UTF-8 bytes, not characters: "é" needs 2.
  std::string text(bytes["length"].as<std::size_t>(), '\0');
  auto* const start = reinterpret_cast<unsigned char*>(text.data());
  // The view is made only after the string has its memory, as an allocation can grow the heap and
  // detach earlier views.
  val(emscripten::typed_memory_view(text.size(), start)).call<void>("set", bytes);
  return text;
}

bool WebServices::prepare(const std::string& group, std::function<void()> onReady) {
  // True means ready now, and `onReady` is dropped uncalled; otherwise it waits, beside any others
  // for the same group.
  if (bundles_.call<bool>("prepare", group)) return true;
  waiting_[group].push_back(std::move(onReady));
  return false;
}

void WebServices::arrived(const std::string& group) {
  const auto found = waiting_.find(group);
  if (found == waiting_.end()) return;
  // The callbacks are moved out and their entry erased before any runs, so one that calls
  // `prepare` again cannot alter the list being walked.
  const auto callbacks = std::move(found->second);
  waiting_.erase(found);
  for (const auto& onReady : callbacks) onReady();
}

std::optional<std::string> WebServices::read() {
  const val saved = saveSlot_.call<val>("read");
  if (saved.isNull()) return std::nullopt;
  return saved.as<std::string>();
}

bool WebServices::write(const std::string& text) {
  return saveSlot_.call<bool>("write", text);
}

bool WebServices::setAside() {
  return saveSlot_.call<bool>("setAside");
}

void WebServices::playEffect(const std::string& clip) {
  speaker_.call<void>("playEffect", clip);
}

void WebServices::playMusic(const std::string& clip, float volume) {
  speaker_.call<void>("playMusic", clip, volume);
}

void WebServices::pauseMusic() {
  speaker_.call<void>("pauseMusic");
}

void WebServices::log(const std::string& line) {
  val::global("console").call<void>("debug", line);
}

void WebServices::openUrl(const std::string& url) {
  val::global("window").call<void>("open", url, val("_blank"), val("noopener"));
}

std::int64_t WebServices::unixTime() const {
  return unixMilliseconds() / 1000;
}

std::uint32_t WebServices::tickCount() const {
  // Keeps the low 32 bits, which wrap about every 49.7 days, so only unsigned differences between
  // two counts are meaningful.
  return static_cast<std::uint32_t>(unixMilliseconds());
}

}  // namespace platform
