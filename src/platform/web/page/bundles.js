// The game's assets come in bundles: one to start with, and one for each level. A level's bundle is
// fetched when the game first asks for it, or before that in the background.

import { download, downloadJson } from "./download.js";

/** Fetches at once in the background: enough to fill the line, few enough to leave room. */
const BACKGROUND_FETCHES = 3;
const RETRY_MS = 2000;

export class Bundles {
  #assets;
  #index;
  #requests = new Map(); // A bundle's path, to the promise of its arrival.
  #arrived = new Set();

  /** Told the group that the game asked for, once it has come. */
  onArrival = () => {};

  /** `assets` is filled in as bundles come. */
  constructor(assets, index) {
    this.#assets = assets;
    this.#index = index;
  }

  /** Resolves when the bundle's files are among the assets. */
  load(path, onBytes) {
    if (!this.#requests.has(path)) {
      const request = (async () => {
        const files = onBytes ? JSON.parse(new TextDecoder().decode(await download(path, onBytes))) : await downloadJson(path);
        Object.assign(this.#assets, files);
        this.#arrived.add(path);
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
    Promise.all(missing.map((path) => this.#fetchUntilArrived(path))).then(() => this.onArrival(group));
    return false;
  }

  /** Fetches every level's bundle, in the order of their numbers. */
  async fetchTheRest() {
    const waiting = [...this.#index.levels];
    const fetchNext = async () => {
      for (let path = waiting.shift(); path !== undefined; path = waiting.shift()) {
        await this.load(path).catch(() => {});
      }
    };
    await Promise.all(Array.from({ length: BACKGROUND_FETCHES }, fetchNext));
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
