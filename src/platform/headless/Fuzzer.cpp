#include "platform/headless/Fuzzer.h"

#include <random>

#include "platform/headless/BlindCanvas.h"
#include "platform/headless/Failure.h"
#include "platform/headless/Invariants.h"
#include "platform/headless/Screens.h"

namespace headless {
namespace {

using platform::VideoAnswer;

constexpr int kMostFingers = 3;
constexpr int kInputsPerPicture = 50;
/// How many inputs, on average, go to the win panel and other screens before the level reopens.
constexpr int kInputsAway = 25;
/// Some levels cannot be won after a wrong move, so even an unfinished one reopens now and then.
constexpr int kInputsPerOpening = 400;

constexpr const char* kTypedTexts[] = {"0", "6", "15", "20", "27",   "75",   "o",         "-1",
                                       " ", "",  "\n", "米", "🙂", "\xFF", "9999999999"};

/// Unlike the Hand's gestures, these take few frames of uneven length: that is quicker, and it is
/// what a struggling phone does.
class Fuzzer {
 public:
  Fuzzer(Session& session, Hand& hand, std::uint32_t seed)
      : session_(session), hand_(hand), random_(seed), home_(session.levelNumber()) {}

  /// Gives one input, and tells its kind.
  const char* act() {
    struct Input {
      const char* kind;
      int weight;
      void (Fuzzer::*give)();
    };
    static constexpr Input kInputs[] = {
        {"a tap", 36, &Fuzzer::tap},
        {"a drag", 18, &Fuzzer::drag},
        {"a finger down", 5, &Fuzzer::addFinger},
        {"a move", 5, &Fuzzer::moveFinger},
        {"a lift", 9, &Fuzzer::liftFinger},
        {"a cancel", 2, &Fuzzer::cancel},
        {"a hold", 3, &Fuzzer::hold},
        {"a pinch", 3, &Fuzzer::pinch},
        {"a turn", 3, &Fuzzer::turn},
        {"a shake", 1, &Fuzzer::shake},
        {"typing", 3, &Fuzzer::type},
        {"a wait", 8, &Fuzzer::wait},
        {"a video answer", 3, &Fuzzer::answerVideo},
        {"a change of host", 1, &Fuzzer::changeHost},
    };
    if (mustReopen()) {
      session_.system.seed = random_();
      session_.openLevel(*home_);
    }
    int total = 0;
    for (const Input& input : kInputs) total += input.weight;
    const Input* chosen = kInputs;
    for (int lot = below(total); lot >= chosen->weight; ++chosen) lot -= chosen->weight;

    (this->*chosen->give)();
    // Sometimes two inputs arrive within one frame.
    if (!oneIn(5)) session_.runFrame(between(0.001f, 0.1f));
    if (oneIn(kInputsPerPicture)) session_.game().draw(canvas_);
    return chosen->kind;
  }

 private:
  // The standard distributions differ between libraries, and a seed must mean the same everywhere.
  int below(int limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int odds) { return below(odds) == 0; }
  float between(float low, float high) { return low + (high - low) * below(10000) / 10000; }
  Vec2 within(const engine::Rect& rect) {
    return {between(rect.x, rect.right()), between(rect.y, rect.bottom())};
  }

  bool mustReopen() {
    if (!home_) return false;
    if (oneIn(kInputsPerOpening)) return true;
    return oneIn(kInputsAway) && (session_.levelNumber() != home_ || session_.finishes() > 0);
  }

  Ref<Component> screenToAimAt() {
    if (const auto dialog = topDialog()) return dialog;
    const auto puzzle = level();
    if (!puzzle) return mainScreen();
    return puzzle->touchable() && !oneIn(20) ? puzzle : levelFrame();
  }

