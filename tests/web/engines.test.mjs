// The page alike in every engine (TESSALY_ENGINE): the worked examples by
// mouse and keys, the message's hold on the keys whatever the engine names
// them, text pasted with invisible characters put in under the page's own
// policy, no error or refusal on a desktop or a phone, and the web app from
// a server with a host's headers: offline at any query or fragment, and
// framed by no other origin.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { appFolder, describedPages, engine, focusedId, launch, message, onlyIn, openPage, phones, quantity,
         resonanceExample, selectTab, serve, workedExamples } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
const at = (id) => `#page [data-control-id="${id}"]`;
const ok = '#page button.default';
let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

// A unit chosen from its drop-down's list by a click on its arrow and entry.
async function chooseUnit(page, id, text) {
    await page.click(`#page .dropdown:has(> [data-control-id="${id}"]) > .arrow`);
    const entry = await page.evaluate(({ id, text }) => {
        const list = document.getElementById(document.querySelector(`[data-control-id="${id}"]`)
            .getAttribute('aria-controls'));
        return `#${list.id} > :nth-child(${[...list.children].findIndex((li) => li.textContent === text) + 1})`;
    }, { id, text });
    await page.click(entry);
}

// Firefox focuses one page at a time: its tests take their turns.
describe(`the page in ${engine}`, { concurrency: engine !== 'firefox' }, () => {
    test('gives the worked examples by mouse and keys, with the window digits and the focus after', async () => {
        const page = await openPage(browser);
        for (const example of workedExamples) {
            const described = pages[example.command];
            const find = (name) => at(quantity(described, name).field);
            await selectTab(page, described.label);
            if (example.compute)
                await page.click(at(quantity(described, example.compute).button));
            for (const [name, text] of Object.entries(example.fields))
                await page.fill(find(name), text);
            for (const [name, text] of Object.entries(example.units || {}))
                await chooseUnit(page, quantity(described, name).unitControl, text);
            await page.click(ok);
            assert.equal(await message(page), null, example.command);
            assert.equal(await page.evaluate((selector) => document.querySelector(selector).value, find(example.result[0])),
                         example.result[1], example.command);
            assert.equal(await focusedId(page), quantity(described, example.focus).field, example.command);
        }
        await page.dispose();
    });

    // WebKitGTK names Shift+Tab "Unidentified", its code "Tab": the page
    // keeps the focus on the message for it as for Tab. Real keys, then the
    // events as each engine may name them.
    test('the message keeps the focus for Tab and Shift+Tab however they are named, and Enter closes it', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Resonance');
        await page.click(ok);
        const shown = await message(page);
        const named = pages.resonance.quantities.find((q) => q.missing === shown?.text);
        const inMessage = () => page.evaluate(() => document.activeElement?.closest('dialog')?.id === 'message');
        for (const key of ['Tab', 'Shift+Tab', 'Shift+Tab', 'Tab']) {
            await page.press(key);
            assert.notEqual(await message(page), null, key);
            assert.equal(await inMessage(), true, `${key}: the focus left the message`);
        }
        const events = [{ key: 'Tab', code: 'Tab', shiftKey: false }, { key: 'Tab', code: 'Tab', shiftKey: true },
                        { key: 'Unidentified', code: 'Tab', shiftKey: true }];
        const handled = await page.evaluate((events) => events.map((init) => {
            const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
            document.activeElement.dispatchEvent(event);
            return event.defaultPrevented;
        }), events);
        assert.deepEqual(handled, events.map(() => true), 'the page handles each');
        await page.press('Enter');
        assert.equal(await message(page), null);
        assert.equal(await focusedId(page), named.field);
        await page.dispose();
    });

    // A paste arrives as a beforeinput with the text: the format characters
    // go, the rest goes in where the caret is, within the field's length.
    const pastes = [
        { into: '', text: '\t\u00AD', shown: '\t' },
        { into: '12', text: '4\u200B\t9\u00AD', shown: '124\t9' },
        { into: '1'.repeat(62), text: '\u00AD23', shown: `${'1'.repeat(62)}2` },
    ];
    test('text pasted with invisible characters goes in without them, under the page\'s own policy', async () => {
        const page = await openPage(browser);
        await selectTab(page, '&Toroids');
        const al = at(quantity(pages.toroid, 'al').field);
        for (const { into, text, shown } of pastes) {
            await page.fill(al, into);
            const value = await page.evaluate(({ selector, text }) => {
                const input = document.querySelector(selector);
                input.focus();
                input.setSelectionRange(input.value.length, input.value.length);
                input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertFromPaste', data: text,
                                                                     bubbles: true, cancelable: true }));
                return input.value;
            }, { selector: al, text });
            assert.equal(value, shown, JSON.stringify(text));
        }
        // the refusal, if any, is an event of its own after the call
        await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
        assert.deepEqual(await page.policyViolations(), []);
        assert.deepEqual(await page.pageErrors(), []);
        await page.dispose();
    });

    for (const size of [{ name: 'desktop', width: 800, height: 600 }, { ...phones[1], phone: true }]) {
        test(`every tab on a ${size.name} shows with no error and nothing refused`, async () => {
            const page = await openPage(browser, size);
            for (const described of Object.values(pages))
                await selectTab(page, described.label);
            await selectTab(page, '&Resonance');
            await page.click(ok);
            await page.press('Enter');
            assert.deepEqual(await page.policyViolations(), []);
            assert.deepEqual(await page.pageErrors(), []);
            await page.dispose();
        });
    }

    test('the page logs no error to the console', onlyIn(['chromium', 'firefox'], 'WebKitWebDriver hands out no console'),
         async () => {
        const page = await openPage(browser);
        assert.equal(await resonanceExample(page, pages.resonance), '5033.069824');
        assert.deepEqual(await page.consoleErrors(), []);
        await page.dispose();
    });
});

// The web app folder on a server with the headers of docs/web-headers.txt,
// and a page of another origin that frames it.
describe(`the web app in ${engine}`, () => {
    const scratch = mkdtempSync(join(tmpdir(), 'tessaly-engine-app-'));
    let app, other;
    before(async () => {
        cpSync(appFolder, join(scratch, 'app'), { recursive: true });
        writeFileSync(join(scratch, 'frames.html'), '<!DOCTYPE html><title>Frames</title><iframe></iframe>');
        app = await serve(join(scratch, 'app'));
        other = await serve(scratch);
    });
    after(async () => {
        await app?.close();
        await other?.close();
        rmSync(scratch, { recursive: true, force: true });
    });

    // Offline as a user is when the server is gone.
    test('opens offline at the folder, with a query and with a fragment, and computes', async () => {
        const server = await serve(join(scratch, 'app'));
        const page = await openPage(browser, { url: server.url });
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ||
            new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done))));
        await server.close();
        for (const address of ['', '?q=1', '#frag', 'index.html?x#y']) {
            await page.goto(`${server.url}${address}`);
            await page.waitReady();
            assert.equal(await resonanceExample(page, pages.resonance), '5033.069824', address);
        }
        await page.dispose();
    });

    test('is framed by no page of another origin', async () => {
        const page = await openPage(browser, { url: `${other.url}frames.html`, ready: false });
        await page.evaluate((url) => new Promise((done) => {
            const frame = document.querySelector('iframe');
            frame.addEventListener('load', done, { once: true });
            frame.src = url;
        }), app.url);
        await page.evaluate(() => new Promise((done) => setTimeout(done, 500)));
        const framed = await page.evaluateInFrame(() => document.documentElement.dataset.ready ?? null)
            .catch(() => null);
        assert.equal(framed, null);
        await page.dispose();
    });
});
