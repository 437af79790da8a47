import assert from "node:assert/strict";
import { test } from "node:test";

import { Orientation, Tilt, toAcceleration } from "../../src/platform/web/page/tilt.js";

const { Unknown, HomeBottom, HomeTop, HomeRight, HomeLeft, FaceUp, FaceDown } = Orientation;

/** Gravity for a phone turned clockwise from upright, and raised from lying face up; in degrees. */
function pose(turn, slope = 90) {
  const [t, s] = [turn, slope].map((angle) => (angle * Math.PI) / 180);
  return { x: Math.sin(s) * Math.sin(t), y: -Math.sin(s) * Math.cos(t), z: -Math.cos(s) };
}

/** The orientation after each of the poses, held for `ms` each with readings at 60 Hz. */
function orientationsAfter(poses, ms = 500) {
  const tilt = new Tilt();
  let now = 0;
  return poses.map((gravity) => {
    let orientation;
    for (const end = now + ms; now < end; now += 16) orientation = tilt.update(gravity, now);
    return orientation;
  });
}

test("an upright phone reads -1 g along its long axis, whichever sign the browser uses", () => {
  assert.equal(toAcceleration({ x: 0, y: 9.80665, z: 0 }, false).y, -1);
  assert.equal(toAcceleration({ x: 0, y: -9.80665, z: 0 }, true).y, -1);
});

const STORIES = {
  "a turn clockwise takes the home button left, up and right": [
    [pose(0), HomeBottom], [pose(90), HomeLeft], [pose(180), HomeTop], [pose(270), HomeRight],
  ],
  "a hand that wavers about a diagonal changes nothing": [
    [pose(0), HomeBottom], [pose(-52), HomeBottom], [pose(-65), HomeRight], [pose(-38), HomeRight],
  ],
  "a phone lying down has no side, but one held at a reading slope has": [
    [pose(180, 5), FaceUp], [pose(180, 24), FaceUp], [pose(180, 35), HomeTop],
    [pose(180, 24), HomeTop], [pose(0, 175), FaceDown],
  ],
};
for (const [name, steps] of Object.entries(STORIES)) {
  test(name, () => {
    assert.deepEqual(orientationsAfter(steps.map(([gravity]) => gravity)), steps.map(([, held]) => held));
  });
}

test("a shake is not a turn", () => {
  const swings = [pose(180), pose(0), pose(180), pose(0), pose(180)];
  assert.deepEqual(new Set(orientationsAfter(swings, 120)), new Set([Unknown]));
});
