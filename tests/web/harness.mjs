// What the browser tests and benchmarks share: where the built page is,
// Debian's Chromium driven by playwright-core, the page opened from file://
// with every other request blocked and counted, on a desktop or a phone, a
// static web server for the web app folder, the pages as the calculators
// describe them, the page's controls by their template ids, axe-core and the
// expected texts of a batch of states.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = resolve(process.env.TESSALY_BUILD || join(top, 'build/native'));

// The page the build made last, should an older version's be there too.
function builtPage() {
    const folder = join(build, 'web');
    const found = existsSync(folder) ? readdirSync(folder).filter((name) => /^tessaly-.*\.html$/.test(name)) : [];
    if (found.length === 0)
        throw new Error(`no browser page in ${folder}: build it with cmake --build ${build}`);
    const made = (name) => statSync(join(folder, name)).mtimeMs;
    return join(folder, found.sort((a, b) => made(b) - made(a))[0]);
}

// TESSALY_WEB_PAGE names another copy of the page, such as a package's.
export const pagePath = process.env.TESSALY_WEB_PAGE || builtPage();
const beside = join(dirname(pagePath), 'layout.json');
export const layout = JSON.parse(readFileSync(existsSync(beside) ? beside : join(build, 'web/layout.json'), 'utf8'));
// The web app folder the build made beside the page.
export const appFolder = pagePath.replace(/\.html$/, '-web');

// The calculator pages as the calculators describe them (by command name),
// each with count random states.
export function describedPages(count = 0) {
    const folder = mkdtempSync(join(tmpdir(), 'tessaly-pages-'));
    try {
        const file = join(folder, 'pages.json');
        execFileSync(join(build, 'tests/web/tessaly_web_pages'), [String(count), file]);
        return JSON.parse(readFileSync(file, 'utf8'));
    } finally {
        rmSync(folder, { recursive: true });
    }
}

// A page's quantity by its name: its field, unit drop-down, button, messages.
export function quantity(described, name) {
    const found = described.quantities.find((q) => q.name === name);
    if (!found)
        throw new Error(`${described.command} has no quantity ${name}`);
    return found;
}

// Chromium from TESSALY_CHROMIUM, or the first chromium on PATH.
function chromiumPath() {
    if (process.env.TESSALY_CHROMIUM)
        return process.env.TESSALY_CHROMIUM;
    for (const folder of (process.env.PATH || '').split(':')) {
        const candidate = join(folder, 'chromium');
        if (folder && existsSync(candidate))
            return candidate;
    }
    throw new Error('no chromium on PATH (apt-get install chromium), nor TESSALY_CHROMIUM');
}

// As root, Chromium runs only without its sandbox.
const chromiumArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

export function launch() {
    return chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
}

// A browser with a profile in the folder, kept from one launch to the next,
// as an installed app needs: the default context is incognito-like, where
// Chromium installs nothing.
export function launchWithProfile(profile) {
    return chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: chromiumArgs });
}

// A static web server on 127.0.0.1 for the files under root, as a plain
// host serves them: a folder's URL gives its index.html. Each request's path
// is kept in `requests`. HTML comes with a content security policy as strict
// as the page's own: no inline handlers, no eval, the manifest, its icons and
// the worker from the server itself (Chromium holds the manifest's icons to
// the page's img-src).
const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                       '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
export const pagePolicy = "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; " +
                          "style-src 'unsafe-inline'; img-src data: 'self'; manifest-src 'self'; worker-src 'self'";

export async function serve(root) {
    const requests = [];
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://server').pathname);
        requests.push(path);
        let file = resolve(root, '.' + path);
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        if (path.endsWith('/'))
            file = join(file, 'index.html');
        if (!existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        const type = contentTypes[extname(file)] || 'application/octet-stream';
        const headers = { 'Content-Type': type };
        if (type.startsWith('text/html'))
            headers['Content-Security-Policy'] = pagePolicy;
        response.writeHead(200, headers).end(readFileSync(file));
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return { url: `http://127.0.0.1:${server.address().port}/`, requests,
             close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) };
}

