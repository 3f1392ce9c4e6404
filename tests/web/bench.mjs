// Benchmarks of the browser page in Debian's Chromium, printed as the rows
// of BENCHMARKS.md: load to the first paint against the same page without
// the WebAssembly module; one OK from the key press to the written text and
// to the next frame, against typing one digit into a field; the file's bytes
// and gzip bytes. Medians of each run, ranges over the runs.
//   node bench.mjs [RUNS]     (tests/web/run.sh bench pins it to two cores)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { build, describedPages, launch, openPage, pagePath, quantity } from './harness.mjs';

const runs = Number(process.argv[2] || 3);
const loads = 21;
const presses = 101;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values, digits = 1) => `${Math.min(...values).toFixed(digits)} to ${Math.max(...values).toFixed(digits)}`;

execFileSync('cmake', ['--build', build, '--target', 'tessaly_web', 'tessaly_web_bare'], { stdio: 'ignore' });
const barePath = join(build, 'web/without-module.html');

// The first contentful paint of each load, and when the calculators are
// ready (the module instantiated and the About page's creation run).
async function load(browser, file) {
    const paints = [], readies = [];
    for (let i = 0; i < loads; i++) {
        const page = await openPage(browser, { file, ready: false });
        const times = await page.evaluate((withModule) => new Promise((resolve) => {
            const paint = () => performance.getEntriesByName('first-contentful-paint')[0];
            const ready = () => !withModule || document.documentElement.dataset.ready;
            const wait = () => (paint() && ready() ? resolve([paint().startTime, window.readyAt])
                                                   : requestAnimationFrame(wait));
            wait();
        }), file === pagePath);
        paints.push(times[0]);
        readies.push(times[1]);
        await page.context().close();
    }
    return [median(paints), median(readies)];
}

// Each key press timed in the page, from the event's own time stamp: to the
// text in the field, and to the frame after it.
async function keyTimes(page, key, fieldSelector) {
    await page.evaluate((selector) => {
        const field = document.querySelector(selector);
        window.keyTimes = [];
        let start = 0;
        const written = () => {
            const done = performance.now();
            requestAnimationFrame(() => window.keyTimes.push([done - start, performance.now() - start]));
        };
        document.addEventListener('keydown', (event) => { start = event.timeStamp; }, true);
        window.addEventListener('keydown', (event) => { if (event.key === 'Enter') written(); });
        field.addEventListener('input', written);
    }, fieldSelector);
    for (let i = 0; i < presses; i++) {
        // a field holds 63 characters: a full one is emptied, untimed
        await page.evaluate((selector) => {
            const field = document.querySelector(selector);
            if (field.value.length === field.maxLength)
                field.value = '';
        }, fieldSelector);
        await page.keyboard.press(key);
        await page.waitForFunction((n) => window.keyTimes.length === n, i + 1);
    }
    const times = await page.evaluate(() => window.keyTimes);
    return [median(times.map((t) => t[0])), median(times.map((t) => t[1]))];
}

const resonance = describedPages().find((described) => described.command === 'resonance');
const field = (name) => `#page [data-control-id="${quantity(resonance, name).field}"]`;

async function resonancePage(browser) {
    const page = await openPage(browser);
    await page.getByRole('tab', { name: resonance.label.replace('&', ''), exact: true }).click();
    return page;
}

const browser = await launch();
const rows = { paint: [], ready: [], bare: [], okText: [], okFrame: [], typeText: [], typeFrame: [] };
for (let run = 0; run < runs; run++) {
    const [paint, ready] = await load(browser, pagePath);
    rows.paint.push(paint);
    rows.ready.push(ready);
    rows.bare.push((await load(browser, barePath))[0]);

    // 10 uH and 100 pF given, the frequency computed at each Enter
    let page = await resonancePage(browser);
    await page.locator(field('inductance')).fill('10');
    await page.locator(field('capacitance')).fill('100');
    await page.locator(field('capacitance')).focus();
    const [okText, okFrame] = await keyTimes(page, 'Enter', field('frequency'));
    await page.context().close();

    page = await resonancePage(browser);
    await page.locator(field('frequency')).focus();
    const [typeText, typeFrame] = await keyTimes(page, '7', field('frequency'));
    await page.context().close();
    Object.entries({ okText, okFrame, typeText, typeFrame }).forEach(([name, value]) => rows[name].push(value));
}
await browser.close();

const ratios = (a, b) => range(a.map((value, i) => value / b[i]), 2);
const bytes = readFileSync(pagePath);
console.log(`| load to the first contentful paint, file:// | the page ${range(rows.paint)} ms | without the module ${range(rows.bare)} ms | ${ratios(rows.paint, rows.bare)} | ${runs} |`);
console.log(`| load to the calculators ready, file:// | the page ${range(rows.ready)} ms | its first paint ${range(rows.paint)} ms | ${ratios(rows.ready, rows.paint)} | ${runs} |`);
console.log(`| one OK (Enter) on the Resonance page, key press to the written text | ${range(rows.okText, 2)} ms | typing one digit, to the text ${range(rows.typeText, 2)} ms | ${ratios(rows.okText, rows.typeText)} | ${runs} |`);
console.log(`| one OK (Enter) on the Resonance page, key press to the next frame | ${range(rows.okFrame)} ms | typing one digit, to the next frame ${range(rows.typeFrame)} ms | ${ratios(rows.okFrame, rows.typeFrame)} | ${runs} |`);
console.log(`| the file, bytes and zlib gzip level 9 bytes | ${bytes.length} | ${gzipSync(bytes, { level: 9 }).length} | | |`);
