// The page as a screen reader meets it: every field, radio button and
// drop-down by its role, name, description and state; each result said in
// the live region after OK, a message said instead; the field a message is
// about marked invalid until it changes; and a unit chosen by a click or a
// tap on its field, by the keys and by typed letters, with the list's
// selection following its highlight while it is open.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { accessibilityTree, control, describedPages, launch, message, openPage, phones, quantity, runBatch,
         selectTab, workedExamples } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser;
before(async () => { browser = await launch(); });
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

const field = (page, command, name) => control(page, quantity(pages[command], name).field);
const unit = (page, command, name) => control(page, quantity(pages[command], name).unitControl);
const ok = (page) => page.locator('#page button.default');
const status = (page) => page.locator('#status').textContent();

describe('the accessibility tree (Chromium only: its DevTools protocol)', { concurrency: true }, () => {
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

async function chooseByClicks(page, command, name, text) {
    const { units, meanings } = quantity(pages[command], name);
    await unit(page, command, name).click();
    await page.getByRole('option', { name: meanings[units.indexOf(text)], exact: true }).click();
}

describe('the live region', { concurrency: true }, () => {
    test('says what OK computed on every page, with its unit in words', async () => {
        const page = await openPage(browser);
        for (const example of workedExamples) {
            const { command } = example;
            await selectTab(page, pages[command].label);
            if (example.compute)
                await control(page, quantity(pages[command], example.compute).button).locator('input').check();
            for (const [name, text] of Object.entries(example.fields))
                await field(page, command, name).fill(text);
            for (const [name, text] of Object.entries(example.units || {}))
                await chooseByClicks(page, command, name, text);
            await ok(page).click();
            assert.equal(await status(page), said[command], command);
        }
    });

    test('says nothing with a message up, which says it instead; the field it is about is invalid until it changes', async () => {
        const page = await openPage(browser);
        await selectTab(page, pages.resonance.label);
        await field(page, 'resonance', 'inductance').fill('10');
        await field(page, 'resonance', 'capacitance').fill('100');
        await ok(page).click();
        assert.equal(await status(page), said.resonance);
        await field(page, 'resonance', 'capacitance').fill('x');
        await ok(page).click();
        assert.equal((await message(page))?.text, quantity(pages.resonance, 'capacitance').invalid);
        assert.equal(await status(page), '');
        await page.keyboard.press('Enter');
        const capacitance = field(page, 'resonance', 'capacitance');
        assert.equal(await capacitance.getAttribute('aria-invalid'), 'true');
        assert.equal(await field(page, 'resonance', 'inductance').getAttribute('aria-invalid'), null);
        await page.keyboard.type('1');
        assert.equal(await capacitance.getAttribute('aria-invalid'), null);
    });
});

// A unit chosen each way, from kHz to mHz on the Resonance page: what it
// then computes is the same as tessaly-calc's in that unit, and is said so.
const means = [
    { name: 'a click on the field and its entry', choose: (page) => chooseByClicks(page, 'resonance', 'frequency', 'mHz') },
    { name: 'a tap on the field and its entry', phone: true, choose: async (page) => {
        await unit(page, 'resonance', 'frequency').tap();
        await page.getByRole('option', { name: 'megahertz', exact: true }).tap();
    } },
    { name: 'Alt+Down, Down and Enter', choose: async (page) => {
        await unit(page, 'resonance', 'frequency').press('Alt+ArrowDown');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
    } },
    { name: 'a letter typed on the closed field', choose: (page) => unit(page, 'resonance', 'frequency').press('m') },
    { name: 'a letter typed in the open list and Enter', choose: async (page) => {
        await unit(page, 'resonance', 'frequency').press('F4');
        await page.keyboard.press('M');
        await page.keyboard.press('Enter');
    } },
];

describe('a unit', { concurrency: true }, () => {
    const [expected] = runBatch(['resonance --inductance 10 --capacitance 100 --frequency-unit mHz']);
    for (const { name, phone, choose } of means) {
        test(`chosen by ${name} is the one computed`, async () => {
            const page = await openPage(browser, phone ? { ...phones[1], phone } : {});
            await selectTab(page, pages.resonance.label);
            await field(page, 'resonance', 'inductance').fill('10');
            await field(page, 'resonance', 'capacitance').fill('100');
            await choose(page);
            const frequencyUnit = unit(page, 'resonance', 'frequency');
            assert.equal(await frequencyUnit.inputValue(), 'mHz');
            assert.equal(await frequencyUnit.getAttribute('aria-expanded'), 'false');
            await ok(page).click();
            assert.equal(await field(page, 'resonance', 'frequency').inputValue(), expected.outputs.frequency);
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
        const page = await openPage(browser);
        for (const [command, name, typed, after] of cases) {
            await selectTab(page, pages[command].label);
            await unit(page, command, name).focus();
            await page.keyboard.type(typed);
            assert.equal(await unit(page, command, name).inputValue(), after, `${command} ${name}: ${typed}`);
        }
        // in the open list they move the highlight, and the choice waits for Enter
        const diameter = unit(page, 'air-inductor', 'diameter');
        await diameter.press('F4');
        await page.keyboard.press('i');
        assert.equal(await diameter.locator('..').locator('li.active').textContent(), 'inches');
        assert.equal(await diameter.locator('..').locator('li[aria-selected="true"]').textContent(), 'inches');
        assert.equal(await diameter.inputValue(), 'cm');
        await page.keyboard.press('Enter');
        assert.equal(await diameter.inputValue(), 'inches');
    });
});
