// The browser page as a user meets it: the About page first, every control
// where its template puts it, the worked examples, the messages with the
// focus after them, a typed unit, the keyboard and a fresh page at each tab.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { control, describedPages, engine, focusedId, launch, layout, message, onlyIn, openPage, pagePath, plainLabel,
         quantity, runBatch, selectTab, workedExamples as examples } from './harness.mjs';

let browser;
// What is not yet written in the calls every engine answers.
const locators = onlyIn(['chromium'], "not yet written in the calls every engine answers");
const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
before(async () => { browser = await launch(); });

// A quantity's field, unit drop-down or button on the page shown.
const field = (page, command, name) => control(page, quantity(pages[command], name).field);
const unit = (page, command, name) => control(page, quantity(pages[command], name).unitControl);
const button = (page, command, name) => control(page, quantity(pages[command], name).button);
const ok = (page) => page.locator('#page button.default');
after(() => browser?.close());

// Dialog units to pixels for 8-point MS Sans Serif at 96 DPI: base units of
// 6 by 13, each coordinate rounded by itself as MulDiv rounds.
const pixelsX = (units) => Math.round((units * 6) / 4);
const pixelsY = (units) => Math.round((units * 13) / 8);

const windowOrder = [...layout.tabs].reverse();

describe('the main window', { concurrency: true, ...locators }, () => {
    test('shows the tabs in the window order with the About page selected and its texts and icon', async () => {
        const page = await openPage(browser);
        const tabs = await page.getByRole('tab').evaluateAll((tabs) => tabs.map((tab) => ({
            text: tab.textContent, key: tab.getAttribute('aria-keyshortcuts'), selected: tab.getAttribute('aria-selected'),
        })));
        assert.deepEqual(tabs.map((tab) => tab.text), windowOrder.map((tab) => plainLabel(tab.label)));
        assert.deepEqual(tabs.map((tab) => tab.key), windowOrder.map((tab) => `Alt+${/&(.)/.exec(tab.label)[1].toUpperCase()}`));
        assert.deepEqual(tabs.map((tab) => tab.selected), windowOrder.map((tab) => String(tab.page === 0)));
        assert.equal(await page.title(), layout.dialogs.MAINDIALOG.caption);

        const statics = layout.dialogs.ABOUT.controls.filter((c) => c.kind === 'static').map((c) => c.text);
        assert.deepEqual(await page.locator('#page .static').allTextContents(), statics);
        assert.ok(statics.some((text) => /^Version \d+\.\d+\.\d+, /.test(text)));
        const icon = await page.locator('#page img.icon').evaluate((img) => ({
            width: img.naturalWidth, height: img.naturalHeight, complete: img.complete, id: img.dataset.controlId,
        }));
        assert.deepEqual(icon, { width: 32, height: 32, complete: true,
                                 id: String(layout.dialogs.ABOUT.controls.find((c) => c.kind === 'icon').id) });
        assert.deepEqual(page.errors, []);
    });

    test('puts every control of every template in its box, converted to pixels, within a pixel', async () => {
        const page = await openPage(browser);
        const main = layout.dialogs.MAINDIALOG;
        const tabControl = main.controls.find((c) => c.kind === 'tabs');
        const client = await page.locator('.client').boundingBox();
        const tabBox = await page.locator('.tabcontrol').boundingBox();
        near(tabBox.x - client.x, pixelsX(tabControl.x), 'tab control left');
        near(tabBox.y - client.y, pixelsY(tabControl.y), 'tab control top');
        near(tabBox.width, pixelsX(tabControl.cx), 'tab control width');
        near(tabBox.height, pixelsY(tabControl.cy), 'tab control height');
        for (const tab of layout.tabs) {
            await selectTab(page, tab.label);
            const dialog = layout.dialogs[tab.template];
            const box = await page.locator('#page .dialog').boundingBox();
            // 60 pixels below the tab control's top, centred over it
            near(box.x - tabBox.x, Math.trunc((tabBox.width - pixelsX(dialog.cx)) / 2), `${tab.template} left`);
            near(box.y - tabBox.y, 60, `${tab.template} top`);
            near(box.width, pixelsX(dialog.cx), `${tab.template} width`);
            near(box.height, pixelsY(dialog.cy), `${tab.template} height`);
            const boxes = await page.locator('#page .dialog').evaluate((element) => {
                const origin = element.getBoundingClientRect();
                // the touch layout's number keys are none of the template's
                const selector = '.group, .radio, .edit, [role="combobox"], button:not(.key), .static, .icon';
                return [...element.querySelectorAll(selector)].map((item) => {
                    const rect = item.getBoundingClientRect();
                    return { x: rect.x - origin.x, y: rect.y - origin.y, width: rect.width, height: rect.height,
                             isDefault: item.classList.contains('default') };
                });
            });
            assert.equal(boxes.length, dialog.controls.length, tab.template);
            dialog.controls.forEach((c, i) => {
                const what = `${tab.template} control ${i} (${c.kind} ${c.id} "${c.text}")`;
                assert.equal(boxes[i].isDefault, c.default, `${what}: the default button`);
                near(boxes[i].x, pixelsX(c.x), `${what} left`);
                near(boxes[i].y, pixelsY(c.y), `${what} top`);
                // a drop-down's template height is its open list's; an icon takes its own size
                near(boxes[i].width, c.kind === 'icon' ? 32 : pixelsX(c.cx), `${what} width`);
                near(boxes[i].height, c.kind === 'icon' ? 32 : c.kind === 'dropdown' ? 21 : pixelsY(c.cy),
                     `${what} height`);
            });
        }
    });
});

