#pragma once

#include <string>

#include "platform/headless/Session.h"

// Objects by the names that scripts use: "n16.n3" in the level, "main.n130.n124[0]" elsewhere.
namespace headless {

/// Throws a Failure that tells where the path breaks off and which names there are.
Ref<Object> findObject(const std::string& path);
bool objectExists(const std::string& path);

std::string pathOf(const Object& object);

}  // namespace headless
