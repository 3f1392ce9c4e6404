// The browser page as a user meets it: the About page first, every control
// where its template puts it, the worked examples, the messages with the
// focus after them, a typed unit, the keyboard and a fresh page at each tab.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { control, focusedId, launch, layout, message, openPage, plainLabel, selectTab } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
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
                    return { x: rect.x - origin.x, y: rect.y - origin.y, width: rect.width, height: rect.height };
                });
            });
            assert.equal(boxes.length, dialog.controls.length, tab.template);
            dialog.controls.forEach((c, i) => {
                const what = `${tab.template} control ${i} (${c.kind} ${c.id} "${c.text}")`;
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

// The README's worked examples, as typed and as the window writes them.
const examples = [
    { tab: '&Resonance', fields: { 1006: '10', 1008: '100' }, result: [1004, '5033.069824'], focus: 1008 },
    { tab: '&Capacitive Reactance', fields: { 1009: '7', 1011: '100' }, units: { 1012: 'pf' },
      result: [1013, '227.370911'], focus: 1011 },
    { tab: '&Inductive Reactance', fields: { 1009: '7', 1011: '10' }, units: { 1012: 'uh' },
      result: [1013, '439.809998'], focus: 1011 },
    { tab: '&Wavelength', fields: { 1024: '3.5' }, result: [1027, '85.714287'], focus: 1024 },
    { tab: 'In&ductors (Air)', fields: { 1029: '100', 1027: '2', 1030: '1' }, units: { 1028: 'inches', 1031: 'inches' },
      radio: 1026, result: [1032, '526.315796'], focus: 1029 },
    { tab: '&Toroids', fields: { 1029: '1000', 1034: '1.1' }, radio: 1026, result: [1032, '110.000000'], focus: 1034 },
    { tab: 'T&hermistors', fields: { 1043: '10000', 1038: '3950', 1041: '0' }, result: [1039, '33620.603721'],
      focus: 1038 },
];

async function chooseUnit(page, id, text) {
    await control(page, id).press('Alt+ArrowDown');
    await page.locator(`#page [role="option"]`, { hasText: text }).filter({ visible: true }).first().click();
}

describe('the calculator pages', () => {
    test('give the worked examples with the window digits', async () => {
        const page = await openPage(browser);
        for (const example of examples) {
            await selectTab(page, example.tab);
            if (example.radio)
                await control(page, example.radio).check();
            for (const [id, text] of Object.entries(example.fields))
                await control(page, id).fill(text);
            for (const [id, text] of Object.entries(example.units || {}))
                await chooseUnit(page, id, text);
            await control(page, 1).click();
            assert.equal(await message(page), null, example.tab);
            assert.equal(await control(page, example.result[0]).inputValue(), example.result[1], example.tab);
            assert.equal(await focusedId(page), example.focus, example.tab);
        }
    });
});

// The page's tab stops in template order, the checked radio button standing
// for its group, from the field the page focuses at creation.
async function tabStops(page, template) {
    const checked = await page.locator('#page .radio').evaluateAll((labels) =>
        labels.filter((label) => label.querySelector('input').checked).map((label) => Number(label.dataset.controlId)));
    const stops = layout.dialogs[template].controls
        .filter((c) => (c.kind === 'radio' ? checked.includes(c.id) : c.tabStop))
        .map((c) => c.id);
    const first = await focusedId(page);
    const at = stops.indexOf(first);
    assert.ok(at >= 0, `${template}: the focus starts on ${first}`);
    return [...stops.slice(at), ...stops.slice(0, at)];
}

describe('the keyboard', () => {
    test('Tab and Shift+Tab go round each page in template order', async () => {
        const page = await openPage(browser);
        for (const tab of layout.tabs.filter((tab) => tab.page > 0)) {
            await selectTab(page, tab.label);
            const stops = await tabStops(page, tab.template);
            for (let i = 1; i <= stops.length; i++) {
                await page.keyboard.press('Tab');
                assert.equal(await focusedId(page), stops[i % stops.length], `${tab.label}: Tab ${i}`);
            }
            for (let i = stops.length - 1; i >= 0; i--) {
                await page.keyboard.press('Shift+Tab');
                assert.equal(await focusedId(page), stops[i], `${tab.label}: Shift+Tab to stop ${i}`);
            }
        }
    });

    test('the arrow keys move the choice among the radio buttons alone, and choosing computes nothing', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await control(page, 1006).fill('10');
        await control(page, 1008).fill('100');
        await control(page, 1004).focus();
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focusedId(page), 1001);
        const steps = [['ArrowDown', 1002], ['ArrowDown', 1003], ['ArrowDown', 1001], ['ArrowUp', 1003],
                       ['ArrowUp', 1002], ['ArrowRight', 1003], ['ArrowRight', 1001], ['ArrowLeft', 1003],
                       ['ArrowLeft', 1002]];
        for (const [key, reached] of steps) {
            await page.keyboard.press(key);
            assert.equal(await focusedId(page), reached, key);
            for (const id of [1001, 1002, 1003])
                assert.equal(await control(page, id).isChecked(), id === reached, `${key}: ${id}`);
        }
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), 1004);
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focusedId(page), 1002);
        assert.equal(await message(page), null);
        assert.equal(await control(page, 1004).inputValue(), '');
    });

    test('Enter computes from every stop of a page', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await control(page, 1006).fill('10');
        await control(page, 1008).fill('100');
        const stops = layout.dialogs.RESONANCE.controls.filter((c) => c.tabStop || c.id === 1001).length;
        for (let tabs = 0; tabs < stops; tabs++) {
            await control(page, 1004).fill('');
            await control(page, 1008).focus();
            for (let i = 0; i < tabs; i++)
                await page.keyboard.press('Tab');
            const from = await focusedId(page);
            await page.keyboard.press('Enter');
            assert.equal(await message(page), null, `from ${from}`);
            assert.equal(await control(page, 1004).inputValue(), '5033.069824', `from ${from}`);
            assert.equal(await focusedId(page), 1008, `from ${from}`);
        }
    });

    test('the message is a modal dialog with the page title; Enter, Escape or OK close it and the focus goes to the field', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        const ways = [['Enter', 'Capacitance value is missing', 1008], ['Escape', 'Capacitance value is missing', 1008],
                      ['click', 'Capacitance value is missing', 1008]];
        for (const [way, text, focus] of ways) {
            await control(page, 1004).focus();
            await page.keyboard.press('Enter');
            assert.deepEqual(await message(page), { title: 'Resonance', text }, way);
            assert.equal(await page.evaluate(() => document.activeElement.closest('dialog')?.id), 'message', way);
            const dialog = page.getByRole('alertdialog', { name: 'Resonance' });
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
        await control(page, 1006).fill('10');
        await control(page, 1008).fill('100');
        await page.keyboard.press('Alt+o');
        assert.equal(await control(page, 1004).inputValue(), '5033.069824');
        assert.equal(await focusedId(page), 1008);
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
        await control(page, 1006).fill('10');
        await control(page, 1003).check();
        await chooseUnit(page, 1005, 'mHz');
        await selectTab(page, '&Resonance');
        assert.equal(await control(page, 1006).inputValue(), '10');
        await selectTab(page, '&Capacitive Reactance');
        await selectTab(page, '&Resonance');
        assert.equal(await control(page, 1006).inputValue(), '');
        assert.equal(await control(page, 1001).isChecked(), true);
        assert.equal(await control(page, 1005).inputValue(), 'kHz');
        assert.equal(await focusedId(page), 1004);
        // one template, two pages: each relabels the shared controls its own way
        await selectTab(page, '&Inductive Reactance');
        const inductive = await control(page, 1015).textContent();
        await selectTab(page, '&Capacitive Reactance');
        assert.notEqual(await control(page, 1015).textContent(), inductive);
    });

    test('a unit typed, not chosen, leaves no selection: OK then does nothing', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await control(page, 1006).fill('10');
        await control(page, 1008).fill('100');
        await control(page, 1005).fill('kHz');
        await control(page, 1).click();
        assert.equal(await message(page), null);
        assert.equal(await control(page, 1004).inputValue(), '');
        await control(page, 1005).press('ArrowDown');  // the arrows choose from the list again
        assert.equal(await control(page, 1005).inputValue(), 'Hz');
        await control(page, 1).click();
        assert.equal(await control(page, 1004).inputValue(), '5033069.500000');
    });
});
