// engine::Audio, on Web Audio. The game does not wait for its sounds: they join in once they have
// arrived and the player has touched the page, which browsers insist on.

import { download } from "./download.js";
import { measure } from "./measure.js";

const DECODING_RATE = 44100;

/**
 * Leaving the page rejects a pending suspend or resume, which is no fault. Anything else leaves the
 * game silent but playing, as a clip that fails to load does.
 */
const settle = (change) =>
  change.catch((error) => {
    if (error.name !== "InvalidStateError") console.warn("The sound could not change:", error);
  });

export class Speaker {
  #loops;
  #buffers = new Map();
  #context = null;
  #hasBeenTouched = false;
  /** The clip and volume that the game wants to hear, or null. */
  #wantedMusic = null;
  #music = null;
  #musicPosition = 0;

  /** `loops` gives the `start` and `length`, in seconds, of the part of a clip that repeats. */
  #clips;

  constructor({ clips, loops }) {
    this.#clips = clips;
    this.#loops = loops;
    // Listening stays on, because a phone call or a locked screen may stop the sound again.
    for (const type of ["pointerup", "touchend", "keydown"]) {
      addEventListener(type, () => this.#unlock(), { capture: true });
    }
    document.addEventListener("visibilitychange", () => {
      if (!this.#context) return;
      settle(document.hidden ? this.#context.suspend() : this.#context.resume());
    });
  }

  playEffect(clip) {
    measure?.effect(clip);
    if (!this.#canPlay(clip)) return;
    const source = new AudioBufferSourceNode(this.#context, { buffer: this.#buffers.get(clip) });
    source.connect(this.#context.destination);
    source.start();
  }

  playMusic(clip, volume) {
    this.#wantedMusic = { clip, volume };
    this.#startWantedMusic();
  }

  pauseMusic() {
    this.#wantedMusic = null;
    if (!this.#music) return;
    this.#music.source.stop();
    this.#musicPosition += this.#context.currentTime - this.#music.startedAt;
    this.#music = null;
  }

  /**
   * Makes the audio context ahead of the first tap, which would otherwise pay for it. Until a tap
   * it stays suspended, as browsers insist.
   */
  makeContext() {
    this.#context ??= new AudioContext();
  }

  /** The clips other than the music, which the game plays once each. */
  loadEffects() {
    return this.#loadAll(this.#clips.filter((clip) => !(clip in this.#loops)));
  }

  loadMusic() {
    return this.#loadAll(this.#clips.filter((clip) => clip in this.#loops));
  }

  #loadAll(clips) {
    const loading = clips.map((clip) =>
      this.#load(clip).catch((error) => console.warn(`Playing without "${clip}":`, error)),
    );
    return Promise.all(loading);
  }

  async #load(clip) {
    const bytes = await download(`sounds/${clip}.mp3`);
    const decoder = new OfflineAudioContext(1, 1, DECODING_RATE);
    this.#buffers.set(clip, await decoder.decodeAudioData(bytes));
    this.#startWantedMusic();
  }

  #unlock() {
    this.#hasBeenTouched = true;
    this.#context ??= new AudioContext();
    if (this.#context.state !== "running") settle(this.#context.resume());
    this.#startWantedMusic();
  }

  /** A context made before the first tap would keep what it is given, and play it all at once then. */
  #canPlay(clip) {
    return this.#hasBeenTouched && this.#buffers.has(clip);
  }

  #startWantedMusic() {
    if (this.#music || !this.#wantedMusic || !this.#canPlay(this.#wantedMusic.clip)) return;
    const { clip, volume } = this.#wantedMusic;
    const buffer = this.#buffers.get(clip);
    const { start, length } = this.#loops[clip] ?? { start: 0, length: buffer.duration };
    const loop = { loop: true, loopStart: start, loopEnd: start + length };
    const source = new AudioBufferSourceNode(this.#context, { buffer, ...loop });
    source.connect(new GainNode(this.#context, { gain: volume })).connect(this.#context.destination);
    source.start(0, start + (this.#musicPosition % length));
    this.#music = { source, startedAt: this.#context.currentTime };
  }
}
