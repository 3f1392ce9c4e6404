// Text spaced as the user's own style sheet may space it (WCAG's text
// spacing: line height 1.5, letter spacing 0.12 em, word spacing 0.16 em,
// 2 em after a paragraph): no text leaves its box or lies over another text
// or control on any page, in either layout, nor in the message; the window's
// pixel boxes give way to the touch layout while it lasts. And targets
// spaced for a pointer in the window layout: each at least 24 pixels square,
// or clear of the others by a 24-pixel circle round its middle. Every
// engine runs these.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { engine, launch, layout, phones, selectTab, turnPages, waitFor } from './harness.mjs';

let browser, pageForTest;
before(async () => {
    browser = await launch();
    pageForTest = turnPages(browser);
});
after(() => browser?.close());

const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
                'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';

// A style sheet of the user's, as a bookmarklet adds it: through the CSSOM,
// which the page's policy leaves alone; null takes it away. It has taken
// effect when the next frame is drawn, the page's answer to it with it.
function userStyle(page, css) {
    return page.evaluate((css) => {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(css || '');
        document.adoptedStyleSheets = [sheet];
        return new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
    }, css);
}

// Each text outside the box that holds it (a group's caption sits on its
// frame, and is held to nothing), and each text over another text or a
// control, but its own.
function textFaults() {
    const shown = (element) => element.getClientRects().length > 0 && !element.closest('[hidden], dialog:not([open])');
    const name = (element) => `${element.className || element.tagName.toLowerCase()} "${element.textContent.slice(0, 24)}"`;
    const boxes = [];
    const faults = [];
    // the message is held alone, over the page
    const scope = document.querySelector('dialog[open]') || document;
    const texts = '.caption, [role="tab"], .group > .text, .radio .text, .static, button, #message p';
    for (const element of [...scope.querySelectorAll(texts)].filter(shown)) {
        const range = document.createRange();
        range.selectNodeContents(element);
        const rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
        const holder = element.matches('.radio .text') ? element.parentElement : element;
        const box = holder.getBoundingClientRect();
        if (!element.matches('.group > .text') && rects.some((r) => r.left < box.left - 0.5 ||
                r.right > box.right + 0.5 || r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5))
            faults.push(`${name(element)} leaves its box`);
        boxes.push(...rects.map((rect) => ({ element, rect })));
    }
    for (const element of [...scope.querySelectorAll('#page input:not([type]), #page .radio input')].filter(shown))
        boxes.push({ element, rect: element.getBoundingClientRect() });
    for (let i = 0; i < boxes.length; i++) {
        for (let j = i + 1; j < boxes.length; j++) {
            const [a, b] = [boxes[i], boxes[j]];
            if (a.element.contains(b.element) || b.element.contains(a.element) ||
                a.element.closest('.radio') && a.element.closest('.radio') === b.element.closest('.radio'))
                continue;
            const across = Math.min(a.rect.right, b.rect.right) - Math.max(a.rect.left, b.rect.left);
            const down = Math.min(a.rect.bottom, b.rect.bottom) - Math.max(a.rect.top, b.rect.top);
            if (across > 0.5 && down > 0.5)
                faults.push(`${name(a.element)} over ${name(b.element)}`);
        }
    }
    return [...new Set(faults)];
}

// Each target smaller than 24 by 24 whose 24-pixel circle round its middle
// meets another target, or another small target's circle. Targets under an
// open list are out of reach while it is: the list is held with its field.
function targetFaults() {
    const shown = (element) => element.getClientRects().length > 0 && !element.closest('[hidden], dialog:not([open])');
    const list = document.querySelector('#page [role="listbox"]:not([hidden])');
    const scope = document.querySelector('dialog[open]') || list?.parentElement || document;
    const selector = '[role="tab"], #page .radio, #page input.edit, #page .dropdown, #page button:not(.key), ' +
                     '#message button, [role="option"]';
    const targets = [...scope.querySelectorAll(selector), ...(list ? [list.parentElement] : [])].filter(shown)
        .map((element) => ({ element, rect: element.getBoundingClientRect() }));
    const middle = (r) => [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
    const small = (r) => r.width < 24 || r.height < 24;
    const reach = ([x, y], r) => Math.hypot(Math.max(r.left - x, 0, x - r.right), Math.max(r.top - y, 0, y - r.bottom));
    const name = (element) => `${element.className || element.getAttribute('role')} "${element.textContent.slice(0, 16)}"`;
    const faults = [];
    for (const a of targets.filter((t) => small(t.rect))) {
        const near = targets.find((b) => b !== a && (reach(middle(a.rect), b.rect) < 12 ||
            small(b.rect) && Math.hypot(...middle(a.rect).map((v, i) => v - middle(b.rect)[i])) < 24));
        if (near)
            faults.push(`${name(a.element)}, ${a.rect.width} x ${a.rect.height}, by ${name(near.element)}`);
    }
    return faults;
}

const windowLayout = (page) => page.evaluate(() =>
    getComputedStyle(document.querySelector('.tabcontrol')).position === 'absolute');

test('in the window layout every target is 24 pixels square or clear of the others: every page, its lists, the message', async () => {
    const page = await pageForTest();
    assert.equal(await windowLayout(page), true);
    for (const tab of layout.tabs) {
        await selectTab(page, tab.label);
        assert.deepEqual(await page.evaluate(targetFaults), [], tab.label);
        const dropDowns = await page.evaluate(() => document.querySelectorAll('#page [role="combobox"]').length);
        for (let i = 0; i < dropDowns; i++) {
            await page.evaluate((i) => document.querySelectorAll('#page [role="combobox"]')[i].focus(), i);
            await page.press('F4');
            assert.deepEqual(await page.evaluate(targetFaults), [], `${tab.label}: list ${i}`);
            await page.press('Escape');
        }
    }
    await page.click('#page button.default');
    assert.deepEqual(await page.evaluate(targetFaults), [], 'the message');
});

// One page after another: Firefox focuses one page at a time, and WebKit's
// windows take the keys from one another.
describe('text spacing', { concurrency: engine === 'chromium' }, () => {
    for (const { name, size } of [{ name: 'a desktop', size: {} },
                                  { name: 'a phone', size: { ...phones[1], phone: true } }]) {
        test(`on ${name}: no text leaves its box or lies over another, on any page nor in the message`, async () => {
            const page = await pageForTest(size);
            await userStyle(page, spacing);
            for (const tab of layout.tabs) {
                await selectTab(page, tab.label);
                assert.deepEqual(await page.evaluate(textFaults), [], tab.label);
            }
            await selectTab(page, '&Resonance');
            await page.click('#page button.default');
            assert.deepEqual(await page.evaluate(textFaults), [], 'the message');
                });
    }

    test('the window layout gives way to the touch layout while the text is spaced, and comes back', async () => {
        const page = await pageForTest();
        assert.equal(await windowLayout(page), true);
        await userStyle(page, spacing);
        await waitFor(page, () => getComputedStyle(document.querySelector('.tabcontrol')).position !== 'absolute',
                      'the touch layout');
        await userStyle(page, null);
        await waitFor(page, () => getComputedStyle(document.querySelector('.tabcontrol')).position === 'absolute',
                      'the window layout again');
        });
});
