// The page's colours where the user sets them: under forced colours (high
// contrast) the highlighted list entry, the selected tab, the checked
// segment, the message's icon and the drop-down's arrow stay apart, in the
// system's colours, by computed style and by the pixels on screen; the
// touch layout, light and, where the user asks, dark, has its text at 4.5:1
// or more and its frames and focus ring at 3:1 or more. The contrast is
// computed in every engine that can show the scheme; forced colours are
// Chromium's alone to emulate.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { control, controlSelector, describedPages, engine, focus, launch, layout, onlyIn, openPage, phones,
         pixelColours, quantity, resolvedColour, selectTab } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

const layouts = [{ name: 'the window layout', size: {} }, { name: 'the touch layout', size: { ...phones[1], phone: true } }];
// The colour most of the pixels have.
const dominant = (counts) => Object.entries(counts).sort((a, b) => b[1] - a[1])[0][0];

describe('forced colours', { concurrency: true, ...onlyIn(['chromium'], 'forced colours are emulated by Chromium\'s DevTools, and ' +
                                                                     'the pixels read from its screenshots') }, () => {
    for (const { name, size } of layouts) {
        test(`${name}: the highlighted entry, the selected tab, the checked choice, the arrow and the icon stay apart`, async () => {
            const page = await openPage(browser, size);
            await page.emulateMedia({ forcedColors: 'active' });
            const colour = async (name) => (await resolvedColour(page, name)).painted;
            const [highlight, highlightText] = [await colour('Highlight'), await colour('HighlightText')];
            await selectTab(page, pages.resonance.label);
            const frequencyUnit = control(page, quantity(pages.resonance, 'frequency').unitControl);
            await frequencyUnit.press('Alt+ArrowDown');
            const list = frequencyUnit.locator('..');
            const active = list.locator('li.active');
            assert.equal(await active.evaluate((option) => getComputedStyle(option).backgroundColor),
                         (await resolvedColour(page, 'Highlight')).computed);
            assert.equal(dominant(await pixelColours(active)), highlight, 'the highlighted entry');
            assert.notEqual(dominant(await pixelColours(list.locator('li:not(.active)').first())), highlight);
            assert.ok((await pixelColours(active))[highlightText] > 0, 'the highlighted entry\'s text');
            await page.keyboard.press('Escape');

            const [selected, other] = [page.getByRole('tab', { selected: true }),
                                       page.getByRole('tab', { selected: false }).first()];
            assert.equal(dominant(await pixelColours(selected)), highlight, 'the selected tab');
            assert.notEqual(dominant(await pixelColours(other)), highlight, 'a tab not selected');
            if (size.phone) {
                const checked = page.locator('#page .radio:has(:checked)');
                assert.equal(dominant(await pixelColours(checked)), highlight, 'the checked segment');
                assert.notEqual(dominant(await pixelColours(page.locator('#page .radio:not(:has(:checked))').first())),
                                highlight, 'a segment not checked');
            }

            // a triangle in the button's text colour, not a square (in device pixels)
            const arrow = list.locator('.arrow');
            const [buttonText, triangle, box] = await arrow.evaluate((element) => {
                const style = getComputedStyle(element, '::after');
                const [top, left, right] = [style.borderTopWidth, style.borderLeftWidth, style.borderRightWidth]
                    .map(parseFloat);
                const rect = element.getBoundingClientRect();
                const box = { x: rect.left + element.clientLeft + parseFloat(style.left),
                              y: rect.top + element.clientTop + parseFloat(style.top), width: left + right, height: top };
                return [style.borderTopColor, (left + right) * top / 2 * devicePixelRatio ** 2, box];
            });
            assert.equal(buttonText, (await resolvedColour(page, 'ButtonText')).computed);
            const buttonTextColour = await colour('ButtonText');
            const drawn = (await pixelColours(arrow, box))[buttonTextColour] || 0;
            assert.ok(drawn > triangle / 3 && drawn < triangle * 1.5, `the arrow: ${drawn} pixels for a triangle of ${triangle}`);

            await page.locator('#page button.default').click();
            const icon = await pixelColours(page.locator('#message .error'));
            const [ink, paper] = [await colour('CanvasText'), await colour('Canvas')];
            assert.ok(icon[ink] > 100 && icon[paper] > 50, `the icon: ${JSON.stringify(icon)}`);
        });
    }
});

