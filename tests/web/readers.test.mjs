// The page as a screen reader meets it: every field, radio button and
// drop-down by its role, name, description and state; each result said in
// the live region after OK, a message said instead; the field a message is
// about marked invalid until it changes; and a unit chosen by a click or a
// tap on its field, by the keys and by typed letters, with the list's
// selection following its highlight while it is open. The page's attributes
// are held in every engine, the accessibility tree built from them in
// Chromium, whose DevTools protocol gives it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { accessibilityTree, attributeOf, control, controlSelector as at, describedPages, engine, focus, launch,
         message, onlyIn, openPage, phones, quantity, runBatch, selectTab, turnPages, typeKeys, workedExamples } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser, pageForTest;
before(async () => {
    browser = await launch();
    pageForTest = turnPages(browser);
});
after(() => browser?.close());

// Each page as it opens: role, name, description, and a radio button's
// checked state. The computed field is described as such, every field with
// a unit by the unit's meaning.
const trees = {
    'resonance': [
        ['textbox', 'Frequency', 'computed, kilohertz'],
        ['textbox', 'Inductance', 'microhenries'],
        ['textbox', 'Capacitance', 'picofarads'],
        ['radio', 'Frequency', '', true],
        ['radio', 'Inductance', '', false],
        ['radio', 'Capacitance', '', false],
        ['combobox', 'Frequency unit', 'kilohertz'],
        ['combobox', 'Inductance unit', 'microhenries'],
        ['combobox', 'Capacitance unit', 'picofarads']],
    'capacitive-reactance': [
        ['textbox', 'Frequency', 'megahertz'],
        ['textbox', 'Capacitance', 'microfarads'],
        ['textbox', 'Reactance', 'computed, ohms'],
        ['radio', 'Reactance', '', true],
        ['radio', 'Frequency', '', false],
        ['radio', 'Capacitance', '', false],
        ['combobox', 'Frequency unit', 'megahertz'],
        ['combobox', 'Capacitance unit', 'microfarads'],
        ['combobox', 'Reactance unit', 'ohms']],
    'inductive-reactance': [
        ['textbox', 'Frequency', 'megahertz'],
        ['textbox', 'Inductance', 'millihenries'],
        ['textbox', 'Reactance', 'computed, ohms'],
        ['radio', 'Reactance', '', true],
        ['radio', 'Frequency', '', false],
        ['radio', 'Inductance', '', false],
        ['combobox', 'Frequency unit', 'megahertz'],
        ['combobox', 'Inductance unit', 'millihenries'],
        ['combobox', 'Reactance unit', 'ohms']],
    'wavelength': [
        ['textbox', 'Frequency', 'megahertz'],
        ['textbox', 'Velocity or K factor', ''],
        ['textbox', 'Wavelength 1/4', 'metres'],
        ['textbox', 'Wavelength 1/2', 'metres'],
        ['textbox', 'Wavelength Full', 'metres'],
        ['combobox', 'Frequency unit', 'megahertz'],
        ['combobox', 'Wavelength unit', 'metres']],
    'air-inductor': [
        ['textbox', 'Turns', ''],
        ['textbox', 'Length', 'centimetres'],
        ['textbox', 'Diameter', 'centimetres'],
        ['textbox', 'Inductance', 'computed, microhenries'],
        ['radio', 'Length', '', false],
        ['radio', 'Turns', '', false],
        ['radio', 'Inductance', '', true],
        ['combobox', 'Length unit', 'centimetres'],
        ['combobox', 'Diameter unit', 'centimetres'],
        ['combobox', 'Inductance unit', 'microhenries']],
    'toroid': [
        ['textbox', 'AL (uH per 100 turns)', 'microhenries per 100 turns'],
        ['textbox', 'Turns', 'computed'],
        ['textbox', 'Inductance', 'microhenries'],
        ['radio', 'Turns', '', true],
        ['radio', 'Inductance', '', false],
        ['radio', 'AL', '', false],
        ['combobox', 'Inductance unit', 'microhenries']],
    'thermistor': [
        ['textbox', 'Resistance @ 25C', 'ohms'],
        ['textbox', 'B (Beta)', 'kelvin'],
        ['textbox', 'Temperature (C)', 'degrees Celsius'],
        ['textbox', 'Resistance', 'computed, ohms'],
        ['radio', 'Temperature', '', false],
        ['radio', 'Resistance', '', true],
        ['radio', 'B (Beta)', '', false]],
};