// The window's layout where the whole window fits the viewport, with no
// scrolling, and the touch layout a pixel narrower or lower.
test('the window layout is kept exactly while the window fits the viewport, no longer', locators, async () => {
    const html = readFileSync(pagePath, 'utf8');
    const [, width, height] = /@media \(min-width: (\d+)px\) and \(min-height: (\d+)px\)/.exec(html).map(Number);
    for (const [w, h, windowLayout] of [[width, height, true], [width - 1, height, false], [width, height - 1, false]]) {
        const page = await openPage(browser, { width: w, height: h });
        const seen = await page.evaluate(() => ({
            window: getComputedStyle(document.querySelector('.tabcontrol')).position === 'absolute',
            scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
        }));
        assert.deepEqual(seen, { window: windowLayout, scrolls: windowLayout ? false : seen.scrolls }, `${w} x ${h}`);
        await page.context().close();
    }
});

function near(got, want, what) {
    assert.ok(Math.abs(got - want) <= 1, `${what}: ${got}, not ${want}`);
}

async function chooseUnit(page, dropDown, text) {
    await dropDown.press('Alt+ArrowDown');
    await page.locator('#page [role="option"]', { hasText: text }).filter({ visible: true }).first().click();
}

// Where a page's message sends the focus elsewhere than to its own field: an
// unreadable wavelength is reported on the frequency, which decides what
// the page computes.
const focusElsewhere = {
    wavelength: { 'quarter-wave': 'frequency', 'half-wave': 'frequency', 'full-wave': 'frequency' },
};

