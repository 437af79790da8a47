// What the page's scripts may call.

#include <emscripten/bind.h>

#include "platform/web/WebGame.h"

namespace {

using emscripten::val;
using platform::WebGame;

/// A script can read nothing from a C++ exception, so it gets an Error with the message instead.
template <class Action>
auto withScriptErrors(Action action) {
  // The message is kept outside the catch block, so the C++ exception is finished with before
  // `throw_` leaves by a JavaScript one.
  std::string message;
  try {
    // The return type is deduced from this line alone, and a void action fits too, since a void
    // expression may be returned.
    return action();
  } catch (const std::exception& error) {
    // Only what derives from std::exception becomes an Error; anything else thrown passes through
    // as it is.
    message = error.what();
  }
  val::global("Error").new_(message).throw_();
}

// The method is a template argument, not a value, so that each one gets a plain function of its
// own whose address can be bound.
template <auto method, class = decltype(method)>
struct Exposed;

// Matches pointers to non-const methods only. A const one such as `idleSeconds` would fall to the
// undefined primary template, so it is bound directly.
template <auto method, class Result, class... Args>
struct Exposed<method, Result (WebGame::*)(Args...)> {
  // With the game as its first parameter, a free function can be bound as a method: `wheel`
  // becomes a function of (WebGame&, Vec2, float), which a script calls as game.wheel(pixel,
  // notches).
  static Result call(WebGame& game, Args... args) {
    return withScriptErrors([&] { return (game.*method)(args...); });
  }
};

template <auto method>
constexpr auto exposed = &Exposed<method>::call;

// The new game belongs to the script's handle and lives until the script calls delete() on it.
WebGame* start(val page) {
  return withScriptErrors([&] { return new WebGame(page); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(game) {
  // A value object crosses as a plain {x, y} that is copied, so scripts have nothing to delete.
  emscripten::value_object<engine::Vec2>("Vec2")
      .field("x", &engine::Vec2::x)
      .field("y", &engine::Vec2::y);

  emscripten::class_<WebGame>("Game")
      .constructor(&start, emscripten::allow_raw_pointers())
      .function("create", exposed<&WebGame::create>)
      .function("start", exposed<&WebGame::start>)
      .function("advance", exposed<&WebGame::advance>)
      .function("assetsArrived", exposed<&WebGame::assetsArrived>)
      .function("saveFailed", exposed<&WebGame::saveFailed>)
      .function("setAsideFailed", exposed<&WebGame::setAsideFailed>)
      .function("endFrame", exposed<&WebGame::endFrame>)
      .function("draw", exposed<&WebGame::draw>)
      .function("idleSeconds", &WebGame::idleSeconds)
      .function("frameRate", &WebGame::frameRate)
      .function("likelyLevel", exposed<&WebGame::likelyLevel>)
      .function("pagesAhead", exposed<&WebGame::pagesAhead>)
      .function("drawAhead", exposed<&WebGame::drawAhead>)
      .function("resize", &WebGame::resize)
      .function("fingerDown", exposed<&WebGame::fingerDown>)
      .function("fingerMove", exposed<&WebGame::fingerMove>)
      .function("fingerUp", exposed<&WebGame::fingerUp>)
      .function("fingerCancel", exposed<&WebGame::fingerCancel>)
      .function("cancelTouches", exposed<&WebGame::cancelTouches>)
      .function("sense", &WebGame::sense)
      .function("mouseDown", exposed<&WebGame::mouseDown>)
      .function("mouseMove", exposed<&WebGame::mouseMove>)
      .function("mouseUp", exposed<&WebGame::mouseUp>)
      .function("toggleRestingFinger", exposed<&WebGame::toggleRestingFinger>)
      .function("wheel", exposed<&WebGame::wheel>)
      .function("turn", &WebGame::turn)
      .function("shake", &WebGame::shake)
      .function("isEditing", &WebGame::isEditing)
      .function("editedText", &WebGame::editedText)
      .function("wantsNumber", &WebGame::wantsNumber)
      .function("replaceText", exposed<&WebGame::replaceText>)
      .function("endEditing", exposed<&WebGame::endEditing>);
}
