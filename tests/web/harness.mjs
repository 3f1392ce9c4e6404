// What the browser tests and benchmarks share: where the built page is, the
// browser engine that runs them, the page opened from file:// on a desktop
// or a phone, a static web server for the web app folder with the headers a
// host should send, the pages as the calculators describe them, the page's
// controls by their template ids, axe-core and the expected texts of a batch
// of states.
//
// The engine is TESSALY_ENGINE's: chromium (Debian's, by playwright-core,
// the default), firefox (Debian's firefox-esr, by puppeteer-core over
// WebDriver BiDi) or webkit (WebKitGTK's WebKitWebDriver, by
// selenium-webdriver, on the X display). Whatever the engine, a page from
// openPage() answers evaluate(fn, arg), click(selector), tap(selector),
// fill(selector, text), press('Shift+Tab'), goto(url), addScript(source),
// evaluateInFrame(fn), policyViolations(), pageErrors() and consoleErrors()
// (null where the engine writes none out), waitReady() and dispose().
// In Chromium it is playwright's page too, for the suites that need more.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = resolve(process.env.TESSALY_BUILD || join(top, 'build/native'));

// The page the build made last, should an older version's be there too.
function builtPage() {
    const folder = join(build, 'web');
    const found = existsSync(folder) ? readdirSync(folder).filter((name) => /^tessaly-.*\.html$/.test(name)) : [];
    if (found.length === 0)
        throw new Error(`no browser page in ${folder}: build it with cmake --build ${build}`);
    const made = (name) => statSync(join(folder, name)).mtimeMs;
    return join(folder, found.sort((a, b) => made(b) - made(a))[0]);
}

// TESSALY_WEB_PAGE names another copy of the page, such as a package's.
export const pagePath = process.env.TESSALY_WEB_PAGE || builtPage();
const beside = join(dirname(pagePath), 'layout.json');
export const layout = JSON.parse(readFileSync(existsSync(beside) ? beside : join(build, 'web/layout.json'), 'utf8'));
// The web app folder the build made beside the page.
export const appFolder = pagePath.replace(/\.html$/, '-web');

// The calculator pages as the calculators describe them (by command name),
// each with count random states.
export function describedPages(count = 0) {
    const folder = mkdtempSync(join(tmpdir(), 'tessaly-pages-'));
    try {
        const file = join(folder, 'pages.json');
        execFileSync(join(build, 'tests/web/tessaly_web_pages'), [String(count), file]);
        return JSON.parse(readFileSync(file, 'utf8'));
    } finally {
        rmSync(folder, { recursive: true });
    }
}

// A page's quantity by its name: its field, unit drop-down, button, messages.
export function quantity(described, name) {
    const found = described.quantities.find((q) => q.name === name);
    if (!found)
        throw new Error(`${described.command} has no quantity ${name}`);
    return found;
}

export const engines = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.TESSALY_ENGINE || 'chromium';
if (!engines.includes(engine))
    throw new Error(`TESSALY_ENGINE is ${engine}, not one of ${engines.join(', ')}`);

// A program from its variable, or the first of its names on PATH.
function program(variable, names, install) {
    if (process.env[variable])
        return process.env[variable];
    for (const folder of (process.env.PATH || '').split(':')) {
        for (const name of names) {
            const candidate = join(folder, name);
            if (folder && existsSync(candidate))
                return candidate;
        }
    }
    throw new Error(`no ${names[0]} on PATH (apt-get install ${install}), nor ${variable}`);
}
const chromiumPath = () => program('TESSALY_CHROMIUM', ['chromium'], 'chromium');

// As root, Chromium runs only without its sandbox.
const chromiumArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

