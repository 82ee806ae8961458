// The service worker: the whole game kept in the browser, so that the icon on the home screen
// starts it without a network.
//
// files.js names every file of this version of the site. Installing caches all of them in a
// cache of that version's own; from then on every file the page asks for comes from that cache,
// and only what is not in it (nothing the game needs) goes to the network.
//
// A new version of the site is a new files.js, which the browser notices when it checks this
// worker at a start. The new worker caches the new version beside the old one and then waits: a
// page already open keeps its version to the end (a level is never changed under the player),
// and the next start, once every page of the game is closed, runs the new version; the old
// version's cache is deleted then. The player's record lives in IndexedDB, which this worker
// never touches.
'use strict';

importScripts('files.js');

const PREFIX = 'roll-and-jump-';
const CACHE = PREFIX + self.runnerFiles.version;
const scope = new URL(self.registration.scope);
// The list itself is a file of the site too: the page reads it at every start.
const NAMES = new Set([...Object.keys(self.runnerFiles.files), 'files.js']);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Asked past the browser's HTTP cache ("no-cache" revalidates, so an unchanged file costs
    // no bytes): what is cached must be this version's file, not one kept from before.
    await cache.addAll([...NAMES].map((name) => new Request(new URL(name, scope), { cache: 'no-cache' })));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
  })());
});

// The page's own address carries its options (index.html?lang=ja), and the scope itself is the
// page: both are index.html in the cache.
function cachedName(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return NAMES.has(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const name = cachedName(new URL(request.url));
  if (!name) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(new URL(name, scope).href);
    return hit || fetch(request);
  })());
});
