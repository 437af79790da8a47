#include "generated/UIQuorvex/Level097.h"

namespace UIQuorvex {
using namespace levels;

// Each side of the steak is done if the heat goes off while the needle is in the green.
class UI_Level97 : public generated::Level97 {
  enum class State { Raw, FirstCooking, FirstDone, Flipped, SecondCooking };

  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    // The labels are the edges of the two green windows.
    for (const char* edge : {"1", "2"}) firstRun()->setHook(edge, [this] { call(); });
    for (const char* edge : {"3", "4"}) secondRun()->setHook(edge, [this] { call(); });
    steak()->onClick.set([this] { flip(); });
    m_n12->onClick.set([this] { heatOff(); });
    m_n11->onClick.set([this] { heatOn(); });
  }

  void call() { can = !can; }

  void heatOn() {
    if (state == State::Raw) {
      firstRun()->play();
      state = State::FirstCooking;
    } else if (state == State::Flipped) {
      secondRun()->play();
      state = State::SecondCooking;
    }
  }

  void heatOff() {
    if (state == State::FirstCooking) {
      firstRun()->pause();
      state = State::FirstDone;
      if (!can) startOver();
    } else if (state == State::SecondCooking) {
      secondRun()->pause();
      if (can) return serve();
      m_n2->setPosition(steak()->position());  // The cross, which nothing here shows.
      startOver();
      steak()->play("t2");  // Plays nothing until the steak has a burnt look of its own.
    }
  }

  void flip() {
    if (state != State::FirstDone) return;
    steak()->play("t0");
    state = State::Flipped;
    can = false;
  }

  void startOver() {
    play("t0");
    state = State::Raw;
  }

  void serve() {
    setTouchable(false);
    showRight(steak());
    finishAfter(1);
  }

  Ref<Component> steak() const { return m_n8; }
  Ref<toolkit::Transition> firstRun() const { return m_n9->m_t0; }
  Ref<toolkit::Transition> secondRun() const { return m_n9->m_t1; }

  State state = State::Raw;
  bool can = false;  ///< The needle is in the green.
};

EXPORT_ITEM_CLASS(UI_Level97);

}  // namespace UIQuorvex
