// Installs the service worker, which keeps this version for starting again without a network.

/**
 * Call it once the game plays: the worker downloads the whole folder, which must not slow the
 * start. It waits for `after` too, if given, such as downloads that go on in the background.
 */
export function keepForOffline(after) {
  // Browsers give service workers only to secure pages.
  if (!("serviceWorker" in navigator)) return;
  // Once registered, the browser looks for a new version of the worker after each visit.
  Promise.resolve(after)
    .then(() => navigator.serviceWorker.register(new URL("../sw.js", import.meta.url)))
    .catch((error) => console.warn("No offline play:", error.message ?? error));
}
