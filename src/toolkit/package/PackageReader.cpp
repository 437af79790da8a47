/*
 * Turns the JSON text of a package into a `PackageDef` and keeps it for the rest of the process.
 * `readPackage` takes the outer members and hands the items to a family of `read` overloads,
 * chosen by the type of the field being filled, which call each other down through objects,
 * transitions, tracks and cues. `readMember` is for what a package may leave out, while a direct
 * `read` of `json[key]` asks for the member whatever the package says. Values out of range are
 * refused here, at loading, so that code using the definitions need not check them again.
 */
#include "toolkit/package/PackageReader.h"

#include <algorithm>
#include <charconv>

#include "engine/Json.h"

namespace toolkit {
namespace {

using engine::JsonReader;

/// `names` is in the order of the enumeration.
template <class Enum>
Enum readChoice(const JsonReader& json, std::initializer_list<std::string_view> names) {
  const std::string text = json.text();
  const auto found = std::find(names.begin(), names.end(), text);
  if (found == names.end()) json.fail("\"" + text + "\" is not one of the choices");
  // The position in the list becomes the value: "middle" is at index 2, which is `Follow::Middle`.
  // A list and its enumeration must therefore be changed together.
  return static_cast<Enum>(found - names.begin());
}

// One `read` for each type; `readMember` leaves the default where the package says nothing.
void read(const JsonReader& json, ObjectDef& object);
template <class T>
void read(const JsonReader& json, std::optional<T>& value);
template <class T>
void read(const JsonReader& json, std::vector<T>& values);
template <class T>
void read(const JsonReader& json, std::map<std::string, T>& values);
template <class T>
void readMember(const JsonReader& json, const char* key, T& value);

void read(const JsonReader& json, Follow& value) {
  value = readChoice<Follow>(json, {"start", "end", "middle", "stretch"});
}

void read(const JsonReader& json, bool& value) {
  value = json.flag();
}

void read(const JsonReader& json, int& value) {
  value = json.integer();
  // Page numbers, page counts, lengths and columns all come through here, so a negative one stops
  // the loading.
  if (value < 0) json.fail("expected a number from 0");
}

void read(const JsonReader& json, float& value) {
  value = json.number();
}

void read(const JsonReader& json, double& seconds) {
  seconds = json.number();
}

void read(const JsonReader& json, std::string& value) {
  value = json.text();
}

void read(const JsonReader& json, Vec2& value) {
  const std::vector<JsonReader> pair = json.elements();
  if (pair.size() != 2) json.fail("expected two numbers");
  value = {pair[0].number(), pair[1].number()};
}

void read(const JsonReader& json, Rect& value) {
  const std::vector<JsonReader> box = json.elements();
  if (box.size() != 4) json.fail("expected x, y, width and height");
  value = {box[0].number(), box[1].number(), box[2].number(), box[3].number()};
}

void read(const JsonReader& json, Color& color) {
  const std::string text = json.text();
  const char* const end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // The size is checked first, so that skipping the first character stays within the text. Parsing
  // stops at the first character that is not a hexadecimal digit, so a bad one anywhere leaves the
  // pointer short of `end`. Eight digits fill 32 bits exactly and cannot overflow.
  if (text.size() != 9 || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    json.fail("expected a colour such as #RRGGBBAA");
  }
  // The cast keeps the lowest eight bits after the shift: #FF8000C0 gives red 0xFF, green 0x80,
  // blue 0 and alpha 0xC0.
  const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  color = {byte(24), byte(16), byte(8), byte(0)};
}

void read(const JsonReader& json, Look& look) {
  readMember(json, "text", look.text);
  readMember(json, "picture", look.picture);
  readMember(json, "color", look.color);
  readMember(json, "fill", look.fill);
}

void read(const JsonReader& json, Shape& shape) {
  readMember(json, "fill", shape.paint.fill);
  readMember(json, "stroke", shape.paint.stroke);
  readMember(json, "strokeWidth", shape.paint.strokeWidth);
  readMember(json, "radius", shape.radius);
  readMember(json, "lip", shape.lip);
  readMember(json, "ellipse", shape.ellipse);
  readMember(json, "points", shape.points);
}

// The offset and the zoom are not read, so they start at their defaults in every definition.
void read(const JsonReader& json, Pose& pose) {
  read(json["at"], pose.position);
  read(json["size"], pose.size);
  readMember(json, "scale", pose.scale);
  readMember(json, "rotation", pose.rotation);
  readMember(json, "alpha", pose.alpha);
}

void readText(const JsonReader& json, ObjectDef& object) {
  readMember(json, "text", object.text);
  read(json["font"], object.textStyle.size);
  read(json["color"], object.textStyle.color);
  readMember(json, "shadow", object.textStyle.shadow);
  read(json["alignment"], object.textStyle.alignment);
  readMember(json, "prompt", object.prompt);
  readMember(json, "maxLength", object.maxLength);
  readMember(json, "numeric", object.numeric);
}

void readComponent(const JsonReader& json, ObjectDef& object) {
  readMember(json, "url", object.itemUrl);
  readMember(json, "opaque", object.opaque);
  readMember(json, "clips", object.clips);
  readMember(json, "scrolls", object.scrolls);
  readMember(json, "view", object.view);
  readMember(json, "solid", object.solid);
  readMember(json, "value", object.value);
  readMember(json, "page", object.startPages);
  readMember(json, "set", object.childLooks);

  readMember(json, "cell", object.cellUrl);
  readMember(json, "columns", object.columns);
  // Zero passes the check for whole numbers and has to be caught here. The default is 1, so this
  // is reached only if the package gave the member, and the error can point at it.
  if (object.columns < 1) json["columns"].fail("expected at least 1");
  readMember(json, "gap", object.gap);
  readMember(json, "padding", object.padding);
  readMember(json, "cells", object.cells);
}

void read(const JsonReader& json, ObjectDef& object) {
  read(json["name"], object.name);
  object.kind = readChoice<Kind>(json["kind"], {"graph", "image", "text", "input", "group", "clip",
                                                "list", "component", "button", "progress"});
  // The pose and the shape have no object of their own in the JSON: "at", "size", "fill" and
  // "radius" stand beside "name" and "kind".
  read(json, object.pose);
  read(json, object.shape);
  // Set before the member is read, so that it holds only where the package gives no pivot.
  object.pivot = {0.5f, 0.5f};
  readMember(json, "pivot", object.pivot);
  readMember(json, "fills", object.fillsParent);
  readMember(json, "followX", object.followX);
  readMember(json, "followY", object.followY);
  readMember(json, "visible", object.visible);
  readMember(json, "touchable", object.touchable);
  readMember(json, "gives", object.gives);
  readMember(json, "staysOnTop", object.staysOnTop);
  // Decorations are whole objects, so this comes back to the same function for each, as "cells"
  // does.
  readMember(json, "with", object.decorations);
  readMember(json, "pages", object.shownOnPages);
  readMember(json, "byPage", object.lookByPage);
  readMember(json, "pictures", object.pictures);
  readMember(json, "fps", object.framesPerSecond);

  // Font, colour and alignment are asked for without a default, so other kinds must not get here.
  if (object.kind == Kind::Text || object.kind == Kind::Input) readText(json, object);
  // This rests on the order of `Kind`: List, Component, Button and Progress come last. A new kind
  // placed after List would be read as a component too.
  if (object.kind >= Kind::List) readComponent(json, object);
}

void read(const JsonReader& json, Track& track) {
  readMember(json, "on", track.target);
  track.property = readChoice<Property>(
      json["property"],
      {"x", "y", "width", "height", "scaleX", "scaleY", "rotation", "alpha", "dx", "dy", "zoom"});
  read(json["at"], track.start);
  read(json["for"], track.duration);
  // Stays unset if left out, which is distinct from a start at 0.
  readMember(json, "from", track.from);
  read(json["to"], track.to);
  readMember(json, "ofParent", track.ofParent);
  track.ease = readChoice<Ease>(
      json["ease"], {"linear", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic"});
}

void read(const JsonReader& json, Cue& cue) {
  readMember(json, "on", cue.target);
  read(json["at"], cue.time);
  readMember(json, "visible", cue.visible);
  readMember(json, "page", cue.pages);
  // The parts of the look stand directly in the cue, beside "on" and "at".
  read(json, cue.look);
  readMember(json, "play", cue.play);
  readMember(json, "stop", cue.stop);
  readMember(json, "label", cue.label);
}

void read(const JsonReader& json, TransitionDef& transition) {
  read(json["name"], transition.name);
  read(json["duration"], transition.duration);
  readMember(json, "auto", transition.autoPlay);
  readMember(json, "repeat", transition.repeats);
  // Both members must have been read by now, as the check compares them.
  if (transition.repeats && transition.duration <= 0) json.fail("it repeats, but takes no time");
  readMember(json, "tracks", transition.tracks);
  readMember(json, "cues", transition.cues);
}

void read(const JsonReader& json, ControllerDef& controller) {
  read(json["name"], controller.name);
  read(json["pages"], controller.pageCount);
}

void read(const JsonReader& json, ItemDef& item) {
  read(json, item.self);
  // The URL is read only for the component kinds, so an item of kind "image" fails here even if it
  // has a "url" member.
  if (item.self.itemUrl.empty()) json.fail("an item is a component with a URL");
  readMember(json, "controllers", item.controllers);
  readMember(json, "children", item.children);
  readMember(json, "transitions", item.transitions);
}

// The templates are defined below all the overloads for single types. For a type such as `bool` or
// `std::string`, the call inside a template finds only the overloads declared above it, so a new
// one belongs above this point or among the declarations at the top.
template <class T>
void read(const JsonReader& json, std::optional<T>& value) {
  // The value is created first and then filled. An absent member never gets this far, because
  // `readMember` stops it, and so stays unset.
  read(json, value.emplace());
}

template <class T>
void read(const JsonReader& json, std::vector<T>& values) {
  const std::vector<JsonReader> elements = json.elements();
  values.reserve(elements.size());
  // Each element is filled in place. Nested lists grow their own vectors and not this one, so the
  // reference stays good during the call.
  for (const JsonReader& element : elements) read(element, values.emplace_back());
}

template <class T>
void read(const JsonReader& json, std::map<std::string, T>& values) {
  for (const JsonReader& member : json.members()) read(member, values[member.key()]);
}

template <class T>
void readMember(const JsonReader& json, const char* key, T& value) {
  // Only an absent key keeps the default; one that is present is read in full and can fail.
  if (json.has(key)) read(json[key], value);
}

}  // namespace

const PackageDef& readPackage(const std::string& text, const std::string& file) {
  // Objects point into their definitions, and the tests start thousands of games on the same ones.
  static auto& packages = *new std::map<std::size_t, PackageDef>;

  // The key comes from the text and not from the file's name, so reading the same text again, even
  // from another file, gives the same definition without parsing. A map does not move its entries
  // as it grows, so references returned earlier stay valid.
  const std::size_t key = std::hash<std::string>{}(text);
  if (const auto known = packages.find(key); known != packages.end()) return known->second;

  const engine::Json json = engine::parseJson(text, file);
  const JsonReader reader(json, file);
  PackageDef package;
  read(reader["name"], package.name);
  read(reader["items"], package.items);
  if (reader.has("parts")) {
    for (const JsonReader& part : reader["parts"].elements()) {
      PartDef& kept = package.parts.emplace_back();
      read(part["file"], kept.file);
      // A part lists just names and URLs, which lets the library find an item without opening the
      // part's file.
      for (const JsonReader& item : part["items"].elements()) {
        const std::vector<JsonReader> pair = item.elements();
        if (pair.size() != 2) item.fail("expected an item's name and URL");
        kept.items.emplace_back(pair[0].text(), pair[1].text());
      }
    }
  }
  // Stored only once everything has been read, so a package that fails midway leaves nothing
  // behind and a later call parses it again.
  return packages[key] = std::move(package);
}

}  // namespace toolkit
