// What the browser tests and benchmarks share: where the built page is,
// Debian's Chromium driven by playwright-core, the page opened from file://
// with every other request blocked and counted, and the page's controls by
// their template ids.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = resolve(process.env.TESSALY_BUILD || join(top, 'build/native'));

function builtPage() {
    const folder = join(build, 'web');
    const found = existsSync(folder) ? readdirSync(folder).filter((name) => /^tessaly-.*\.html$/.test(name)) : [];
    if (found.length !== 1)
        throw new Error(`no browser page in ${folder}: build it with cmake --build ${build}`);
    return join(folder, found[0]);
}

export const pagePath = process.env.TESSALY_WEB_PAGE || builtPage();
export const layout = JSON.parse(readFileSync(join(dirname(pagePath), 'layout.json'), 'utf8'));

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

// The page from its file, every other request aborted and kept in
// `blocked`; the calculators are ready when it returns.
export async function openPage(browser, { width = 800, height = 600, file = pagePath, ready = true } = {}) {
    const context = await browser.newContext({ viewport: { width, height } });
    const page = await context.newPage();
    const url = pathToFileURL(file).href;
    page.blocked = [];
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.route('**/*', (route) => {
        if (route.request().url() === url)
            return route.continue();
        page.blocked.push(route.request().url());
        return route.abort();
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

// The page table's row of a template, by its calculator's command.
export function tabOf(templateOrLabel) {
    return layout.tabs.find((tab) => tab.template === templateOrLabel || tab.label === templateOrLabel);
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

// A state typed into the page: the button clicked, the fields filled, each
// unit chosen from its list.
export async function enterState(page, state) {
    await page.evaluate((state) => {
        const find = (id) => document.querySelector(`#page [data-control-id="${id}"]`);
        if (state.radio)
            find(state.radio).querySelector('input').click();
        for (const [id, text] of Object.entries(state.fields || {})) {
            find(id).value = text;
        }
        for (const [id, index] of Object.entries(state.units || {})) {
            const list = document.getElementById(find(id).getAttribute('aria-controls'));
            list.children[index].dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        }
    }, state);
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
