/*
 * Checks that a fault in a data table or a setting is thrown as a DataError that says where it is
 * and what was expected. Table readers take the text and the name to blame. loadSettings takes the
 * assets, the system's language, the overrides and a name for the place the overrides came from;
 * it reads scene.json first and lays the overrides over it.
 */
#include <functional>

#include "app/Tables.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

// The real assets, so that the overrides are tried on a scene.json that loads without fault.
const platform::FolderAssets assets(ASSET_FOLDER);

// Matches a callable, which is why the calls below are wrapped in lambdas. It fails if nothing is
// thrown or if the exception is of another type.
auto failsWith(const std::string& message) {
  return testing::ThrowsMessage<engine::DataError>(HasSubstr(message));
}

TEST(Tables, AFaultNamesTheFileAndThePlace) {
  // Rows in a place count from 0, so /1/levelname is in the second row. A single bad row of tips
  // is blamed on that row, not on the 99 that are absent. The last case gives two places in the
  // order of play to level 4, and each level may have only one.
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

TEST(Settings, AFaultInAnOverrideNamesItWhatItExpectsAndWhatItGot) {
  // Values are not converted: 1 is no substitute for true. A number outside its range is refused,
  // not clamped, as 2 is for the volume.
  const std::pair<const char*, const char*> cases[] = {
      {"showFps", "--set showFps: expected NAME=VALUE"},
      {"colour=red", "--set colour: there is no such setting"},
      {"language=xx", R"(--set language: expected one of en, zh, system; got "xx")"},
      {"showFps=maybe", R"(--set showFps: expected true or false; got "maybe")"},
      {"showFps=1", R"(--set showFps: expected true or false; got "1")"},
      {"platform=toaster", "--set platform: expected one of android, ios, editor, other; got"},
      {"musicVolume=loud", R"(--set musicVolume: expected a number from 0 to 1; got "loud")"},
      {"musicVolume=2", R"(--set musicVolume: expected a number from 0 to 1; got "2")"},
      {R"(sounds=[{"soundName":"win"}])", R"(--set sounds: /0: "audioClip" is missing; got)"},
      {"storeAddresses=[]", R"(--set storeAddresses: expected three addresses; got "[]")"},
      {"iosAnalyticsKey=abc",
       R"(--set iosAnalyticsKey: expected 24 lower-case hexadecimal digits; got "abc")"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { platform::loadSettings(assets, "en", {one.first}, "--set"); },
                failsWith(one.second));
  }
  // Overrides apply in turn and the later one wins. The volume 1, the top of the range, is
  // allowed.
  EXPECT_EQ(platform::loadSettings(assets, "en", {"musicVolume=0.5", "musicVolume=1"}).musicVolume,
            1);
}

TEST(Settings, AFaultInTheFileNamesTheFileEvenWhereAnOverrideWouldMendIt) {
  // Serves the given text as scene.json and leaves every other path to the real folder.
  struct SceneAssets : platform::FolderAssets {
    explicit SceneAssets(std::string text) : FolderAssets(ASSET_FOLDER), scene(std::move(text)) {}
    std::string read(const std::string& path) const override {
      return path == "scene.json" ? scene : FolderAssets::read(path);
    }
    std::string scene;
  };
  const struct {
    std::string was, becomes, message;
  } cases[] = {
      {R"("musicVolume": 0.4)", R"("musicVolume": "loud")",
       "scene.json: /musicVolume: expected a number from 0 to 1"},
      {R"("showFps": false)", R"("showFps": false, "colour": "red")",
       "scene.json: /colour: there is no such setting"},
  };
  for (const auto& one : cases) {
    std::string scene = assets.read("scene.json");
    // The text to replace has to occur in scene.json exactly as written, spaces included;
    // otherwise find gives npos and replace throws std::out_of_range before anything is checked.
    scene.replace(scene.find(one.was), one.was.size(), one.becomes);
    // In the first case the override gives the damaged setting a valid value, and the file must be
    // refused all the same.
    EXPECT_THAT([&] { platform::loadSettings(SceneAssets(scene), "en", {"musicVolume=1"}); },
                failsWith(one.message));
  }
}

TEST(Settings, TheLanguageIsTheSystemsUnlessOneIsChosen) {
  // Both zh_CN and zh-TW are forms of a system language. French is neither of the game's two
  // languages and gets English; the last line lets the override beat a Chinese system.
  EXPECT_FALSE(platform::loadSettings(assets, "zh_CN").IsEnlish);
  EXPECT_TRUE(platform::loadSettings(assets, "fr-FR").IsEnlish);
  EXPECT_TRUE(platform::loadSettings(assets, "zh-TW", {"language=en"}).IsEnlish);
}

}  // namespace
}  // namespace tests