describe('the calculator pages', { concurrency: true, ...locators }, () => {
    test('give the worked examples with the window digits', async () => {
        const page = await openPage(browser);
        for (const example of examples) {
            const { command } = example;
            await selectTab(page, pages[command].label);
            if (example.compute)
                await button(page, command, example.compute).check();
            for (const [name, text] of Object.entries(example.fields))
                await field(page, command, name).fill(text);
            for (const [name, text] of Object.entries(example.units || {}))
                await chooseUnit(page, unit(page, command, name), text);
            await ok(page).click();
            assert.equal(await message(page), null, command);
            assert.equal(await field(page, command, example.result[0]).inputValue(), example.result[1], command);
            assert.equal(await focusedId(page), quantity(pages[command], example.focus).field, command);
        }
    });

    // Each quantity of each page left empty or unreadable, the others given
    // or left empty, for each choice of result: the page's message in a box
    // titled with the page's title, as tessaly-calc gives it, and after the
    // box the focus in the field the message names. Every message of every
    // page is among them.
    test('show each of their messages, titled, with the focus after it on the field it names', async () => {
        // each page on a browser page of its own, at once
        await Promise.all(Object.values(pages).map(async (described) => {
            const page = await openPage(browser);
            const targets = described.quantities.filter((q) => q.button);
            const cases = [];
            for (const target of targets.length ? targets : [null]) {
                for (const wrong of described.quantities.filter((q) => q !== target)) {
                    for (const text of ['x', '']) {
                        for (const others of ['1', '']) {
                            const fields = Object.fromEntries(described.quantities.map((q) =>
                                [q.name, q === wrong ? text : q === target ? '' : others]));
                            const line = [described.command, ...(target ? ['--compute', target.name] : []),
                                          ...Object.entries(fields).map(([name, value]) => `--${name} '${value}'`)];
                            cases.push({ target, fields, line: line.join(' ') });
                        }
                    }
                }
            }
            const results = runBatch(cases.map((c) => c.line));
            const seen = new Set();
            await selectTab(page, described.label);
            for (let i = 0; i < cases.length; i++) {
                const { target, fields, line } = cases[i];
                if (target)
                    await control(page, target.button).check();
                for (const [name, text] of Object.entries(fields))
                    await field(page, described.command, name).fill(text);
                await ok(page).click();
                const expected = results[i].message;
                if (!expected) {
                    assert.equal(await message(page), null, line);
                    continue;
                }
                assert.deepEqual(await message(page), { title: described.title, text: expected }, line);
                await page.keyboard.press('Enter');
                assert.equal(await message(page), null, line);
                const named = described.quantities.find((q) => q.missing === expected || q.invalid === expected);
                assert.ok(named, `${line}: ${expected} is no quantity's message`);
                const focus = (focusElsewhere[described.command] || {})[named.name] || named.name;
                assert.equal(await focusedId(page), quantity(described, focus).field, line);
                seen.add(expected);
            }
            const messages = described.quantities.flatMap((q) => [q.missing, q.invalid]).filter((m) => m);
            assert.deepEqual(messages.filter((m) => !seen.has(m)), [], described.command);
        }));
    });
});

// The page's tab stops in template order, the checked radio button standing
// for its group.
async function tabStops(page, template) {
    const checked = await page.evaluate(() => [...document.querySelectorAll('#page .radio')]
        .filter((label) => label.querySelector('input').checked).map((label) => Number(label.dataset.controlId)));
    return layout.dialogs[template].controls
        .filter((c) => (c.kind === 'radio' ? checked.includes(c.id) : c.tabStop))
        .map((c) => c.id);
}

const selectedTabFocused = (page) => page.evaluate(() =>
    document.activeElement?.getAttribute('role') === 'tab' && document.activeElement.getAttribute('aria-selected'));

// Selectors and reads that every engine's page answers.
const at = (id) => `#page [data-control-id="${id}"]`;
const fieldAt = (command, name) => at(quantity(pages[command], name).field);
const valueOf = (page, command, name) => page.evaluate((selector) => document.querySelector(selector).value,
                                                       fieldAt(command, name));
const focusOn = (page, selector) => page.evaluate((selector) => document.querySelector(selector).focus(), selector);
const selectedTabSelector = '[role="tab"][aria-selected="true"]';
const selectedTabText = (page) => page.evaluate((selector) => document.querySelector(selector).textContent,
                                                selectedTabSelector);

