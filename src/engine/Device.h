#pragma once

namespace engine {

/// How the phone is held, named after where its home button points.
enum class Orientation {
  Unknown = 0,
  HomeBottom = 1,
  HomeTop = 2,
  HomeRight = 3,
  HomeLeft = 4,
  FaceUp = 5,
  FaceDown = 6,
};

/// In units of standard gravity. y runs up the long axis, so an upright phone at rest reads -1.
struct Acceleration {
  float x = 0, y = 0, z = 0;
};

/// The front end writes the readings; the game writes the switches.
struct Device {
  Orientation orientation = Orientation::Unknown;
  Acceleration acceleration;

  bool multiTouch = true;
  bool lockedToPortrait = false;
  int targetFrameRate = 30;
};

}  // namespace engine
