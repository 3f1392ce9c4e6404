// The same digits in the touch layout: random states of every page, tapped
// and typed on a phone through the browser's own input, show the texts of
// `tessaly-calc batch`, as in the window's layout (same_digits.test.mjs).
// A state is a tap on its radio button, taps on a drop-down's arrow and
// entry for each unit it changes, a tap on the first field, the texts typed
// with Tab from field to field, as a phone keyboard's Next key goes, and a
// tap on OK, then on the message's OK if there is one. Each page's states
// are tapped in a thread of their own (tap_states.mjs): the protocol's
// messages are many.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { Worker } from 'node:worker_threads';
import { expectedOf, randomStates } from './harness.mjs';

const StatesPerPage = 1000;

let pages, results;
before(() => {
    ({ pages, results } = randomStates(StatesPerPage));
});

function tapPage(entry) {
    const expected = results.get(entry).map((result, i) => expectedOf(entry, entry.states[i], result));
    return new Promise((resolve, reject) => {
        const worker = new Worker(new URL('./tap_states.mjs', import.meta.url), { workerData: { entry, expected } });
        worker.once('message', (shown) => resolve({ shown, expected }));
        worker.once('error', reject);
    });
}

test('random states of every page tapped in the touch layout show the texts of tessaly-calc batch', async () => {
    const tapped = await Promise.all(pages.map(tapPage));
    pages.forEach((entry, p) => {
        const { shown, expected } = tapped[p];
        assert.equal(shown.length, StatesPerPage, entry.command);
        for (let i = 0; i < StatesPerPage; i++)
            assert.deepEqual(shown[i], expected[i], entry.states[i].line);
    });
});
