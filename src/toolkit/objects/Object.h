#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "toolkit/Ref.h"
#include "toolkit/input/Gesture.h"
#include "toolkit/package/Definitions.h"

namespace toolkit {

using engine::Callback;

/// Anything on the screen. Its own coordinates start at its top left corner; its position is where
/// its pivot lies in its parent's.
class Object : public Counted {
 public:
  ~Object() override;

  /// The editor name, such as "n4".
  const std::string& name() const { return name_; }
  Object* parent() const { return parent_; }
  /// Whether this is `ancestor` or lies somewhere inside it.
  bool isWithin(const Object& ancestor) const;
  /// A child or decoration by a path of names, such as "n16.n3". The empty path is this object.
  Ref<Object> find(std::string_view path);

  const Pose& pose() const { return pose_; }
  void setPose(const Pose& pose);
  Vec2 position() const { return pose_.position; }
  float x() const { return pose_.position.x; }
  float y() const { return pose_.position.y; }
  void setPosition(Vec2 position);
  /// As a share of the size: (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  Vec2 size() const { return pose_.size; }
  Vec2 actualSize() const { return pose_.size * pose_.scale; }
  void setSize(Vec2 size);
  Vec2 scale() const { return pose_.scale; }
  void setScale(Vec2 scale);
  void setRotation(float degrees);
  /// The size relation: covers the parent, now and whenever that is resized.
  void fillParent();
  /// The other size relations: what it keeps along each axis when the parent is resized.
  void setFollow(Follow alongX, Follow alongY);

  /// The object's own switch. A controller's page or a parent can still hide it; see `isShown`.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  /// Whether it is drawn: on the stage, not hidden, and not beneath a solid component.
  bool isShown() const;
  /// Among its siblings, a higher order is drawn later.
  void setSortingOrder(int order);
  /// What a finger carries comes above its siblings of the same order: drawn above them all while
  /// `held`, and then drawn and touched beneath only those after it that stay on top. While held,
  /// it is still touched where it lay, so that a drop finds what was there. Its index stays.
  void lift(bool held);
  virtual void setLook(const Look& look);

  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// Whether this and all of its parents are touchable.
  bool takesTouches() const;
  bool draggable() const { return draggable_; }
  void setDraggable(bool draggable) { draggable_ = draggable; }
  /// A drag keeps the object inside these bounds, given in the coordinates of `frame` (this
  /// object's parent or another of its ancestors), or else of the root. They come back in root
  /// coordinates, so that they move with the frame.
  std::optional<Rect> dragBounds() const;
  void setDragBounds(const Rect& bounds, const Object* frame = nullptr);

  // These three bubble from the touched object up through its parents.
  Listeners onClick;
  Listeners onTouchBegin;
  Listeners onTouchEnd;
  /// Only after `captureTouch` at the touch begin.
  Listeners onTouchMove;
  Listeners onRollOver;
  Listeners onDragStart;
  Listeners onDragMove;
  Listeners onDragEnd;
  /// Runs the click listeners as if the player had tapped.
  void fireClick() { onClick.fire({.sender = this}); }

  template <class G>
  G& addGesture() {
    gestures_.push_back(std::make_unique<G>(*this));
    return static_cast<G&>(*gestures_.back());
  }

  // Delays and tweens belong to the object: once it is disposed, they never call back.
  void after(double seconds, Callback callback);
  void tweenMove(Vec2 position, double seconds, Callback onComplete = {});
  void tweenScale(Vec2 scale, double seconds, Callback onComplete = {});

  /// Leaves the parent, and drops the children, listeners, transitions, gestures and delays.
  void dispose();
  bool isDisposed() const { return disposed_; }

  /// From the object's own coordinates to the root's.
  Matrix toRoot() const;
  Vec2 fromRoot(Vec2 point) const { return toRoot().inverse().apply(point); }
  /// The upright box around the object, in root coordinates.
  Rect rootBounds() const { return toRoot().apply(box()); }
  /// From the coordinates of the object's position to the root's.
  Matrix parentToRoot() const;
  /// The deepest, topmost object that takes a touch at this point of the parent.
  Ref<Object> hitTest(Vec2 point);
  void draw(Canvas& canvas);
  /// Draws, of `root`, only what leads down to `page`, and `page` itself as if it were shown at
  /// rest, between `beginSliding` and `endSliding`: a front end may keep that for when it slides
  /// in.
  static void drawAhead(Canvas& canvas, Object& root, const Object& page);
  /// Calls `visit` with this object and then with everything inside it, decorations included.
  virtual void forEachObject(const std::function<void(Object&)>& visit);

 protected:
  virtual void configure(const ObjectDef& definition);
  virtual void drawContent(Canvas&) {}
  virtual void drawChildren(Canvas&) {}
  virtual Ref<Object> hitContent(Vec2 /*ownPoint*/) { return nullptr; }
  virtual Ref<Object> findNamed(std::string_view name) const;
  /// The size was `previous` until now.
  virtual void onResized(Vec2 previous);
  virtual void onPressed(bool pressed);
  virtual void onDisposed() {}

  Rect box() const { return {0, 0, pose_.size.x, pose_.size.y}; }
  /// Asks for a new picture if the object can be seen.
  void invalidate() const;

 private:
  friend class Component;
  friend class Library;
  friend class Touches;

  Matrix toParent() const;
  /// Keeps the size relation to a parent that has grown by `growth`.
  void followParent(Vec2 growth);
  /// As `toParent`, with `offset` in place of the pose's.
  Matrix toParentAt(Vec2 offset) const;
  /// Whether it covers about as much of the root as a page does.
  bool isPageSized() const;
  bool isHidden() const { return !visible_ || !onShownPage_; }
  void setHiddenBy(bool& flag, bool shown);

  std::string name_;
  Object* parent_ = nullptr;
  Pose pose_;
  Vec2 pivot_;
  Shape shape_;
  std::vector<Ref<Object>> decorations_;
  std::vector<std::unique_ptr<Gesture>> gestures_;
  engine::Delays delays_;
  std::optional<Rect> dragBounds_;
  /// What the drag bounds are given in: an ancestor when they were set, or null for the root.
  const Object* dragFrame_ = nullptr;
  const ObjectDef* definition_ = nullptr;
  int sortingOrder_ = 0;
  std::uint64_t liftedAt_ = 0;  ///< When it last came to rest after a lift; 0 if never.
  bool held_ = false;
  bool staysOnTop_ = false;
  bool isChild_ = false;  ///< Held by a component, as opposed to decorating its parent.
  bool fillsParent_ = false;
  Follow followX_ = Follow::Start;
  Follow followY_ = Follow::Start;
  bool visible_ = true;
  bool onShownPage_ = true;
  bool touchable_ = true;
  bool draggable_ = false;
  bool gives_ = false;
  bool pressed_ = false;
  bool disposed_ = false;
};

}  // namespace toolkit