// The engine's browser; openPage() opens its pages. Firefox takes a colour
// scheme (dark, light) and its pointer (fine, a mouse's, or coarse, a
// finger's) for all its pages as preferences at its start, which it has no
// way to emulate page by page; headless, it would have no pointer at all.
export async function launch({ colourScheme = null, pointer = 'fine' } = {}) {
    if (engine === 'firefox') {
        const { default: puppeteer } = await import('puppeteer-core');
        const capabilities = { fine: 2 | 4, coarse: 1 }[pointer];  // 4: it hovers
        const prefs = { 'ui.primaryPointerCapabilities': capabilities, 'ui.allPointerCapabilities': capabilities };
        if (colourScheme)
            prefs['layout.css.prefers-color-scheme.content-override'] = { dark: 0, light: 1 }[colourScheme];
        const browser = await puppeteer.launch({
            browser: 'firefox', headless: true,
            executablePath: program('TESSALY_FIREFOX', ['firefox-esr', 'firefox'], 'firefox-esr'),
            extraPrefsFirefox: prefs });
        browser.engine = engine;
        return browser;
    }
    if (engine === 'webkit') {
        // a WebDriver session a page, each ended with the browser at the latest
        const pages = new Set();
        return { engine, pages, close: () => Promise.all([...pages].map((page) => page.dispose())) };
    }
    const browser = await chromium.launch({ executablePath: chromiumPath(), args: chromiumArgs });
    browser.engine = engine;
    return browser;
}

// A suite, or a test, that drives more of the browser than every engine
// offers (DevTools, playwright's locators, an app's profile) runs in
// Chromium alone, and says so elsewhere.
export function onlyIn(engineNames, why) {
    return engineNames.includes(engine) ? {} : { skip: `not run in ${engine}: ${why}` };
}

// A browser with a profile in the folder, kept from one launch to the next,
// as an installed app needs: the default context is incognito-like, where
// Chromium installs nothing.
export function launchWithProfile(profile) {
    return chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: chromiumArgs });
}

// The headers a static host sends with the web app folder, as
// docs/web-headers.txt gives them: those for every file, and the types by
// the file's name.
function hostHeaders() {
    const every = {}, byEnding = {};
    for (const line of readFileSync(join(top, 'docs/web-headers.txt'), 'utf8').split('\n')) {
        const found = /^(?:\*(\.\S+) )?([\w-]+): (.*)$/.exec(line);
        if (found && found[1])
            byEnding[found[1]] = { ...byEnding[found[1]], [found[2]]: found[3] };
        else if (found)
            every[found[2]] = found[3];
    }
    return (file) => ({ 'Content-Type': 'application/octet-stream', ...every, ...byEnding[extname(file)] });
}
export const headersOf = hostHeaders();

// A static web server on 127.0.0.1 for the files under root, as a plain
// host serves them: a folder's URL gives its index.html, with the headers
// above. Each request's path is kept in `requests`.
export async function serve(root) {
    const requests = [];
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://server').pathname);
        requests.push(path);
        let file = resolve(root, '.' + path);
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        if (path.endsWith('/'))
            file = join(file, 'index.html');
        if (!existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, headersOf(file)).end(readFileSync(file));
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return { url: `http://127.0.0.1:${server.address().port}/`, requests,
             close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) };
}

// Phones as the tests hold them, in CSS pixels.
export const phones = [
    { name: '360 x 740', width: 360, height: 740, scale: 3 },
    { name: '390 x 844', width: 390, height: 844, scale: 3 },
    { name: '412 x 915', width: 412, height: 915, scale: 2.625 },
    { name: '740 x 360 landscape', width: 740, height: 360, scale: 3 },
    { name: '844 x 390 landscape', width: 844, height: 390, scale: 3 },
];

// Tablets, held with a finger: the touch layout though the window fits.
export const tablets = [
    { name: '1024 x 768 tablet', width: 1024, height: 768, scale: 2 },
    { name: '820 x 1180 tablet', width: 820, height: 1180, scale: 2 },
    { name: '768 x 1024 tablet', width: 768, height: 1024, scale: 2 },
];

// Kept in the page from its start: what its policy refused.
function watchPolicy() {
    window.policyViolations = [];
    document.addEventListener('securitypolicyviolation', (event) =>
        window.policyViolations.push(`${event.violatedDirective}: ${event.blockedURI}`));
}

// A key with its modifiers, as playwright names them: 'Shift+Tab'.
function keyParts(key) {
    const parts = key.split('+');
    return key.endsWith('++') ? [...parts.slice(0, -2), '+'] : parts;
}

