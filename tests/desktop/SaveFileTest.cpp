#include "platform/desktop/SaveFile.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("save-file-test-" + std::to_string(getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path folder_;
};

TEST_F(SaveFileTest, TheNewestCopiesSetAsideAreKept) {
  SaveFile save(folder_);
  ASSERT_TRUE(save.write("first"));
  std::ofstream(folder_ / "save-unreadable-x.json") << "someone else's";
  for (const std::string text : {"second", "third", "fourth"}) {
    ASSERT_TRUE(save.setAside());
    ASSERT_TRUE(save.write(text));
  }
  ASSERT_TRUE(save.setAside());
  EXPECT_FALSE(save.read());
  EXPECT_THAT(names(), testing::ElementsAre("save-unreadable-2.json", "save-unreadable-3.json",
                                            "save-unreadable-4.json", "save-unreadable-x.json"));
  std::ostringstream newest;
  newest << std::ifstream(folder_ / "save-unreadable-4.json").rdbuf();
  EXPECT_EQ(newest.str(), "fourth");
}

}  // namespace
}  // namespace platform
