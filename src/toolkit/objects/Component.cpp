/*
 * Builds a component from its definition and keeps its children, controllers and transitions
 * together through layout, drawing, touch and disposal. children_ holds the lasting order, sorted
 * by sortingOrder_; drawing and hit testing go through stack(), which may raise lifted pieces
 * above it. Both also apply the same scroll offset, clipping and solid covers, so that touches
 * land on what is seen. Changes to the children mark the stacks stale and invalidate the
 * component. On disposal the parts are cut loose first, since others may still hold references to
 * them.
 */
#include "toolkit/objects/Component.h"

#include <algorithm>

#include "engine/Services.h"
#include "toolkit/Stage.h"

namespace toolkit {
namespace {

/// Children this far outside a scrolling component are still drawn, for what sticks out of them.
constexpr float kCullMargin = 60;

// The first of several equal names wins; null if there is none.
template <class T>
Ref<T> named(const std::vector<Ref<T>>& all, std::string_view name) {
  for (const Ref<T>& one : all) {
    if (one->name() == name) return one;
  }
  return nullptr;
}

template <class T>
Ref<T> at(const std::vector<Ref<T>>& all, int index) {
  return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

}  // namespace

Component::~Component() {
  releaseParts();
}

void Component::configure(const ObjectDef& definition) {
  Object::configure(definition);
  opaque_ = definition.opaque;
  view_ = definition.view;
  // Scrolling or having a view implies clipping, whatever the definition's own flag says.
  clips_ = definition.clips || definition.scrolls || view_;
  if (definition.scrolls) scrollPane_ = &addGesture<ScrollPane>();
}

void Component::construct(const ItemDef& item, const ObjectDef& use) {
  // The order matters: children must exist before pages are shown on them, and the looks given by
  // the use come after the pages so that they win.
  for (const ControllerDef& definition : item.controllers) {
    controllers_.push_back(new Controller(*this, definition));
  }
  for (const ObjectDef& definition : item.children) addChild(stage().packages.build(definition));
  for (const TransitionDef& definition : item.transitions) {
    transitions_.push_back(new Transition(*this, definition));
  }

  for (const auto& controller : controllers_) {
    const auto start = use.startPages.find(controller->name());
    // Written directly, as showPage follows for every controller anyway, including those that stay
    // on their first page.
    if (start != use.startPages.end()) controller->page_ = start->second;
    showPage(*controller);
  }
  for (const auto& [path, look] : use.childLooks) {
    if (const auto object = find(path)) object->setLook(look);
  }

  onConstruct();
  for (const auto& transition : transitions_) {
    if (!transition->definition_.autoPlay) continue;
    // While a list of held transitions exists, autoplay is left to whoever owns that list.
    if (auto* held = stage().packages.heldTransitions()) {
      held->push_back(transition);
    } else {
      transition->play();
    }
  }
}

void Component::rejectChild(int index) const {
  throw engine::DataError(definition_->itemUrl + ": child " + std::to_string(index) +
                          " is not what the item's class expects");
}

void Component::ShowUI() {
  stage().root().addChild(this);
  // Needs the parent that addChild has just set.
  fillParent();
}

Ref<Object> Component::childAt(int index) const {
  return at(children_, index);
}

Ref<Object> Component::child(std::string_view name) const {
  return named(children_, name);
}

int Component::childIndex(const Object& child) const {
  const auto found = std::find(children_.begin(), children_.end(), &child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ref<Controller> Component::controller(std::string_view name) const {
  return named(controllers_, name);
}

Ref<Controller> Component::controllerAt(int index) const {
  return at(controllers_, index);
}

Ref<Transition> Component::transition(std::string_view name) const {
  return named(transitions_, name);
}

Ref<Transition> Component::transitionAt(int index) const {
  return at(transitions_, index);
}

Ref<Object> Component::findNamed(std::string_view name) const {
  const Ref<Object> found = child(name);
  return found ? found : Object::findNamed(name);
}

void Component::forEachObject(const std::function<void(Object&)>& visit) {
  Object::forEachObject(visit);
  for (const auto& child : children_) child->forEachObject(visit);
}

void Component::play(std::string_view transitionName, Callback onComplete) {
  if (const auto found = transition(transitionName)) found->play(std::move(onComplete));
}

void Component::addChildAt(Ref<Object> child, int index) {
  if (isDisposed() || child->isDisposed()) return;
  // isChild_ promises that parent_ is a component with this object in its children_, which is what
  // permits the cast.
  if (child->isChild_) static_cast<Component*>(child->parent_)->removeChild(*child);
  child->parent_ = this;
  child->isChild_ = true;
  child->liftedAt_ = 0;  // A lift ranks it among the siblings that it had.
  if (child->fillsParent_) child->fillParent();
  // The index is clamped after the removal above, so within one parent it counts the other
  // siblings: moving A to 2 in A, B, C gives B, C, A.
  children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
  sortChildren();
}

void Component::removeChild(Object& child) {
  // The back links are cleared first, because the erase may drop the last reference. The object
  // must be a child of this component, or childIndex gives -1.
  child.parent_ = nullptr;
  child.isChild_ = false;
  children_.erase(children_.begin() + childIndex(child));
  stacksAreStale_ = true;
  onChildrenChanged();
  invalidate();
}

void Component::sortChildren() {
  const auto drawnBefore = [](const Ref<Object>& a, const Ref<Object>& b) {
    return a->sortingOrder_ < b->sortingOrder_;
  };
  if (!std::is_sorted(children_.begin(), children_.end(), drawnBefore)) {
    // Stable, so children of equal order keep their places. One of order 0 added behind a 5 ends
    // up just before it.
    std::stable_sort(children_.begin(), children_.end(), drawnBefore);
  }
  stacksAreStale_ = true;
  onChildrenChanged();
  invalidate();
}

void Component::showPage(const Controller& changed) {
  for (const auto& decoration : decorations_) showPage(changed, *decoration);
  for (const auto& child : children_) showPage(changed, *child);
}

void Component::showPage(const Controller& changed, Object& object) {
  if (!object.definition_) return;
  const ObjectDef& definition = *object.definition_;

  if (definition.shownOnPages.count(changed.name())) {
    bool shown = true;
    for (const auto& [name, pages] : definition.shownOnPages) {
      const Ref<Controller> chooser = controller(name);
      // Every controller listed must be on one of its pages; a name that this component lacks sets
      // no condition.
      shown &= !chooser || std::count(pages.begin(), pages.end(), chooser->page()) > 0;
    }
    object.setHiddenBy(object.onShownPage_, shown);
  }
  const auto looks = definition.lookByPage.find(changed.name());
  // A page past the end of the list leaves the look as it is.
  if (looks != definition.lookByPage.end() && changed.page() < std::ssize(looks->second)) {
    object.setLook(looks->second[changed.page()]);
  }
  // Decorations follow the nearest controller of the name.
  const auto* inner = dynamic_cast<const Component*>(&object);
  if (inner && inner->controller(changed.name())) return;
  for (const auto& decoration : object.decorations_) showPage(changed, *decoration);
}

float Component::contentHeight() const {
  float height = 0;
  for (const auto& child : children_) {
    // Measured in this component's coordinates from its top, so gaps between children count and an
    // empty component has height 0.
    height = std::max(height, child->toParent().apply(child->box()).bottom());
  }
  return height;
}

void Component::onResized(Vec2 previous) {
  Object::onResized(previous);
  for (const auto& child : children_) child->followParent(pose_.size - previous);
}

void Component::onDisposed() {
  // releaseParts empties children_, so the copy keeps the children alive and reachable until each
  // is disposed.
  const std::vector<Ref<Object>> children = children_;
  releaseParts();
  for (const auto& child : children) child->dispose();
}

void Component::releaseParts() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    child->isChild_ = false;
  }
  children_.clear();
  drawnStack_.clear();
  touchedStack_.clear();
  // Controllers and transitions may outlive the component through references held elsewhere, so
  // their way back to it is cut.
  for (const auto& controller : controllers_) controller->owner_ = nullptr;
  for (const auto& transition : transitions_) transition->detach();
}

bool Component::isSolidCover() const {
  // A turned box can span the parent's whole area without filling its corners, so any rotation
  // rules a cover out.
  if (isHidden() || pose_.alpha < 1 || pose_.rotation != 0) return false;
  const Rect covered = toParent().apply(box());
  return covered.x <= 0 && covered.y <= 0 && covered.right() >= parent_->size().x &&
         covered.bottom() >= parent_->size().y;
}

int Component::firstDrawnChild() const {
  // Searches from the top for the highest cover. Index 0 needs no test, as the answer is 0 either
  // way.
  for (int index = childCount() - 1; index > 0; --index) {
    const Object& child = *children_[index];
    const bool solid = child.definition_ && child.definition_->solid;
    // The cast relies on solid being set for components alone.
    if (solid && static_cast<const Component&>(child).isSolidCover()) return index;
  }
  return 0;
}

void Component::restack() {
  stacksAreStale_ = true;
  invalidate();
}

const std::vector<Ref<Object>>& Component::stack(bool drawing) const {
  const bool anyLifted = std::any_of(children_.begin(), children_.end(), [](const auto& child) {
    return child->liftedAt_ || child->held_;
  });
  if (!anyLifted) return children_;
  // The lists are rebuilt only when marked stale, so a change to liftedAt_ or held_ must be
  // followed by restack().
  if (stacksAreStale_) {
    stackInto(drawnStack_, true);
    stackInto(touchedStack_, false);
    stacksAreStale_ = false;
  }
  return drawing ? drawnStack_ : touchedStack_;
}

void Component::stackInto(std::vector<Ref<Object>>& stack, bool drawing) const {
  const auto isLifted = [drawing](const Object& child) {
    return child.liftedAt_ || (drawing && child.held_);
  };
  stack.clear();
  std::vector<Ref<Object>> lifted;
  // Pieces that are not lifted keep their order and form the base into which the others are
  // inserted.
  for (const auto& child : children_) (isLifted(*child) ? lifted : stack).push_back(child);
  // The one in hand goes last; the others by when they came to rest.
  std::stable_sort(lifted.begin(), lifted.end(), [drawing](const auto& a, const auto& b) {
    const bool aInHand = drawing && a->held_;
    const bool bInHand = drawing && b->held_;
    return aInHand != bInHand ? bInHand : a->liftedAt_ < b->liftedAt_;
  });
  for (const auto& piece : lifted) {
    const bool inHand = drawing && piece->held_;
    const int index = childIndex(*piece);
    const auto above = std::find_if(stack.begin(), stack.end(), [&](const Ref<Object>& other) {
      // Skipping lifted pieces puts a later one above those already inserted at the same level.
      if (isLifted(*other)) return false;
      if (other->sortingOrder_ != piece->sortingOrder_) {
        return other->sortingOrder_ > piece->sortingOrder_;
      }
      // With equal orders and C staying on top, lifting A in A, B, C gives B, A, C; in hand it
      // passes C too, giving B, C, A.
      return !inHand && other->staysOnTop_ && childIndex(*other) > index;
    });
    stack.insert(above, piece);
  }
}

bool Component::isCovered(const Object& child, int firstDrawn) const {
  // Compares places in children_, not in the stack; with no cover the search for the index is
  // spared.
  return firstDrawn > 0 && childIndex(child) < firstDrawn;
}

void Component::drawChildren(Canvas& canvas) {
  // Clips before the shift below, so the window stays put while the content slides through it.
  if (clips_) canvas.clip(view_.value_or(box()));
  const float top = scrollPane_ ? scrollPane_->offset() : 0;
  if (top != 0) canvas.transform({.ty = -top});

  const int first = firstDrawnChild();
  for (const auto& entry : stack(true)) {
    Object& child = *entry;
    if (isCovered(child, first)) continue;
    if (scrollPane_) {
      const Rect place = child.toParent().apply(child.box());
      // At an offset of 200 and a height of 400, a child is drawn if it reaches down to 140 or
      // beyond and starts no lower than 660.
      if (place.bottom() < top - kCullMargin || place.y > top + size().y + kCullMargin) continue;
    }
    child.draw(canvas);
  }
}

Ref<Object> Component::hitContent(Vec2 ownPoint) {
  const bool inside = box().contains(ownPoint);
  if (clips_ && !inside) return nullptr;

  if (!view_ || view_->contains(ownPoint)) {
    // Undoes the shift made in drawing: a touch at 50 with an offset of 200 tests the content at
    // 250.
    const Vec2 contentPoint = ownPoint + Vec2{0, scrollPane_ ? scrollPane_->offset() : 0};
    const int first = firstDrawnChild();
    const auto& stacked = stack(false);
    // Goes backwards, since the last one drawn lies on top and must be hit first.
    for (auto child = stacked.rbegin(); child != stacked.rend(); ++child) {
      if (isCovered(**child, first)) continue;
      if (Ref<Object> hit = (*child)->hitTest(contentPoint)) return hit;
    }
  }
  // An opaque component catches what its children let through, even outside its view, as long as
  // the point is in its box.
  return opaque_ && inside ? this : nullptr;
}

}  // namespace toolkit