// Firefox focuses one page at a time, and WebKit's windows on one display
// take the keys from one another: there the tests take their turns.
describe('the keyboard', { concurrency: engine === 'chromium', timeout: 120000 }, () => {
    // As on any web page: the selected tab, the page's stops, then out to
    // the browser and round to the selected tab again.
    test('Tab and Shift+Tab go from the selected tab through each page in template order and out',
         onlyIn(['chromium'], 'Tab out of the document: headless Firefox gives the page no focus back, ' +
                'and WebKitWebDriver\'s window keeps the focus within it'),
         async () => {
        const page = await openPage(browser);
        for (const tab of layout.tabs.filter((tab) => tab.page > 0)) {
            await selectTab(page, tab.label);
            const stops = await tabStops(page, tab.template);
            await focusOn(page, selectedTabSelector);
            for (let i = 0; i < stops.length; i++) {
                await page.press('Tab');
                assert.equal(await focusedId(page), stops[i], `${tab.label}: Tab ${i + 1}`);
            }
            await page.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement === document.body), true,
                         `${tab.label}: Tab past the last stop leaves the page`);
            await page.press('Tab');
            assert.equal(await selectedTabFocused(page), 'true', `${tab.label}: and comes round to the selected tab`);
            await focusOn(page, at(stops[stops.length - 1]));
            for (let i = stops.length - 2; i >= 0; i--) {
                await page.press('Shift+Tab');
                assert.equal(await focusedId(page), stops[i], `${tab.label}: Shift+Tab to stop ${i}`);
            }
            await page.press('Shift+Tab');
            assert.equal(await selectedTabFocused(page), 'true', `${tab.label}: Shift+Tab to the selected tab`);
        }
    });

    test('the arrow keys move the choice among the radio buttons alone, and choosing computes nothing', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await page.fill(fieldAt('resonance', 'inductance'), '10');
        await page.fill(fieldAt('resonance', 'capacitance'), '100');
        await focusOn(page, fieldAt('resonance', 'frequency'));
        await page.press('Shift+Tab');
        const radios = layout.dialogs.RESONANCE.controls.filter((c) => c.kind === 'radio').map((c) => c.id);
        assert.equal(await focusedId(page), radios[0]);
        // from the first: down, right and the last wrap round to the first; up, left and the first to the last
        const steps = [['ArrowDown', 1], ['ArrowDown', 2], ['ArrowDown', 0], ['ArrowUp', 2], ['ArrowUp', 1],
                       ['ArrowRight', 2], ['ArrowRight', 0], ['ArrowLeft', 2], ['ArrowLeft', 1]];
        for (const [key, reached] of steps) {
            await page.press(key);
            assert.equal(await focusedId(page), radios[reached], key);
            const checked = await page.evaluate((selectors) => selectors.map((selector) =>
                document.querySelector(`${selector} input`).checked), radios.map(at));
            assert.deepEqual(checked, radios.map((id) => id === radios[reached]), key);
        }
        await page.press('Tab');
        assert.equal(await focusedId(page), quantity(pages.resonance, 'frequency').field);
        await page.press('Shift+Tab');
        assert.equal(await focusedId(page), radios[1]);
        assert.equal(await message(page), null);
        assert.equal(await valueOf(page, 'resonance', 'frequency'), '');
    });

    test('Enter computes from every stop of a page', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await page.fill(fieldAt('resonance', 'inductance'), '10');
        await page.fill(fieldAt('resonance', 'capacitance'), '100');
        const stops = await tabStops(page, 'RESONANCE');
        for (let tabs = 0; tabs < stops.length; tabs++) {
            await page.fill(fieldAt('resonance', 'frequency'), '');
            await focusOn(page, selectedTabSelector);
            for (let i = 0; i <= tabs; i++)
                await page.press('Tab');
            const from = await focusedId(page);
            assert.equal(from, stops[tabs]);
            await page.press('Enter');
            assert.equal(await message(page), null, `from ${from}`);
            assert.equal(await valueOf(page, 'resonance', 'frequency'), '5033.069824', `from ${from}`);
            assert.equal(await focusedId(page), quantity(pages.resonance, 'capacitance').field, `from ${from}`);
        }
    });

    test('the message is a modal dialog with the page title; Enter, Escape or OK close it and the focus goes to the field', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        const { missing, field: focus } = quantity(pages.resonance, 'capacitance');
        const ways = ['Enter', 'Escape', 'click'];
        for (const way of ways) {
            await focusOn(page, fieldAt('resonance', 'frequency'));
            await page.press('Enter');
            assert.deepEqual(await message(page), { title: pages.resonance.title, text: missing }, way);
            const dialog = await page.evaluate(() => {
                const dialog = document.activeElement.closest('dialog');
                return { id: dialog?.id, role: dialog?.getAttribute('role'), modal: dialog?.matches(':modal'),
                         name: document.getElementById(dialog?.getAttribute('aria-labelledby'))?.textContent,
                         description: dialog?.getAttribute('aria-describedby') };
            });
            assert.deepEqual(dialog, { id: 'message', role: 'alertdialog', modal: true, name: pages.resonance.title,
                                       description: 'message-text' }, way);
            if (way === 'click')
                await page.click('#message button');
            else
                await page.press(way);
            assert.equal(await message(page), null, way);
            assert.equal(await focusedId(page), focus, way);
        }
    });

    test('Alt and the underlined letter select a tab or press a button', async () => {
        const page = await openPage(browser);
        const focusAt = {};
        for (const tab of layout.tabs) {
            await selectTab(page, tab.label);
            focusAt[tab.label] = await focusedId(page);
        }
        await selectTab(page, '&About Tessaly');
        // Each tab from the one before, then About and Resonance again.
        const labels = [...layout.tabs.map((tab) => tab.label).filter((label) => label !== '&About Tessaly'),
                        '&About Tessaly', '&Resonance'];
        for (const label of labels) {
            const letter = label[label.indexOf('&') + 1].toLowerCase();
            await page.press(`Alt+${letter}`);
            assert.equal(await selectedTabText(page), plainLabel(label), letter);
            assert.equal(await focusedId(page), focusAt[label], letter);
        }
        await page.fill(fieldAt('resonance', 'inductance'), '10');
        await page.fill(fieldAt('resonance', 'capacitance'), '100');
        await page.press('Alt+o');
        assert.equal(await valueOf(page, 'resonance', 'frequency'), '5033.069824');
        assert.equal(await focusedId(page), quantity(pages.resonance, 'capacitance').field);
    });

    test('Ctrl+PgDn and Ctrl+PgUp step through the tabs in window order, wrapping round', async () => {
        const page = await openPage(browser);
        const labels = windowOrder.map((tab) => plainLabel(tab.label));
        let position = labels.length - 1;  // the About tab
        for (const [key, step] of [['Control+PageDown', 1], ['Control+PageDown', 1], ['Control+PageUp', -1],
                                   ['Control+PageUp', -1], ['Control+PageUp', -1]]) {
            await page.press(key);
            position = (position + step + labels.length) % labels.length;
            assert.equal(await selectedTabText(page), labels[position], key);
        }
    });
});

