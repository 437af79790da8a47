#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "toolkit/motion/Ease.h"

// What a package says, once read. docs/packages.md describes each value.
namespace toolkit {

using engine::Canvas;
using engine::Color;
using engine::Matrix;
using engine::Rect;
using engine::Vec2;

enum class Kind { Graph, Image, Text, Input, Group, Clip, List, Component, Button, Progress };

/// What an object keeps, along one axis, when its parent is resized: its distance to the parent's
/// start (left or top), to its end, or to its middle, or both distances, by stretching.
enum class Follow { Start, End, Middle, Stretch };

struct Shape {
  engine::Paint paint;
  float radius = 0;
  float lip = 0;
  bool ellipse = false;
  std::vector<Vec2> points;
};

struct TextStyle {
  float size = 0;
  Color color;
  Color shadow;
  /// How much of the spare room lies to the left of the text, and above it: 0 to 1.
  Vec2 alignment;
};

/// A change of appearance. Each object takes the parts that apply to it.
struct Look {
  std::optional<std::string> text;
  std::optional<std::string> picture;
  std::optional<Color> color;
  std::optional<Color> fill;
};

/// The numbers of an object that can be animated.
struct Pose {
  Vec2 position;
  Vec2 size;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  /// Laid over the position and the scale, so that a flourish does not disturb a puzzle's sums.
  Vec2 offset;
  float zoom = 1;

  friend bool operator==(const Pose&, const Pose&) = default;
};

enum class Property { X, Y, Width, Height, ScaleX, ScaleY, Rotation, Alpha, Dx, Dy, Zoom };

/// Pages by the name of their controller.
using PageChoice = std::map<std::string, int>;

struct ObjectDef {
  std::string name;
  Kind kind = Kind::Graph;
  Pose pose;
  Vec2 pivot;
  bool fillsParent = false;
  Follow followX = Follow::Start;
  Follow followY = Follow::Start;
  bool visible = true;
  bool touchable = true;
  bool gives = false;
  bool staysOnTop = false;
  Shape shape;
  std::vector<ObjectDef> decorations;
  std::map<std::string, std::vector<int>> shownOnPages;
  std::map<std::string, std::vector<Look>> lookByPage;

  std::vector<std::string> pictures;  ///< One for an image, the frames of a clip.
  float framesPerSecond = 0;

  std::string text;
  TextStyle textStyle;
  std::string prompt;
  int maxLength = 0;
  bool numeric = false;

  std::string itemUrl;
  bool opaque = true;
  bool clips = false;
  bool scrolls = false;
  /// The part of its box through which its children are seen and touched; all of it if unset.
  std::optional<Rect> view;
  bool solid = false;
  float value = 0;
  PageChoice startPages;
  std::map<std::string, Look> childLooks;

  std::string cellUrl;
  int columns = 1;
  Vec2 gap;
  float padding = 0;
  std::vector<ObjectDef> cells;
};

/// One property of one object, moving from one value to another.
struct Track {
  std::string target;
  Property property = Property::X;
  double start = 0;
  double duration = 0;
  std::optional<float> from;
  float to = 0;
  Ease ease = Ease::Linear;
  /// `from` and `to` are shares of the target's parent's width or height, whichever the property
  /// runs along, so that a page slides the whole way on a screen of any height.
  bool ofParent = false;
};

/// What happens at one moment.
struct Cue {
  std::string target;
  double time = 0;
  std::optional<bool> visible;
  PageChoice pages;
  Look look;
  std::string play;
  std::string stop;
  std::string label;
};

struct TransitionDef {
  std::string name;
  double duration = 0;
  bool autoPlay = false;
  bool repeats = false;
  std::vector<Track> tracks;  ///< By start.
  std::vector<Cue> cues;      ///< By time.
};

struct ControllerDef {
  std::string name;
  int pageCount = 0;
};

struct ItemDef {
  ObjectDef self;  ///< The item as an object on its own; it carries the name and the URL.
  std::vector<ControllerDef> controllers;
  std::vector<ObjectDef> children;
  std::vector<TransitionDef> transitions;
};

/// Items kept in a file of their own, which is read when one of them is first needed.
struct PartDef {
  std::string file;
  /// Each item's name and URL.
  std::vector<std::pair<std::string, std::string>> items;
};

struct PackageDef {
  std::string name;
  std::vector<ItemDef> items;
  std::vector<PartDef> parts;
};

}  // namespace toolkit
