// The page as one file for every device: axe-core finds no accessibility
// violation on any page nor on the message, a 360-pixel screen needs no
// horizontal scrolling, from file:// with every other request blocked the
// calculators work, and under the page's own Content-Security-Policy, which
// allows its inline script and style by their hashes, nothing is refused.
// The file itself stays within 70 KiB. Every engine runs these.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { axeViolations as violations, describedPages, engine, launch, layout, message, onlyIn, openPage, pagePath,
         quantity, resonanceExample, selectTab } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

test('axe-core finds no violation on any page, nor with the message up', async () => {
    const page = await openPage(browser);
    for (const tab of layout.tabs) {
        await selectTab(page, tab.label);
        assert.deepEqual(await violations(page), [], tab.label);
    }
    await selectTab(page, '&Resonance');
    await page.click('#page button.default');
    assert.notEqual(await message(page), null);
    assert.deepEqual(await violations(page), [], 'the message');
    // every field and drop-down is named by its group's caption
    const unnamed = await page.evaluate(() => [...document.querySelectorAll('#page input')]
        .filter((input) => !input.labels?.length && !input.getAttribute('aria-labelledby')).length);
    assert.equal(unnamed, 0);
    await page.dispose();
});

// The name as aria-labelledby gives it: the referenced texts, space-separated.
function nameOf(selector) {
    const element = document.querySelector(selector);
    const ids = (element.getAttribute('aria-labelledby') || '').split(' ').filter((id) => id);
    return ids.map((id) => document.getElementById(id).textContent).join(' ');
}

test('each field and drop-down is named by the group box around it, a drop-down as its unit, each radio group by its caption', async () => {
    const page = await openPage(browser);
    for (const described of Object.values(pages)) {
        await selectTab(page, described.label);
        const controls = layout.dialogs[described.template].controls;
        const inside = (c, g) => c.x >= g.x && c.y >= g.y && c.x + c.cx <= g.x + g.cx &&
                                 c.y + (c.kind === 'dropdown' ? 12 : c.cy) <= g.y + g.cy;
        for (const q of described.quantities) {
            for (const id of [q.field, q.unitControl].filter((id) => id)) {
                const at = controls.findIndex((c) => c.id === id && c.kind !== 'radio');
                const group = controls.slice(0, at).reverse().find((c) => c.kind === 'group' && inside(controls[at], c));
                assert.ok(group, `${described.command}: ${id} lies in no group box`);
                // as the page shows it: a relabelled group by its new caption
                const caption = (described.labels.find((label) => label.id === group.id) || group).text;
                const name = await page.evaluate(nameOf, `#page [data-control-id="${id}"]`);
                if (id === q.unitControl)  // apart from its field: "Frequency unit"
                    assert.equal(name, `${caption} unit`, `${described.command} ${id}`);
                else
                    assert.ok(name === caption || name.startsWith(`${caption} `), `${described.command} ${id}: "${name}"`);
            }
        }
        const buttons = described.quantities.filter((q) => q.button);
        if (buttons.length) {
            const radios = await page.evaluate(() => [...document.querySelectorAll('#page [role="radiogroup"]')]
                .filter((group) => document.getElementById(group.getAttribute('aria-labelledby')).textContent ===
                                   'Computing')
                .map((group) => group.querySelectorAll('input[type="radio"]').length));
            assert.deepEqual(radios, [buttons.length], described.command);
        }
    }
    await page.dispose();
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
    const field = (name) => `#page [data-control-id="${quantity(pages.toroid, name).field}"]`;
    await page.fill(field('inductance'), '110');
    await page.fill(field('al'), '1.1');
    await page.click('#page button.default');
    assert.equal(await page.evaluate((selector) => document.querySelector(selector).value, field('turns')), '999.999989');
    await page.dispose();
});

test('opened from file:// with every other request blocked, it asks for nothing and works',
     onlyIn(['chromium'], "blocking requests takes playwright's routes"), async () => {
    const page = await openPage(browser);
    assert.equal(await resonanceExample(page, pages.resonance), '5033.069824');
    assert.deepEqual(page.blocked, []);
    assert.deepEqual(page.errors, []);
});

