/*
 * Turns a textual path into a live object and an object back into a path. findObject() splits the
 * path into steps, picks the screen to start from and follows one step at a time, so a failure can
 * name the exact step that broke. pathOf() climbs the parents instead, and the error texts use it
 * too. Both share the scope table, whose order matters.
 */
#include "platform/headless/ObjectPath.h"

#include <algorithm>
#include <charconv>

#include "platform/headless/Failure.h"
#include "platform/headless/Screens.h"
#include "toolkit/objects/List.h"

namespace headless {
namespace {

struct Scope {
  std::string_view name;
  Ref<Component> (*object)();
  const char* whenAbsent;
};

/// A path that names no scope starts at the first.
constexpr Scope kScopes[] = {
    {"level", level, "no level open"},      {"frame", levelFrame, "no level open"},
    {"main", mainScreen, "no main screen"}, {"top", topPopUp, "no dialog or notice"},
    {"dialog", topDialog, "no dialog"},
};

/// "n124[0].n118" gives "n124", "[0]" and "n118".
std::vector<std::string> stepsOf(const std::string& path) {
  std::vector<std::string> steps(1);
  for (const char character : path) {
    // A dot is dropped, but a bracket stays as the first character of its step, which is how
    // follow() tells an index from a name.
    if (character == '.' || character == '[') steps.emplace_back();
    if (character != '.') steps.back() += character;
  }
  return steps;
}

Ref<Object> follow(Object& from, const std::string& step) {
  // A doubled or trailing dot gives an empty step, on which front() must not be called.
  if (step.empty()) return nullptr;
  if (step.front() != '[') return from.find(step);
  int index = -1;
  // Parsing stops at the first character that is no digit: "[12]" leaves "]", while "[1x]" leaves
  // "x]" and "[12" leaves nothing, and both of those give null.
  const char* rest = std::from_chars(step.data() + 1, step.data() + step.size(), index).ptr;
  const auto* holder = dynamic_cast<Component*>(&from);
  return holder && std::string_view(rest) == "]" ? holder->childAt(index) : nullptr;
}

std::string contentsOf(Object& holder) {
  if (const auto* list = dynamic_cast<toolkit::List*>(&holder)) {
    return std::to_string(list->childCount()) + " cells";
  }
  std::string names;
  holder.forEachObject([&](const Object& object) {
    if (object.parent() != &holder || object.name().empty()) return;
    names += (names.empty() ? "" : " ") + object.name();
  });
  return names.empty() ? "nothing with a name" : names;
}

}  // namespace

Ref<Object> findObject(const std::string& path) {
  std::vector<std::string> steps = stepsOf(path);
  const Scope* scope = std::find_if(std::begin(kScopes), std::end(kScopes),
                                    [&](const Scope& one) { return one.name == steps.front(); });
  if (scope == std::end(kScopes)) {
    // The first step is no scope here, so it stays in the list as a name: "n16.n3" looks for n16
    // in the level. In "main.n130" the scope is taken off and only n130 is left to follow.
    scope = kScopes;
  } else {
    steps.erase(steps.begin());
  }

  Ref<Object> object = scope->object();
  if (!object) throw Failure("an object " + path, scope->whenAbsent);
  for (const std::string& step : steps) {
    const Ref<Object> next = follow(*object, step);
    if (!next) {
      throw Failure("an object " + path, "no " + step + " in " + pathOf(*object) +
                                             ", which holds " + contentsOf(*object));
    }
    object = next;
  }
  return object;
}

bool objectExists(const std::string& path) {
  try {
    findObject(path);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

std::string pathOf(const Object& object) {
  for (const Scope& scope : kScopes) {
    // The first match wins, so a dialog that is also the topmost pop-up is called "top". This
    // match also ends the recursion below.
    if (scope.object().get() == &object) return std::string(scope.name);
  }
  const Object* parent = object.parent();
  if (!parent) return object.isDisposed() ? "the removed " + object.name() : "root";

  const auto* holder = dynamic_cast<const Component*>(parent);
  const int index = holder ? holder->childIndex(object) : -1;
  if (object.name().empty()) {
    return pathOf(*parent) + (index < 0 ? ".(decoration)" : '[' + std::to_string(index) + ']');
  }
  // A direct child of the level needs no prefix, because findObject() starts there by default.
  // Elsewhere the parent's path comes first, as in "main.n130.n124".
  return level().get() == parent ? object.name() : pathOf(*parent) + '.' + object.name();
}

}  // namespace headless