// Phones as the tests hold them, in CSS pixels.
export const phones = [
    { name: '360 x 740', width: 360, height: 740, scale: 3 },
    { name: '390 x 844', width: 390, height: 844, scale: 3 },
    { name: '412 x 915', width: 412, height: 915, scale: 2.625 },
    { name: '740 x 360 landscape', width: 740, height: 360, scale: 3 },
    { name: '844 x 390 landscape', width: 844, height: 390, scale: 3 },
];

// Tablets, held with a finger: the touch layout though the window fits.
export const tablets = [
    { name: '1024 x 768 tablet', width: 1024, height: 768, scale: 2 },
    { name: '820 x 1180 tablet', width: 820, height: 1180, scale: 2 },
    { name: '768 x 1024 tablet', width: 768, height: 1024, scale: 2 },
];

// The page from its file, every other request aborted and kept in
// `blocked`; the calculators are ready when it returns. A phone is a
// mobile viewport with touch; `scale` is the device pixel ratio, which with
// a viewport a zoom's share of the window's is the browser's zoom.
// `policyViolations()` gives what the page's policy refused.
export async function openPage(browser, { width = 800, height = 600, file = pagePath, ready = true, phone = false,
                                          scale = 1 } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, isMobile: phone, hasTouch: phone,
                                               deviceScaleFactor: scale });
    const page = await context.newPage();
    const url = pathToFileURL(file).href;
    page.blocked = [];
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.addInitScript(() => {
        window.policyViolations = [];
        document.addEventListener('securitypolicyviolation', (event) =>
            window.policyViolations.push(`${event.violatedDirective}: ${event.blockedURI}`));
    });
    page.policyViolations = () => page.evaluate(() => window.policyViolations);
    await page.route('**/*', (route) => {
        if (route.request().url() === url)
            return route.continue();
        page.blocked.push(route.request().url());
        return route.abort();
    });
    // when the calculators are ready, for the benchmarks
    await page.addInitScript(() => {
        new MutationObserver((changes, observer) => {
            if (document.documentElement?.dataset.ready) {
                window.readyAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(url);
    if (ready)
        await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
    return page;
}

// The label as the tab shows it, without its "&".
export function plainLabel(label) {
    return label.replace(/&(.)/g, '$1');
}

export function control(page, id) {
    return page.locator(`#page [data-control-id="${id}"]`);
}

export async function selectTab(page, label) {
    await page.getByRole('tab', { name: plainLabel(label), exact: true }).click();
}

// The README's first worked example typed in and computed: the frequency
// field's text, 5033.069824 when the calculators work.
export async function resonanceExample(page, resonance) {
    await selectTab(page, resonance.label);
    await control(page, quantity(resonance, 'inductance').field).fill('10');
    await control(page, quantity(resonance, 'capacitance').field).fill('100');
    await page.locator('#page button.default').click();
    return control(page, quantity(resonance, 'frequency').field).inputValue();
}

export async function focusedId(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        const owner = element && element.closest('[data-control-id]');
        return owner ? Number(owner.dataset.controlId) : 0;
    });
}

// The message dialog: its title and text while it is open, else null.
export async function message(page) {
    return page.evaluate(() => {
        const dialog = document.getElementById('message');
        return dialog.open
            ? { title: document.getElementById('message-title').textContent,
                text: document.getElementById('message-text').textContent }
            : null;
    });
}

// axe-core's violations on the page as it is, with the target-size rule
// where asked (phones). It is evaluated, not added as a script, which the
// page's own policy would refuse.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function axeViolations(page, { targetSize = false } = {}) {
    if (!(await page.evaluate(() => Boolean(window.axe))))
        await page.evaluate(axeSource);
    const result = await page.evaluate((targetSize) =>
        window.axe.run(document, { rules: { 'target-size': { enabled: targetSize } } }), targetSize);
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

// The accessibility tree as Chromium's DevTools protocol gives it, and so
// in Chromium only: each node not ignored, with its role, name, description
// and properties (checked, expanded, selected, invalid, live).
export async function accessibilityTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
        ...Object.fromEntries((node.properties || []).map((property) => [property.name, property.value.value])),
    }));
}

