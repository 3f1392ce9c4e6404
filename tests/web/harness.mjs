// What the browser tests and benchmarks share: where the built page is,
// Debian's Chromium driven by playwright-core, the page opened from file://
// with every other request blocked and counted, on a desktop or a phone, the
// pages as the calculators describe them, the page's controls by their
// template ids, axe-core and the expected texts of a batch of states.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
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

export const pagePath = process.env.TESSALY_WEB_PAGE || builtPage();
export const layout = JSON.parse(readFileSync(join(dirname(pagePath), 'layout.json'), 'utf8'));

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
export function launch() {
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    return chromium.launch({ executablePath: chromiumPath(), args });
}

// Phones as the tests hold them, in CSS pixels.
export const phones = [
    { name: '360 x 740', width: 360, height: 740, scale: 3 },
    { name: '390 x 844', width: 390, height: 844, scale: 3 },
    { name: '412 x 915', width: 412, height: 915, scale: 2.625 },
    { name: '740 x 360 landscape', width: 740, height: 360, scale: 3 },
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
