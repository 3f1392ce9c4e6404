// tessaly-calc's SVG charts in Chromium: the README's charts, one of a
// million points and one whose title holds markup open from file:// with no
// error, no request beyond their own file, and draw every curve: the
// screenshot holds each curve's colour.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { launch, openPage, tessalyCalc } from './harness.mjs';

const docs = resolve(dirname(fileURLToPath(import.meta.url)), '../../docs');
const folder = mkdtempSync(join(tmpdir(), 'tessaly-charts-'));
let browser;
before(async () => { browser = await launch(); });
after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true });
});

function chart(name, args) {
    const run = spawnSync(tessalyCalc(), [...args, '--format', 'svg'], { maxBuffer: 1 << 26 });
    assert.ok(run.status === 0 || run.status === 1, `${args.join(' ')}: ${run.stderr}`);
    const file = join(folder, name);
    writeFileSync(file, run.stdout);
    return file;
}

// The RGB of every pixel of a PNG as Chromium writes it: 8-bit RGB or RGBA,
// not interlaced.
function pixels(png) {
    let offset = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset), type = png.toString('latin1', offset + 4, offset + 8);
        const body = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            assert.equal(body[8], 8);
            channels = { 2: 3, 6: 4 }[body[9]];
            assert.ok(channels && body[12] === 0);
        } else if (type === 'IDAT') {
            data.push(body);
        }
        offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
    const out = Buffer.alloc(height * stride);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; i++) {
            const a = i >= channels ? out[y * stride + i - channels] : 0;
            const b = y ? out[(y - 1) * stride + i] : 0;
            const c = y && i >= channels ? out[(y - 1) * stride + i - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            out[y * stride + i] = (line[i] + predicted) & 0xff;
        }
    }
    const colours = new Set();
    for (let i = 0; i < out.length; i += channels)
        colours.add((out[i] << 16) | (out[i + 1] << 8) | out[i + 2]);
    return colours;
}

test('each chart opens with no error nor request and draws each of its curves', async () => {
    const files = readdirSync(docs).filter((name) => name.endsWith('.svg')).map((name) => join(docs, name));
    assert.ok(files.length > 0);
    files.push(chart('million.svg', ['resonance', '--inductance', '10', '--sweep', 'capacitance=1:1000000:1']));
    files.push(chart('markup.svg', ['toroid', '--inductance', '10<script>alert(1)</script>&amp;', '--sweep',
        'al=1:50:1', '--x-scale', 'linear']));
    for (const file of files) {
        const page = await openPage(browser, { file, ready: false, width: 760, height: 600 });
        const console = [];
        page.on('console', (entry) => entry.type() === 'error' && console.push(entry.text()));
        await page.reload();
        const strokes = await page.evaluate(() =>
            [...document.querySelectorAll('path.curve')].map((path) => path.getAttribute('stroke')));
        const height = await page.evaluate(() => Number(document.documentElement.getAttribute('height')));
        await page.setViewportSize({ width: 760, height });
        const colours = pixels(await page.screenshot());
        assert.deepEqual([page.errors, console, page.blocked], [[], [], []], file);
        assert.ok(strokes.length > 0 && colours.has(0xffffff), file);
        for (const stroke of strokes)
            assert.ok(colours.has(parseInt(stroke.slice(1), 16)), `${file}: no pixel of ${stroke}`);
        await page.context().close();
    }
});
