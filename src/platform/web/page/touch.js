// Hands real fingers and pens to the game, and keeps the browser's own gestures out of the way.

export function connectTouch(game, loop, glass) {
  const { canvas } = glass;
  // A browser's pointer ids may be any number; the game wants small ones.
  const fingers = new Map();
  const freeFinger = () => {
    const taken = new Set(fingers.values());
    let finger = 0;
    while (taken.has(finger)) finger++;
    return finger;
  };
  const onFinger = (type, feed) =>
    canvas.addEventListener(type, (event) => {
      const finger = fingers.get(event.pointerId);
      if (finger !== undefined) loop.input(() => feed(finger, event));
    });

  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault(); // Or the text field would lose its focus, and the keyboard close.
    canvas.setPointerCapture(event.pointerId);
    if (event.pointerType !== "mouse") fingers.set(event.pointerId, freeFinger());
  });
  // A flick is judged by when the finger moved, not by when a busy page got round to it.
  const seconds = (event) => event.timeStamp / 1000;
  onFinger("pointerdown", (finger, event) => game.fingerDown(finger, glass.pointOf(event), seconds(event)));
  onFinger("pointermove", (finger, event) => game.fingerMove(finger, glass.pointOf(event), seconds(event)));
  onFinger("pointerup", (finger, event) => game.fingerUp(finger, seconds(event)));
  onFinger("pointercancel", (finger) => game.fingerCancel(finger));
  for (const type of ["pointerup", "pointercancel"]) {
    canvas.addEventListener(type, (event) => fingers.delete(event.pointerId));
  }
  addEventListener("blur", () => loop.input(() => game.cancelTouches()));

  // The long-press menu, the magnifier, and the zoom that some browsers allow whatever a page says.
  for (const type of ["contextmenu", "touchstart", "gesturestart"]) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}
