import { launch, openPage, randomStates, expectedOf } from './harness.mjs';
const src = (await import('node:fs')).readFileSync('touch_digits.test.mjs', 'utf8');
const { pages, results } = randomStates(30);
const browser = await launch(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
const entry = pages[0];
const expected = results.get(entry).map((r, i) => expectedOf(entry, entry.states[i], r));
const page = await openPage(browser, { width: 360, height: 2400, phone: true });
await page.getByRole('tab', { name: entry.label.replace('&', ''), exact: true }).tap();
const fnSrc = src.slice(src.indexOf('function preparePage'), src.indexOf('// Until the page has had'));
const preparePage = eval('(' + fnSrc + ')');
const messages = [...new Set(expected.map((e) => e.message).filter((m) => m))];
const points = await page.evaluate(preparePage, { quantities: entry.quantities, messages });
console.log(JSON.stringify(points));
const session = await page.context().newCDPSession(page);
let taps = 0;
const tap = async ({ x, y }) => { taps++; await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] }); await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); };
for (let i = 0; i < 3; i++) {
  const t0 = Date.now();
  await tap(points.ok);
  await page.waitForTimeout(400);
  console.log(i, Date.now() - t0, await page.evaluate(() => ({ taps: window.taps, shown: window.shown.length, open: document.getElementById('message').open })));
  const m = await page.evaluate(() => document.getElementById('message-text').textContent);
  if (m) { await tap(points.messages[m]); await page.waitForTimeout(400); }
  console.log(await page.evaluate(() => ({ taps: window.taps, open: document.getElementById('message').open, active: document.activeElement.outerHTML.slice(0, 50) })));
}
await browser.close();
