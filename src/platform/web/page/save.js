// engine::SaveSlot, in IndexedDB: a transaction that completed is on disk, and a browser that the
// system kills a moment later keeps it. localStorage, where earlier versions saved, may lose the
// last seconds of play, and is only read, until its save has been taken over.
//
// The save is one record, { text, stamp }, written whole in a transaction of its own. The stamp
// counts the writes: a tab writes only over the record that it last read or wrote, so that a tab
// left open cannot write its old progress over the newer of another.

const DATABASE = "think-sideways";
const PROGRESS = "progress";
const ASIDE = "aside";
const KEY = "save";
/** As engine::SaveSlot::kCopiesSetAside. */
const COPIES_SET_ASIDE = 3;
const LEGACY_KEY = "think-sideways.save";

const stampOf = (record) => (typeof record?.stamp === "number" ? record.stamp : 0);

/** The save that a record holds: its text, nothing, or the record itself when it is not one. */
function saveIn(record) {
  const isRecord = typeof record === "object" && record !== null;
  if (record === undefined || (isRecord && record.text === undefined)) return undefined;
  return isRecord && typeof record.text === "string" ? record.text : record;
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open(DATABASE, 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore(PROGRESS);
      opening.result.createObjectStore(ASIDE, { autoIncrement: true });
    };
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
  });
}

function readRecord(database) {
  return new Promise((resolve, reject) => {
    const reading = database.transaction(PROGRESS).objectStore(PROGRESS).get(KEY);
    reading.onsuccess = () => resolve(reading.result);
    reading.onerror = () => reject(reading.error);
  });
}

/** Keeps `value` with the newest copies set aside, and lets the oldest go. */
function keepAside(store, value) {
  store.add(value);
  const keys = store.getAllKeys();
  keys.onsuccess = () => {
    for (const key of keys.result.slice(0, -COPIES_SET_ASIDE)) store.delete(key);
  };
}

const legacy = {
  read() {
    try {
      return localStorage.getItem(LEGACY_KEY);
    } catch {
      return null;
    }
  },
  remove() {
    try {
      localStorage.removeItem(LEGACY_KEY);
    } catch {}
  },
};

class SaveSlot {
  /** With "write" or "setAside", when one that was taken on fails. */
  onFailure = () => {};
  #database;
  #stamp;
  /** A text, nothing, or a record that is not one. */
  #save;
  #legacyIsPending;
  #playedElsewhere = false;
  #channel;

  constructor(database, record, legacySave) {
    this.#database = database;
    this.#stamp = stampOf(record);
    const fromLegacy = record === undefined && legacySave !== null;
    this.#legacyIsPending = fromLegacy && database !== null;
    this.#save = fromLegacy ? legacySave : saveIn(record);
    if (database && typeof BroadcastChannel === "function") {
      this.#channel = new BroadcastChannel(DATABASE);
      this.#channel.onmessage = () => this.#playElsewhere();
    }
  }

  read() {
    if (this.#save === undefined) return null;
    return typeof this.#save === "string" ? this.#save : "";
  }

  write(text) {
    this.#save = text;
    return this.#change("write", (progress, stamp) => progress.put({ text, stamp }, KEY));
  }

  setAside() {
    const save = this.#save;
    this.#save = undefined;
    return this.#change("setAside", (progress, stamp, aside) => {
      keepAside(aside, save);
      progress.put({ stamp }, KEY);
    });
  }

  /**
   * Runs `edit` in a transaction of its own, unless another tab wrote since this one last did.
   * True if it could start: the outcome comes later.
   */
  #change(kind, edit) {
    if (!this.#database) return false;
    let transaction;
    try {
      transaction = this.#database.transaction([PROGRESS, ASIDE], "readwrite", { durability: "strict" });
    } catch {
      return false;
    }
    const progress = transaction.objectStore(PROGRESS);
    let written;
    progress.get(KEY).onsuccess = ({ target }) => {
      if (stampOf(target.result) !== this.#stamp) return this.#playElsewhere();
      written = this.#stamp + 1;
      try {
        edit(progress, written, transaction.objectStore(ASIDE));
      } catch {
        transaction.abort();
      }
    };
    transaction.oncomplete = () => {
      if (written === undefined) return;
      this.#stamp = written;
      this.#channel?.postMessage("saved");
      // The game's first save holds all that it read from the legacy one, or set it aside.
      if (this.#legacyIsPending) legacy.remove();
      this.#legacyIsPending = false;
    };
    transaction.onabort = () => this.onFailure(kind);
    return true;
  }

  /** What this tab shows is older than the save: it is started again at the player's next move. */
  #playElsewhere() {
    if (this.#playedElsewhere) return;
    this.#playedElsewhere = true;
    const reload = () => location.reload();
    addEventListener("focus", reload, { once: true });
    addEventListener("pointerdown", reload, { once: true, capture: true });
  }
}

/**
 * Reads the save before the game starts. Without IndexedDB the legacy save is still read, and
 * nothing is written. A legacy save that differs from the record, which an old version's tab may
 * have written since the take-over, is kept aside, and it goes only once that has worked.
 */
export async function openSaveSlot() {
  const legacySave = legacy.read();
  let database = null;
  let record;
  try {
    database = await openDatabase();
    record = await readRecord(database);
  } catch {
    database = null;
  }
  if (database && record !== undefined && legacySave !== null) {
    if (legacySave === record?.text || (await keptAside(database, legacySave))) legacy.remove();
  }
  return new SaveSlot(database, record, legacySave);
}

function keptAside(database, value) {
  return new Promise((resolve) => {
    try {
      const transaction = database.transaction(ASIDE, "readwrite", { durability: "strict" });
      keepAside(transaction.objectStore(ASIDE), value);
      transaction.oncomplete = () => resolve(true);
      transaction.onabort = () => resolve(false);
    } catch {
      resolve(false);
    }
  });
}
