#pragma once

#include <optional>
#include <string>

#include "platform/headless/Session.h"

// What a player can see and touch. Points are in root coordinates.
namespace headless {

/// Whether a finger at `point` lands on the object or on something inside it.
bool hits(const Object& object, Vec2 point);
/// The object's centre if that hits it, or else the middle of what can be touched of it.
std::optional<Vec2> reachablePoint(const Object& object);
/// The same, but throws a Failure that tells what is in the way.
Vec2 pointOn(const Object& object);
/// Where a finger that carries `carried` (or null) lets go over `target`. For a target that no
/// touch can reach, such as an image, that is its centre.
Vec2 dropPoint(const Object& target, Object* carried);

/// Nothing if some of the object is drawn on the screen, even beneath another.
std::optional<std::string> whyInvisible(const Object& object);

}  // namespace headless
