// The page's calculators against tessaly-calc: random states of every page,
// set in the page in each engine and given to `tessaly-calc batch`, show the
// same texts: every field, every unit and every message. The states are set
// by script here, in the window's layout and on a phone; touch_digits.test.mjs
// taps them in the touch layout.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { engine, expectedOf, launch, openPage, randomStates, selectTab } from './harness.mjs';

const StatesPerPage = 1000;

let browser, pages, results;
before(async () => {
    ({ pages, results } = randomStates(StatesPerPage));
    browser = await launch();
});
after(() => browser?.close());

// Every state on the page, one after the other as a user would type them:
// the texts of all fields and drop-downs after OK, and the message, if any.
function runOnPage({ quantities, states }) {
    const find = (id) => document.querySelector(`#page [data-control-id="${id}"]`);
    const dialog = document.getElementById('message');
    return states.map((state) => {
        if (state.button)
            find(state.button).querySelector('input').click();
        for (const [id, text] of Object.entries(state.fields))
            find(id).value = text;
        for (const [id, index] of Object.entries(state.units)) {
            const list = document.getElementById(find(id).getAttribute('aria-controls'));
            list.children[index].dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        }
        document.querySelector('#page button.default').click();
        const shown = { texts: {}, units: {}, message: null };
        for (const quantity of quantities) {
            shown.texts[quantity.name] = find(quantity.field).value;
            if (quantity.unitControl)
                shown.units[quantity.name] = find(quantity.unitControl).value;
        }
        if (dialog.open) {
            shown.message = document.getElementById('message-text').textContent;
            dialog.close();
        }
        return shown;
    });
}

const layouts = [{ name: 'window', width: 800, height: 600 }, { name: 'phone', width: 390, height: 844, phone: true }];
for (const { name, ...size } of layouts) {
    test(`random states of every page show the texts of tessaly-calc batch in ${engine}, ${name} layout`, async (t) => {
        const page = await openPage(browser, size);
        for (const entry of pages) {
            await t.test(entry.command, async () => {
                await selectTab(page, entry.label);
                const shown = await page.evaluate(runOnPage, { quantities: entry.quantities, states: entry.states });
                assert.equal(shown.length, StatesPerPage);
                const expected = results.get(entry);
                assert.equal(expected.length, StatesPerPage);
                for (let i = 0; i < shown.length; i++) {
                    const got = { texts: shown[i].texts, units: shown[i].units, message: shown[i].message };
                    assert.deepEqual(got, expectedOf(entry, entry.states[i], expected[i]), entry.states[i].line);
                }
            });
        }
        assert.deepEqual(await page.pageErrors(), []);
        await page.dispose();
    });
}
