/*
 * Places, shows, draws, hit-tests and disposes an object together with its decorations. Changes of
 * position, size, scale and rotation go through setPose, which lets onResized pass a new size on
 * to the decorations and then asks for a redraw. Drawing and touches both start from toParent, and
 * toRoot chains the same matrices up to the root. `isChild_` tells a component's child from a
 * decoration: stacking, scrolling and solid covers concern only children.
 */
#include "toolkit/objects/Object.h"

#include <cmath>
#include <numbers>

#include "toolkit/Stage.h"
#include "toolkit/motion/Tween.h"
#include "toolkit/objects/Shape.h"

namespace toolkit {
namespace {

constexpr float kPressedScale = 0.94f;
/// What share of the root a thing covers to be moved whole when it slides.
constexpr float kPageShare = 0.5f;

// Valid only when the caller's `isChild_` is set: the parent of a decoration can be any object,
// and the cast does not check.
Component& asComponent(Object* parent) {
  return static_cast<Component&>(*parent);
}

}  // namespace

Object::~Object() {
  // Someone else may still hold a handle to a decoration, so it must not keep a pointer to a
  // parent that is gone.
  for (const auto& decoration : decorations_) decoration->parent_ = nullptr;
}

void Object::configure(const ObjectDef& definition) {
  definition_ = &definition;
  name_ = definition.name;
  pose_ = definition.pose;
  pivot_ = definition.pivot;
  shape_ = definition.shape;
  fillsParent_ = definition.fillsParent;
  followX_ = definition.followX;
  followY_ = definition.followY;
  visible_ = definition.visible;
  touchable_ = definition.touchable;
  staysOnTop_ = definition.staysOnTop;
  gives_ = definition.gives;
  for (const ObjectDef& decoration : definition.decorations) {
    decorations_.push_back(stage().packages.build(decoration));
    decorations_.back()->parent_ = this;
  }
  // The growth is zero here, so only decorations that fill their parent are moved or sized. The
  // qualified call bypasses overrides, whose classes may not be configured yet.
  Object::onResized(pose_.size);
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Ref<Object> Object::find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t dot = path.find('.');
  // For "n16.n3" this looks up "n16", which then looks up "n3" in itself. Without a dot, the whole
  // path is the name.
  const Ref<Object> next = findNamed(path.substr(0, dot));
  return next && dot != std::string_view::npos ? next->find(path.substr(dot + 1)) : next;
}

Ref<Object> Object::findNamed(std::string_view name) const {
  for (const auto& decoration : decorations_) {
    if (decoration->name_ == name) return decoration;
  }
  return nullptr;
}

void Object::forEachObject(const std::function<void(Object&)>& visit) {
  visit(*this);
  for (const auto& decoration : decorations_) decoration->forEachObject(visit);
}

void Object::setPose(const Pose& pose) {
  if (pose == pose_) return;
  // onResized needs the old size to work out the growth, so it is saved before the new pose
  // replaces it.
  const Vec2 previousSize = pose_.size;
  pose_ = pose;
  if (pose_.size != previousSize) onResized(previousSize);
  invalidate();
}

void Object::setPosition(Vec2 position) {
  Pose pose = pose_;
  pose.position = position;
  setPose(pose);
}

void Object::setSize(Vec2 size) {
  Pose pose = pose_;
  pose.size = size;
  setPose(pose);
}

void Object::setScale(Vec2 scale) {
  Pose pose = pose_;
  pose.scale = scale;
  setPose(pose);
}

void Object::setRotation(float degrees) {
  Pose pose = pose_;
  pose.rotation = degrees;
  setPose(pose);
}

void Object::fillParent() {
  fillsParent_ = true;
  if (!parent_) return;
  setSize(parent_->size());
  // The position is where the pivot lies: in a parent of 200 by 100, a centred pivot goes to (100,
  // 50), which puts an unscaled object's corner at the parent's.
  setPosition(parent_->size() * pivot_);
}

std::optional<Rect> Object::dragBounds() const {
  if (!dragBounds_ || !dragFrame_) return dragBounds_;
  // Only an ancestor is sure to be alive; one that it has left no longer frames it.
  for (const Object* above = parent_; above; above = above->parent_) {
    if (above == dragFrame_) return dragFrame_->toRoot().apply(*dragBounds_);
  }
  return dragBounds_;
}

void Object::setDragBounds(const Rect& bounds, const Object* frame) {
  dragBounds_ = bounds;
  // A frame that is not an ancestor is dropped, and the bounds then count as root coordinates.
  dragFrame_ = frame && frame != this && isWithin(*frame) ? frame : nullptr;
}

void Object::setFollow(Follow alongX, Follow alongY) {
  followX_ = alongX;
  followY_ = alongY;
}

void Object::followParent(Vec2 growth) {
  if (fillsParent_) return fillParent();
  Pose pose = pose_;
  // When the parent grows by 40, End moves the object by 40 and Middle by 20. Stretch adds 40 to
  // the size and, with a pivot of 0.5, 20 to the position, so that the near edge of an unscaled
  // object stays put.
  const auto keep = [](Follow follow, float grown, float pivot, float& position, float& size) {
    switch (follow) {
      case Follow::Start:
        break;
      case Follow::End:
        position += grown;
        break;
      case Follow::Middle:
        position += grown / 2;
        break;
      case Follow::Stretch:
        size += grown;
        position += grown * pivot;
        break;
    }
  };
  keep(followX_, growth.x, pivot_.x, pose.position.x, pose.size.x);
  keep(followY_, growth.y, pivot_.y, pose.position.y, pose.size.y);
  setPose(pose);
}

void Object::onResized(Vec2 previous) {
  for (const auto& decoration : decorations_) decoration->followParent(pose_.size - previous);
}

void Object::setVisible(bool visible) {
  setHiddenBy(visible_, visible);
}

// Invalidating works only while the object is shown, so it is done on both sides of the change:
// the first call counts when hiding, the second when showing.
void Object::setHiddenBy(bool& flag, bool shown) {
  if (flag == shown) return;
  invalidate();
  flag = shown;
  invalidate();
}

bool Object::isShown() const {
  if (disposed_ || isHidden()) return false;
  // The climb must end at the stage's root; a tree that hangs on nothing is not shown.
  if (!parent_) return this == &stage().root();
  if (isChild_) {
    const Component& holder = asComponent(parent_);
    const int first = holder.firstDrawnChild();
    if (first > 0 && holder.childIndex(*this) < first) return false;
  }
  return parent_->isShown();
}

void Object::invalidate() const {
  if (isShown()) stage().markChanged();
}

void Object::setSortingOrder(int order) {
  sortingOrder_ = order;
  if (isChild_) asComponent(parent_).sortChildren();
}

void Object::lift(bool held) {
  static std::uint64_t lifts = 0;
  // The count starts at 1, so that 0 still means never lifted, and a later release gets a higher
  // number.
  if (!held) liftedAt_ = ++lifts;
  held_ = held;
  if (isChild_) asComponent(parent_).restack();
}

void Object::setLook(const Look& look) {
  // Handles the fill alone; an image overrides this to take the look's picture too.
  if (!look.fill || *look.fill == shape_.paint.fill) return;
  shape_.paint.fill = *look.fill;
  invalidate();
}

bool Object::takesTouches() const {
  return touchable_ && !disposed_ && (!parent_ || parent_->takesTouches());
}

void Object::onPressed(bool pressed) {
  pressed_ = pressed;
  if (gives_) invalidate();
}

void Object::after(double seconds, Callback callback) {
  if (!disposed_) delays_.after(seconds, std::move(callback));
}

void Object::tweenMove(Vec2 position, double seconds, Callback onComplete) {
  const auto set = [this](Vec2 value) { setPosition(value); };
  stage().animator.run(new Tween(pose_.position, position, seconds, set, std::move(onComplete)),
                       *this);
}

void Object::tweenScale(Vec2 scale, double seconds, Callback onComplete) {
  const auto set = [this](Vec2 value) { setScale(value); };
  stage().animator.run(new Tween(pose_.scale, scale, seconds, set, std::move(onComplete)), *this);
}

void Object::dispose() {
  if (disposed_) return;
  // Comes before removeChild, which takes this object from its parent while there is still work to
  // do here.
  stage().bury(this);
  if (isChild_) asComponent(parent_).removeChild(*this);
  // Set before the clean-up, so that a dispose called from within it returns at once and `after`
  // takes no new delays.
  disposed_ = true;

  delays_.cancel();
  for (Listeners* listeners : {&onClick, &onTouchBegin, &onTouchEnd, &onTouchMove, &onRollOver,
                               &onDragStart, &onDragMove, &onDragEnd}) {
    listeners->clear();
  }
  for (const auto& gesture : gestures_) gesture->drop();
  for (const auto& decoration : decorations_) decoration->dispose();
  onDisposed();
}

Matrix Object::toParent() const {
  return toParentAt(pose_.offset);
}

Matrix Object::toParentAt(Vec2 offset) const {
  const Vec2 scale = pose_.scale * pose_.zoom;
  Matrix matrix{.a = scale.x, .d = scale.y};
  if (pose_.rotation != 0) {
    const float angle = pose_.rotation * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    matrix = {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y};
  }
  // Puts the pivot on the position. With position (100, 100), size (40, 20), scale 2 and a centred
  // pivot, the turned and scaled pivot is (40, 20), so the corner is (60, 80). The matrix must
  // have no translation yet when it is applied here.
  const Vec2 corner = pose_.position + offset - matrix.apply(pivot_ * pose_.size);
  matrix.tx = corner.x;
  matrix.ty = corner.y;
  return matrix;
}

Matrix Object::parentToRoot() const {
  if (!parent_) return {};
  // Only children scroll: an offset of 30 moves them up by 30, while the component's decorations
  // stay.
  const ScrollPane* pane = isChild_ ? asComponent(parent_).scrollPane() : nullptr;
  return parent_->toRoot() * Matrix{.ty = pane ? -pane->offset() : 0};
}

Matrix Object::toRoot() const {
  return parentToRoot() * toParent();
}

Ref<Object> Object::hitTest(Vec2 point) {
  if (isHidden() || !touchable_) return nullptr;
  const Matrix matrix = toParent();
  // A scale of zero leaves no inverse, and such an object cannot be touched.
  return matrix.invertible() ? hitContent(matrix.inverse().apply(point)) : nullptr;
}

namespace {

/// While a page is drawn ahead: the page, and whether its drawing is under way.
const Object* pageAhead = nullptr;
bool isInPageAhead = false;

}  // namespace

void Object::drawAhead(Canvas& canvas, Object& root, const Object& page) {
  struct Ends {
    // A destructor resets both, so that a drawing that throws does not leave later frames limited
    // to the page.
    ~Ends() { pageAhead = nullptr, isInPageAhead = false; }
  } ends;
  pageAhead = &page;
  root.draw(canvas);
}

void Object::draw(Canvas& canvas) {
  const bool isAhead = this == pageAhead;
  // Until the page is reached, only the page and its ancestors pass; inside it, everything does.
  if (pageAhead && !isInPageAhead && !pageAhead->isWithin(*this)) return;
  const Matrix matrix = isAhead ? toParentAt({}) : toParent();
  // The page drawn ahead is let through even while hidden, but its alpha and scale still count.
  if ((isHidden() && !isAhead) || pose_.alpha <= 0 || !matrix.invertible()) return;

  // A page that slides is moved whole where painting it anew costs more than a frame.
  const bool slides = isAhead || (pose_.offset != Vec2{} && isPageSized());
  isInPageAhead = isInPageAhead || isAhead;
  if (slides) {
    canvas.beginSliding(matrix, toParentAt({}));
  } else {
    canvas.save();
    canvas.transform(matrix);
  }
  if (pose_.alpha < 1) canvas.multiplyAlpha(pose_.alpha);
  // Only the picture gives: a finger at the edge must stay on the object.
  if (gives_ && pressed_) {
    // A width of 100 is drawn 94 wide, 3 in from either side. The pose is untouched, so touches
    // still use the full box.
    const Vec2 inset = pose_.size * ((1 - kPressedScale) / 2);
    canvas.transform({kPressedScale, 0, 0, kPressedScale, inset.x, inset.y});
  }
  drawShape(canvas, shape_, box());
  drawContent(canvas);
  for (const auto& decoration : decorations_) decoration->draw(canvas);
  drawChildren(canvas);
  if (slides) {
    canvas.endSliding();
  } else {
    canvas.restore();
  }
  // Siblings drawn after the page are held back again.
  if (isAhead) isInPageAhead = false;
}

bool Object::isPageSized() const {
  const Vec2 shown = actualSize() * pose_.zoom;
  const Vec2 root = stage().root().size();
  // The area may be negative when one axis is mirrored. On a root of 1000 by 600, an object of 600
  // by 500 just qualifies.
  return std::fabs(shown.x * shown.y) >= kPageShare * root.x * root.y;
}

}  // namespace toolkit
