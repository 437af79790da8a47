/** A map that forgets what was used longest ago, once its entries cost more than a budget. */
export class Cache {
  #entries = new Map(); // In the order of their last use.
  #cost = 0;
  #frame = 0;
  #budget;
  #costOf;

  constructor(budget, costOf = () => 1) {
    this.#budget = budget;
    this.#costOf = costOf;
  }

  get(key) {
    const entry = this.#entries.get(key);
    if (entry && entry.frame !== this.#frame) {
      entry.frame = this.#frame;
      this.#entries.delete(key);
      this.#entries.set(key, entry);
    }
    return entry?.value;
  }

  /** The key must be new. */
  add(key, value) {
    this.#entries.set(key, { value, frame: this.#frame });
    this.#cost += this.#costOf(value);
    return value;
  }

  /** Trims to the budget, but never drops what this frame used: the next would make it again. */
  endFrame() {
    for (const [key, entry] of this.#entries) {
      if (this.#cost <= this.#budget || entry.frame === this.#frame) break;
      this.#entries.delete(key);
      this.#cost -= this.#costOf(entry.value);
    }
    this.#frame++;
  }
}
