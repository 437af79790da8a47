// Installs the service worker, which keeps this version for starting again without a network.

/** Call it once the game plays: the worker downloads the whole folder, which must not slow the start. */
export function keepForOffline() {
  // Browsers give service workers only to secure pages.
  if (!("serviceWorker" in navigator)) return;
  // Once registered, the browser looks for a new version of the worker after each visit.
  navigator.serviceWorker
    .register(new URL("../sw.js", import.meta.url))
    .catch((error) => console.warn("No offline play:", error.message));
}