// The page from its file, or from `url`, ready when the calculators are,
// on a desktop or a phone (a mobile viewport with touch; `scale` is the
// device pixel ratio, which with a viewport a zoom's share of the window's
// is the browser's zoom). From a file in Chromium every other request is
// aborted and kept in `blocked`.
export async function openPage(browser, options = {}) {
    const settings = { width: 800, height: 600, file: pagePath, url: null, ready: true, phone: false, scale: 1,
                       ...options };
    settings.url ||= pathToFileURL(settings.file).href;
    const page = engine === 'firefox' ? await openFirefoxPage(browser, settings)
        : engine === 'webkit' ? await openWebKitPage(browser, settings)
        : await openChromiumPage(browser, settings);
    page.opened = settings;
    if (settings.ready)
        await page.waitReady();
    return page;
}

// The page for each test of a suite whose tests take their turns: one page
// kept and loaded again while the size asked for stays the same, for each
// of WebKit's pages is a browser of its own. In Chromium, whose tests run
// side by side, each test opens its own. Closed with the browser.
export function turnPages(browser) {
    let kept = null;
    return async (options = {}) => {
        if (engine === 'chromium')
            return openPage(browser, options);
        if (kept && JSON.stringify(kept.asked) === JSON.stringify(options)) {
            await kept.page.goto(kept.page.opened.url);
            await kept.page.waitReady();
            return kept.page;
        }
        await kept?.page.dispose();
        kept = { asked: options, page: await openPage(browser, options) };
        return kept.page;
    };
}

async function openChromiumPage(browser, { width, height, url, phone, scale }) {
    const context = await browser.newContext({ viewport: { width, height }, isMobile: phone, hasTouch: phone,
                                               deviceScaleFactor: scale });
    const page = await context.newPage();
    page.blocked = [];
    page.errors = [];
    page.console = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (entry) => entry.type() === 'error' && page.console.push(entry.text()));
    await page.addInitScript(watchPolicy);
    page.policyViolations = () => page.evaluate(() => window.policyViolations);
    page.pageErrors = async () => page.errors;
    page.consoleErrors = async () => page.console;
    page.press = (key) => page.keyboard.press(key);
    page.addScript = (source) => page.evaluate(source);
    page.waitReady = () => page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
    page.dispose = () => context.close();
    page.evaluateInFrame = (fn) => page.frames()[1].evaluate(fn);
    await page.route(url.startsWith('file:') ? '**/*' : 'no-such-url', (route) => {
        if (route.request().url() === url)
            return route.continue();
        page.blocked.push(route.request().url());
        return route.abort();
    });
    // when the calculators are ready, for the benchmarks
    await page.addInitScript(() => {
        new MutationObserver((changes, observer) => {
            if (document.documentElement?.dataset.ready) {
                window.readyAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(url);
    return page;
}

// Firefox by WebDriver BiDi: a context of its own for each page.
async function openFirefoxPage(browser, { width, height, url, phone, scale }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [], console = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (entry) => entry.type() === 'error' && console.push(entry.text()));
    // Debian 12's Firefox ESR before its security updates (140) knows no
    // screen orientation override, which the driver sends with every
    // viewport; the viewport itself is set all the same.
    await page.setViewport({ width, height, isMobile: phone, hasTouch: phone, deviceScaleFactor: scale })
        .catch((error) => {
            if (!/unknown command emulation\.setScreenOrientationOverride/.test(error.message))
                throw error;
        });
    await page.evaluateOnNewDocument(watchPolicy);
    page.policyViolations = () => page.evaluate(() => window.policyViolations);
    page.pageErrors = async () => errors;
    page.consoleErrors = async () => console;
    page.press = async (key) => {
        const parts = keyParts(key);
        for (const modifier of parts.slice(0, -1))
            await page.keyboard.down(modifier);
        await page.keyboard.press(parts[parts.length - 1]);
        for (const modifier of parts.slice(0, -1).reverse())
            await page.keyboard.up(modifier);
    };
    page.addScript = (source) => page.evaluate(source);
    page.fill = async (selector, text) => {
        await page.$eval(selector, (input) => { input.focus(); input.select(); });
        await (text ? page.keyboard.type(text) : page.keyboard.press('Delete'));
    };
    page.waitReady = () => page.waitForSelector('html[data-ready="true"]');
    page.dispose = () => context.close();
    page.evaluateInFrame = (fn) => page.frames()[1].evaluate(fn);
    await page.goto(url);
    return page;
}

// WebKitGTK: a WebKitWebDriver of its own for each page, driving a
// MiniBrowser window on the X display; the window is sized so that its
// viewport is the one asked for, as near as the window allows. A phone is
// a narrow window: touch arrives as mouse events, the pixel ratio stays 1.
// WebKit's console is not readable from here, and only the errors and
// refusals after the page has loaded are seen.
let selenium = null;
async function openWebKitPage(browser, { width, height, url }) {
    if (!process.env.DISPLAY)
        throw new Error('WebKit needs an X display: run the tests with tests/web/run.sh');
    selenium ||= await import('selenium-webdriver');
    const port = await freePort();
    const driverPath = program('TESSALY_WEBKIT_DRIVER', ['WebKitWebDriver'], 'webkit2gtk-driver');
    const server = spawn(driverPath, [`--port=${port}`], { stdio: 'ignore' });
    const miniBrowser = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']
        .map((folder) => join(folder, 'webkit2gtk-4.1/MiniBrowser')).find((path) => existsSync(path));
    let driver = null;
    for (let tries = 0; !driver; tries++) {
        try {
            driver = await new selenium.Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } }).build();
        } catch (error) {
            if (tries > 50 || server.exitCode !== null)
                throw error;
            await new Promise((done) => setTimeout(done, 100));
        }
    }
    const page = new WebKitPage(driver, server, browser.pages);
    browser.pages.add(page);
    return page.start(url, width, height);
}

