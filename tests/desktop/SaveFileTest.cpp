/*
 * Checks SaveFile on a real file system: which copies set aside are kept, what is reported for a
 * folder that cannot be used, and how often a failing write is reported. Each test works in a
 * temporary folder of its own, and saveIn collects the reported lines in the fixture, so that a
 * test can compare both the files left behind and the lines.
 */
#include "platform/desktop/SaveFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "save-file-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's, so the pattern must be a writable
    // string and is read only afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  platform::SaveFile saveIn(const fs::path& saveFolder) {
    // The callback points to this fixture, so the SaveFile must not outlive the test.
    return platform::SaveFile(saveFolder,
                              [this](const std::string& line) { reports.push_back(line); });
  }

  Lines names() const {
    Lines found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      found.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, while ElementsAre compares position by
    // position.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path folder;
  Lines reports;
};

TEST_F(SaveFileTest, TheNewestCopiesSetAsideAreKept) {
  platform::SaveFile save = saveIn(folder);
  ASSERT_TRUE(save.write("first"));
  // This name has no number where the copies have one, so it must neither be removed nor count
  // towards the three that are kept.
  std::ofstream(folder / "save-unreadable-x.json") << "someone else's";
  for (const std::string text : {"second", "third", "fourth"}) {
    ASSERT_TRUE(save.setAside());
    ASSERT_TRUE(save.write(text));
  }
  // This is the fourth copy. Copies 1 to 4 held "first" to "fourth", and number 1 has to go.
  ASSERT_TRUE(save.setAside());
  EXPECT_FALSE(save.read());
  EXPECT_THAT(names(), ElementsAre("save-unreadable-2.json", "save-unreadable-3.json",
                                   "save-unreadable-4.json", "save-unreadable-x.json"));
  std::ostringstream newest;
  newest << std::ifstream(folder / "save-unreadable-4.json").rdbuf();
  EXPECT_EQ(newest.str(), "fourth");
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
  const fs::path file = folder / "a-file";
  std::ofstream(file) << "not a folder";
  const struct {
    fs::path saveFolder;
    std::string reason;
  } cases[] = {
      {file, file.string() + " is a file, not a folder"},
      {file / "below", (file / "below").string() + ": Not a directory"},
      {"", "the system names no folder for it"},
  };
  for (const auto& one : cases) {
    reports.clear();
    EXPECT_FALSE(saveIn(one.saveFolder).write("{}"));
    EXPECT_THAT(reports, ElementsAre("Cannot save: " + one.reason +
                                     ". Choose a folder that can be written with --save-dir."));
  }
}

TEST_F(SaveFileTest, AFailingWriteIsToldOnceUntilSavingWorksAgain) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  platform::SaveFile save = saveIn(folder);
  // Writing to save.tmp through this link fails for lack of space. create_symlink throws if the
  // name is taken, so each write, failed or not, must have left no save.tmp behind.
  const auto fillTheDisk = [&] { fs::create_symlink("/dev/full", folder / "save.tmp"); };

  fillTheDisk();
  EXPECT_FALSE(save.write("{}"));
  fillTheDisk();
  EXPECT_FALSE(save.write("{}"));
  EXPECT_THAT(reports, ElementsAre(HasSubstr((folder / "save.tmp").string() +
                                             ": No space left on device.")));

  EXPECT_TRUE(save.write("{}"));
  fillTheDisk();
  EXPECT_FALSE(save.write("{}"));
  // One line came from the first two failures together, and one from the failure after the write
  // that worked.
  EXPECT_EQ(reports.size(), 2);
  EXPECT_EQ(save.read(), "{}");
}

}  // namespace
}  // namespace tests
