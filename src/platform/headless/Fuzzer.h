#pragma once

#include <cstdint>

#include "platform/headless/Hand.h"

namespace headless {

/// Gives the game `count` random inputs of every kind, and throws a Failure as soon as one breaks
/// an invariant. Begun inside a level, it keeps coming back to that level. The same seed gives the
/// same inputs.
void fuzz(Session& session, Hand& hand, std::uint32_t seed, int count);

}  // namespace headless
