/*
 * Answers whether and where a finger can land on an object by asking the stage's own hit test, so
 * overlaps count as they do in play. reachablePoint() tries the centre and then a grid of points;
 * pointOn() and dropPoint() build on it. When no point is found, pointOn() goes through the
 * possible causes, from removed to covered, to explain the failure. whyInvisible() shares the
 * first part of those checks but does not care about cover.
 */
#include "platform/headless/Reach.h"

#include <algorithm>
#include <set>

#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"
#include "toolkit/objects/Graph.h"

namespace headless {
namespace {

using engine::Rect;

/// Points along each side of the searched area.
constexpr int kGridSize = 48;

Ref<Object> objectAt(Vec2 point) {
  return toolkit::stage().root().hitTest(point);
}

Rect overlap(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

std::vector<Vec2> gridOver(const Object& object) {
  // Only the part on the screen is searched, so an object that is half outside gets the full grid
  // on its visible half.
  const Rect area = overlap(object.rootBounds(), screen());
  std::vector<Vec2> points;
  if (area.width <= 0 || area.height <= 0) return points;
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      // Points lie in the middle of their grid cells, never on the edge of the area. If it starts
      // at 0 and is 96 wide, the columns fall on 1, 3 and so on up to 95.
      points.push_back({area.x + area.width * (column + 0.5f) / kGridSize,
                        area.y + area.height * (row + 0.5f) / kGridSize});
    }
  }
  return points;
}

/// The outermost of the object and its parents that passes the test, or null.
template <class Test>
const Object* outermost(const Object& object, Test test) {
  const Object* found = nullptr;
  for (const Object* one = &object; one; one = one->parent()) {
    // A later match replaces an earlier one, so the one nearest the root wins. A message then
    // names the parent that causes the state, not a child that merely shares it.
    if (test(*one)) found = one;
  }
  return found;
}

std::string blame(const Object& object, const Object& culprit, const std::string& state) {
  return &culprit == &object ? state : "inside " + pathOf(culprit) + ", which is " + state;
}

/// The reasons that keep an object from both the eye and the finger.
std::optional<std::string> whyAbsent(const Object& object) {
  if (object.isDisposed()) return "removed";
  if (const Object* hidden = outermost(object, [](const Object& one) { return !one.isShown(); })) {
    // If its own flag still says visible, something else must keep it from being shown.
    return blame(
        object, *hidden,
        hidden->visible() ? "hidden by a controller's page or beneath a solid screen" : "hidden");
  }
  if (const Object* flat =
          outermost(object, [](const Object& one) { return !one.toRoot().invertible(); })) {
    return blame(object, *flat, "scaled to nothing");
  }
  const Rect bounds = object.rootBounds();
  const Object* pane = outermost(object, [&](const Object& one) {
    const auto* component = dynamic_cast<const Component*>(&one);
    return component && component->scrollPane() && !one.rootBounds().intersects(bounds);
  });
  // An object is not blamed for being scrolled out of itself.
  if (pane && pane != &object) return "scrolled out of " + pathOf(*pane);
  if (!bounds.intersects(screen())) return "off the screen, around " + toText(bounds.centre());
  return std::nullopt;
}

std::string whyUnreachable(const Object& object) {
  // The order of the checks matters: each later answer supposes that the earlier causes are ruled
  // out, and "covered" is what remains at the end.
  if (const auto reason = whyAbsent(object)) return *reason;
  if (const Object* numb = outermost(object, [](const Object& one) { return !one.touchable(); })) {
    return blame(object, *numb, "untouchable");
  }
  const auto* component = dynamic_cast<const Component*>(&object);
  if (!component && !dynamic_cast<const toolkit::Graph*>(&object) &&
      !dynamic_cast<const toolkit::TextInput*>(&object)) {
    return "an image, text or group, which takes no touches";
  }

  std::set<const Object*> touched;
  // The set reduces up to 2304 hits to the few objects that took them. A null entry stands for
  // points where nothing was hit.
  for (const Vec2 point : gridOver(object)) touched.insert(objectAt(point).get());
  std::set<std::string> paths;
  for (const Object* one : touched) paths.insert(one ? pathOf(*one) : "nothing");
  // No grid points were made, which happens when the overlap with the screen has no width or
  // height.
  if (paths.empty()) return "without a size";

  std::string list;
  for (const std::string& path : paths) list += (list.empty() ? "" : ", ") + path;
  return component && !component->opaque() ? "not opaque, and touches there go to " + list
                                           : "covered: touches there go to " + list;
}

}  // namespace

bool hits(const Object& object, Vec2 point) {
  if (!screen().contains(point)) return false;
  const Ref<Object> hit = objectAt(point);
  return hit && hit->isWithin(object);
}

std::optional<Vec2> reachablePoint(const Object& object) {
  const Vec2 centre = object.rootBounds().centre();
  if (hits(object, centre)) return centre;
  // An object that is hidden or takes no touches ends here, which spares it the hit tests of the
  // whole grid.
  if (!object.isShown() || !object.takesTouches()) return std::nullopt;

  std::vector<Vec2> points = gridOver(object);
  std::erase_if(points, [&](Vec2 point) { return !hits(object, point); });
  if (points.empty()) return std::nullopt;
  // The mean of the points can itself be covered, so the point nearest to it is returned instead.
  // With free strips at x = 10 and x = 90 the mean is 50, and the result lies on one of the
  // strips.
  Vec2 middle;
  for (const Vec2 point : points) middle = middle + point * (1.f / points.size());
  return *std::min_element(points.begin(), points.end(), [&](Vec2 a, Vec2 b) {
    return (a - middle).length() < (b - middle).length();
  });
}

Vec2 pointOn(const Object& object) {
  if (const auto point = reachablePoint(object)) return *point;
  throw Failure(pathOf(object) + " within a finger's reach", "it " + whyUnreachable(object));
}

Vec2 dropPoint(const Object& target, Object* carried) {
  // The carried object lies under the finger and would take the hits meant for the target. It is
  // made untouchable for the search, unless the target is inside it and would be shut off as well.
  // One that was untouchable before is left alone, so that the second call does not switch it on.
  const bool inTheWay = carried && carried->touchable() && !target.isWithin(*carried);
  if (inTheWay) carried->setTouchable(false);
  const std::optional<Vec2> point = reachablePoint(target);
  if (inTheWay) carried->setTouchable(true);
  return point.value_or(target.rootBounds().centre());
}

std::optional<std::string> whyInvisible(const Object& object) {
  if (const auto reason = whyAbsent(object)) return reason;
  const Object* faded = outermost(object, [](const Object& one) { return one.pose().alpha <= 0; });
  if (faded) return blame(object, *faded, "faded out");
  return std::nullopt;
}

}  // namespace headless
