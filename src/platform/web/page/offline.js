// Installs the service worker, which keeps this version for starting again without a network.

/** Call it once the game plays: the worker downloads the whole folder, which must not slow the start. */
export function keepForOffline() {
  // Browsers give service workers only to secure pages.
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker
    .register(new URL("../sw.js", import.meta.url))
    // An existing registration is not checked by register(): a new version would wait for the next
    // navigation's check. Offline, the check fails, which is expected.
    .then((registration) => registration.active && registration.update().catch(() => {}))
    .catch((error) => console.warn("No offline play:", error.message));
}
