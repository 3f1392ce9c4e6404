// The browser page as a user meets it: the About page first, every control
// where its template puts it, the worked examples, the messages with the
// focus after them, a typed unit, the keyboard and a fresh page at each tab.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { control, describedPages, focusedId, launch, layout, message, openPage, plainLabel, quantity, runBatch,
         selectTab } from './harness.mjs';

let browser;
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

describe('the main window', () => {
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
                const selector = '.group, .radio, .edit, [role="combobox"], button, .static, .icon';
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

function near(got, want, what) {
    assert.ok(Math.abs(got - want) <= 1, `${what}: ${got}, not ${want}`);
}

// The README's worked examples: the quantities typed, the units chosen, the
// result as the window writes it and the field the focus goes to.
const examples = [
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

describe('the calculator pages', () => {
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
        const page = await openPage(browser);
        for (const described of Object.values(pages)) {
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
        }
    });
});

// The page's tab stops in template order, the checked radio button standing
// for its group.
async function tabStops(page, template) {
    const checked = await page.locator('#page .radio').evaluateAll((labels) =>
        labels.filter((label) => label.querySelector('input').checked).map((label) => Number(label.dataset.controlId)));
    return layout.dialogs[template].controls
        .filter((c) => (c.kind === 'radio' ? checked.includes(c.id) : c.tabStop))
        .map((c) => c.id);
}

const selectedTabFocused = (page) => page.evaluate(() =>
    document.activeElement?.getAttribute('role') === 'tab' && document.activeElement.getAttribute('aria-selected'));

describe('the keyboard', () => {
    // As on any web page: the selected tab, the page's stops, then out to
    // the browser and round to the selected tab again.
    test('Tab and Shift+Tab go from the selected tab through each page in template order and out', async () => {
        const page = await openPage(browser);
        for (const tab of layout.tabs.filter((tab) => tab.page > 0)) {
            await selectTab(page, tab.label);
            const stops = await tabStops(page, tab.template);
            await page.getByRole('tab', { selected: true }).focus();
            for (let i = 0; i < stops.length; i++) {
                await page.keyboard.press('Tab');
                assert.equal(await focusedId(page), stops[i], `${tab.label}: Tab ${i + 1}`);
            }
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement === document.body), true,
                         `${tab.label}: Tab past the last stop leaves the page`);
            await page.keyboard.press('Tab');
            assert.equal(await selectedTabFocused(page), 'true', `${tab.label}: and comes round to the selected tab`);
            await control(page, stops[stops.length - 1]).focus();
            for (let i = stops.length - 2; i >= 0; i--) {
                await page.keyboard.press('Shift+Tab');
                assert.equal(await focusedId(page), stops[i], `${tab.label}: Shift+Tab to stop ${i}`);
            }
            await page.keyboard.press('Shift+Tab');
            assert.equal(await selectedTabFocused(page), 'true', `${tab.label}: Shift+Tab to the selected tab`);
        }
    });

    test('the arrow keys move the choice among the radio buttons alone, and choosing computes nothing', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await field(page, 'resonance', 'inductance').fill('10');
        await field(page, 'resonance', 'capacitance').fill('100');
        await field(page, 'resonance', 'frequency').focus();
        await page.keyboard.press('Shift+Tab');
        const radios = layout.dialogs.RESONANCE.controls.filter((c) => c.kind === 'radio').map((c) => c.id);
        assert.equal(await focusedId(page), radios[0]);
        // from the first: down, right and the last wrap round to the first; up, left and the first to the last
        const steps = [['ArrowDown', 1], ['ArrowDown', 2], ['ArrowDown', 0], ['ArrowUp', 2], ['ArrowUp', 1],
                       ['ArrowRight', 2], ['ArrowRight', 0], ['ArrowLeft', 2], ['ArrowLeft', 1]];
        for (const [key, reached] of steps) {
            await page.keyboard.press(key);
            assert.equal(await focusedId(page), radios[reached], key);
            for (const id of radios)
                assert.equal(await control(page, id).isChecked(), id === radios[reached], `${key}: ${id}`);
        }
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), quantity(pages.resonance, 'frequency').field);
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focusedId(page), radios[1]);
        assert.equal(await message(page), null);
        assert.equal(await field(page, 'resonance', 'frequency').inputValue(), '');
    });

    test('Enter computes from every stop of a page', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await field(page, 'resonance', 'inductance').fill('10');
        await field(page, 'resonance', 'capacitance').fill('100');
        const stops = await tabStops(page, 'RESONANCE');
        for (let tabs = 0; tabs < stops.length; tabs++) {
            await field(page, 'resonance', 'frequency').fill('');
            await page.getByRole('tab', { selected: true }).focus();
            for (let i = 0; i <= tabs; i++)
                await page.keyboard.press('Tab');
            const from = await focusedId(page);
            assert.equal(from, stops[tabs]);
            await page.keyboard.press('Enter');
            assert.equal(await message(page), null, `from ${from}`);
            assert.equal(await field(page, 'resonance', 'frequency').inputValue(), '5033.069824', `from ${from}`);
            assert.equal(await focusedId(page), quantity(pages.resonance, 'capacitance').field, `from ${from}`);
        }
    });

    test('the message is a modal dialog with the page title; Enter, Escape or OK close it and the focus goes to the field', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        const { missing, field: focus } = quantity(pages.resonance, 'capacitance');
        const ways = ['Enter', 'Escape', 'click'];
        for (const way of ways) {
            await field(page, 'resonance', 'frequency').focus();
            await page.keyboard.press('Enter');
            assert.deepEqual(await message(page), { title: pages.resonance.title, text: missing }, way);
            assert.equal(await page.evaluate(() => document.activeElement.closest('dialog')?.id), 'message', way);
            const dialog = page.getByRole('alertdialog', { name: pages.resonance.title });
            assert.equal(await dialog.getAttribute('aria-describedby'), 'message-text');
            if (way === 'click')
                await dialog.getByRole('button', { name: 'OK' }).click();
            else
                await page.keyboard.press(way);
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
        const letters = [['r', '&Resonance'], ['h', 'T&hermistors'], ['t', '&Toroids'], ['d', 'In&ductors (Air)'],
                         ['w', '&Wavelength'], ['i', '&Inductive Reactance'], ['c', '&Capacitive Reactance'],
                         ['a', '&About Tessaly'], ['r', '&Resonance']];
        for (const [letter, label] of letters) {
            await page.keyboard.press(`Alt+${letter}`);
            const selected = await page.getByRole('tab', { selected: true }).textContent();
            assert.equal(selected, plainLabel(label), letter);
            assert.equal(await focusedId(page), focusAt[label], letter);
        }
        await field(page, 'resonance', 'inductance').fill('10');
        await field(page, 'resonance', 'capacitance').fill('100');
        await page.keyboard.press('Alt+o');
        assert.equal(await field(page, 'resonance', 'frequency').inputValue(), '5033.069824');
        assert.equal(await focusedId(page), quantity(pages.resonance, 'capacitance').field);
    });

    test('Ctrl+PgDn and Ctrl+PgUp step through the tabs in window order, wrapping round', async () => {
        const page = await openPage(browser);
        const labels = windowOrder.map((tab) => plainLabel(tab.label));
        let position = labels.length - 1;  // the About tab
        for (const [key, step] of [['Control+PageDown', 1], ['Control+PageDown', 1], ['Control+PageUp', -1],
                                   ['Control+PageUp', -1], ['Control+PageUp', -1]]) {
            await page.keyboard.press(key);
            position = (position + step + labels.length) % labels.length;
            assert.equal(await page.getByRole('tab', { selected: true }).textContent(), labels[position], key);
        }
    });
});

describe('a tab change', () => {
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
