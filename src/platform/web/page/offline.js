// Installs the service worker, which keeps this version for starting again, with or without a
// network, and takes a new version in the background for the next visit.

/** What the worker waits for before a new version replaces the one that this page reads. */
const PAGE_HAS_ALL = "page has all";

/**
 * Call it once the game plays: the worker downloads the whole folder, which must not slow the
 * start. It waits for `after` too, if given: what the page still has to fetch.
 */
export function keepForOffline(after) {
  // Browsers give service workers only to secure pages.
  if (!("serviceWorker" in navigator)) return;
  // Once registered, the browser looks for a new version of the worker after each visit.
  Promise.resolve(after)
    .then(() => navigator.serviceWorker.register(new URL("../sw.js", import.meta.url)))
    .then(letNewVersionIn)
    .catch((error) => console.warn("No offline play:", error.message ?? error));
}

/** This page needs its version's files no more, so a new one may delete them once it is installed. */
function letNewVersionIn(registration) {
  const tellOnceInstalled = (worker) => {
    if (!worker) return;
    const tell = () => worker.state === "installed" && worker.postMessage(PAGE_HAS_ALL);
    worker.addEventListener("statechange", tell);
    tell();
  };
  tellOnceInstalled(registration.installing ?? registration.waiting);
  registration.addEventListener("updatefound", () => tellOnceInstalled(registration.installing));
}