  /// A point on some shown object, or now and then anywhere at all.
  Vec2 aim() {
    if (oneIn(8)) return within(screen());
    Ref<Object> object = screenToAimAt();
    for (int tries = 0; tries < 8; ++tries) {
      const auto holder = object.as<Component>();
      if (!holder || holder->childCount() == 0) break;
      const Ref<Object> child = holder->childAt(below(holder->childCount()));
      if (!child->isShown() || !child->rootBounds().intersects(screen())) continue;
      object = child;
      if (oneIn(4)) break;
    }
    const Vec2 point = within(object->rootBounds());
    return screen().contains(point) ? point : within(screen());
  }

  Vec2 destination() {
    return oneIn(4) ? within({-300, -300, screen().width + 600, screen().height + 600}) : aim();
  }

  void tap() {
    hand_.down(aim());
    if (oneIn(4)) session_.runFrame(between(0.01f, 0.3f));
    hand_.lift();
  }

  void drag() {
    hand_.down(aim());
    for (int legs = 1 + below(3); legs > 0; --legs) {
      hand_.jumpTo(destination());
      if (oneIn(2)) session_.runFrame();
    }
    hand_.lift();
  }

  void addFinger() {
    if (hand_.fingerCount() < kMostFingers) hand_.down(aim());
  }

  void moveFinger() {
    if (hand_.fingerCount() > 0) hand_.jumpTo(destination());
  }

  void liftFinger() {
    if (hand_.fingerCount() == 0) return;
    // The first finger may leave before the others. The game ignores it from then on.
    if (oneIn(4)) return session_.game().touches().up(0);
    hand_.liftAll();
  }

  void cancel() { hand_.cancel(); }

  void hold() {
    hand_.down(aim());
    wait();
    wait();
    hand_.lift();
  }

  void pinch() {
    const Vec2 point = aim();
    const Vec2 step{between(-4, 8), 0};
    hand_.down(point);
    hand_.down(point + Vec2{20, 0});
    for (int moves = below(12); moves > 0; --moves) hand_.jumpTo(hand_.position() + step);
    hand_.lift();
    hand_.lift();
  }

  void turn() { session_.turnTo(below(4)); }
  void shake() { session_.shake(); }

  void type() {
    toolkit::Keyboard& keyboard = session_.game().keyboard();
    const char* text = kTypedTexts[below(std::size(kTypedTexts))];
    if (oneIn(4)) return keyboard.backspace();
    oneIn(2) ? keyboard.type(text) : keyboard.replaceText(text);
  }

  void wait() {
    const float longest = oneIn(20) ? 10 : 0.8f;
    for (int frames = 1 + below(4); frames > 0; --frames) session_.runFrame(between(0, longest));
  }

  /// Whether or not a video was asked for, and sometimes twice.
  void answerVideo() {
    do {
      session_.game().host().answerVideo(!oneIn(3));
    } while (oneIn(4));
  }

  void changeHost() {
    constexpr VideoAnswer kAnswers[] = {VideoAnswer::Watched, VideoAnswer::Failed,
                                        VideoAnswer::Silent};
    session_.game().host().setVideoAnswer(kAnswers[below(std::size(kAnswers))]);
  }

  Session& session_;
  Hand& hand_;
  std::mt19937 random_;
  const std::optional<int> home_;
  BlindCanvas canvas_;
};

/// A text keeps its layout until it changes, and a later screenshot must not show the guessed one.
void forgetTextLayouts() {
  toolkit::stage().root().forEachObject([](Object& object) {
    auto* field = dynamic_cast<toolkit::TextField*>(&object);
    if (!field) return;
    const std::string text = field->text();
    field->setText("");
    field->setText(text);
  });
}

}  // namespace

void fuzz(Session& session, Hand& hand, std::uint32_t seed, int count) {
  Fuzzer fuzzer(session, hand, seed);
  Invariants invariants(session);
  for (int input = 1; input <= count; ++input) {
    const char* kind = fuzzer.act();
    if (const auto violation = invariants.violation()) {
      throw Failure("no harm from input " + std::to_string(input) + " (" + kind + ")", *violation);
    }
  }
  hand.cancel();
  forgetTextLayouts();
}

}  // namespace headless
