// From accelerometer readings to how the phone is held. Knows nothing of the page.

/** The values of engine::Orientation. */
export const Orientation = Object.freeze({
  Unknown: 0,
  HomeBottom: 1,
  HomeTop: 2,
  HomeRight: 3,
  HomeLeft: 4,
  FaceUp: 5,
  FaceDown: 6,
});

const STANDARD_GRAVITY = 9.80665;

/** By quarter turns clockwise from upright. */
const SIDES = [
  Orientation.HomeBottom,
  Orientation.HomeLeft,
  Orientation.HomeTop,
  Orientation.HomeRight,
];

// Each border lies further off once it has been crossed, so a trembling hand changes nothing.
const SIDE_KEPT_WITHIN_DEGREES = 57;
const FLAT_BELOW_DEGREES = 18;
const FLAT_KEPT_BELOW_DEGREES = 28;

/** A shake swings through every direction, but stays in none for this long. */
const SETTLING_MS = 200;

const degrees = (radians) => (radians * 180) / Math.PI;

/**
 * A browser's reading in m/s² as the engine wants it: in g, and pointing to the ground.
 * Apple's browsers already point there; all others point to the sky.
 */
export function toAcceleration({ x, y, z }, pointsToGround) {
  const scale = (pointsToGround ? 1 : -1) / STANDARD_GRAVITY;
  return { x: x * scale, y: y * scale, z: z * scale };
}

function orientationOf({ x, y, z }, current) {
  const isFlat = current === Orientation.FaceUp || current === Orientation.FaceDown;
  const slope = degrees(Math.atan2(Math.hypot(x, y), Math.abs(z)));
  if (slope < (isFlat ? FLAT_KEPT_BELOW_DEGREES : FLAT_BELOW_DEGREES)) {
    return z < 0 ? Orientation.FaceUp : Orientation.FaceDown;
  }
  const turn = (degrees(Math.atan2(x, -y)) + 360) % 360;
  if (SIDES.includes(current)) {
    const apart = Math.abs(turn - 90 * SIDES.indexOf(current));
    if (Math.min(apart, 360 - apart) < SIDE_KEPT_WITHIN_DEGREES) return current;
  }
  return SIDES[Math.round(turn / 90) % 4];
}

export class Tilt {
  #orientation = Orientation.Unknown;
  #candidate = Orientation.Unknown;
  #candidateSince = 0;

  /** Takes the next reading, and returns the orientation. */
  update(acceleration, timeMs) {
    const seen = orientationOf(acceleration, this.#orientation);
    if (seen !== this.#candidate) {
      this.#candidate = seen;
      this.#candidateSince = timeMs;
    }
    if (timeMs - this.#candidateSince >= SETTLING_MS) this.#orientation = seen;
    return this.#orientation;
  }
}