describe('a tab change', { concurrency: true, ...locators }, () => {
    test('gives a fresh page with its defaults; the selected tab clicked again keeps it', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await field(page, 'resonance', 'inductance').fill('10');
        await button(page, 'resonance', 'capacitance').check();
        await chooseUnit(page, unit(page, 'resonance', 'frequency'), 'mHz');
        await selectTab(page, '&Resonance');
        assert.equal(await field(page, 'resonance', 'inductance').inputValue(), '10');
        await selectTab(page, '&Capacitive Reactance');
        await selectTab(page, '&Resonance');
        assert.equal(await field(page, 'resonance', 'inductance').inputValue(), '');
        assert.equal(await button(page, 'resonance', 'frequency').isChecked(), true);
        assert.equal(await unit(page, 'resonance', 'frequency').inputValue(), 'kHz');
        assert.equal(await focusedId(page), quantity(pages.resonance, 'frequency').field);
        // one template, two pages: each relabels the shared controls its own way
        for (const command of ['inductive-reactance', 'capacitive-reactance']) {
            await selectTab(page, pages[command].label);
            assert.ok(pages[command].labels.length > 0, command);
            for (const { id, text } of pages[command].labels)
                assert.equal(await control(page, id).locator('.text').textContent(), text, `${command}: ${id}`);
        }
    });

    test('a unit typed, not chosen, leaves no selection: OK then does nothing', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await field(page, 'resonance', 'inductance').fill('10');
        await field(page, 'resonance', 'capacitance').fill('100');
        await unit(page, 'resonance', 'frequency').fill('kHz');
        await ok(page).click();
        assert.equal(await message(page), null);
        assert.equal(await field(page, 'resonance', 'frequency').inputValue(), '');
        await unit(page, 'resonance', 'frequency').press('ArrowDown');  // the arrows choose from the list again
        assert.equal(await unit(page, 'resonance', 'frequency').inputValue(), 'Hz');
        await ok(page).click();
        assert.equal(await field(page, 'resonance', 'frequency').inputValue(), '5033069.500000');
    });
});

