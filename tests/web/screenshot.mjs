// docs/browser.png: the browser page in Chromium with the README's first
// worked example computed, 10 uH and 100 pF resonating at 5033.069824 kHz.
import { join } from 'node:path';
import { describedPages, launch, openPage, quantity } from './harness.mjs';

const output = process.argv[2] || join(import.meta.dirname || new URL('.', import.meta.url).pathname, '../../docs/browser.png');
const resonance = describedPages().find((described) => described.command === 'resonance');
const field = (name) => `#page [data-control-id="${quantity(resonance, name).field}"]`;

const browser = await launch();
const page = await openPage(browser, { width: 520, height: 460 });
await page.getByRole('tab', { name: resonance.label.replace('&', ''), exact: true }).click();
await page.locator(field('inductance')).fill('10');
await page.locator(field('capacitance')).fill('100');
await page.locator('#page button.default').click();
await page.locator('.window').screenshot({ path: output });
await browser.close();
console.log(output);
