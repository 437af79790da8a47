#pragma once

namespace app {

/// What one level, or start-up, tells a later one. It lasts for one run and is never stored.
struct Interactivedesign {
  static Interactivedesign& Instance() {
    static Interactivedesign switches;
    return switches;
  }

  bool havead = true;  ///< The sign-in page may open by itself.
  bool level16can = false;
  int level18gotime = 0;
  bool level51can = true;
  // The basketball was carried out of this level, into the next.
  bool level64can = false;
  bool level65can = false;
  bool level66can = false;
  bool level67can = false;
};

}  // namespace app
