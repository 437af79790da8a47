#include "platform/native/FolderAssets.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

fs::path FolderAssets::defaultFolder() {
  // Where the system does not tell, this leaves a path relative to the working folder.
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

bool FolderAssets::exists(const std::string& path) const {
  std::error_code ignored;
  return fs::is_regular_file(folder_ / path, ignored);
}

std::string FolderAssets::read(const std::string& path) const {
  const fs::path file = folder_ / path;
  if (!exists(path)) throw engine::DataError(file.string() + ": no such file");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw engine::DataError(file.string() + ": cannot be read");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

}  // namespace platform
