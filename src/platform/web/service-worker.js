// Keeps one version of the site, and starts the game from it whatever the network does: a network
// that takes a request and never answers must not hold the page up. A new version is taken in the
// background, by a new worker, and the visit after that gets it. The build puts SITE before this:
// the version, its folder and every file in the folder.

const CACHE_PREFIX = "site ";
const CACHE = CACHE_PREFIX + SITE.version;
const ROOT = self.registration.scope;
const PAGE = new URL("index.html", ROOT).href;
const FOLDER = new URL(`${SITE.folder}/`, ROOT).href;
/** What a page says once it holds all that it needs of its version: offline.js sends it. */
const PAGE_HAS_ALL = "page has all";

addEventListener("install", (event) => event.waitUntil(keep()));

async function keep() {
  const cache = await caches.open(CACHE);
  // One file at a time, so that a page still downloading keeps most of the connection. What an
  // interrupted install kept is not fetched again.
  for (const name of SITE.files) {
    const url = FOLDER + name;
    if (!(await cache.match(url))) await cache.add(url);
  }
  // The root rather than index.html, which some hosts answer with a redirection to the root.
  const page = await fetch(ROOT, { cache: "no-cache" });
  // A page of a newer version would start a folder that this cache lacks.
  if (!page.ok || !(await page.clone().text()).includes(FOLDER.slice(ROOT.length))) {
    throw new Error("The page is not this version's");
  }
  // Last, so that a cache with a page holds the whole version.
  await cache.put(ROOT, page);
}

// The worker before this one may still be serving a page that reads its files from the old cache,
// which this one deletes. So this one waits until no page is open, or until the only one open has
// all it needs.
addEventListener("message", (event) => {
  if (event.data === PAGE_HAS_ALL) event.waitUntil(takeOverIfAlone());
});

async function takeOverIfAlone() {
  const pages = await clients.matchAll({ type: "window", includeUncontrolled: true });
  if (pages.length <= 1) await self.skipWaiting();
}

// The progress is in IndexedDB, which this leaves alone.
addEventListener("activate", (event) => {
  const isOld = (name) => name.startsWith(CACHE_PREFIX) && name !== CACHE;
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(isOld).map((name) => caches.delete(name)))));
});

addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const path = url.origin + url.pathname;
  if (path.startsWith(FOLDER)) event.respondWith(fromCache(request, request));
  else if (path === ROOT || path === PAGE) event.respondWith(fromCache(ROOT, request));
});

// Never the network first, even for the page: the page names the folder, and only this version's
// folder is sure to be here. A folder's files never change, since its name comes from their
// contents.
async function fromCache(key, request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(key, { ignoreSearch: true })) ?? fetch(request);
}
