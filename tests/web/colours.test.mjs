// The page's colours where the user sets them: under forced colours (high
// contrast) the highlighted list entry, the selected tab, the checked
// segment, the message's icon and the drop-down's arrow stay apart, in the
// system's colours, by computed style and by the pixels on screen.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { control, describedPages, launch, openPage, phones, pixelColours, quantity, resolvedColour,
         selectTab } from './harness.mjs';

const pages = Object.fromEntries(describedPages().map((described) => [described.command, described]));
let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

const layouts = [{ name: 'the window layout', size: {} }, { name: 'the touch layout', size: { ...phones[1], phone: true } }];
// The colour most of the pixels have.
const dominant = (counts) => Object.entries(counts).sort((a, b) => b[1] - a[1])[0][0];

describe('forced colours (Chromium only: their emulation)', { concurrency: true }, () => {
    for (const { name, size } of layouts) {
        test(`${name}: the highlighted entry, the selected tab, the checked choice, the arrow and the icon stay apart`, async () => {
            const page = await openPage(browser, size);
            await page.emulateMedia({ forcedColors: 'active' });
            const colour = async (name) => (await resolvedColour(page, name)).painted;
            const [highlight, highlightText] = [await colour('Highlight'), await colour('HighlightText')];
            await selectTab(page, pages.resonance.label);
            const frequencyUnit = control(page, quantity(pages.resonance, 'frequency').unitControl);
            await frequencyUnit.press('Alt+ArrowDown');
            const list = frequencyUnit.locator('..');
            const active = list.locator('li.active');
            assert.equal(await active.evaluate((option) => getComputedStyle(option).backgroundColor),
                         (await resolvedColour(page, 'Highlight')).computed);
            assert.equal(dominant(await pixelColours(active)), highlight, 'the highlighted entry');
            assert.notEqual(dominant(await pixelColours(list.locator('li:not(.active)').first())), highlight);
            assert.ok((await pixelColours(active))[highlightText] > 0, 'the highlighted entry\'s text');
            await page.keyboard.press('Escape');

            const [selected, other] = [page.getByRole('tab', { selected: true }),
                                       page.getByRole('tab', { selected: false }).first()];
            assert.equal(dominant(await pixelColours(selected)), highlight, 'the selected tab');
            assert.notEqual(dominant(await pixelColours(other)), highlight, 'a tab not selected');
            if (size.phone) {
                const checked = page.locator('#page .radio:has(:checked)');
                assert.equal(dominant(await pixelColours(checked)), highlight, 'the checked segment');
                assert.notEqual(dominant(await pixelColours(page.locator('#page .radio:not(:has(:checked))').first())),
                                highlight, 'a segment not checked');
            }

            // a triangle in the button's text colour, not a square (in device pixels)
            const arrow = list.locator('.arrow');
            const [buttonText, triangle, box] = await arrow.evaluate((element) => {
                const style = getComputedStyle(element, '::after');
                const [top, left, right] = [style.borderTopWidth, style.borderLeftWidth, style.borderRightWidth]
                    .map(parseFloat);
                const rect = element.getBoundingClientRect();
                const box = { x: rect.left + element.clientLeft + parseFloat(style.left),
                              y: rect.top + element.clientTop + parseFloat(style.top), width: left + right, height: top };
                return [style.borderTopColor, (left + right) * top / 2 * devicePixelRatio ** 2, box];
            });
            assert.equal(buttonText, (await resolvedColour(page, 'ButtonText')).computed);
            const buttonTextColour = await colour('ButtonText');
            const drawn = (await pixelColours(arrow, box))[buttonTextColour] || 0;
            assert.ok(drawn > triangle / 3 && drawn < triangle * 1.5, `the arrow: ${drawn} pixels for a triangle of ${triangle}`);

            await page.locator('#page button.default').click();
            const icon = await pixelColours(page.locator('#message .error'));
            const [ink, paper] = [await colour('CanvasText'), await colour('Canvas')];
            assert.ok(icon[ink] > 100 && icon[paper] > 50, `the icon: ${JSON.stringify(icon)}`);
        });
    }
});
