// Keeps the installed app working offline: the folder's files, fetched once
// at install into a cache named for this version, answer every request for
// them. The page is one file that loads nothing more, so a new version takes
// the worker's place as soon as it is installed, dropping the caches of older
// versions in the same folder, while the page of the old one runs on: the new
// page is the one the next start shows. (Chromium keeps no waiting worker
// from one start of the browser to the next.) The build writes the version
// and the file list in place of the @ names.
const version = 'tessaly-@TESSALY_VERSION@';
const files = [@TESSALY_APP_FILES@];
const cacheName = `${version} ${self.registration.scope}`;

// Revalidated against the server, not taken from the HTTP cache, which may
// still hold the files of the version before.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
                        .then(() => self.skipWaiting()));
});

// The page that installed the first version is its own at once.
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