// Each text under 4.5:1 against what lies behind it, each control's frame and
// the focus ring under 3:1, by computed style: behind an element is the
// first background colour round it, or every stop of a gradient. The window
// layout's frames are the window's, lit from the top left: a field's or a
// drop-down's is held at its top and left edges, whose outer line must part
// it from what lies round it and whose inner line (an inset shadow) from its
// own white, and a tab's at its right edge, its shadow.
function contrastFaults(windowFrames) {
    const rgb = (colour) => colour.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => [r, g, b].map((v) => v / 255)
        .map((v) => v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4)
        .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    const ratio = (a, b) => {
        const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
        return (x + 0.05) / (y + 0.05);
    };
    const behind = (element) => {
        for (let e = element; e; e = e.parentElement) {
            const style = getComputedStyle(e);
            if (style.backgroundImage !== 'none')
                return style.backgroundImage.match(/rgba?\([^)]*\)/g).map(rgb);
            const colour = rgb(style.backgroundColor);
            if (colour[3] !== 0)
                return [colour];
        }
        return [[255, 255, 255]];
    };
    const shown = (element) => element.getClientRects().length > 0 && !element.closest('[hidden], dialog:not([open])') &&
                               getComputedStyle(element).visibility === 'visible';
    const name = (element) => `${element.tagName.toLowerCase()}.${element.className} "${element.textContent.slice(0, 16)}"`;
    const faults = [];
    const least = (colour, backgrounds) => Math.min(...backgrounds.map((b) => ratio(rgb(colour), b)));
    for (const element of [...document.querySelectorAll('body *')].filter(shown)) {
        const style = getComputedStyle(element);
        const text = [...element.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) ||
                     element.matches('input:not([type])');
        if (text && least(style.color, behind(element)) < 4.5)
            faults.push(`${name(element)}: text at ${least(style.color, behind(element)).toFixed(2)}`);
        if (windowFrames) {
            const inner = (style.boxShadow.match(/rgba?\([^)]*\)(?= 1px 1px 0px 0px inset)/) || [style.borderLeftColor])[0];
            const edges = element.matches('input:not([type])')
                ? [['top', style.borderTopColor, behind(element.parentElement)],
                   ['left', style.borderLeftColor, behind(element.parentElement)], ['inner', inner, behind(element)]]
                : element.matches('[role="tab"]') ? [['right', style.borderRightColor, behind(element.parentElement)]] : [];
            for (const [edge, colour, backgrounds] of edges)
                if (least(colour, backgrounds) < 3)
                    faults.push(`${name(element)}: ${edge} edge at ${least(colour, backgrounds).toFixed(2)}`);
        } else if (element.matches('input:not([type]), button, [role="tab"], .radio input, .dropdown .arrow') &&
                   least(style.borderTopColor, behind(element.parentElement)) < 3) {
            faults.push(`${name(element)}: frame at ${least(style.borderTopColor, behind(element.parentElement)).toFixed(2)}`);
        }
    }
    const focused = document.activeElement;
    if (focused && focused !== document.body) {
        const ring = least(getComputedStyle(focused).outlineColor, behind(focused.parentElement));
        if (ring < 3)
            faults.push(`${name(focused)}: focus ring at ${ring.toFixed(2)}`);
    }
    return faults;
}

// A page in the scheme: Chromium emulates it page by page, Firefox takes
// the dark one at its start; WebKitWebDriver sets none. The others' pages
// are light, as the test finds.
const schemeFrom = { chromium: ['light', 'dark'], firefox: ['light', 'dark'], webkit: ['light'] };
async function schemePage(scheme) {
    if (engine === 'chromium' || scheme === 'light') {
        const page = await openPage(browser, { ...phones[1], phone: true });
        if (engine === 'chromium')
            await page.emulateMedia({ colorScheme: scheme });
        return { page, done: () => page.dispose() };
    }
    const schemed = await launch({ colourScheme: scheme });
    const page = await openPage(schemed, { ...phones[1], phone: true });
    return { page, done: async () => { await page.dispose(); await schemed.close(); } };
}

test('the window layout: every text in contrast, each field, drop-down and tab with an edge at 3:1, every page and the message', async () => {
    const page = await openPage(browser);
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('.tabcontrol')).position), 'absolute');
    for (const tab of layout.tabs) {
        await selectTab(page, tab.label);
        assert.deepEqual(await page.evaluate(contrastFaults, true), [], tab.label);
    }
    await page.click('#page button.default');
    assert.deepEqual(await page.evaluate(contrastFaults, true), [], 'the message');
    await page.dispose();
});

for (const scheme of ['light', 'dark']) {
    const can = schemeFrom[engine].includes(scheme) ? {} : { skip: `not run in ${engine}: its driver sets no colour scheme` };
    test(`the touch layout ${scheme}, with its text, frames and focus ring in contrast: every page, a list, the message`, can, async () => {
        const { page, done } = await schemePage(scheme);
        const background = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
        const dark = Math.max(...background.match(/\d+/g).map(Number)) < 64;
        assert.equal(dark, scheme === 'dark', `the page's background: ${background}`);
        if (dark)
            assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme), 'dark');
        for (const tab of layout.tabs) {
            await selectTab(page, tab.label);
            await focus(page, '[role="tab"][aria-selected="true"]');
            await page.press('Tab');
            assert.deepEqual(await page.evaluate(contrastFaults), [], tab.label);
        }
        await selectTab(page, pages.resonance.label);
        await focus(page, controlSelector(quantity(pages.resonance, 'frequency').unitControl));
        await page.press('Alt+ArrowDown');
        assert.deepEqual(await page.evaluate(contrastFaults), [], 'an open list');
        await page.press('Escape');
        await page.click('#page button.default');
        assert.deepEqual(await page.evaluate(contrastFaults), [], 'the message');
        await done();
    });
}
