'use strict';
// The browser build's service worker: keeps the game's code and every pack it has fetched, so
// that after one visit the game starts and plays without a network, and supplies the
// cross-origin isolation headers the game's threads need, so that any static HTTPS host will do.
// web/app.py fills in the version (a hash of the page, the code and the list of packs) and the
// files every start needs; a new version installs beside the old one and takes over at the next
// start (the page asks it to), when the old version's cache goes.
const VERSION = '@VERSION@';
const CORE = @CORE@;
const CACHE = 'fashion-stage-' + VERSION;
const PREFIX = 'fashion-stage-';

// A file whose name carries its contents' hash is the same in every version that names it: an
// older cache's copy is taken over instead of downloaded again.
const HASHED = /-[0-9a-f]{12}\.[a-z.]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const older = await Promise.all((await caches.keys()).filter((k) => k.startsWith(PREFIX) && k !== CACHE)
      .map((k) => caches.open(k)));
    const take = async (path) => {
      const url = new URL(path, self.registration.scope).href;
      if (await cache.match(url, { ignoreVary: true })) return;
      if (HASHED.test(path)) {
        for (const old of older) {
          const r = await old.match(url, { ignoreVary: true });
          if (r) return cache.put(url, r);
        }
      }
      const r = await fetch(url, { cache: HASHED.test(path) ? 'default' : 'no-cache' });
      if (!r.ok) throw new Error(path + ': HTTP ' + r.status);
      return cache.put(url, r);
    };
    // A new version must be whole before it takes over (the next start may be offline): the
    // files every start needs, and this version of every pack the player had kept. The first
    // one takes only the small files now: the page fetches the rest through this worker at
    // once, with its progress bar, and whatever passes here is kept.
    await Promise.all((older.length ? CORE : CORE.filter((path) => !HASHED.test(path))).map(take));
    if (older.length) {
      const list = await (await cache.match(new URL('packs/packs.json', self.registration.scope).href)).json();
      const had = new Set();
      for (const old of older)
        for (const req of await old.keys()) {
          const m = /\/packs\/([^/]+)-[0-9a-f]{12}\.pack$/.exec(req.url);
          if (m && list.packs[m[1]]) had.add('packs/' + list.packs[m[1]].file);
        }
      await Promise.all([...had].map(take));
    }
    // The first version takes over at once (nothing runs on an older one); a later one waits
    // for the next start, so a game being played is never switched under its feet.
    if (!older.length) await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const k of await caches.keys())
      if (k.startsWith(PREFIX) && k !== CACHE) await caches.delete(k);
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  const m = event.data || {};
  if (m.type === 'take-over') {
    self.skipWaiting();
  } else if (m.type === 'keep' && Array.isArray(m.urls)) {
    // Packs the page fetched before this worker looked after it: they are in the browser's
    // cache by now, so keeping them costs no download.
    event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(m.urls.map(async (url) => {
      if (new URL(url).origin !== self.location.origin || await cache.match(url, { ignoreVary: true })) return;
      const r = await fetch(url).catch(() => null);
      if (r && r.ok) await cache.put(url, r);
    }))));
  } else if (m.type === 'version' && event.ports[0]) {
    event.ports[0].postMessage(VERSION);
  }
});

// The headers that make the page cross-origin isolated (its threads need it), on every answer.
function isolated(r) {
  if (r.status === 0) return r;  // an opaque answer from elsewhere cannot be changed
  const headers = new Headers(r.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(r.body, { status: r.status, statusText: r.statusText, headers });
}

self.addEventListener('fetch', (event) => {
  const req = event.request;
  const url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page with any query (?log) is the page.
    const page = req.mode === 'navigate' && url.pathname.endsWith('/') ? new URL('index.html', url) : req;
    let r = await cache.match(page, { ignoreSearch: req.mode === 'navigate', ignoreVary: true });
    if (!r) {
      r = await fetch(req);
      // Kept as it streams on to the page, which shows its progress meanwhile.
      if (r.ok && r.type === 'basic' && !req.headers.has('range')) event.waitUntil(cache.put(req, r.clone()));
    }
    return isolated(r);
  })());
});
