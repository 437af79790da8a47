#include <functional>

#include "app/Tables.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

const platform::FolderAssets assets(ASSET_FOLDER);

auto failsWith(const std::string& message) {
  return testing::ThrowsMessage<engine::DataError>(HasSubstr(message));
}

TEST(Tables, AFaultNamesTheFileAndThePlace) {
  const struct {
    std::function<void(const std::string&, const std::string&)> read;
    std::string text, message;
  } cases[] = {
      {app::readTipsTable, "[{", "table: parse error at line 1"},
      {app::readTipsTable, "{}", "table: expected a list"},
      {app::readTipsTable, "[]", "table: expected 100 rows"},
      {app::readTipsTable, R"([{"index":2}])", "table: /0/index: expected 1"},
      {app::readTipsTable, R"([{"index":1,"question":""}])", R"(/0: "content" is missing)"},
      {app::readEveryDayTable, R"([{"dayindex":0,"daykey":-1}])", "/0/daykey: expected a number"},
      {app::readTaskTable, R"([{"taskid":"one"}])", "/0/taskid: expected a decimal number"},
      {app::readLevelIndexTable, R"([{"index":1,"levelname":101}])", "/0/levelname: there is no"},
      {app::readLevelIndexTable, R"([{"index":1,"levelname":4},{"index":2,"levelname":4}])",
       "/1/levelname: this level has a place already"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { one.read(one.text, "table"); }, failsWith(one.message));
  }
}

TEST(Settings, AFaultNamesTheSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"showFps", "expected NAME=VALUE"},
      {"colour=red", R"(setting "colour": scene.json has no such setting)"},
      {"showFps=maybe", R"(setting "showFps": parse error)"},
      {"showFps=1", "scene.json: /showFps: expected true or false"},
      {"platform=toaster", "/platform: expected one of android, ios, editor, other"},
      {"musicVolume=2", "/musicVolume: expected a number from 0 to 1"},
      {R"(sounds=[{"soundName":"win"}])", R"(/sounds/0: "audioClip" is missing)"},
      {"storeAddresses=[]", "/storeAddresses: expected three addresses"},
      {"iosAnalyticsKey=abc", "/iosAnalyticsKey: expected 24"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { platform::loadSettings(assets, "en", {one.first}); }, failsWith(one.second));
  }
}

TEST(Settings, TheLanguageIsTheSystemsUnlessOneIsChosen) {
  EXPECT_FALSE(platform::loadSettings(assets, "zh_CN").IsEnlish);
  EXPECT_TRUE(platform::loadSettings(assets, "fr-FR").IsEnlish);
  EXPECT_TRUE(platform::loadSettings(assets, "zh-TW", {"language=en"}).IsEnlish);
}

}  // namespace
}  // namespace tests
