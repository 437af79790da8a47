// The commands that do what a player's hands do.

#include "platform/headless/Failure.h"
#include "platform/headless/Reach.h"
#include "platform/headless/script/Commands.h"

namespace headless {
namespace {

/// A bare point is on the design's screen, which stands in the middle of a taller one, as a
/// level's scene does, so that a level's script plays on any screen.
Vec2 onScreen(Vec2 designPoint) {
  // Half of the extra height goes above the design: on a screen 100 units taller, y 20 becomes 70.
  // The x stays as it is.
  return designPoint + Vec2{0, (screen().height - platform::kDesignSize.y) / 2};
}

Vec2 takeScreenPoint(Words& words) {
  const Vec2 point = onScreen(words.point());
  // The check comes after the shift, so the point in the message is the shifted one and not the
  // one in the script.
  if (!screen().contains(point)) throw Failure("a point on the screen", toText(point));
  return point;
}

/// Where a finger lands: on an object, or at a point.
class Place {
 public:
  // The keyword is tried first, since "at" would otherwise be taken for the path of an object.
  explicit Place(Words& words) {
    if (words.accept("at")) {
      point_ = takeScreenPoint(words);
    } else {
      object_ = words.object();
    }
  }

  // Worked out anew at each call, so that repeated taps follow an object that moves between them.
  Vec2 point() const { return object_ ? pointOn(*object_) : point_; }

 private:
  Ref<Object> object_;
  Vec2 point_;
};

/// For `to X Y`, the finger goes that far from where `positioned` is, or else straight there.
void slide(Hand& hand, Words& words, const Object* positioned) {
  // The order matches the keywords in the next line, whose places choice returns.
  enum { kOnto, kBy, kTo };
  const int way = words.choice({"onto", "by", "to"});
  if (way == kOnto) return hand.slideOnto(*words.object());
  const Vec2 point = words.point();
  if (way == kBy) return hand.slideTo(hand.position() + point);
  if (!positioned) return hand.slideTo(onScreen(point));
  // The point and the object's position are both in the parent's coordinates. Mapping both to the
  // root and taking the difference keeps the finger's grip on the object. With a parent drawn at
  // twice its size, an object at (10, 10) and a target of (30, 10), the finger moves by (40, 0).
  const engine::Matrix toRoot = positioned->parentToRoot();
  hand.slideTo(hand.position() + toRoot.apply(point) - toRoot.apply(positioned->position()));
}

void tap(Player& player, Words& words) {
  const Place place(words);
  for (int times = words.empty() ? 1 : words.count(); times > 0; --times) {
    player.hand.tap(place.point());
  }
}

// Taps the middle of the object's bounds without asking pointOn for a reachable point, so the
// touch is made even where something else covers the object.
void poke(Player& player, Words& words) {
  player.hand.tap(words.object()->rootBounds().centre());
}

void hold(Player& player, Words& words) {
  const Place place(words);
  player.hand.hold(place.point(), words.seconds());
}

void drag(Player& player, Words& words) {
  // After `from` there is no object, so slide treats `to X Y` as a point on the screen. Otherwise
  // the object is held until the drag is over, as slide needs its position and its parent.
  const Ref<Object> object = words.accept("from") ? nullptr : words.object();
  player.hand.down(object ? pointOn(*object) : takeScreenPoint(words));
  slide(player.hand, words, object.get());
  player.hand.release();
}

void down(Player& player, Words& words) {
  player.hand.down(Place(words).point());
  // A frame runs here so that the game can respond to the touch before the next command.
  player.session.runFrame();
}

void move(Player& player, Words& words) {
  slide(player.hand, words, nullptr);
}

void lift(Player& player, Words&) {
  player.hand.release();
}

// Unlike `lift`, this takes up all fingers and then runs a frame.
void up(Player& player, Words&) {
  player.hand.liftAll();
  player.session.runFrame();
}

void cancel(Player& player, Words&) {
  player.hand.cancel();
  player.session.runFrame();
}

void scroll(Player& player, Words& words) {
  if (words.accept("to")) return player.hand.scrollTo(*words.object());
  const Place place(words);
  // With a single keyword this only demands that `by` is there. Its result is always 0 and is not
  // needed.
  words.choice({"by"});
  player.hand.scroll(place.point(), words.number());
}

void pinch(Player& player, Words& words) {
  if (words.accept("at")) {
    const Vec2 point = takeScreenPoint(words);
    return player.hand.pinch(point, words.integer());
  }
  const Ref<Object> object = words.object();
  player.hand.pinch(*object, words.integer());
}

// The keyword's place, from 0 for bottom to 3 for right, is the number that turnTo takes.
void turn(Player& player, Words& words) {
  player.session.turnTo(words.choice({"bottom", "left", "top", "right"}));
}

void shake(Player& player, Words&) {
  player.session.shake();
}

// Throws unless an input has the focus, so typed text cannot go nowhere unnoticed.
toolkit::Keyboard& openKeyboard(Player& player) {
  toolkit::Keyboard& keyboard = player.session.game().keyboard();
  if (!keyboard.focus()) throw Failure("a text input that is being edited", "none");
  return keyboard;
}

void type(Player& player, Words& words) {
  // The tap must come first, since it is what gives the input its focus. If it does not,
  // openKeyboard fails before the text is read.
  player.hand.tap(Place(words).point());
  openKeyboard(player).type(words.text());
  player.session.runFrame();
}

void backspace(Player& player, Words& words) {
  for (int times = words.empty() ? 1 : words.count(); times > 0; --times) {
    // The focus is checked before each stroke, so losing it halfway is a failure and not a run of
    // strokes without effect.
    openKeyboard(player).backspace();
  }
  player.session.runFrame();
}

constexpr Command kCommands[] = {
    {"tap", "OBJECT|at X Y [TIMES]", tap},
    {"poke", "OBJECT", poke},
    {"hold", "OBJECT|at X Y SECONDS", hold},
    {"drag", "OBJECT|from X Y onto OBJECT|by DX DY|to X Y", drag},
    {"down", "OBJECT|at X Y", down},
    {"move", "onto OBJECT|by DX DY|to X Y", move},
    {"lift", "", lift},
    {"up", "", up},
    {"cancel", "", cancel},
    {"scroll", "OBJECT by DY|to OBJECT", scroll},
    {"pinch", "OBJECT|at X Y STEPS", pinch},
    {"turn", "bottom|left|top|right", turn},
    {"shake", "", shake},
    {"type", "OBJECT|at X Y \"TEXT\"", type},
    {"backspace", "[TIMES]", backspace},
};

}  // namespace

std::span<const Command> inputCommands() {
  return kCommands;
}

}  // namespace headless