// The policy as the file states it, directive by directive.
function policyOf(html) {
    const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html);
    assert.ok(meta, 'no Content-Security-Policy in the file');
    return Object.fromEntries(meta[1].split(';').map((d) => d.trim().split(/\s+/)).map(([name, ...values]) =>
        [name, values.sort()]));
}

test('the page states a policy that allows its own inline script and style by their hashes and nothing more', () => {
    const html = readFileSync(pagePath, 'utf8');
    const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
    const script = /<script type="module">([\s\S]*?)<\/script>/.exec(html)[1];
    const style = /<style>([\s\S]*?)<\/style>/.exec(html)[1];
    const policy = policyOf(html);
    assert.deepEqual(policy, {
        'script-src': [hash(script), "'wasm-unsafe-eval'"].sort(),
        'style-src': [hash(style)],
        'img-src': ["'self'", 'data:'],
        'worker-src': ["'self'"],
        ...Object.fromEntries(['connect-src', 'font-src', 'media-src', 'object-src', 'frame-src', 'child-src',
                               'base-uri', 'form-action'].map((name) => [name, ["'none'"]])),
    });
    // Without default-src, every kind of fetch the page does not make is
    // named and refused; the manifest, which WebKit's policy does not know
    // (it logs manifest-src as unknown on every load), is left to the page's
    // own script, which alone links it.
    const fetches = ['child-src', 'connect-src', 'font-src', 'frame-src', 'img-src', 'media-src', 'object-src',
                     'script-src', 'style-src', 'worker-src'];
    assert.deepEqual(fetches.filter((name) => !policy[name]), []);
    assert.deepEqual(Object.keys(policy).filter((name) => !fetches.includes(name) &&
                                                          !['base-uri', 'form-action'].includes(name)), []);
    assert.doesNotMatch(html, /\sstyle="/, 'a style attribute, which the policy refuses');
});

test('under its own policy the page refuses nothing it does: every page, the units, the message, on a desktop and a phone', async () => {
    for (const size of [{ width: 800, height: 600 }, { width: 360, height: 740, phone: true }]) {
        const page = await openPage(browser, size);
        for (const tab of layout.tabs)
            await selectTab(page, tab.label);
        await selectTab(page, '&Resonance');
        const unit = `#page [data-control-id="${quantity(pages.resonance, 'frequency').unitControl}"]`;
        // focused, not clicked: a click opens the list itself
        await page.evaluate((unit) => document.querySelector(unit).focus(), unit);
        await page.press('Alt+ArrowDown');
        const list = await page.evaluate((unit) => document.querySelector(unit).getAttribute('aria-controls'), unit);
        await page.click(`#${list} > :nth-child(2)`);
        await page.click('#page button.default');
        assert.notEqual(await message(page), null);
        await page.press('Enter');
        assert.deepEqual(await page.policyViolations(), [], JSON.stringify(size));
        assert.deepEqual(await page.pageErrors(), []);
        // and the policy holds: a style attribute is refused; the report is
        // an event of its own, dispatched after the call
        await page.evaluate(() => new Promise((done) => {
            document.addEventListener('securitypolicyviolation', () => setTimeout(done, 0), { once: true });
            document.body.setAttribute('style', 'color: red');
            setTimeout(done, 5000);
        }));
        assert.deepEqual(await page.policyViolations(), ['style-src-attr: inline'], JSON.stringify(size));
        await page.dispose();
    }
});

// The nine-page build, whose ninth page is the tests' own, holds its page to
// a limit of its own (TESSALY_PAGE_SIZE_LIMIT), as it does tessaly.exe.
const pageSizeLimit = Number(process.env.TESSALY_PAGE_SIZE_LIMIT || 70 * 1024);

test(`the file is at most ${pageSizeLimit / 1024} KiB`, () => {
    const size = statSync(pagePath).size;
    assert.ok(size <= pageSizeLimit, `${pagePath}: ${size} bytes`);
});