const byRole = (rows) => [...rows].sort((a, b) => a[0].localeCompare(b[0]));
async function controlsOf(page) {
    return (await accessibilityTree(page)).filter((node) => ['textbox', 'combobox', 'radio'].includes(node.role))
        .map((node) => [node.role, node.name, node.description, ...(node.role === 'radio' ? [node.checked === 'true'] : [])]);
}

// In the tree's terms from the page's attributes: the role, the name from
// aria-labelledby or the label, the description from aria-describedby.
function attributedControls() {
    const texts = (ids) => (ids || '').split(' ').filter((id) => id)
        .map((id) => document.getElementById(id).textContent).join(' ');
    return [...document.querySelectorAll('#page input')].map((input) => {
        const role = input.type === 'radio' ? 'radio' : input.getAttribute('role') || 'textbox';
        const name = role === 'radio' ? input.closest('label').textContent : texts(input.getAttribute('aria-labelledby'));
        const description = texts(input.getAttribute('aria-describedby'));
        return [role, name, description, ...(role === 'radio' ? [input.checked] : [])];
    });
}

const field = (command, name) => at(quantity(pages[command], name).field);
const unit = (command, name) => at(quantity(pages[command], name).unitControl);
const ok = '#page button.default';
const status = (page) => page.evaluate(() => document.getElementById('status').textContent);
const valueOf = (page, selector) => page.evaluate((selector) => document.querySelector(selector).value, selector);
// One page after another: Firefox focuses one page at a time, and WebKit's
// windows take the keys from one another.
const together = { concurrency: engine === 'chromium' };

describe('the page\'s attributes', together, () => {
    test('each page\'s fields, radio buttons and drop-downs by role, name, description and state', async () => {
        const page = await pageForTest();
        for (const [command, expected] of Object.entries(trees)) {
            await selectTab(page, pages[command].label);
            assert.deepEqual(byRole(await page.evaluate(attributedControls)), byRole(expected), command);
            // "computed" moves with the choice
            for (const { button, field } of pages[command].quantities.filter((q) => q.button)) {
                await page.click(`${at(button)} input`);
                const computed = (await page.evaluate(attributedControls))
                    .filter(([role, , description]) => role === 'textbox' && description.startsWith('computed'))
                    .map(([, name]) => name);
                const named = await page.evaluate((selector) => document.querySelector(selector)
                    .getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent)
                    .join(' '), at(field));
                assert.deepEqual(computed, [named], `${command}: ${button}`);
            }
        }
        await selectTab(page, pages.resonance.label);
        assert.equal(await attributeOf(page, '#status', 'role'), 'status');
        assert.deepEqual(await page.evaluate(() => [...new Set([...document.querySelectorAll('#page .arrow')]
            .map((arrow) => arrow.getAttribute('aria-hidden')))]), ['true']);
    });

    test('an open list: the highlighted entry selected, each named by its meaning; closed, the choice again', async () => {
        const page = await pageForTest();
        await selectTab(page, pages.resonance.label);
        const frequencyUnit = unit('resonance', 'frequency');
        const options = () => page.evaluate((selector) => [...document.getElementById(document.querySelector(selector)
            .getAttribute('aria-controls')).children].map((option) =>
            [option.getAttribute('aria-label'), option.getAttribute('aria-selected') === 'true']), frequencyUnit);
        await focus(page, frequencyUnit);
        await page.press('Alt+ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', true], ['megahertz', false]]);
        await page.press('ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', false], ['megahertz', true]]);
        const active = await attributeOf(page, frequencyUnit, 'aria-activedescendant');
        assert.equal(await attributeOf(page, `#${active}`, 'aria-selected'), 'true');
        await page.press('Escape');
        await page.press('Alt+ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', true], ['megahertz', false]]);
    });
});