// The colours of an element's pixels on screen, "r,g,b" with their counts,
// or of a part of the page (x, y, width, height): its screenshot, decoded by
// the browser itself.
export async function pixelColours(locator, clip = null) {
    const png = await (clip ? locator.page().screenshot({ clip }) : locator.screenshot());
    return locator.page().evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
        const counts = {};
        for (let i = 0; i < data.length; i += 4) {
            const colour = `${data[i]},${data[i + 1]},${data[i + 2]}`;
            counts[colour] = (counts[colour] || 0) + 1;
        }
        return counts;
    }, png.toString('base64'));
}

// A CSS colour as the browser resolves it: its computed value, and the
// pixel it paints on the page's background ("Highlight" may be translucent).
export async function resolvedColour(page, colour) {
    await page.evaluate((colour) => {
        const probe = document.body.appendChild(document.createElement('i'));
        probe.id = 'colour-probe';
        Object.assign(probe.style, { position: 'fixed', left: 0, top: 0, width: '8px', height: '8px',
                                     backgroundColor: colour, zIndex: 9 });
    }, colour);
    const probe = page.locator('#colour-probe');
    const computed = await probe.evaluate((element) => getComputedStyle(element).backgroundColor);
    const painted = Object.keys(await pixelColours(probe))[0];
    await probe.evaluate((element) => element.remove());
    return { computed, painted };
}

export function tessalyCalc() {
    return join(build, 'tessaly-calc');
}

// One batch run of tessaly-calc, one JSON result a line.
export function runBatch(lines) {
    const run = spawnSync(tessalyCalc(), ['batch', '--format', 'json'],
                          { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
    if (run.error || run.status > 1)
        throw new Error(`tessaly-calc batch: ${run.error || run.stderr}`);
    return run.stdout.toString().trim().split('\n').map((line) => JSON.parse(line));
}

// The calculator pages with count random states each, and batch's results
// for each page's states.
export function randomStates(count) {
    const pages = describedPages(count);
    const all = runBatch(pages.flatMap((entry) => entry.states.map((state) => state.line)));
    const results = new Map();
    let first = 0;
    for (const entry of pages) {
        results.set(entry, all.slice(first, first + entry.states.length));
        first += entry.states.length;
    }
    return { pages, results };
}

// What the page must show after a state, from batch's JSON: the fields it
// wrote, the others as typed (every state types every field), and its
// message; a state that ends silently (a unit without selection) neither
// writes nor shows anything.
export function expectedOf(entry, state, result) {
    const silent = (result.message || '').endsWith(' computed nothing');
    const texts = {};
    for (const { name, field } of entry.quantities) {
        texts[name] = result.outputs[name] ?? state.fields[field] ?? '';
    }
    return { texts, units: result.units, message: silent ? null : result.message ?? null };
}

// The README's worked examples: the quantities typed, the units chosen, the
// result as the window writes it and the field the focus goes to.
export const workedExamples = [
    { command: 'resonance', fields: { inductance: '10', capacitance: '100' }, result: ['frequency', '5033.069824'],
      focus: 'capacitance' },
    { command: 'capacitive-reactance', fields: { frequency: '7', capacitance: '100' }, units: { capacitance: 'pf' },
      result: ['reactance', '227.370911'], focus: 'capacitance' },
    { command: 'inductive-reactance', fields: { frequency: '7', inductance: '10' }, units: { inductance: 'uh' },
      result: ['reactance', '439.809998'], focus: 'inductance' },
    { command: 'wavelength', fields: { frequency: '3.5' }, result: ['full-wave', '85.714287'], focus: 'frequency' },
    { command: 'air-inductor', compute: 'inductance', fields: { turns: '100', diameter: '2', length: '1' },
      units: { diameter: 'inches', length: 'inches' }, result: ['inductance', '526.315796'], focus: 'turns' },
    { command: 'toroid', compute: 'inductance', fields: { turns: '1000', al: '1.1' },
      result: ['inductance', '110.000000'], focus: 'al' },
    { command: 'thermistor', fields: { r25: '10000', beta: '3950', temperature: '0' },
      result: ['resistance', '33620.603721'], focus: 'beta' },
];
