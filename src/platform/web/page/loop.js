// Runs the game's frames while something moves, sleeps while nothing does, and stops the game's
// time while the page is hidden.

import { measure } from "./measure.js";

/** Display frames come a little unevenly; one that is this early is not skipped. */
const FRAME_SLACK_MS = 3;
/** How long nothing has moved before the painter readies what it may want. */
const STILL_MS = 250;

export class Loop {
  #game;
  #painter;
  #onFailure;
  #hasFailed = false;
  #lastAdvance = performance.now();
  #nextFrameDue = 0;
  #frameRequest = null;
  #alarm = null;
  #stillAlarm = null;
  #outOfDate = true;

  /** Called after every frame. */
  onFrame = () => {};
  /** Called once nothing has moved for a while, to ready what the next frames may want. */
  onStill = () => {};
  /** Called once, when the first picture is on the screen. */
  onFirstPicture = () => {};
  #hasShown = false;
  #isHeld = false;
  #isAtRest = false;
  #restWaiters = [];

  /** After an error the game is in no known state, so it stops for good and tells `onFailure`. */
  constructor(game, painter, onFailure) {
    this.#game = game;
    this.#painter = painter;
    this.#onFailure = onFailure;
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) this.#guarded(() => this.#pause());
      else this.#resume();
    });
  }

  /** Runs `feed`, which hands input to the game, and then a frame. */
  input(feed) {
    this.#guarded(() => {
      // What the input starts must not be charged with the time that the game slept.
      if (this.#frameRequest === null && !document.hidden) this.#advance();
      feed();
      this.#wake();
    });
  }

  /** Resolves once nothing moves. */
  untilRest() {
    if (this.#isAtRest) return Promise.resolve();
    return new Promise((resolve) => this.#restWaiters.push(resolve));
  }

  wakeIfBusy() {
    if (this.#frameRequest === null && this.#game.idleSeconds() === 0) this.#wake();
  }

  redraw() {
    this.#outOfDate = true;
    this.#wake();
  }

  #guarded(action) {
    try {
      if (!this.#hasFailed) action();
    } catch (error) {
      this.#fail(error);
    }
  }

  #fail(error) {
    this.#hasFailed = true;
    this.#onFailure(error);
  }

  #wake() {
    this.#isAtRest = false;
    clearTimeout(this.#alarm);
    clearTimeout(this.#stillAlarm);
    if (document.hidden) return;
    this.#frameRequest ??= requestAnimationFrame((time) => this.#guarded(() => this.#frame(time)));
  }

  #advance() {
    const now = performance.now();
    this.#game.advance((now - this.#lastAdvance) / 1000);
    this.#lastAdvance = now;
  }

  #frame(time) {
    this.#frameRequest = null;
    if (this.#isHeld) return;
    // Many phones refresh faster than the game asks for.
    if (time < this.#nextFrameDue - FRAME_SLACK_MS) return this.#wake();
    const frameMs = 1000 / this.#game.frameRate();
    this.#nextFrameDue = Math.max(this.#nextFrameDue + frameMs, time + frameMs / 2);

    this.#advance();
    if (this.#game.endFrame() || this.#outOfDate) {
      this.#outOfDate = false;
      const improvement = this.#painter.paint(() => this.#game.draw());
      // A slide starts once its page is painted, which on a slow phone takes longer than a frame,
      // so that none of it is skipped.
      if (this.#painter.beganSliding) this.#lastAdvance = performance.now();
      if (this.#painter.drew) this.#shown(time);
      else if (improvement) this.#hold();
      improvement?.then(() => this.#release(), (error) => this.#fail(error));
    }
    this.onFrame();

    const idleMs = 1000 * this.#game.idleSeconds();
    if (idleMs <= frameMs) return this.#wake();
    if (idleMs < Infinity) this.#alarm = setTimeout(() => this.#wake(), idleMs);
    if (!this.#isHeld) this.#rest();
  }

  #rest() {
    this.#isAtRest = true;
    for (const resolve of this.#restWaiters.splice(0)) resolve();
    clearTimeout(this.#stillAlarm);
    this.#stillAlarm = setTimeout(() => this.#guarded(() => {
      this.#painter.whileStill(() => this.#isAtRest);
      this.onStill();
    }), STILL_MS);
  }

  /**
   * A frame whose pictures are not ready is not shown, and the game's time stands still until they
   * are: so an animation starts when it can be seen, rather than in the middle.
   */
  #hold() {
    this.#isHeld = true;
  }

  #release() {
    if (this.#isHeld) {
      this.#isHeld = false;
      this.#lastAdvance = performance.now();
    }
    this.redraw();
  }

  /** `frameTime` is the display frame's, which it is shown in unless painting it overran. */
  #shown(frameTime) {
    measure?.frames.push(performance.now());
    measure?.frameTimes.push(frameTime);
    if (this.#hasShown) return;
    this.#hasShown = true;
    performance.mark("first-picture");
    if (measure) measure.firstPicture = performance.now();
    this.onFirstPicture();
  }

  #pause() {
    clearTimeout(this.#alarm);
    cancelAnimationFrame(this.#frameRequest);
    this.#frameRequest = null;
    this.#advance();
    this.#game.cancelTouches();
    this.#game.endFrame(); // Saves: a hidden page may be closed without another word.
  }

  #resume() {
    this.#lastAdvance = performance.now();
    this.redraw();
  }
}