// The message on the Resonance page, from OK with every field empty, and
// the field it names.
async function showMessage(page) {
    await selectTab(page, '&Resonance');
    await ok(page).click();
    const shown = await message(page);
    assert.equal(shown?.title, pages.resonance.title);
    return pages.resonance.quantities.find((q) => q.missing === shown.text).field;
}

const selectedTab = (page) => page.getByRole('tab', { selected: true }).textContent();
const focusInMessage = (page) => page.evaluate(() => document.activeElement?.closest('dialog')?.id === 'message');

describe('the message', { concurrency: true, ...locators }, () => {
    // Every key the page answers, and the browser's Tab: none reaches the page behind.
    const keys = ['Control+PageDown', 'Control+PageUp', 'Tab', 'Shift+Tab', 'ArrowRight', 'ArrowLeft', 'Home', 'End',
                  'Alt+h', 'Alt+a', 'Alt+o', 'Tab', 'Control+PageDown', 'Tab', 'Alt+t'];
    test('keeps the focus and every key while it is up: no tab changes, and Enter still closes it', async () => {
        const page = await openPage(browser);
        const named = await showMessage(page);
        for (const key of keys) {
            await page.keyboard.press(key);
            assert.equal(await selectedTab(page), 'Resonance', key);
            assert.notEqual(await message(page), null, key);
            assert.equal(await focusInMessage(page), true, `${key}: the focus left the message`);
        }
        await page.keyboard.press('Enter');
        assert.equal(await message(page), null);
        assert.equal(await focusedId(page), named);
    });

    test('Enter held down shows the message and leaves it up until Enter is pressed again', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await field(page, 'resonance', 'frequency').focus();
        await page.keyboard.down('Enter');
        await page.keyboard.down('Enter');  // the key's repeat
        await page.keyboard.up('Enter');
        assert.equal((await message(page))?.title, pages.resonance.title);
        await page.keyboard.press('Enter');
        assert.equal(await message(page), null);
    });

    // Where the message's OK lies over the page's, or may: a double-click
    // shows the message and leaves it up; one more click closes it.
    const doubleClicks = [
        { layout: 'window', width: 800, height: 700, phone: false },
        { layout: 'touch', width: 412, height: 915, phone: true },
    ];
    for (const { layout: name, ...size } of doubleClicks) {
        test(`a double-click on OK leaves the message up in the ${name} layout`, async () => {
            const page = await openPage(browser, size);
            for (const command of ['resonance', 'air-inductor']) {
                await selectTab(page, pages[command].label);
                await ok(page).dblclick();
                const shown = await message(page);
                assert.equal(shown?.title, pages[command].title, command);
                await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
                assert.equal(await message(page), null, command);
                const named = pages[command].quantities.find((q) => q.missing === shown.text || q.invalid === shown.text);
                assert.equal(await focusedId(page), named.field, command);
            }
        });
    }
});