function freePort() {
    return new Promise((done, fail) => {
        const probe = createNetServer().listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => done(port));
        }).on('error', fail);
    });
}

const webDriverKeys = { Shift: 'SHIFT', Control: 'CONTROL', Alt: 'ALT', Tab: 'TAB', Enter: 'ENTER', Escape: 'ESCAPE',
                        ArrowDown: 'ARROW_DOWN', ArrowUp: 'ARROW_UP', ArrowLeft: 'ARROW_LEFT',
                        ArrowRight: 'ARROW_RIGHT', Home: 'HOME', End: 'END', PageDown: 'PAGE_DOWN',
                        PageUp: 'PAGE_UP', Delete: 'DELETE', Backspace: 'BACK_SPACE', F4: 'F4' };

class WebKitPage {
    constructor(driver, server, pages) {
        this.driver = driver;
        this.server = server;
        this.pages = pages;
    }

    async start(url, width, height) {
        await this.driver.manage().setTimeouts({ script: 600000 });
        const window = this.driver.manage().window();
        await window.setRect({ width, height });
        const seen = await this.evaluate(() => [innerWidth, innerHeight]);
        await window.setRect({ width: 2 * width - seen[0], height: 2 * height - seen[1] });
        await this.goto(url);
        return this;
    }

    goto(url) {
        return this.driver.get(url);
    }

    async evaluateInFrame(fn) {
        await this.driver.switchTo().frame(0);
        try {
            return await this.evaluate(fn);
        } finally {
            await this.driver.switchTo().defaultContent();
        }
    }

    async waitReady() {
        await this.driver.wait(() => this.evaluate(() => document.documentElement.dataset.ready === 'true'), 20000);
        // as one source: the page's policy refuses eval
        await this.evaluate(`() => {
            window.pageErrors = [];
            addEventListener('error', (event) => window.pageErrors.push(event.message));
            addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
            (${watchPolicy})();
        }`);
    }

    // The function (or its source) runs in the page with its one argument,
    // as playwright's evaluate runs it; a promise is awaited.
    async evaluate(fn, arg) {
        const { value, error } = await this.driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => (${fn})(arguments[0]))
                 .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
            arg);
        if (error)
            throw new Error(`in WebKit's page: ${error}`);
        return value;
    }

    addScript(source) {
        return this.driver.executeScript(source);
    }

    async click(selector) {
        await this.driver.findElement(selenium.By.css(selector)).click();
    }

    tap(selector) {
        return this.click(selector);
    }

    async fill(selector, text) {
        const input = await this.driver.findElement(selenium.By.css(selector));
        await this.driver.executeScript('arguments[0].focus(); arguments[0].select();', input);
        await input.sendKeys(text || selenium.Key.DELETE);
    }

    async press(key) {
        const parts = keyParts(key).map((part) => (webDriverKeys[part] ? selenium.Key[webDriverKeys[part]] : part));
        let actions = this.driver.actions();
        for (const modifier of parts.slice(0, -1))
            actions = actions.keyDown(modifier);
        actions = actions.sendKeys(parts[parts.length - 1]);
        for (const modifier of parts.slice(0, -1).reverse())
            actions = actions.keyUp(modifier);
        await actions.perform();
    }

    policyViolations() {
        return this.evaluate(() => window.policyViolations);
    }

    pageErrors() {
        return this.evaluate(() => window.pageErrors);
    }

    async consoleErrors() {
        return null;
    }

    async dispose() {
        if (!this.pages.delete(this))
            return;
        try {
            await this.driver.quit();
        } finally {
            this.server.kill();
        }
    }
}

