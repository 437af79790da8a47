// On a computer, the mouse and a few keys stand in for fingers and sensors, as in the desktop game.

const LEFT_BUTTON = 0;
const RIGHT_BUTTON = 2;
/** By WheelEvent.deltaMode: pixels, lines, pages. */
const DELTA_PER_NOTCH = [100, 3, 1];

export function connectMouseAndKeys(game, loop, glass) {
  const { canvas } = glass;
  // A second button going down or up is reported as a move, so every event is looked at alike.
  const onMouse = (event) => {
    if (event.pointerType !== "mouse") return;
    const point = glass.pointOf(event);
    const [leftIsDown, rightIsDown] = [event.buttons & 1, event.buttons & 2];
    if (event.button === LEFT_BUTTON) {
      loop.input(() => (leftIsDown ? game.mouseDown(point) : game.mouseUp()));
    } else if (event.button === RIGHT_BUTTON && rightIsDown) {
      loop.input(() => game.toggleRestingFinger(point));
    } else if (leftIsDown) {
      loop.input(() => game.mouseMove(point));
    }
  };
  for (const type of ["pointerdown", "pointermove", "pointerup"]) {
    canvas.addEventListener(type, onMouse);
  }

  const onWheel = (event) => {
    event.preventDefault();
    const notches = -event.deltaY / DELTA_PER_NOTCH[event.deltaMode];
    loop.input(() => game.wheel(glass.pointOf(event), notches));
  };
  canvas.addEventListener("wheel", onWheel, { passive: false });

  const keys = {
    ArrowLeft: () => game.turn(-1),
    ArrowRight: () => game.turn(1),
    " ": () => game.shake(),
  };
  addEventListener("keydown", (event) => {
    const action = keys[event.key];
    if (action && !event.repeat && !event.altKey && !event.metaKey) loop.input(action);
  });
}
