// engine::SaveSlot, on localStorage. Any use of it may throw, when storage is refused or full.

export const SAVE_KEY = "think-sideways.save";

function succeeds(action) {
  try {
    action();
    return true;
  } catch {
    return false;
  }
}

export const saveSlot = {
  read() {
    try {
      return localStorage.getItem(SAVE_KEY);
    } catch {
      return null;
    }
  },

  write: (text) => succeeds(() => localStorage.setItem(SAVE_KEY, text)),

  setAside: () =>
    succeeds(() => {
      localStorage.setItem(`${SAVE_KEY}.damaged-${Date.now()}`, localStorage.getItem(SAVE_KEY));
      localStorage.removeItem(SAVE_KEY);
    }),
};

/** A tab that was left open would otherwise write its old progress over the newer. */
export function reloadAfterPlayElsewhere() {
  addEventListener("storage", ({ key }) => {
    if (key !== SAVE_KEY) return;
    const reload = () => location.reload();
    addEventListener("focus", reload, { once: true });
    addEventListener("pointerdown", reload, { once: true, capture: true });
  });
}
