// Keeps the installed app working offline: the folder's files, fetched once
// at install into a cache named for their digests, answer every request for
// them. A build that changes any byte of them changes this file too, so the
// browser installs it beside the running one; it takes over at the next
// start, when no page of the old one is open, and then drops the older
// caches of the same folder. The build writes the version and each file's
// SHA-256 in place of the @ names.
const files = {
@TESSALY_APP_FILES@
};
const cacheName = `tessaly-@TESSALY_VERSION@-@TESSALY_APP_DIGEST@ ${self.registration.scope}`;

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return [...digest].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Revalidated against the server, not taken from the HTTP cache, which may
// still hold the files of the build before. A file whose bytes are not the
// listed ones (a folder caught halfway through its upload) fails the
// install, which the browser tries again later.
async function install() {
    const cache = await caches.open(cacheName);
    await Promise.all(Object.entries(files).map(async ([file, digest]) => {
        const response = await fetch(new Request(file, { cache: 'no-cache' }));
        const bytes = await response.clone().arrayBuffer();
        if (!response.ok || (await sha256(bytes)) !== digest)
            throw new Error(`${file} is not the file this worker was built with`);
        await cache.put(file, response);
    }));
}
self.addEventListener('install', (event) => event.waitUntil(install()));

// The first build takes the page that installed it at once; a later one
// gets here only once the older build's pages are closed.
self.addEventListener('activate', (event) => {
    const older = (name) => name !== cacheName && name.startsWith('tessaly-') &&
                            name.endsWith(` ${self.registration.scope}`);
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// A navigation to the folder is its index.html, whatever its query or
// fragment; anything not cached goes to the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET')
        return;
    let key = request;
    if (request.mode === 'navigate') {
        const url = new URL(request.url);
        url.search = '';
        url.hash = '';
        key = url.href === self.registration.scope ? 'index.html' : url.href;
    }
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(key))
                          .then((cached) => cached || fetch(request)));
});
