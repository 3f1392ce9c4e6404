// The same digits in the touch layout: random states of every page, tapped
// and typed on a phone through the browser's own input, show the texts of
// `tessaly-calc batch`, as in the window's layout (same_digits.test.mjs).
// A state is a tap on its radio button, taps on a drop-down's arrow and
// entry for each unit it changes, a tap on the first field, the texts typed
// with Tab from field to field, as a phone keyboard's Next key goes, and a
// tap on OK, then on the message's OK if there is one. Every page's states
// are tapped at once in one browser (tap_states.mjs), which costs less
// than a browser for each page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { expectedOf, launch, randomStates } from './harness.mjs';
import { tapPage } from './tap_states.mjs';

const StatesPerPage = 1000;

let browser, pages, results;
before(async () => {
    ({ pages, results } = randomStates(StatesPerPage));
    browser = await launch();
});
after(() => browser?.close());

async function tapped(entry) {
    const expected = results.get(entry).map((result, i) => expectedOf(entry, entry.states[i], result));
    return { shown: await tapPage(browser, entry, expected), expected };
}

test('random states of every page tapped in the touch layout show the texts of tessaly-calc batch', async () => {
    const all = await Promise.all(pages.map(tapped));
    pages.forEach((entry, p) => {
        const { shown, expected } = all[p];
        assert.equal(shown.length, StatesPerPage, entry.command);
        for (let i = 0; i < StatesPerPage; i++)
            assert.deepEqual(shown[i], expected[i], entry.states[i].line);
    });
});
