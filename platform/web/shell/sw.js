// The offline copy of Twinsight. Two caches, each named by the content hash of
// what it holds: the start-up files (the page, the code, the start-up data,
// the manifest and icons), fetched whole when this version installs, and the
// files fetched later (the level pictures and the music), kept as they are
// fetched. A new version fetches its own start-up files, then deletes the
// caches no version of it names; the save lives in IndexedDB, which no cache
// touches.
"use strict";
const START_CACHE = "twinsight-start-@START_VERSION@";
const LATER_CACHE = "twinsight-later-@LATER_VERSION@";
const START_FILES = @START_FILES@;
const scope = new URL(self.registration.scope);

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(START_CACHE);
    // A hashed file is the same wherever it comes from (the page has just
    // downloaded it); the others are asked of the server again, as the
    // browser's cache might hold another version's.
    const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;
    await cache.addAll(START_FILES.map((f) => new Request(new URL(f, scope), { cache: hashed.test(f) ? "default" : "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("twinsight-") && name !== START_CACHE && name !== LATER_CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's own path within the scope ("" for the page itself).
function inScope(url) {
  return url.origin === scope.origin && url.pathname.startsWith(scope.pathname)
    ? url.pathname.slice(scope.pathname.length) : null;
}

async function fromStart(request, path) {
  const cache = await caches.open(START_CACHE);
  // The page, however it is asked for ("./", "./?from=home"), is index.html.
  const hit = await cache.match(path === "" ? new URL("index.html", scope) : request, { ignoreSearch: path === "" });
  return hit || fetch(request);
}

// A file fetched later: from the cache, else from the network and kept. When
// neither has it the request fails, and the game says so and asks again.
async function fromLater(request) {
  const cache = await caches.open(LATER_CACHE);
  const hit = await cache.match(request);
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

// The page names the later files it fetched before this worker took over:
// they are kept as well (the browser's own cache still has them).
self.addEventListener("message", (event) => {
  const files = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil((async () => {
    const cache = await caches.open(LATER_CACHE);
    for (const file of files) {
      const path = inScope(new URL(file, scope));
      if (path === null || !path.startsWith("lazy/") || (await cache.match(file))) continue;
      try {
        const response = await fetch(file);
        if (response.ok) await cache.put(file, response);
      } catch (e) {
        // asked for again when the game next needs it
      }
    }
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const path = inScope(new URL(request.url));
  if (path === null) return;
  if (path.startsWith("lazy/")) event.respondWith(fromLater(request));
  else if (path === "" || START_FILES.includes(path))
    event.respondWith(fromStart(request, path));
});
