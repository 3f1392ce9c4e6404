// Keeps the installed app working offline: the folder's files, fetched once
// at install into a cache named for this version, answer every request for
// them. A new version installs beside the running one and takes over at the
// next start, when no page of the old one is open; it then drops the caches
// of older versions in the same folder. The build writes the version and the
// file list in place of the @ names.
const version = 'tessaly-@TESSALY_VERSION@';
const files = [@TESSALY_APP_FILES@];
const cacheName = `${version} ${self.registration.scope}`;

// Revalidated against the server, not taken from the HTTP cache, which may
// still hold the files of the version before.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// The first version takes the page that installed it at once; a later one
// gets here only once the older version's pages are closed.
self.addEventListener('activate', (event) => {
    const older = (name) => name !== cacheName && name.startsWith('tessaly-') &&
                            name.endsWith(` ${self.registration.scope}`);
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// The folder itself is its index.html; anything not cached goes to the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET')
        return;
    const key = request.url === self.registration.scope ? 'index.html' : request;
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(key))
                          .then((cached) => cached || fetch(request)));
});
