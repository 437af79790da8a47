#pragma once

#include "levels/Level.h"

// The turn and shake watch. It fires once, keeps one callback, and is reset when the level is left.
namespace levels {

/// Where the home button points. Left is a clockwise quarter turn.
enum class Home { Bottom, Left, Top, Right };

void onTurn(Home home, Callback sucess);
void onShake(Callback sucess);

}  // namespace levels
