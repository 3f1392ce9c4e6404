// The page as one file for every device: axe-core finds no accessibility
// violation on any page nor on the message, a 360-pixel screen needs no
// horizontal scrolling, and from file:// with every other request blocked
// the calculators work. The file itself stays within 64 KiB.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { control, launch, layout, message, openPage, pagePath, selectTab } from './harness.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

async function violations(page) {
    await page.addScriptTag({ path: axePath });
    const result = await page.evaluate(() => window.axe.run(document));
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

test('axe-core finds no violation on any page, nor with the message up', async () => {
    const page = await openPage(browser);
    for (const tab of layout.tabs) {
        await selectTab(page, tab.label);
        assert.deepEqual(await violations(page), [], tab.label);
    }
    await selectTab(page, '&Resonance');
    await control(page, 1).click();
    assert.notEqual(await message(page), null);
    assert.deepEqual(await violations(page), [], 'the message');
    // every field and drop-down is named by its group's caption
    const unnamed = await page.locator('#page input').evaluateAll((inputs) =>
        inputs.filter((input) => !input.labels?.length && !input.getAttribute('aria-labelledby')).length);
    assert.equal(unnamed, 0);
});

test('the fields and drop-downs are named by their group, the radio buttons are a group with its caption', async () => {
    const page = await openPage(browser);
    await selectTab(page, '&Resonance');
    const radios = page.getByRole('radiogroup', { name: 'Computing' });
    assert.equal(await radios.getByRole('radio').count(), 3);
    assert.equal(await page.getByRole('textbox', { name: 'Inductance' }).getAttribute('data-control-id'), '1006');
    assert.equal(await page.getByRole('combobox', { name: 'Inductance' }).getAttribute('data-control-id'), '1007');
    await selectTab(page, '&Wavelength');
    assert.equal(await page.getByRole('textbox', { name: 'Wavelength 1/4' }).getAttribute('data-control-id'), '1019');
});

test('on a 360-pixel-wide screen the window fits without horizontal scrolling and still computes', async () => {
    const page = await openPage(browser, { width: 360, height: 640 });
    for (const tab of layout.tabs) {
        await selectTab(page, tab.label);
        const { scrollWidth, clientWidth } = await page.evaluate(() => ({
            scrollWidth: document.documentElement.scrollWidth, clientWidth: document.documentElement.clientWidth,
        }));
        assert.ok(scrollWidth <= clientWidth, `${tab.label}: ${scrollWidth} > ${clientWidth}`);
    }
    await selectTab(page, '&Toroids');
    await control(page, 1032).fill('110');
    await control(page, 1034).fill('1.1');
    await control(page, 1).click();
    assert.equal(await control(page, 1029).inputValue(), '999.999989');
});

test('opened from file:// with every other request blocked, it asks for nothing and works', async () => {
    const page = await openPage(browser);
    await selectTab(page, '&Resonance');
    await control(page, 1006).fill('10');
    await control(page, 1008).fill('100');
    await control(page, 1).click();
    assert.equal(await control(page, 1004).inputValue(), '5033.069824');
    assert.deepEqual(page.blocked, []);
    assert.deepEqual(page.errors, []);
});

test('the file is at most 64 KiB', () => {
    const size = statSync(pagePath).size;
    assert.ok(size <= 65536, `${pagePath}: ${size} bytes`);
});
