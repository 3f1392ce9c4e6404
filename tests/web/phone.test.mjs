// The page on phones, tablets and zoomed: the touch layout where the window
// does not fit or a finger holds it, usable with a thumb (no horizontal scrolling, no two controls over
// each other, every target at least 44 pixels square, field text of 16
// pixels or more, axe-core with its target-size rule content), a page on one
// screen from 360 x 740 up and its fields side by side in landscape, OK on
// screen at every size, the number keyboard and the keys it may lack, the
// worked examples by taps, and the browser's zoom left to do its work.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { axeViolations, control, describedPages, engine, focusedId, launch, layout, message, onlyIn, openPage, phones,
         quantity, runBatch, selectTab, tablets, workedExamples } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

// The page as a thumb meets it: what scrolls sideways, which controls lie
// over each other, which targets are smaller than 44 by 44 and which fields'
// text is smaller than 16 pixels; each drop-down's list entries too. OK and
// the number keys stay on screen while the page scrolls beneath them: the
// controls are held apart scrolled to the end, where the keys stand in
// their own place.
function touchFaults() {
    scrollTo(0, document.documentElement.scrollHeight);
    const visible = (element) => element.getClientRects().length > 0 && !element.closest('[hidden]');
    const boxes = (selector) => [...document.querySelectorAll(selector)].filter(visible).map((element) => {
        const rect = element.getBoundingClientRect();
        const name = `${element.tagName.toLowerCase()}.${element.className || element.getAttribute('role')} ` +
                     `"${element.textContent.slice(0, 20)}"`;
        return { name, left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
    });
    const modal = document.getElementById('message').open;
    const faults = [];
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth)
        faults.push(`scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
    const controls = boxes('[role="tab"], #page .radio, #page input.edit, #page .dropdown, #page button, ' +
                           '#page .static, #page .icon, #page .group > .text');
    for (let i = 0; i < controls.length; i++) {
        for (let j = i + 1; j < controls.length; j++) {
            const [a, b] = [controls[i], controls[j]];
            const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (across > 0.5 && down > 0.5)
                faults.push(`${a.name} over ${b.name}`);
        }
    }
    for (const list of document.querySelectorAll('#page [role="listbox"]')) {
        list.hidden = false;
        faults.push(...boxes('#page [role="option"]').filter((o) => o.bottom - o.top < 44)
            .map((o) => `${o.name}: a list entry ${o.bottom - o.top} high`));
        list.hidden = true;
    }
    const targets = modal ? '#message button'
        : '[role="tab"], #page .radio, #page input.edit, #page .dropdown input, #page .dropdown .arrow, #page button';
    for (const t of boxes(targets)) {
        if (t.right - t.left < 44 || t.bottom - t.top < 44)
            faults.push(`${t.name}: ${t.right - t.left} x ${t.bottom - t.top}`);
    }
    for (const input of [...document.querySelectorAll('#page input:not([type]), #page li')]) {
        const size = parseFloat(getComputedStyle(input).fontSize);
        if (size < 16)
            faults.push(`${input.outerHTML.slice(0, 40)}: text of ${size} pixels`);
    }
    return faults;
}

// What a page leaves off the screen: OK or a number key outside the
// viewport, at the top, scrolled half way and to the end; a field given the
// focus from the top that stays under them; where the page is to fit one
// screen, the selected tab or any control outside it, or any scrolling;
// fewer columns of group boxes than asked.
function screenFaults({ oneScreen, columns }) {
    const root = document.documentElement;
    const faults = [];
    // out of the viewport by more than the half pixel of a fractional scroll
    const outside = (selector, where) => {
        for (const item of document.querySelectorAll(selector)) {
            const r = item.getBoundingClientRect();
            if (r.top < -0.5 || r.left < -0.5 || r.bottom > innerHeight + 0.5 || r.right > innerWidth + 0.5)
                faults.push(`${where}: ${item.outerHTML.slice(0, 50)} at ${r.left}, ${r.top} to ${r.right}, ${r.bottom}`);
        }
    };
    const end = root.scrollHeight - innerHeight;
    for (const at of [0, Math.floor(end / 2), end]) {
        scrollTo(0, at);
        outside('#page button.default, #page .key', `scrolled to ${at}`);
    }
    // a field given the focus is scrolled clear of them
    for (const field of document.querySelectorAll('#page input.edit, #page .dropdown input')) {
        scrollTo(0, 0);
        field.focus();
        const barTop = document.querySelector('#page .actions')?.getBoundingClientRect().top ?? innerHeight;
        if (field.getBoundingClientRect().bottom > barTop + 0.5)
            faults.push(`focused, ${field.outerHTML.slice(0, 50)} ends at ${field.getBoundingClientRect().bottom}, ` +
                        `under OK at ${barTop}`);
    }
    scrollTo(0, 0);
    if (oneScreen) {
        if (root.scrollHeight > innerHeight)
            faults.push(`scrolls: ${root.scrollHeight} > ${innerHeight}`);
        outside('[role="tab"][aria-selected="true"], #page .radio, #page input.edit, #page .dropdown, #page button',
                'on the one screen');
    }
    const lefts = new Set([...document.querySelectorAll('#page .group')]
        .map((group) => Math.round(group.getBoundingClientRect().left)));
    if (lefts.size < columns)
        faults.push(`group boxes in ${lefts.size} columns`);
    return faults;
}

const sizes = [{ name: '320 x 568', width: 320, height: 568, scale: 2 }, ...phones, ...tablets];
// A page fits one screen from 360 x 740 up, in portrait; in landscape its
// fields lie side by side.
const oneScreen = ({ width, height }) => height > width && width >= 360 && height >= 740;
const calculatorPage = (tab) => layout.dialogs[tab.template].controls.some((c) => c.kind === 'group');

// A tablet's screen holds the window, but not for a finger; a mouse at the
// same size keeps the window's layout. Firefox's pointer is its browser's.
test('a tablet has the touch layout by touch and the window layout with a mouse',
     onlyIn(['chromium', 'firefox'], 'WebKitWebDriver has no touch screen, its pointer is a mouse\'s'), async () => {
    const byTouch = engine === 'firefox' ? await launch({ pointer: 'coarse' }) : browser;
    try {
        for (const tablet of tablets) {
            for (const phone of [true, false]) {
                const page = await openPage(phone ? byTouch : browser, { ...tablet, phone });
                const window = await page.evaluate(() =>
                    getComputedStyle(document.querySelector('.tabcontrol')).position === 'absolute');
                assert.equal(window, !phone, `${tablet.name}${phone ? ' by touch' : ' with a mouse'}`);
                await page.dispose();
            }
        }
    } finally {
        if (byTouch !== browser)
            await byTouch.close();
    }
});

describe('on a phone', { concurrency: true, ...onlyIn(['chromium'], 'written in playwright\'s locators and touch') }, () => {
    for (const phone of sizes) {
        test(`${phone.name}: every page and the message fit a thumb and pass axe-core, OK always on screen`, async () => {
            const page = await openPage(browser, { ...phone, phone: true });
            for (const tab of layout.tabs) {
                await page.getByRole('tab', { name: tab.label.replace('&', ''), exact: true }).tap();
                const expected = { oneScreen: oneScreen(phone),
                                   columns: calculatorPage(tab) ? (phone.width > phone.height ? 2 : 1) : 0 };
                assert.deepEqual(await page.evaluate(screenFaults, expected), [], tab.label);
                assert.deepEqual(await page.evaluate(touchFaults), [], tab.label);
                assert.deepEqual(await axeViolations(page, { targetSize: true }), [], tab.label);
            }
            await page.locator('#page button.default').tap();
            assert.notEqual(await message(page), null);
            assert.deepEqual(await page.evaluate(touchFaults), [], 'the message');
            assert.deepEqual(await axeViolations(page, { targetSize: true }), [], 'the message');
            assert.deepEqual(page.errors, []);
        });
    }

    // On one screen nothing a thumb taps needs the page scrolled to it.
    for (const phone of sizes.filter(oneScreen)) {
        test(`${phone.name}: the worked examples by taps with no scrolling, with the window digits`, async () => {
            const page = await openPage(browser, { ...phone, phone: true });
            const tap = async (target) => {
                const box = await target.boundingBox();
                assert.ok(box.y >= 0 && box.y + box.height <= phone.height, `${target}: at ${box.y}, ${box.height} high`);
                await target.tap();
                assert.equal(await page.evaluate(() => scrollY), 0, `${target}: scrolled`);
            };
            for (const example of workedExamples) {
                const described = pages[example.command];
                const find = (name) => control(page, quantity(described, name).field);
                await tap(page.getByRole('tab', { name: described.label.replace('&', ''), exact: true }));
                if (example.compute)
                    await tap(control(page, quantity(described, example.compute).button));
                for (const [name, text] of Object.entries(example.fields)) {
                    await tap(find(name));
                    await find(name).fill(text);
                }
                for (const [name, text] of Object.entries(example.units || {})) {
                    const { unitControl, units, meanings } = quantity(described, name);
                    const dropDown = control(page, unitControl).locator('..');
                    await tap(dropDown.locator('.arrow'));
                    // an entry is named by its meaning: "pf" is picofarads
                    await tap(dropDown.getByRole('option', { name: meanings[units.indexOf(text)], exact: true }));
                }
                await tap(page.locator('#page button.default'));
                assert.equal(await message(page), null, example.command);
                assert.equal(await find(example.result[0]).inputValue(), example.result[1], example.command);
                assert.equal(await focusedId(page), quantity(described, example.focus).field, example.command);
            }
        });
    }

    // A phone's keyboard for numbers, whose Enter key, named Go, computes;
    // the unit fields keep the letters.
    test('the fields ask for the decimal keyboard with a Go key, and Go computes', async () => {
        const page = await openPage(browser, { ...phones[1], phone: true });
        for (const described of Object.values(pages)) {
            await selectTab(page, described.label);
            const fields = await page.locator('#page input:not([type])').evaluateAll((inputs) => inputs.map((input) =>
                [input.dataset.controlId, input.getAttribute('inputmode'), input.getAttribute('enterkeyhint')]));
            const expected = fields.map(([id]) => [id, described.quantities.some((q) => String(q.field) === id)
                ? 'decimal' : null, 'go']);
            assert.deepEqual(fields, expected, described.command);
        }
        const resonance = pages.resonance;
        await selectTab(page, resonance.label);
        await control(page, quantity(resonance, 'inductance').field).fill('10');
        await control(page, quantity(resonance, 'capacitance').field).fill('100');
        await page.keyboard.press('Enter');
        assert.equal(await control(page, quantity(resonance, 'frequency').field).inputValue(), '5033.069824');
    });

    // Typed through the touch layout's own keys, as on a pad of digits and
    // a point alone: the digits from the pad, the rest from the page. The
    // focus, and so the phone's keyboard, stays on the field.
    test('the minus sign, the point and the exponent typed with the number keys, "-40" and "1e-6" computed', async () => {
        const page = await openPage(browser, { ...phones[1], phone: true });
        const key = (face) => page.locator('#page .actions .key', { hasText: face });
        const typeWithKeys = async (field, text) => {
            await field.tap();
            for (const character of text) {
                if (/[0-9]/.test(character))
                    await page.keyboard.type(character);
                else
                    await key({ '-': '\u2212', '.': '.', e: 'e' }[character]).tap();
            }
            assert.equal(await field.inputValue(), text);
            assert.equal(await field.evaluate((input) => input === document.activeElement), true, text);
        };
        const cases = [
            { command: 'thermistor', typed: { temperature: '-40' }, fields: { r25: '10000', beta: '3950' },
              line: '--r25 10000 --beta 3950 --temperature -40', result: 'resistance' },
            { command: 'resonance', typed: { inductance: '1e-6', capacitance: '2.5' }, fields: {},
              line: '--inductance 1e-6 --capacitance 2.5', result: 'frequency' },
        ];
        const expected = runBatch(cases.map((c) => `${c.command} ${c.line}`));
        for (const [i, c] of cases.entries()) {
            const described = pages[c.command];
            const find = (name) => control(page, quantity(described, name).field);
            await selectTab(page, described.label);
            for (const [name, text] of Object.entries(c.fields))
                await find(name).fill(text);
            for (const [name, text] of Object.entries(c.typed))
                await typeWithKeys(find(name), text);
            await page.locator('#page button.default').tap();
            assert.equal(await find(c.result).inputValue(), expected[i].outputs[c.result], c.command);
        }
        // A key replaces the selection, and stops at the field's 63 characters.
        const field = control(page, quantity(pages.resonance, 'inductance').field);
        const edits = [['12', 0, 0, '\u2212', '-12'], ['12', 0, 2, 'e', 'e'], ['2', 1, 1, '.', '2.'],
                       ['9'.repeat(63), 63, 63, '\u2212', '9'.repeat(63)]];
        for (const [text, start, end, face, after] of edits) {
            await field.evaluate((input, [text, start, end]) => {
                input.value = text;
                input.focus();
                input.setSelectionRange(start, end);
            }, [text, start, end]);
            await key(face).tap();
            assert.equal(await field.inputValue(), after, `${face} on ${text} at ${start} to ${end}`);
        }
    });

    // The keyboard takes the foot of the visual viewport and leaves the page
    // as it is: OK and the keys rise above it, and fall back when it closes.
    test('OK and the number keys stay above a phone keyboard that covers the foot of the page', async () => {
        const page = await openPage(browser, { ...phones[1], phone: true });
        await selectTab(page, pages.resonance.label);
        const barBottom = (visible) => page.evaluate((visible) => {
            Object.defineProperty(visualViewport, 'height', { configurable: true, get: () => visible });
            visualViewport.dispatchEvent(new Event('resize'));
            return document.querySelector('#page .actions').getBoundingClientRect().bottom;
        }, visible);
        const natural = await barBottom(844);
        for (const visible of [500, 300]) {
            const bottom = await barBottom(visible);
            assert.ok(bottom <= visible && bottom >= visible - 4, `${visible} pixels left: the keys end at ${bottom}`);
        }
        assert.equal(await barBottom(844), natural);
        assert.deepEqual(await page.policyViolations(), []);
    });

    // The one row of tabs scrolls, and so clips what is drawn outside it.
    test('each tab the arrows reach is in view in the row of tabs, with the whole of its focus ring', async () => {
        const page = await openPage(browser, { ...phones[1], phone: true });
        await page.getByRole('tab', { selected: true }).focus();
        for (const tab of layout.tabs) {
            await page.keyboard.press('ArrowRight');
            const clipped = await page.evaluate(() => {
                const tab = document.activeElement;
                const style = getComputedStyle(tab);
                const reach = parseFloat(style.outlineOffset) + parseFloat(style.outlineWidth);
                const [ring, row] = [tab, tab.parentElement].map((element) => element.getBoundingClientRect());
                return ring.left - reach < row.left || ring.right + reach > row.right ||
                       ring.top - reach < row.top || ring.bottom + reach > row.bottom
                    ? `${tab.textContent}: ${JSON.stringify(ring)} in ${JSON.stringify(row)}, ${reach} pixels out` : null;
            });
            assert.equal(clipped, null, tab.label);
        }
    });

    // Alt has no key on a touch screen; a keyboard attached still has it.
    test('no access keys underlined on a touch screen, where Alt and the letter still work', async () => {
        const underlines = (page) => page.locator('u').evaluateAll((letters) =>
            [...new Set(letters.map((u) => getComputedStyle(u).textDecorationLine))]);
        const desktop = await openPage(browser);
        assert.deepEqual(await underlines(desktop), ['underline']);
        const page = await openPage(browser, { ...phones[1], phone: true });
        for (const tab of layout.tabs) {
            await selectTab(page, tab.label);
            assert.deepEqual(await underlines(page), ['none'], tab.label);
        }
        await page.keyboard.press('Alt+r');
        assert.equal(await page.getByRole('tab', { selected: true }).textContent(), 'Resonance');
    });

    // A desktop window of 800 x 600 at 200 % and 400 % is a viewport of half
    // and a quarter the size at two and four device pixels a pixel: the
    // text grows with the zoom, and the window's layout, which no longer
    // fits, gives way to the touch layout.
    test('the browser zoom: text twice and four times its size at 200 % and 400 %', async () => {
        const measure = async (zoom) => {
            const page = await openPage(browser, { width: 800 / zoom, height: 600 / zoom, scale: zoom });
            await selectTab(page, '&Resonance');
            const seen = await page.evaluate(() => {
                const range = document.createRange();
                range.selectNodeContents(document.querySelector('#page .group > .text'));
                const root = document.documentElement;
                return { text: range.getBoundingClientRect().height * devicePixelRatio,
                         sideways: root.scrollWidth > root.clientWidth,
                         window: getComputedStyle(document.querySelector('.tabcontrol')).position === 'absolute' };
            });
            await page.context().close();
            return seen;
        };
        const normal = await measure(1);
        assert.equal(normal.window, true, 'at 100 % the window layout');
        for (const zoom of [2, 4]) {
            const zoomed = await measure(zoom);
            assert.ok(zoomed.text >= zoom * normal.text, `${zoom * 100} %: ${zoomed.text} device pixels of text, ` +
                      `${normal.text} at 100 %`);
            assert.equal(zoomed.window, false, `${zoom * 100} %: the touch layout`);
            assert.equal(zoomed.sideways, false, `${zoom * 100} %: no sideways scrolling`);
        }
    });
});