describe('the tabs', { concurrency: true, ...locators }, () => {
    test('are the web tab pattern: the arrows, Home and End select and focus, one Tab stop at the selected tab', async () => {
        const page = await openPage(browser);
        const labels = windowOrder.map((tab) => plainLabel(tab.label));
        await page.getByRole('tab', { selected: true }).focus();
        const steps = [['Home', 0], ['ArrowRight', 1], ['End', labels.length - 1], ['ArrowRight', 0],
                       ['ArrowLeft', labels.length - 1], ['ArrowLeft', labels.length - 2], ['Home', 0],
                       ['ArrowLeft', labels.length - 1]];
        for (const [key, position] of steps) {
            await page.keyboard.press(key);
            const state = await page.getByRole('tab').evaluateAll((tabs) => tabs.map((tab) => ({
                selected: tab.getAttribute('aria-selected') === 'true', stop: tab.tabIndex === 0,
                focused: tab === document.activeElement,
            })));
            const expected = labels.map((label, i) => ({ selected: i === position, stop: i === position,
                                                          focused: i === position }));
            assert.deepEqual(state, expected, `${key} to ${labels[position]}`);
        }
    });

    const layouts = [{ layout: 'window', width: 800, height: 600 }, { layout: 'touch', width: 390, height: 844, phone: true }];
    for (const { layout: name, ...size } of layouts) {
        test(`the selected tab looks selected in the ${name} layout`, async () => {
            const page = await openPage(browser, size);
            for (const label of ['&Resonance', '&About Tessaly', 'T&hermistors']) {
                await selectTab(page, label);
                const looks = await page.getByRole('tab').evaluateAll((tabs) => tabs.map((tab) => {
                    const style = getComputedStyle(tab);
                    return { selected: tab.getAttribute('aria-selected') === 'true', background: style.backgroundColor,
                             shadow: style.boxShadow, height: tab.getBoundingClientRect().height };
                }));
                const selected = looks.find((look) => look.selected);
                for (const other of looks.filter((look) => !look.selected)) {
                    const differs = other.background !== selected.background || other.shadow !== selected.shadow ||
                                    selected.height - other.height >= 2;
                    assert.ok(differs, `${label}: drawn as the others are: ${JSON.stringify(selected)}`);
                }
            }
        });
    }

    // WCAG's focus appearance: an outline of 2 pixels or more, 3:1 against
    // what it is drawn over. Every stop from the selected tab on, every
    // radio button and the message's OK, in both layouts.
    for (const { layout: name, ...size } of layouts) {
        test(`every focusable control shows its focus in the ${name} layout`, async () => {
            const page = await openPage(browser, size);
            const rings = [];
            for (const tab of layout.tabs) {
                await selectTab(page, tab.label);
                await page.getByRole('tab', { selected: true }).focus();
                await page.keyboard.press('Shift');
                for (let i = 0; i < 20 && (await page.evaluate(() => document.activeElement !== document.body)); i++) {
                    rings.push(await page.evaluate(focusRing));
                    if (await page.evaluate(() => document.activeElement.type === 'radio')) {
                        const radios = await page.locator('#page input[type="radio"]').count();
                        for (let r = 0; r < radios; r++) {
                            await page.keyboard.press('ArrowDown');
                            rings.push(await page.evaluate(focusRing));
                        }
                    }
                    await page.keyboard.press('Tab');
                }
            }
            // opened from the keyboard, as a keyboard user meets it
            await selectTab(page, '&Resonance');
            await page.keyboard.press('Enter');
            assert.notEqual(await message(page), null);
            rings.push(await page.evaluate(focusRing));
            const kinds = new Set(rings.map((ring) => ring.what.replace(/ .*/, '')));
            assert.deepEqual([...kinds].sort(), ['button', 'combobox', 'default', 'edit', 'radio', 'tab'], name);
            for (const ring of rings) {
                assert.ok(ring.style !== 'none' && ring.width >= 2, `${ring.what}: ${ring.width}px ${ring.style}`);
                assert.ok(contrast(ring.color, ring.behind) >= 3, `${ring.what}: ${ring.color} on ${ring.behind}`);
            }
        });
    }
});