describe('the accessibility tree', { concurrency: true, ...onlyIn(['chromium'], 'it is read through Chromium\'s DevTools protocol') }, () => {
    const field = (page, command, name) => control(page, quantity(pages[command], name).field);
    const unit = (page, command, name) => control(page, quantity(pages[command], name).unitControl);
    test('each page\'s fields, radio buttons and drop-downs by role, name, description and state', async () => {
        const page = await openPage(browser);
        for (const [command, expected] of Object.entries(trees)) {
            await selectTab(page, pages[command].label);
            assert.deepEqual(byRole(await controlsOf(page)), byRole(expected), command);
            // "computed" moves with the choice
            for (const { button, field } of pages[command].quantities.filter((q) => q.button)) {
                await control(page, button).locator('input').check();
                const computed = (await accessibilityTree(page)).filter((node) => node.role === 'textbox' &&
                    node.description.startsWith('computed')).map((node) => node.name);
                const named = await control(page, field).evaluate((input) => input.getAttribute('aria-labelledby')
                    .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
                assert.deepEqual(computed, [named], `${command}: ${button}`);
            }
        }
        await selectTab(page, pages.resonance.label);
        const tree = await accessibilityTree(page);
        assert.deepEqual(tree.filter((node) => node.role === 'status').map((node) => node.live), ['polite']);
        // the arrows are none of the tree's: the field does all they do
        assert.equal(tree.filter((node) => node.role === 'button' && !node.name).length, 0);
        assert.deepEqual(await page.locator('#page .arrow').evaluateAll((arrows) =>
            [...new Set(arrows.map((arrow) => arrow.getAttribute('aria-hidden')))]), ['true']);
    });

    test('an open list: the highlighted entry selected, named by its meaning; closed, the choice again', async () => {
        const page = await openPage(browser);
        await selectTab(page, pages.resonance.label);
        const frequencyUnit = unit(page, 'resonance', 'frequency');
        const options = async () => (await accessibilityTree(page)).filter((node) => node.role === 'option')
            .map((node) => [node.name, node.selected]);
        await frequencyUnit.press('Alt+ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', true], ['megahertz', false]]);
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', false], ['megahertz', true]]);
        const active = await frequencyUnit.getAttribute('aria-activedescendant');
        assert.equal(await page.locator(`#${active}`).getAttribute('aria-selected'), 'true');
        await page.keyboard.press('Escape');
        await frequencyUnit.press('Alt+ArrowDown');
        assert.deepEqual(await options(), [['hertz', false], ['kilohertz', true], ['megahertz', false]]);
    });
});

// The worked examples, and what the live region says after each.
const said = {
    'resonance': 'Frequency: 5033.069824 kilohertz',
    'capacitive-reactance': 'Reactance: 227.370911 ohms',
    'inductive-reactance': 'Reactance: 439.809998 ohms',
    'wavelength': 'Wavelength 1/4: 21.428572 metres, Wavelength 1/2: 42.857143 metres, Wavelength Full: 85.714287 metres',
    'air-inductor': 'Inductance: 526.315796 microhenries',
    'toroid': 'Inductance: 110.000000 microhenries',
    'thermistor': 'Resistance: 33620.603721 ohms',
};

// The list's entry by its spoken name, as a selector.
async function entry(page, unitSelector, meaning) {
    return `#${await attributeOf(page, unitSelector, 'aria-controls')} > [role="option"][aria-label="${meaning}"]`;
}

async function chooseByClicks(page, command, name, text) {
    const { units, meanings } = quantity(pages[command], name);
    await page.click(unit(command, name));
    await page.click(await entry(page, unit(command, name), meanings[units.indexOf(text)]));
}

describe('the live region', together, () => {
    test('says what OK computed on every page, with its unit in words', async () => {
        const page = await pageForTest();
        for (const example of workedExamples) {
            const { command } = example;
            await selectTab(page, pages[command].label);
            if (example.compute)
                await page.click(`${at(quantity(pages[command], example.compute).button)} input`);
            for (const [name, text] of Object.entries(example.fields))
                await page.fill(field(command, name), text);
            for (const [name, text] of Object.entries(example.units || {}))
                await chooseByClicks(page, command, name, text);
            await page.click(ok);
            assert.equal(await status(page), said[command], command);
        }
    });

    test('says nothing with a message up, which says it instead; the field it is about is invalid until it changes', async () => {
        const page = await pageForTest();
        await selectTab(page, pages.resonance.label);
        await page.fill(field('resonance', 'inductance'), '10');
        await page.fill(field('resonance', 'capacitance'), '100');
        await page.click(ok);
        assert.equal(await status(page), said.resonance);
        await page.fill(field('resonance', 'capacitance'), 'x');
        await page.click(ok);
        assert.equal((await message(page))?.text, quantity(pages.resonance, 'capacitance').invalid);
        assert.equal(await status(page), '');
        await page.press('Enter');
        const capacitance = field('resonance', 'capacitance');
        assert.equal(await attributeOf(page, capacitance, 'aria-invalid'), 'true');
        assert.equal(await attributeOf(page, field('resonance', 'inductance'), 'aria-invalid'), null);
        await page.press('1');
        assert.equal(await attributeOf(page, capacitance, 'aria-invalid'), null);
    });
});

