#pragma once

#include <vector>

#include "generated/UIQuorvex/MainLayer.h"

namespace UIQuorvex {

/// Holds the four pages, and moves between them by its transitions. It is built once, and stays
/// beneath the level frame.
class UI_MainLayer : public generated::MainLayer {
 public:
  static constexpr char kToStart[] = "t0";
  static constexpr char kToSignIn[] = "t1";
  /// In reverse, it leads back to the start page.
  static constexpr char kToSelection[] = "selectLevel";
  static constexpr char kFromLevelToSelection[] = "t4";
  static constexpr char kToMoreGames[] = "showMoreGame";

  void Init();

  /// Makes a button lead to another page, by one of the transitions above. While the pages move,
  /// a press only sounds: played again, a transition starts over from its first page.
  static void link(toolkit::Object& button, const char* pageTransition, bool reversed = false);

  /// Whether a page is on its way in or out.
  bool isChangingPage() const;

  /// The pages that a tap may slide in next: from the start page at rest, the level grid and the
  /// daily gifts.
  std::vector<toolkit::Ref<toolkit::Object>> likelyPages() const;
};

}  // namespace UIQuorvex
