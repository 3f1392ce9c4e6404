// One page's random states tapped on phones (see touch_digits.test.mjs):
// the page's texts after each OK.
import { openPage } from './harness.mjs';

// Where a thumb taps on the page, the fields in Tab order with the Tab
// presses from one to the next, and the page's texts kept after each OK.
// The phone is tall enough to show the whole page: the taps need no
// scrolling.
function preparePage({ quantities, messages }) {
    const centre = (element) => {
        const rect = element.getBoundingClientRect();
        if (rect.bottom > innerHeight || rect.right > innerWidth)
            throw new Error(`${element.outerHTML.slice(0, 60)} lies outside the viewport`);
        return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    };
    const find = (id) => document.querySelector(`#page [data-control-id="${id}"]`);
    const points = { buttons: {}, fields: {}, arrows: {}, entries: {}, messages: {},
                     ok: centre(document.querySelector('#page button.default')) };
    for (const q of quantities) {
        points.fields[q.field] = centre(find(q.field));
        if (q.button)
            points.buttons[q.button] = centre(find(q.button));
        if (q.unitControl) {
            const input = find(q.unitControl);
            const list = document.getElementById(input.getAttribute('aria-controls'));
            points.arrows[q.unitControl] = centre(input.parentElement.querySelector('.arrow'));
            list.hidden = false;
            points.entries[q.unitControl] = [...list.children].map(centre);
            list.hidden = true;
        }
    }
    // The message's OK for each of its texts, which may take more lines.
    const dialog = document.getElementById('message');
    for (const text of messages) {
        document.getElementById('message-text').textContent = text;
        dialog.showModal();
        points.messages[text] = centre(dialog.querySelector('button'));
        dialog.close();
    }
    const stops = [...document.querySelectorAll('#page input, #page button')]
        .filter((stop) => stop.tabIndex >= 0 && stop.type !== 'radio').map((stop) => Number(stop.dataset.controlId));
    points.order = quantities.map((q) => q.field).sort((a, b) => stops.indexOf(a) - stops.indexOf(b));
    points.tabs = points.order.map((id, i) => (i ? stops.indexOf(id) - stops.indexOf(points.order[i - 1]) : 0));

    window.taps = 0;
    window.shown = [];
    // A tap's mouse-up comes before its click: the wait ends after both.
    addEventListener('mouseup', () => {
        window.taps++;
        const waiting = window.waiting;
        if (waiting && window.taps >= waiting.count) {
            window.waiting = null;
            setTimeout(waiting.resolve, 0);
        }
    }, true);
    // After the page's own handler, which computes.
    document.addEventListener('click', (event) => {
        if (!event.target.closest('#page button.default'))
            return;
        const texts = {}, units = {};
        for (const q of quantities) {
            texts[q.name] = find(q.field).value;
            if (q.unitControl)
                units[q.name] = find(q.unitControl).value;
        }
        window.shown.push({ texts, units, message: dialog.open ? document.getElementById('message-text').textContent
                                                              : null });
    });
    return points;
}

// Until the page has had every tap sent.
function tapsArrived(count) {
    return new Promise((resolve) => {
        if (window.taps >= count)
            resolve();
        else
            window.waiting = { count, resolve };
    });
}

// A share of a page's states, each of which stands by itself, on a phone
// of its own.
async function tapStates(browser, entry, states, expected) {
    const page = await openPage(browser, { width: 360, height: 2400, phone: true });
    await page.getByRole('tab', { name: entry.label.replace('&', ''), exact: true }).tap();
    const messages = [...new Set(expected.map((e) => e.message).filter((m) => m))];
    const points = await page.evaluate(preparePage, { quantities: entry.quantities, messages });
    const session = await page.context().newCDPSession(page);
    let taps = 0;
    const tap = ({ x, y }) => {
        taps++;
        session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const key = (key, code, keyCode, commands, modifiers = 0) => session.send('Input.dispatchKeyEvent',
        { type: commands.length ? 'rawKeyDown' : 'keyDown', key, code, windowsVirtualKeyCode: keyCode, modifiers,
          commands });
    let checked = null;
    const units = Object.fromEntries(entry.quantities.filter((q) => q.unitControl)
        .map((q) => [q.unitControl, q.defaultUnit]));
    for (const [i, state] of states.entries()) {
        if (i > 0 && expected[i - 1].message)
            tap(points.messages[expected[i - 1].message]);
        if (state.button && state.button !== checked)
            tap(points.buttons[state.button]);
        checked = state.button || checked;
        for (const [id, index] of Object.entries(state.units)) {
            if (units[id] !== index) {  // a thumb leaves a chosen unit as it is
                tap(points.arrows[id]);
                tap(points.entries[id][index]);
                units[id] = index;
            }
        }
        tap(points.fields[points.order[0]]);
        await page.evaluate(tapsArrived, taps);
        const typed = [];
        points.order.forEach((id, f) => {
            for (let t = 0; t < points.tabs[f]; t++)
                typed.push(key('Tab', 'Tab', 9, []));
            const text = state.fields[id] ?? '';
            typed.push(key('a', 'KeyA', 65, ['selectAll'], 2));
            typed.push(text ? session.send('Input.insertText', { text })
                            : key('Delete', 'Delete', 46, ['deleteForward']));
        });
        await Promise.all(typed);
        tap(points.ok);
    }
    await page.evaluate(tapsArrived, taps);
    const shown = await page.evaluate(() => window.shown);
    await page.context().close();
    return shown;
}

// The states go in shares to phones of their own at once, each a context of
// the one browser: a tap waits for the browser's next frame.
const Shares = 4;
export async function tapPage(browser, entry, expected) {
    const size = Math.ceil(entry.states.length / Shares);
    const starts = Array.from({ length: Shares }, (_, share) => share * size);
    const shares = await Promise.all(starts.map((start) =>
        tapStates(browser, entry, entry.states.slice(start, start + size), expected.slice(start, start + size))));
    return shares.flat();
}
