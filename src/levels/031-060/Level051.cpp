#include "generated/UIQuorvex/Level051.h"

#include "app/AppConfig.h"
#include "app/Interactivedesign.h"
#include "app/Prefs.h"

namespace UIQuorvex {
using namespace levels;

// No trick, just a prize: the zone in which the pointer stops pays its number of keys, once ever.
class UI_Level51 : public generated::Level51 {
  /// A label of the sweep, at which the pointer enters a zone.
  struct Zone {
    const char* label;
    int keys;
  };
  static constexpr Zone kZones[] = {
      {"1", 2},   {"2", 3},  {"3", 2},  {"4", 1},   // Out,
      {"321", 2}, {"21", 3}, {"12", 2}, {"23", 1},  // and back.
  };

  void Init() override {
    useMarks({.tick = m_n9});
    time1();
    if (std::exchange(app::Interactivedesign::Instance().level51can, false)) {
      for (const Zone& zone : kZones) {
        sweep()->setHook(zone.label, [this, keys = zone.keys] { setPrize(keys); });
      }
    } else {
      setPrize(0);
    }
    stopButton()->onClick.set([this] {
      stopped_ = true;
      setTouchable(false);
      sweep()->pause();
      win();
    });
  }

  void time1() {
    m_n8->setText(std::to_string(tem1) + "s");  // The countdown.
    after(1, [this] {
      if (stopped_) return;
      if (--tem1 > 0) return time1();
      setTouchable(false);
      m_n8->setText("0s");
      win();  // The pointer runs on.
    });
  }

  void setPrize(int keys) {
    num = keys;
    m_n12->setText(std::to_string(num));
  }

  void win() {
    payOnce();
    showRight(stopButton());
    finish();
  }

  void payOnce() const {
    const app::TextPref& paid = app::Prefs::Level51Passed;
    if (paid.exists() && paid.get() != "false") return;
    app::AppConfig::addKeys(num);
    paid.set("true");
  }

  Ref<Object> stopButton() const { return m_n1; }
  Ref<toolkit::Transition> sweep() const { return m_n2->m_t0; }

  int num = 1;    ///< The prize, in keys.
  int tem1 = 15;  ///< Seconds left.
  bool stopped_ = false;
};

EXPORT_ITEM_CLASS(UI_Level51);

}  // namespace UIQuorvex
