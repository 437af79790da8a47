// The game's assets come in bundles: one to start with, one for the start page, and one for each ten
// levels. A level's bundle is fetched when the game first asks for it, or before that in the
// background. A group may name fonts too, which count as arrived once installed.

import { download, downloadText } from "./download.js";
import { installFonts } from "./fonts.js";

/** Fetches at once in the background: enough to fill the line, few enough to leave room. */
const BACKGROUND_FETCHES = 3;
const RETRY_MS = 2000;

export class Bundles {
  #assets;
  #index;
  #requests = new Map(); // A bundle's path, to the promise of its arrival.
  #arrived = new Set();
  /** For each bundle that the game has asked for, a promise that is resolved. */
  #wants = new Map();

  /** Told the group that the game asked for, once it has come. */
  onArrival = () => {};
  /** Told the names of a bundle's files, once they are among the assets. */
  onRead = () => {};

  /** `assets` is filled in as bundles come. */
  constructor(assets, index) {
    this.#assets = assets;
    this.#index = index;
  }

  /**
   * Resolves to the names of the bundle's files once they are among the assets, or to none once the
   * font is installed. Reading them waits for `whenFree`, unless the game wants them first.
   */
  load(path, onBytes, whenFree = () => {}) {
    if (!this.#requests.has(path)) {
      const request = (async () => {
        const isFont = path.endsWith(".woff2");
        const body = isFont || onBytes ? await download(path, onBytes) : await downloadText(path);
        await Promise.race([whenFree(), this.#wanted(path)]);
        let names = [];
        if (isFont) {
          await installFonts({ [path]: body });
        } else {
          const files = JSON.parse(typeof body === "string" ? body : new TextDecoder().decode(body));
          Object.assign(this.#assets, files);
          names = Object.keys(files);
        }
        this.#arrived.add(path);
        this.onRead(names);
        return names;
      })();
      // A failed fetch may be tried again later.
      request.catch(() => this.#requests.delete(path));
      this.#requests.set(path, request);
    }
    return this.#requests.get(path);
  }

  /** Whether the group's files are at hand. If not, they are fetched, and `onArrival` told. */
  prepare(group) {
    const missing = (this.#index.groups[group] ?? []).filter((path) => !this.#arrived.has(path));
    if (missing.length === 0) return true;
    for (const path of missing) this.#want(path);
    Promise.all(missing.map((path) => this.#fetchUntilArrived(path))).then(() => this.onArrival(group));
    return false;
  }

  /**
   * Fetches every level's bundle, in the order of their numbers. Each waits for `whenFree`, so that
   * reading them does not take frames from an animation.
   */
  async fetchTheRest(whenFree) {
    const waiting = [...this.#index.levels];
    const fetchNext = async () => {
      for (let path = waiting.shift(); path !== undefined; path = waiting.shift()) {
        await whenFree();
        await this.load(path, undefined, whenFree).catch(() => {});
      }
    };
    await Promise.all(Array.from({ length: BACKGROUND_FETCHES }, fetchNext));
  }

  #want(path) {
    this.#wish(path).resolve();
  }

  /** Resolves once the game wants the bundle: it is then read at once, even amid an animation. */
  #wanted(path) {
    return this.#wish(path).promise;
  }

  #wish(path) {
    if (!this.#wants.has(path)) {
      const wish = {};
      wish.promise = new Promise((resolve) => (wish.resolve = resolve));
      this.#wants.set(path, wish);
    }
    return this.#wants.get(path);
  }

  async #fetchUntilArrived(path) {
    for (;;) {
      try {
        return await this.load(path);
      } catch (error) {
        console.warn(`${path} did not come; trying again.`, error);
        await new Promise((wait) => setTimeout(wait, RETRY_MS));
      }
    }
  }
}
