#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

/// Shows nothing of its own: it holds decorations together, so that they move and fade as one.
class Group : public Object {};

}  // namespace toolkit
