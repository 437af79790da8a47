#pragma once

#include <optional>
#include <vector>

#include "toolkit/input/ScrollPane.h"
#include "toolkit/motion/Transition.h"
#include "toolkit/objects/Controller.h"
#include "toolkit/objects/Object.h"

namespace toolkit {

/// The base operations of every screen.
class UIInterface {
 public:
  virtual ~UIInterface() = default;
  /// Puts the component on top of the UI root, at the root's size from now on.
  virtual void ShowUI() = 0;
  virtual void HideUI() = 0;
  /// Takes the component off whatever holds it, and disposes it.
  virtual void RemoveUI() = 0;
};

/// An object built from an item: children, with the controllers and transitions that act on them.
class Component : public Object, public UIInterface {
 public:
  ~Component() override;

  void ShowUI() override;
  void HideUI() override { setVisible(false); }
  void RemoveUI() override { dispose(); }
  virtual void onBegin() {}

  /// Back to front.
  const std::vector<Ref<Object>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Each of these gives an empty handle, or -1, when there is no such thing.
  Ref<Object> childAt(int index) const;
  Ref<Object> child(std::string_view name) const;
  int childIndex(const Object& child) const;
  Ref<Controller> controller(std::string_view name) const;
  Ref<Transition> transition(std::string_view name) const;

  void addChild(Ref<Object> child) { addChildAt(std::move(child), childCount()); }
  void addChildAt(Ref<Object> child, int index);
  /// Plays the named transition. Without one of that name, nothing happens.
  void play(std::string_view transitionName, Callback onComplete = {});

  /// An opaque component takes the touches in its box that none of its children takes.
  bool opaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  /// Null unless the component scrolls.
  ScrollPane* scrollPane() const { return scrollPane_; }
  /// How far down the children reach.
  virtual float contentHeight() const;

  void forEachObject(const std::function<void(Object&)>& visit) override;

 protected:
  /// The construct hook: runs once the item's content has been built.
  virtual void onConstruct() {}
  virtual void onChildrenChanged() {}

  Ref<Controller> controllerAt(int index) const;
  Ref<Transition> transitionAt(int index) const;
  /// Throws engine::DataError: the package and the class disagree about this child.
  [[noreturn]] void rejectChild(int index) const;

  void configure(const ObjectDef& definition) override;
  void drawChildren(Canvas& canvas) override;
  Ref<Object> hitContent(Vec2 ownPoint) override;
  Ref<Object> findNamed(std::string_view name) const override;
  void onResized(Vec2 previous) override;
  void onDisposed() override;

 private:
  friend class Controller;
  friend class Library;
  friend class Object;

  void construct(const ItemDef& item, const ObjectDef& use);
  void showPage(const Controller& changed);
  void showPage(const Controller& changed, Object& object);
  void removeChild(Object& child);
  void sortChildren();
  /// The children have moved in the order in which they are drawn or touched.
  void restack();
  /// Back to front, as drawn or touched: `children_`, with what a finger has carried moved up.
  const std::vector<Ref<Object>>& stack(bool drawing) const;
  void stackInto(std::vector<Ref<Object>>& stack, bool drawing) const;
  /// Whether a solid cover, drawn later, hides this child.
  bool isCovered(const Object& child, int firstDrawn) const;
  void releaseParts();
  /// The index of the topmost child that hides all beneath it, or 0.
  int firstDrawnChild() const;
  bool isSolidCover() const;

  std::vector<Ref<Object>> children_;
  std::vector<Ref<Controller>> controllers_;
  std::vector<Ref<Transition>> transitions_;
  mutable std::vector<Ref<Object>> drawnStack_;
  mutable std::vector<Ref<Object>> touchedStack_;
  mutable bool stacksAreStale_ = true;
  ScrollPane* scrollPane_ = nullptr;
  std::optional<Rect> view_;
  bool opaque_ = true;
  bool clips_ = false;
};

}  // namespace toolkit
