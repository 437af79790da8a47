/*
 * A shake starts t0, and its callback, not the shake itself, locks touch and ends the level, so no
 * tap can finish it.
 */
#include "generated/UIQuorvex/Level032.h"

#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// A well shaken cola opens itself.
class UI_Level32 : public generated::Level32 {
  void Init() override {
    setMultiTouch(false);
    onShake([this] { sucess(); });
  }

  void sucess() {
    play("t0", [this] {
      setTouchable(false);
      finish();
    });
  }
};

EXPORT_ITEM_CLASS(UI_Level32);

}  // namespace UIQuorvex
