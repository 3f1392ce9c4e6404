// The web app folder on a static web server, under a sub-path, with the
// headers a host should send: Chromium finds its manifest and would install
// it, the service worker keeps it working offline, a next version or a
// rebuild of the same one served in the same folder takes over at the next
// start and leaves only its own cache, and nothing is asked of the server
// but the folder's files. The single page asks for no manifest and no
// worker, from a file or from a server.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { appFolder, describedPages, launch, launchWithProfile, openPage, pagePath, phones, resonanceExample,
         serve, writeWorker } from './harness.mjs';

const resonance = describedPages().find((described) => described.command === 'resonance');
const version = /^tessaly-(.*)\.html$/.exec(basename(pagePath))[1];
const nextVersion = `${version}.1`;
const files = readdirSync(appFolder).sort();

const scratch = mkdtempSync(join(tmpdir(), 'tessaly-app-'));
const served = join(scratch, 'www');
const folderPath = '/radio/tools/tessaly/';
const profile = join(scratch, 'profile');
let server;
let appUrl;
before(async () => {
    cpSync(appFolder, join(served, folderPath), { recursive: true });
    server = await serve(served);
    appUrl = server.url.replace(/\/$/, folderPath);
});
after(async () => {
    await server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

async function waitReady(page) {
    await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
}

// Resolves once a service worker controls the page.
function controlled(page) {
    return page.evaluate(() => navigator.serviceWorker.controller !== null ||
        new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', () => done(true))));
}

// The About page's "Version ..." line names the version that runs, and a
// rebuild of it is marked by a comment after the page's end.
async function runningVersion(page) {
    const text = await page.locator('#page .static', { hasText: /^Version / }).textContent();
    const rebuilt = await page.evaluate(() => document.lastChild.nodeType === Node.COMMENT_NODE);
    return /^Version ([^,]*),/.exec(text)[1] + (rebuilt ? ' rebuilt' : '');
}
// The cache the worker in the folder names, without its scope.
const workerPath = (folder) => join(folder, 'service-worker.js');
const cacheOf = (folder) => /const cacheName = `(tessaly-\S+) /.exec(readFileSync(workerPath(folder), 'utf8'))[1];
const cacheNames = (page) => page.evaluate(() => caches.keys());
const cacheFiles = (page) => page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
});

// Chromium writes the profile's list of caches to disk a little after a
// change; a browser closed sooner starts again with the list before it, as
// one open for longer does not. Waits until the list on disk has these
// names, and these alone.
async function cachesWritten(names) {
    const folder = join(profile, 'Default/Service Worker/CacheStorage');
    const written = (list) => (list.match(/tessaly-[^ ]* /g) || []).sort().join() === [...names].sort().join();
    for (const deadline = Date.now() + 20000; Date.now() < deadline;) {
        const lists = readdirSync(folder).map((origin) => join(folder, origin, 'index.txt'))
            .filter((file) => existsSync(file)).map((file) => readFileSync(file, 'latin1'));
        if (lists.some(written))
            return;
        await new Promise((done) => setTimeout(done, 200));
    }
    assert.fail(`the profile's caches on disk are not ${names.join(', ')} after 20 seconds`);
}

// An app's profile, opened for one part of a test and closed after it,
// as a user starts and ends the browser. Every URL the browser asks for,
// from the network or from the service worker, is kept in `asked`.
const asked = [];
async function session(work) {
    const context = await launchWithProfile(profile);
    context.on('request', (request) => asked.push(request.url()));
    try {
        const page = context.pages()[0] || await context.newPage();
        page.errors = [];
        page.on('pageerror', (error) => page.errors.push(error.message));
        await work(context, page);
        assert.deepEqual(page.errors, []);
    } finally {
        await context.close();
    }
}

describe('the web app folder', () => {
    test('holds the page as index.html, and the service worker caches every other file of it by its SHA-256', () => {
        assert.ok(readFileSync(join(appFolder, 'index.html')).equals(readFileSync(pagePath)));
        const worker = readFileSync(workerPath(appFolder), 'utf8');
        const listed = [...worker.matchAll(/^ {4}'([^']+)': '([0-9a-f]{64})',$/gm)].map(([, file, digest]) => [file, digest]);
        const sha256 = (data) => createHash('sha256').update(data).digest('hex');
        assert.deepEqual(listed, listed.map(([file]) => [file, sha256(readFileSync(join(appFolder, file)))]));
        assert.deepEqual([...listed.map(([file]) => file), 'service-worker.js'].sort(), files);
        const list = listed.map(([file, digest]) => `${file} ${digest}\n`).join('');
        assert.equal(cacheOf(appFolder), `tessaly-${version}-${sha256(list)}`);
    });

    test('served under a sub-path, has a valid manifest with the window colours and installs in Chromium', async () => {
        await session(async (context, page) => {
            await page.goto(appUrl);
            await waitReady(page);
            assert.equal(await controlled(page), true);
            const devtools = await context.newCDPSession(page);
            const { url, errors, data } = await devtools.send('Page.getAppManifest');
            assert.equal(url, `${appUrl}manifest.webmanifest`);
            assert.deepEqual(errors, []);
            const manifest = JSON.parse(data);
            const { name, short_name, start_url, scope, display } = manifest;
            assert.deepEqual({ name, short_name, start_url, scope, display },
                             { name: 'Tessaly', short_name: 'Tessaly', start_url: './', scope: './', display: 'standalone' });
            assert.ok(manifest.description.length > 20);
            const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);

            // the title bar's blue and the dialog grey
            const rgb = (hex) => `rgb(${hex.match(/[0-9a-f]{2}/g).map((pair) => parseInt(pair, 16)).join(', ')})`;
            const colours = await page.evaluate(() => ({
                caption: getComputedStyle(document.querySelector('.caption')).backgroundImage,
                window: getComputedStyle(document.querySelector('.window')).backgroundColor,
            }));
            assert.ok(colours.caption.includes(rgb(manifest.theme_color)), colours.caption);
            assert.equal(colours.window, rgb(manifest.background_color));
        });
    });

    // One theme colour in the manifest, the light one, for what shows before
    // the page runs; the page's own follow the scheme, dark on a dark page.
    test('the page\'s theme colour is the manifest\'s in the light scheme and the dark page\'s in the dark', async () => {
        const manifest = JSON.parse(readFileSync(join(appFolder, 'manifest.webmanifest'), 'utf8'));
        const rgb = (hex) => `rgb(${hex.match(/[0-9a-f]{2}/g).map((pair) => parseInt(pair, 16)).join(', ')})`;
        const browser = await launch();
        try {
            const page = await openPage(browser, { ...phones[1], phone: true });
            const theme = () => page.evaluate(() => ({
                colour: [...document.querySelectorAll('meta[name="theme-color"]')]
                    .filter((meta) => matchMedia(meta.media || 'all').matches).map((meta) => meta.content),
                page: getComputedStyle(document.documentElement).backgroundColor,
                caption: getComputedStyle(document.querySelector('.caption')).backgroundImage,
            }));
            await page.emulateMedia({ colorScheme: 'light' });
            const light = await theme();
            assert.deepEqual(light.colour, [manifest.theme_color]);
            assert.ok(light.caption.includes(rgb(manifest.theme_color)), light.caption);
            await page.emulateMedia({ colorScheme: 'dark' });
            const dark = await theme();
            assert.equal(dark.colour.length, 1);
            assert.equal(rgb(dark.colour[0]), dark.page);
            assert.notEqual(dark.page, rgb(manifest.background_color));
        } finally {
            await browser.close();
        }
    });

    test('icons have their declared sizes; the maskable one keeps the whole picture within the safe circle', async () => {
        const manifest = JSON.parse(readFileSync(join(appFolder, 'manifest.webmanifest'), 'utf8'));
        const browser = await launch();
        try {
            const page = await browser.newPage();
            await page.goto(appUrl);  // the icons' origin, for the canvas to read them
            const icons = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
                const image = new Image();
                image.src = icon.src;
                await image.decode();
                const canvas = document.createElement('canvas');
                canvas.width = image.naturalWidth;
                canvas.height = image.naturalHeight;
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
                const at = (x, y) => pixels.slice((y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 3).join();
                // the picture: what differs from the corner's colour
                const corner = at(0, 0);
                let left = canvas.width, top = canvas.height, right = -1, bottom = -1;
                for (let y = 0; y < canvas.height; y++) {
                    for (let x = 0; x < canvas.width; x++) {
                        if (at(x, y) === corner)
                            continue;
                        left = Math.min(left, x); right = Math.max(right, x);
                        top = Math.min(top, y); bottom = Math.max(bottom, y);
                    }
                }
                // the picture's 32 x 32 pixels, sampled at their middles
                const size = right - left + 1;
                const map = [];
                for (let y = 0; y < 32; y++)
                    for (let x = 0; x < 32; x++)
                        map.push(at(left + Math.floor((x + 0.5) * size / 32), top + Math.floor((y + 0.5) * size / 32)));
                return { sizes: `${image.naturalWidth}x${image.naturalHeight}`, purpose: icon.purpose || 'any',
                         box: { left, top, right, bottom }, map: map.join(' ') };
            })), manifest.icons.map((icon) => ({ ...icon, src: `${appUrl}${icon.src}` })));

            assert.deepEqual(icons.map((icon) => [icon.sizes, icon.purpose]),
                             [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
            assert.deepEqual(icons.map((icon) => icon.sizes), manifest.icons.map((icon) => icon.sizes));
            const [, plain, maskable] = icons;
            // The dither is everywhere along the edges of the full-size icons.
            assert.deepEqual(plain.box, { left: 0, top: 0, right: 511, bottom: 511 });
            assert.equal(maskable.map, plain.map);
            const { left, top, right, bottom } = maskable.box;
            assert.equal(left + right, 511, 'centred across');
            assert.equal(top + bottom, 511, 'centred down');
            const corner = Math.hypot(right + 1 - 256, bottom + 1 - 256);
            assert.ok(corner <= 0.4 * 512, `the picture's corners are ${corner} pixels from the middle`);
        } finally {
            await browser.close();
        }
    });

    test('after the first load the service worker keeps it: offline, a reload and a restart show it working', async () => {
        await session(async (context, page) => {
            await page.goto(appUrl);
            await waitReady(page);
            assert.equal(await controlled(page), true);
            await context.setOffline(true);
            await page.reload();
            await waitReady(page);
            assert.equal(await resonanceExample(page, resonance), '5033.069824');
        });
        await session(async (context, page) => {
            await context.setOffline(true);
            await page.goto(appUrl);
            await waitReady(page);
            assert.equal(await runningVersion(page), version);
            assert.equal(await resonanceExample(page, resonance), '5033.069824');
            assert.deepEqual(await cacheNames(page), [`${cacheOf(appFolder)} ${appUrl}`]);
            assert.deepEqual(await cacheFiles(page), files.filter((file) => file !== 'service-worker.js')
                .map((file) => `${folderPath}${file}`).sort());
        });
    });

    // Each served in the folder after the one before, and its worker
    // written again as the build writes it.
    const builds = [
        { what: 'a next version', change: (text) => text.replaceAll(version, nextVersion), runs: nextVersion },
        { what: 'a rebuild of the same version with a byte changed', change: (text) => `${text}<!---->`,
          runs: `${nextVersion} rebuilt` },
    ];
    let running = version;
    for (const { what, change, runs } of builds) {
        test(`${what} in the same folder runs after a reload and a restart, with only its own cache left`, async () => {
            const folder = join(served, folderPath);
            const before = cacheOf(folder);
            writeFileSync(join(folder, 'index.html'), change(readFileSync(join(folder, 'index.html'), 'utf8')));
            writeWorker(folder, runs.split(' ')[0]);
            const after = cacheOf(folder);
            assert.notEqual(after, before);
            await session(async (context, page) => {
                await page.goto(appUrl);
                await waitReady(page);
                await page.reload();
                await waitReady(page);
                // Still the build that started, while the next one installs
                // and waits.
                assert.equal(await runningVersion(page), running);
                await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                                           null, { polling: 100 });
                assert.equal(await runningVersion(page), running);
                await cachesWritten([`${before} `, `${after} `]);
                // Its worker's registration too is written a moment after the
                // install, and no sign of it shows.
                await page.waitForTimeout(2000);
            });
            await session(async (context, page) => {
                await page.goto(appUrl);
                await waitReady(page);
                assert.equal(await runningVersion(page), runs);
                assert.deepEqual(await cacheNames(page), [`${after} ${appUrl}`]);
                await context.setOffline(true);
                await page.reload();
                await waitReady(page);
                assert.equal(await runningVersion(page), runs);
                assert.equal(await resonanceExample(page, resonance), '5033.069824');
            });
            running = runs;
        });
    }

    test('asked for nothing but the folder and its files, of the server or anywhere else', () => {
        const allowed = new Set([folderPath, ...files.map((file) => `${folderPath}${file}`)]);
        assert.ok(server.requests.length > 0);
        assert.deepEqual(server.requests.filter((path) => !allowed.has(path)), []);
        assert.ok(asked.includes(appUrl));
        const inline = (url) => url.startsWith('data:');
        assert.deepEqual(asked.filter((url) => !inline(url) && !allowed.has(url.replace(server.url, '/'))), []);
    });
});

describe('the single page', () => {
    // From a file, and as tessaly-VERSION.html beside the folder on a server.
    for (const where of ['file', 'server']) {
        test(`from a ${where}, links no manifest and registers no service worker`, async () => {
            const browser = await launch();
            try {
                let page;
                if (where === 'file') {
                    page = await openPage(browser);
                } else {
                    cpSync(pagePath, join(served, basename(pagePath)));
                    page = await browser.newPage();
                    await page.goto(`${server.url}${basename(pagePath)}`);
                    await waitReady(page);
                }
                assert.equal(await resonanceExample(page, resonance), '5033.069824');
                assert.deepEqual(await page.evaluate(async () => ({
                    manifest: document.querySelectorAll('link[rel="manifest"]').length,
                    // a file's origin has no service workers at all
                    workers: location.protocol === 'file:' ? 0 : (await navigator.serviceWorker.getRegistrations()).length,
                })), { manifest: 0, workers: 0 });
                assert.deepEqual(page.blocked || [], []);
            } finally {
                await browser.close();
            }
        });
    }
});
