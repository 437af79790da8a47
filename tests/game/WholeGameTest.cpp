/*
 * Starts the game in both languages, builds every item of the package library on the stage and
 * checks that its texts raise no problems.
 */
#include <gmock/gmock.h>

#include "platform/headless/Camera.h"

namespace headless {
namespace {

TEST(WholeGameTest, EveryClassIsRegisteredAndEveryItemBuildsWithTextsThatFit) {
  Camera camera(ASSET_FOLDER);
  for (const Language language : {Language::English, Language::Chinese}) {
    Session session(ASSET_FOLDER, language);
    session.start();
    toolkit::Library& library = toolkit::stage().packages;
    // The count is exact, so it has to change with the number of registered factories.
    EXPECT_EQ(library.factoryCount(), 425);

    for (const std::string& url : library.itemUrls()) {
      const Ref<Component> item = library.createObjectFromUrl(url);
      toolkit::stage().root().addChild(item);
      EXPECT_THAT(camera.textProblems(), testing::IsEmpty()) << item->name();
      item->RemoveUI();
    }
  }
}

}  // namespace
}  // namespace headless
