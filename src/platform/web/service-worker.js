// Keeps one version of the site, so that the game starts again without a network. The build puts
// SITE before this: the version, its folder and every file in the folder.

const CACHE_PREFIX = "site ";
const CACHE = CACHE_PREFIX + SITE.version;
const ROOT = self.registration.scope;
const PAGE = new URL("index.html", ROOT).href;
const FOLDER = new URL(`${SITE.folder}/`, ROOT).href;

addEventListener("install", (event) => event.waitUntil(keep().then(() => self.skipWaiting())));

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
  await cache.put(ROOT, page);
}

// The progress is in localStorage, which this leaves alone.
addEventListener("activate", (event) => {
  const isOld = (name) => name.startsWith(CACHE_PREFIX) && name !== CACHE;
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(isOld).map((name) => caches.delete(name)))));
});

addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const path = url.origin + url.pathname;
  if (path.startsWith(FOLDER)) event.respondWith(fromCacheFirst(request));
  else if (path === ROOT || path === PAGE) event.respondWith(fromNetworkFirst(request));
});

// A folder's files never change, since its name comes from their contents.
async function fromCacheFirst(request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(request, { ignoreSearch: true })) ?? fetch(request);
}

// Online, the page is always the newest, and so names the newest folder.
async function fromNetworkFirst(request) {
  try {
    return await fetch(request);
  } catch (error) {
    const cache = await caches.open(CACHE);
    const page = await cache.match(ROOT);
    if (!page) throw error;
    return page;
  }
}
