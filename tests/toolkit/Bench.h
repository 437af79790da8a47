/*
 * Loads the test package into memory, shows its table on a stage and gives tests the time, touches
 * and notes they work with.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "generated/Bench/Bench.h"
#include "generated/BenchBinder.h"
#include "platform/native/FolderAssets.h"
#include "tests/support/FakeWorld.h"

namespace toolkit {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stage that shows the item "Table" of the test package.
struct OnBench : testing::Test {
  static constexpr const char* kPackage = "packages/en/Bench.json";
  static constexpr const char* kPart = "packages/en/Bench/Bench.json";

  OnBench() {
    // The package and its parts, by their paths.
    const std::filesystem::path folder = BENCH_FOLDER;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "packages")) {
      if (!file.is_regular_file()) continue;
      // Forward slashes on every platform, so that the keys match kPackage and kPart.
      const std::string path = file.path().lexically_relative(folder).generic_string();
      world.files[path] = platform::FolderAssets(folder).read(path);
    }
    stage.packages.addPackage(kPackage);
    Bench::BenchBinder::BindAll();
    table = Bench::UI_Table::CreateInstance();
    table->ShowUI();
  }

  void wait(double seconds) {
    // Rounds to whole frames of 1/60 s: 1.48 s is 88.8 frames and runs as 89.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      engine.runFrame(1.0 / 60);
      stage.advance();
    }
  }

  /// One finger that lands on the first point, passes the others and lifts.
  void stroke(std::initializer_list<Vec2> points) {
    touches.down(0, *points.begin());
    // Starts with the landing point again, a move of no distance. At least one point is required.
    for (const Vec2 point : points) touches.move(0, point);
    touches.up(0);
  }

  Callback note(const std::string& what) {
    return [this, what] { notes.push_back(what); };
  }
  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

  // The order of these members matters: the engine is made from world and touches refers into
  // stage, so each follows what it needs. Destruction runs in reverse, letting go of the table
  // before its stage.
  tests::FakeWorld world;
  engine::Engine engine = world.makeEngine();
  Stage stage{{1000, 1000}};
  Touches& touches = stage.touches;
  Ref<Bench::UI_Table> table;
  std::vector<std::string> notes;
};

}  // namespace toolkit