// The label as the tab shows it, without its "&".
export function plainLabel(label) {
    return label.replace(/&(.)/g, '$1');
}

export function control(page, id) {
    return page.locator(controlSelector(id));
}

// A control of the page by its template id, as a selector every engine takes.
export function controlSelector(id) {
    return `#page [data-control-id="${id}"]`;
}

// The element focused as a script focuses it: a click would open a list.
export function focus(page, selector) {
    return page.evaluate((selector) => document.querySelector(selector).focus(), selector);
}

// Text typed a key at a time, in every engine.
export async function typeKeys(page, text) {
    for (const key of text)
        await page.press(key);
}

// An element's attribute, or null.
export function attributeOf(page, selector, name) {
    return page.evaluate(([selector, name]) => document.querySelector(selector).getAttribute(name), [selector, name]);
}

// Waits until the function, run in the page, gives true.
export async function waitFor(page, fn, what, timeout = 10000) {
    for (const deadline = Date.now() + timeout; !(await page.evaluate(fn));) {
        if (Date.now() > deadline)
            throw new Error(`not within ${timeout} ms: ${what}`);
        await new Promise((done) => setTimeout(done, 20));
    }
}

// A tab by its label, as the page numbers it.
export function tabSelector(label) {
    const tab = layout.tabs.find((entry) => entry.label === label);
    if (!tab)
        throw new Error(`no tab ${label}`);
    return `[role="tab"][data-page="${tab.page}"]`;
}

export async function selectTab(page, label) {
    await page.click(tabSelector(label));
}

// The README's first worked example typed in and computed: the frequency
// field's text, 5033.069824 when the calculators work.
export async function resonanceExample(page, resonance) {
    const field = (name) => `#page [data-control-id="${quantity(resonance, name).field}"]`;
    await selectTab(page, resonance.label);
    await page.fill(field('inductance'), '10');
    await page.fill(field('capacitance'), '100');
    await page.click('#page button.default');
    return page.evaluate((selector) => document.querySelector(selector).value, field('frequency'));
}

export async function focusedId(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        const owner = element && element.closest('[data-control-id]');
        return owner ? Number(owner.dataset.controlId) : 0;
    });
}

// The message dialog: its title and text while it is open, else null.
export async function message(page) {
    return page.evaluate(() => {
        const dialog = document.getElementById('message');
        return dialog.open
            ? { title: document.getElementById('message-title').textContent,
                text: document.getElementById('message-text').textContent }
            : null;
    });
}

// axe-core's violations on the page as it is, with the target-size rule
// where asked (phones). It is evaluated, not added as a script, which the
// page's own policy would refuse.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function axeViolations(page, { targetSize = false } = {}) {
    if (!(await page.evaluate(() => Boolean(window.axe))))
        await page.addScript(axeSource);
    const result = await page.evaluate((targetSize) =>
        window.axe.run(document, { rules: { 'target-size': { enabled: targetSize } } }), targetSize);
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

// The accessibility tree as Chromium's DevTools protocol gives it, and so
// in Chromium only: each node not ignored, with its role, name, description
// and properties (checked, expanded, selected, invalid, live).
export async function accessibilityTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
        ...Object.fromEntries((node.properties || []).map((property) => [property.name, property.value.value])),
    }));
}

// The colours of an element's pixels on screen, "r,g,b" with their counts,
// or of a part of the page (x, y, width, height): its screenshot, decoded by
// the browser itself.
export async function pixelColours(locator, clip = null) {
    const png = await (clip ? locator.page().screenshot({ clip }) : locator.screenshot());
    return locator.page().evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
        const counts = {};
        for (let i = 0; i < data.length; i += 4) {
            const colour = `${data[i]},${data[i + 1]},${data[i + 2]}`;
            counts[colour] = (counts[colour] || 0) + 1;
        }
        return counts;
    }, png.toString('base64'));
}