// The focused control's outline and the colour it is drawn over: the
// nearest background behind it.
function focusRing() {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    let behind = 'rgb(255, 255, 255)';
    for (let around = element.parentElement; around; around = around.parentElement) {
        const colour = getComputedStyle(around).backgroundColor;
        if (!/^rgba\(.*, 0\)$/.test(colour)) {
            behind = colour;
            break;
        }
    }
    const kind = element.getAttribute('role') || element.type === 'radio' && 'radio' ||
                 element.classList.contains('default') && 'default' || element.classList.contains('edit') && 'edit' ||
                 element.tagName.toLowerCase();
    return { what: `${kind} ${element.dataset.controlId || element.textContent}`, style: style.outlineStyle,
             width: parseFloat(style.outlineWidth), color: style.outlineColor, behind };
}

// WCAG's contrast ratio of two CSS colours.
function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// Text dropped from elsewhere, as the browser gets it from a drag.
async function drop(page, locator, text) {
    const box = await locator.boundingBox();
    const session = await page.context().newCDPSession(page);
    const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop'])
        await session.send('Input.dispatchDragEvent', { type, x: box.x + 4, y: box.y + box.height / 2, data });
    await session.detach();
}

describe('the fields', { concurrency: true, ...locators }, () => {
    const long = `0.${'0'.repeat(9997)}1`;  // 10,000 characters
    const entries = [
        { how: 'typed', text: '1'.repeat(70), shown: '1'.repeat(63) },
        { how: 'pasted', text: long, shown: long.slice(0, 63) },
        { how: 'dropped', text: long, shown: long.slice(0, 63) },
        { how: 'pasted', text: '4\u00AD9', shown: '49' },
        { how: 'pasted', text: '4\u200B9', shown: '49' },
        { how: 'typed', text: '4\u200B9', shown: '49' },
        { how: 'dropped', text: '4\u00AD9', shown: '49' },
        { how: 'pasted', text: `\uFEFF4\u200E9\u2060${'2'.repeat(61)}\u200D`, shown: `49${'2'.repeat(61)}` },
    ];
    test('hold at most 63 characters and no invisible format characters, typed, pasted or dropped; the page computes what they show', async () => {
        const page = await openPage(browser);
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        await selectTab(page, '&Toroids');
        await button(page, 'toroid', 'inductance').check();
        const al = field(page, 'toroid', 'al');
        const lines = entries.map((entry) => `toroid --compute inductance --turns 10 --al '${entry.shown}'`);
        const results = runBatch(lines);
        for (const [i, { how, text, shown }] of entries.entries()) {
            const what = `${how} ${JSON.stringify(text.slice(0, 12))} (${text.length})`;
            await field(page, 'toroid', 'turns').fill('10');
            await al.fill('');
            if (how === 'typed') {
                await al.pressSequentially(text);
            } else if (how === 'pasted') {
                await al.focus();
                await page.evaluate((text) => navigator.clipboard.writeText(text), text);
                await page.keyboard.press('Control+V');
            } else {
                await drop(page, al, text);
            }
            assert.equal(await al.inputValue(), shown, what);
            await ok(page).click();
            const expected = results[i];
            assert.equal((await message(page))?.text ?? null, expected.message ?? null, what);
            if (expected.message)
                await page.keyboard.press('Enter');
            else
                assert.equal(await field(page, 'toroid', 'inductance').inputValue(), expected.outputs.inductance, what);
        }
    });
});
