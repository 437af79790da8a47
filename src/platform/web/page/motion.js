// Feeds the phone's accelerometer to the game.

import { Tilt, toAcceleration } from "./tilt.js";

/** Some browsers keep the sensors shut until asked, and may only be asked during a tap. */
function askPermissionAtFirstTap() {
  if (!window.DeviceMotionEvent?.requestPermission) return;
  const ask = () =>
    DeviceMotionEvent.requestPermission().then(
      () => removeEventListener("touchend", ask),
      () => {}, // That touch did not count as a tap; the next one may.
    );
  addEventListener("touchend", ask);
}

export function connectMotion(game, loop) {
  const pointsToGround = navigator.vendor.startsWith("Apple");
  const tilt = new Tilt();
  askPermissionAtFirstTap();
  addEventListener("devicemotion", ({ accelerationIncludingGravity: reading, timeStamp }) => {
    if (typeof reading?.y !== "number") return; // What a device without sensors sends.
    const acceleration = toAcceleration(reading, pointsToGround);
    const orientation = tilt.update(acceleration, timeStamp);
    game.sense(orientation, acceleration.x, acceleration.y, acceleration.z);
    // Readings never stop, so they wake the game only when it is waiting for one.
    loop.wakeIfBusy();
  });
}