// A CSS colour as the browser resolves it: its computed value, and the
// pixel it paints on the page's background ("Highlight" may be translucent).
export async function resolvedColour(page, colour) {
    await page.evaluate((colour) => {
        const probe = document.body.appendChild(document.createElement('i'));
        probe.id = 'colour-probe';
        Object.assign(probe.style, { position: 'fixed', left: 0, top: 0, width: '8px', height: '8px',
                                     backgroundColor: colour, zIndex: 9 });
    }, colour);
    const probe = page.locator('#colour-probe');
    const computed = await probe.evaluate((element) => getComputedStyle(element).backgroundColor);
    const painted = Object.keys(await pixelColours(probe))[0];
    await probe.evaluate((element) => element.remove());
    return { computed, painted };
}

// The web app's worker written again for the folder's files as they are
// now, as the build writes it.
export function writeWorker(folder, version) {
    const worker = readFileSync(join(folder, 'service-worker.js'), 'utf8');
    const files = [...worker.matchAll(/^ {4}'([^']+)': '[0-9a-f]{64}',$/gm)].map(([, file]) => file);
    execFileSync('cmake', [`-DTEMPLATE=${join(top, 'web/service-worker.js')}`, `-DFOLDER=${folder}`,
                           `-DVERSION=${version}`, `-DFILES=${files.join(';')}`, '-P', join(top, 'web/write_worker.cmake')]);
}

export function tessalyCalc() {
    return join(build, 'tessaly-calc');
}

// One batch run of tessaly-calc, one JSON result a line.
export function runBatch(lines) {
    const run = spawnSync(tessalyCalc(), ['batch', '--format', 'json'],
                          { input: lines.join('\n') + '\n', maxBuffer: 1 << 28 });
    if (run.error || run.status > 1)
        throw new Error(`tessaly-calc batch: ${run.error || run.stderr}`);
    return run.stdout.toString().trim().split('\n').map((line) => JSON.parse(line));
}

// The calculator pages with count random states each, and batch's results
// for each page's states.
export function randomStates(count) {
    const pages = describedPages(count);
    const all = runBatch(pages.flatMap((entry) => entry.states.map((state) => state.line)));
    const results = new Map();
    let first = 0;
    for (const entry of pages) {
        results.set(entry, all.slice(first, first + entry.states.length));
        first += entry.states.length;
    }
    return { pages, results };
}

// What the page must show after a state, from batch's JSON: the fields it
// wrote, the others as typed (every state types every field), and its
// message; a state that ends silently (a unit without selection) neither
// writes nor shows anything.
export function expectedOf(entry, state, result) {
    const silent = (result.message || '').endsWith(' computed nothing');
    const texts = {};
    for (const { name, field } of entry.quantities) {
        texts[name] = result.outputs[name] ?? state.fields[field] ?? '';
    }
    return { texts, units: result.units, message: silent ? null : result.message ?? null };
}

// The README's worked examples: the quantities typed, the units chosen, the
// result as the window writes it and the field the focus goes to.
export const workedExamples = [
    { command: 'resonance', fields: { inductance: '10', capacitance: '100' }, result: ['frequency', '5033.069824'],
      focus: 'capacitance' },
    { command: 'capacitive-reactance', fields: { frequency: '7', capacitance: '100' }, units: { capacitance: 'pf' },
      result: ['reactance', '227.370911'], focus: 'capacitance' },
    { command: 'inductive-reactance', fields: { frequency: '7', inductance: '10' }, units: { inductance: 'uh' },
      result: ['reactance', '439.809998'], focus: 'inductance' },
    { command: 'wavelength', fields: { frequency: '3.5' }, result: ['full-wave', '85.714287'], focus: 'frequency' },
    { command: 'air-inductor', compute: 'inductance', fields: { turns: '100', diameter: '2', length: '1' },
      units: { diameter: 'inches', length: 'inches' }, result: ['inductance', '526.315796'], focus: 'turns' },
    { command: 'toroid', compute: 'inductance', fields: { turns: '1000', al: '1.1' },
      result: ['inductance', '110.000000'], focus: 'al' },
    { command: 'thermistor', fields: { r25: '10000', beta: '3950', temperature: '0' },
      result: ['resistance', '33620.603721'], focus: 'beta' },
];