// A unit chosen each way, from kHz to mHz on the Resonance page: what it
// then computes is the same as tessaly-calc's in that unit, and is said so.
const frequencyUnit = () => unit('resonance', 'frequency');
const means = [
    { name: 'a click on the field and its entry', choose: (page) => chooseByClicks(page, 'resonance', 'frequency', 'mHz') },
    { name: 'Alt+Down, Down and Enter', choose: async (page) => {
        await focus(page, frequencyUnit());
        await page.press('Alt+ArrowDown');
        await page.press('ArrowDown');
        await page.press('Enter');
    } },
    { name: 'a letter typed on the closed field', choose: async (page) => {
        await focus(page, frequencyUnit());
        await page.press('m');
    } },
    { name: 'a letter typed in the open list and Enter', choose: async (page) => {
        await focus(page, frequencyUnit());
        await page.press('F4');
        await page.press('M');
        await page.press('Enter');
    } },
    { name: 'a tap on the field and its entry', phone: true, choose: async (page) => {
        await page.tap(frequencyUnit());
        await page.tap(await entry(page, frequencyUnit(), 'megahertz'));
    } },
];

describe('a unit', together, () => {
    const [expected] = runBatch(['resonance --inductance 10 --capacitance 100 --frequency-unit mHz']);
    for (const { name, phone, choose } of means) {
        test(`chosen by ${name} is the one computed`, async () => {
            const page = await pageForTest(phone ? { ...phones[1], phone } : {});
            await selectTab(page, pages.resonance.label);
            await page.fill(field('resonance', 'inductance'), '10');
            await page.fill(field('resonance', 'capacitance'), '100');
            await choose(page);
            assert.equal(await valueOf(page, frequencyUnit()), 'mHz');
            assert.equal(await attributeOf(page, frequencyUnit(), 'aria-expanded'), 'false');
            await page.click(ok);
            assert.equal(await valueOf(page, field('resonance', 'frequency')), expected.outputs.frequency);
            assert.equal(await status(page), `Frequency: ${expected.outputs.frequency} megahertz`);
            });
    }

    // Letters as a list box takes them: the next entry that begins with
    // them, never into the text.
    test('typed letters move to the entry they begin, and go into no text', async () => {
        const cases = [
            ['wavelength', 'quarter-wave', 'i', 'inches'],
            ['resonance', 'frequency', 'h', 'Hz'],
            ['wavelength', 'quarter-wave', 'f', 'feet/in'],
            ['capacitive-reactance', 'reactance', 'k', 'kOhms'],
            ['wavelength', 'quarter-wave', 'cm', 'cm'],
            ['air-inductor', 'length', 'x', 'cm'],
        ];
        const page = await pageForTest();
        for (const [command, name, typed, after] of cases) {
            await selectTab(page, pages[command].label);
            await focus(page, unit(command, name));
            await typeKeys(page, typed);
            assert.equal(await valueOf(page, unit(command, name)), after, `${command} ${name}: ${typed}`);
        }
        // in the open list they move the highlight, and the choice waits for Enter
        const diameter = unit('air-inductor', 'diameter');
        await focus(page, diameter);
        await page.press('F4');
        await page.press('i');
        const list = `#${await attributeOf(page, diameter, 'aria-controls')}`;
        assert.equal(await page.evaluate((list) => document.querySelector(`${list} > li.active`).textContent, list), 'inches');
        assert.equal(await page.evaluate((list) => document.querySelector(`${list} > li[aria-selected="true"]`)
            .textContent, list), 'inches');
        assert.equal(await valueOf(page, diameter), 'cm');
        await page.press('Enter');
        assert.equal(await valueOf(page, diameter), 'inches');
    });
});
