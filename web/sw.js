// The offline copy of the game. Every file of the site is cached under this build's own name
// (the build writes the version, a hash of the files, and their list); pages are answered from
// that cache first. A new build's worker fills its own cache while the old one still serves,
// takes over once no page of the old build is open, and then deletes the old caches, so a
// page never mixes the files of two builds.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'umbral-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('umbral-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The address's query (?args=...) is the game's command line, never another file.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
