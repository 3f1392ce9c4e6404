// The browser host's side of the page: the ten control operations on the
// DOM, the tabs, the message dialog and the keyboard. The calculators are the
// WebAssembly module inlined beside this script; the layout is the dialog
// templates, written into the page as <template> elements by the build, and
// the style sheet chooses between the window's layout and the touch layout.
// The page scales nothing itself: the browser's zoom is the user's.

const tabs = [...document.querySelectorAll('[role="tab"]')];
const panel = document.getElementById('page');
const message = document.getElementById('message');
const messageTitle = document.getElementById('message-title');
const messageText = document.getElementById('message-text');
// What was computed, said after OK; what each unit text stands for.
const status = document.getElementById('status');
const unitWords = new Map(document.getElementById('unit-word').dataset.units.split(';').map((e) => e.split('=')));

let calculators = null;  // the module's exports, once instantiated
let memory = null;
let shown = null;        // the page on screen: its number, element and controls

// The window is an ANSI program: one byte a character, '?' for what has none.
function readText(pointer) {
    const bytes = new Uint8Array(memory.buffer, pointer);
    let text = '';
    for (let i = 0; bytes[i] !== 0; i++)
        text += String.fromCharCode(bytes[i]);
    return text;
}

function writeText(text, pointer, size) {
    const bytes = new Uint8Array(memory.buffer, pointer, size);
    const length = Math.min(text.length, size - 1);
    for (let i = 0; i < length; i++) {
        const code = text.charCodeAt(i);
        bytes[i] = code < 256 ? code : 0x3F;
    }
    bytes[length] = 0;
    return length;
}

function control(id) {
    return shown && shown.controls.get(id);
}

// A radio button's element is its label; the input inside holds the state.
function radioInput(id) {
    const element = control(id);
    return element && element.querySelector('input[type="radio"]');
}

// The key's name, as most browsers give it: WebKitGTK names Shift+Tab
// "Unidentified" (its X key is another than Tab's), keeping its code.
function keyName(event) {
    return event.key === 'Unidentified' && event.code === 'Tab' ? 'Tab' : event.key;
}

// An editable drop-down: its text part is an input, its list entries are
// kept here with the selection. A text put in, not chosen, leaves no
// selection, as in the window; typed letters choose, as in a list box. A
// tap or a click on the field opens its list, which is how a screen reader
// on a touch screen reaches it.
class UnitDropDown {
    constructor(input) {
        this.input = input;
        this.list = document.getElementById(input.getAttribute('aria-controls'));
        this.texts = [];
        this.selected = -1;
        this.active = -1;
        this.typed = '';
        input.addEventListener('input', () => this.select(-1, false));
        input.addEventListener('keydown', (event) => this.key(event));
        input.addEventListener('blur', () => this.close());
        input.addEventListener('click', () => this.isOpen() ? this.close() : this.open());
        input.parentElement.querySelector('.arrow').addEventListener('mousedown', (event) => {
            event.preventDefault();
            input.focus();
            this.isOpen() ? this.close() : this.open();
        });
        this.list.addEventListener('mousedown', (event) => {
            event.preventDefault();
            const option = event.target.closest('[role="option"]');
            if (option) {
                this.select(Number(option.dataset.index), true);
                this.close();
            }
        });
    }

    add(text) {
        const option = document.createElement('li');
        option.setAttribute('role', 'option');
        option.id = `${this.list.id}-${this.texts.length}`;
        option.dataset.index = this.texts.length;
        option.textContent = text;
        option.ariaLabel = unitWords.get(text) || text;
        option.setAttribute('aria-selected', 'false');
        this.list.append(option);
        this.texts.push(text);
    }

    // As the platform's search: the first entry, from the one after the
    // first and wrapping round, that begins with the text, in any case.
    selectText(text) {
        const wanted = text.toLowerCase();
        for (let step = 1; step <= this.texts.length; step++) {
            const index = step % this.texts.length;
            if (this.texts[index].toLowerCase().startsWith(wanted)) {
                this.select(index, true);
                return;
            }
        }
    }

    select(index, showText) {
        this.selected = index;
        if (showText && index >= 0)
            this.input.value = this.texts[index];
        this.input.removeAttribute('aria-invalid');
        this.mark(index);
        describeFields();
    }

    // The option marked selected: the highlighted one while the list is open.
    mark(index) {
        this.list.querySelectorAll('[role="option"]').forEach((option, i) => {
            option.setAttribute('aria-selected', String(i === index));
        });
    }

    // The unit's meaning, "megahertz", or nothing without a selection.
    words() {
        return this.selected < 0 ? '' : unitWords.get(this.texts[this.selected]) || this.texts[this.selected];
    }

    // The next entry that begins with the letters typed within a second, or
    // with a letter typed again and again.
    typeAhead(letter, event) {
        this.typed = (event.timeStamp - this.typedAt < 1000 ? this.typed : '') + letter.toLowerCase();
        this.typedAt = event.timeStamp;
        const word = /^(.)\1*$/.test(this.typed) ? this.typed[0] : this.typed;
        const from = (this.isOpen() ? this.active : this.selected) + (word.length > 1 ? 0 : 1);
        const count = this.texts.length;
        for (let step = 0; step < count; step++) {
            const index = (from + step + count) % count;
            if (this.texts[index].toLowerCase().startsWith(word)) {
                if (this.isOpen()) {
                    this.highlight(index);
                } else {
                    this.select(index, true);
                    this.input.select();
                }
                return;
            }
        }
    }

    isOpen() {
        return !this.list.hidden;
    }

    // On a phone the list may open below the screen's edge: it comes into view.
    open() {
        this.list.hidden = false;
        this.input.setAttribute('aria-expanded', 'true');
        this.highlight(this.selected >= 0 ? this.selected : 0);
        this.list.scrollIntoView({ block: 'nearest' });
    }

    close() {
        this.list.hidden = true;
        this.input.setAttribute('aria-expanded', 'false');
        this.input.removeAttribute('aria-activedescendant');
        this.active = -1;
        this.mark(this.selected);
    }

    highlight(index) {
        this.active = Math.max(0, Math.min(index, this.texts.length - 1));
        this.list.querySelectorAll('[role="option"]').forEach((option, i) => {
            option.classList.toggle('active', i === this.active);
        });
        this.mark(this.active);
        this.input.setAttribute('aria-activedescendant', `${this.list.id}-${this.active}`);
    }

    // Closed, the arrows step the selection as the window's drop-down does;
    // Alt+Down or F4 opens the list, Enter or Alt+Up takes its entry.
    key(event) {
        const key = keyName(event);
        const { altKey } = event;
        if (key.length === 1 && !altKey && !event.ctrlKey && !event.metaKey) {
            this.typeAhead(key, event);
        } else if (this.isOpen()) {
            if (key === 'ArrowDown' || key === 'ArrowUp') {
                if (altKey) {
                    this.select(this.active, true);
                    this.close();
                } else {
                    this.highlight(this.active + (key === 'ArrowDown' ? 1 : -1));
                }
            } else if (key === 'Enter') {
                this.select(this.active, true);
                this.close();
            } else if (key === 'Escape' || key === 'F4' || key === 'Tab') {
                this.close();
                if (key === 'Tab')
                    return;
            } else {
                return;
            }
        } else if ((key === 'ArrowDown' && altKey) || key === 'F4') {
            this.open();
        } else if (key === 'ArrowDown' || key === 'ArrowUp') {
            if (this.texts.length === 0)
                return;
            const from = this.selected < 0 ? (key === 'ArrowDown' ? -1 : this.texts.length) : this.selected;
            const step = key === 'ArrowDown' ? 1 : -1;
            this.select(Math.max(0, Math.min(from + step, this.texts.length - 1)), true);
            this.input.select();
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }
}

// Each field's description: "computed" while its "Computing" button is
// checked, and its unit in words, from the drop-down in its group box or,
// without one, as the page was written.
function describeFields() {
    if (!shown)
        return;
    const computed = shown.element.querySelector('.radio:has(:checked)')?.dataset.computes;
    for (const input of shown.element.querySelectorAll('input:not([type])')) {
        const id = input.dataset.controlId;
        const unit = shown.dropDowns.get(Number(input.closest('.group')?.querySelector('[role="combobox"]')?.dataset.controlId));
        const words = [id === computed && input.matches('.edit') ? 'computed' : '', unit ? unit.words() : input.dataset.unit]
            .filter((w) => w);
        let description = document.getElementById(`d${id}`);
        if (!description) {
            description = Object.assign(document.createElement('span'), { id: `d${id}`, hidden: true });
            shown.element.append(description);
            input.setAttribute('aria-describedby', description.id);
        }
        description.textContent = words.join(', ');
    }
}

// Invisible format characters (soft hyphen, zero-width space, direction
// marks: Unicode's Cf) never reach a field, so that a field showing "49"
// computes 49; however the text arrives, typed, pasted or dropped.
const formatCharacter = /\p{Cf}/u;
const formatCharacters = /\p{Cf}/gu;

function keepVisibleText(input) {
    input.addEventListener('beforeinput', (event) => {
        if (event.data === null || !formatCharacter.test(event.data))
            return;
        // Put in again without them, within the field's length, as the
        // browser would have: not through execCommand, which in WebKit
        // wraps a tab in a styled span the page's policy refuses.
        event.preventDefault();
        const { selectionStart: start, selectionEnd: end } = input;
        const room = input.maxLength < 0 ? Infinity : input.maxLength - input.value.length + (end - start);
        const text = [...event.data.replace(formatCharacters, '')].slice(0, Math.max(room, 0)).join('');
        input.setRangeText(text, start, end, 'end');
        input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: event.inputType, data: text }));
    });
    // What came in some other way (an input method) is cleaned afterwards.
    input.addEventListener('input', () => {
        if (!formatCharacter.test(input.value))
            return;
        const caret = input.value.slice(0, input.selectionEnd).replace(formatCharacters, '').length;
        input.value = input.value.replace(formatCharacters, '');
        input.setSelectionRange(caret, caret);
    });
}

// The focus the page's message gives back when it is dismissed.
let focusAfterMessage = null;

const operations = {
    IsButtonChecked(id) {
        const input = radioInput(id);
        return input && input.checked ? 1 : 0;
    },
    CheckButton(id) {
        const input = radioInput(id);
        if (input)
            input.checked = true;
        describeFields();
    },
    AddUnitText(id, text) {
        const dropDown = shown && shown.dropDowns.get(id);
        if (dropDown)
            dropDown.add(readText(text));
    },
    SelectUnitText(id, text) {
        const dropDown = shown && shown.dropDowns.get(id);
        if (dropDown)
            dropDown.selectText(readText(text));
    },
    GetUnitSelection(id) {
        const dropDown = shown && shown.dropDowns.get(id);
        return dropDown ? dropDown.selected : -1;
    },
    GetFieldText(id, buffer, size) {
        const element = control(id);
        return writeText(element && 'value' in element ? element.value : '', buffer, size);
    },
    // Fields take a value; a group box or a radio button its caption.
    SetFieldText(id, text) {
        const element = control(id);
        if (!element)
            return;
        if (element instanceof HTMLInputElement) {
            element.value = readText(text);
            written?.add(element);
        }
        else
            element.querySelector('.text').textContent = readText(text);
    },
    SetPageText(text) {
        shown.element.dataset.text = readText(text);
    },
    ShowErrorBox(title, text) {
        messageTitle.textContent = readText(title);
        messageText.textContent = readText(text);
        focusAfterMessage = null;
        message.showModal();
    },
    FocusControl(id) {
        const element = control(id);
        const input = element && (radioInput(id) || element);
        if (!input)
            return;
        // the field a message is about is marked until it changes
        if (message.open) {
            focusAfterMessage = input;
            input.setAttribute('aria-invalid', 'true');
        }
        else
            input.focus();
    },
};

// OK, Enter or Escape dismiss the message, and the focus goes where the
// page asked for it while the message was up.
function dismissMessage() {
    message.close();
    const target = focusAfterMessage;
    focusAfterMessage = null;
    if (target && target.isConnected)
        target.focus();
}
// The second click of a double-click on the page's OK may land on the
// message's: the message stays until it has been seen.
message.querySelector('button').addEventListener('click', (event) => {
    if (event.detail <= 1)
        dismissMessage();
});
message.addEventListener('cancel', (event) => {
    event.preventDefault();
    dismissMessage();
});

// While the message is up the focus stays on its OK and no key of the
// page's reaches the page behind it: Tab keeps to the OK, Enter dismisses
// the message, but not the Enter held down that computed and showed it;
// Escape is the dialog's own.
function messageKey(event) {
    if (keyName(event) === 'Tab' || (event.key === 'Enter' && event.repeat)) {
        message.querySelector('button').focus();
    } else if (event.key === 'Enter' && !event.ctrlKey && !event.altKey) {
        dismissMessage();
    } else {
        return;
    }
    event.preventDefault();
}

// The keys of the number syntax a phone's decimal pad may lack: the minus
// sign, the point (where the pad has its locale's comma) and the exponent.
// They sit beside OK, for the touch layout to show, out of the Tab order. A
// tap types into the field last typed in, as a key would, and leaves the
// focus, and so the phone's keyboard, on it.
const numberKeys = [['-', '\u2212', 'minus sign'], ['.', '.', 'decimal point'], ['e', 'e', 'exponent']];
let typingIn = null;
document.addEventListener('focusin', (event) => {
    if (event.target.matches('#page input.edit'))
        typingIn = event.target;
});

function addNumberKeys(ok) {
    const bar = document.createElement('div');
    bar.className = 'actions';
    for (const [text, face, name] of numberKeys) {
        const key = document.createElement('button');
        Object.assign(key, { type: 'button', className: 'key', tabIndex: -1, textContent: face, ariaLabel: name });
        key.addEventListener('mousedown', (event) => event.preventDefault());
        key.addEventListener('click', () => {
            const field = typingIn?.isConnected ? typingIn : shown.element.querySelector('input.edit');
            field.focus();
            document.execCommand('insertText', false, text);
        });
        bar.append(key);
    }
    ok.replaceWith(bar);
    bar.append(ok);
}

// A phone's keyboard covers the foot of the page without resizing it, as
// the visual viewport shows: OK and the keys ride above it.
const root = document.documentElement;
for (const type of ['resize', 'scroll']) {
    window.visualViewport?.addEventListener(type, () => root.style.setProperty('--keyboard',
        `${Math.max(0, root.clientHeight - visualViewport.height - visualViewport.offsetTop)}px`));
}

// A fresh page from its template, as the window creates its page anew.
function showPage(tab) {
    const number = Number(tab.dataset.page);
    const source = document.getElementById(`template-${tab.dataset.template}`);
    const element = source.content.firstElementChild.cloneNode(true);
    for (const other of tabs) {
        const selected = other === tab;
        other.setAttribute('aria-selected', String(selected));
        other.tabIndex = selected ? 0 : -1;
    }
    panel.setAttribute('aria-labelledby', tab.id);
    panel.replaceChildren(element);

    // A phone's keyboard for numbers in the fields, and its Enter key, which
    // computes, named Go.
    for (const input of element.querySelectorAll('input:not([type])')) {
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('enterkeyhint', 'go');
        if (input.classList.contains('edit'))
            input.setAttribute('inputmode', 'decimal');
        keepVisibleText(input);
    }
    const controls = new Map();
    const dropDowns = new Map();
    for (const item of element.querySelectorAll('[data-control-id]'))
        controls.set(Number(item.dataset.controlId), item);
    for (const input of element.querySelectorAll('input[role="combobox"]'))
        dropDowns.set(Number(input.dataset.controlId), new UnitDropDown(input));
    shown = { number, element, controls, dropDowns };
    element.addEventListener('change', describeFields);
    element.addEventListener('input', (event) => event.target.removeAttribute('aria-invalid'));
    const ok = element.querySelector('button.default');
    if (ok) {
        ok.addEventListener('click', compute);
        addNumberKeys(ok);
    }
    // The touch layout's one row of tabs scrolls: the selected tab is in it.
    tab.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    // The new page has the focus; a calculator moves it to its first field.
    panel.focus({ preventScroll: true });
    if (calculators)
        calculators.CreatePage(number);
    describeFields();
}

// The fields a computation writes, said in the live region with their names
// and units: "Frequency: 5033.069824 kilohertz". A message says it instead.
let written = null;
function compute() {
    if (!calculators || message.open)
        return;
    written = new Set();
    status.textContent = '';
    calculators.ComputePage(shown.number);
    if (!message.open) {
        const fields = [...shown.element.querySelectorAll('input.edit')].filter((field) => written.has(field));
        status.textContent = fields.map((field) => {
            const name = field.getAttribute('aria-labelledby').split(' ').map((id) =>
                document.getElementById(id).textContent).join(' ');
            const unit = document.getElementById(`d${field.dataset.controlId}`).textContent.replace(/^computed(, )?/, '');
            return `${name}: ${field.value}${unit && ' ' + unit}`;
        }).join(', ');
    }
    written = null;
}

function selectTab(tab) {
    if (tab.getAttribute('aria-selected') !== 'true')
        showPage(tab);
}

for (const tab of tabs)
    tab.addEventListener('click', () => selectTab(tab));

// The tab list as the web's tabs: the selected tab is its one Tab stop,
// the arrows, Home and End select and focus the others.
function tabKey(key, position) {
    const next = key === 'Home' ? tabs[0]
        : key === 'End' ? tabs[tabs.length - 1]
        : tabs[(position + (key === 'ArrowRight' ? 1 : tabs.length - 1)) % tabs.length];
    selectTab(next);
    next.focus();
}
const tabKeys = ['ArrowRight', 'ArrowLeft', 'Home', 'End'];

// The window's keys, where the browser delivers them: a desktop browser
// keeps Ctrl+PgDn and Ctrl+PgUp for its own tabs. Tab follows the page's
// order, from the selected tab through the page's stops and on to the
// browser.
document.addEventListener('keydown', (event) => {
    const { key, ctrlKey, altKey, shiftKey } = event;
    if (message.open)
        return messageKey(event);
    const position = tabs.findIndex((tab) => tab.getAttribute('aria-selected') === 'true');
    if (ctrlKey && !altKey && (key === 'PageDown' || key === 'PageUp')) {
        const step = key === 'PageDown' ? 1 : tabs.length - 1;
        selectTab(tabs[(position + step) % tabs.length]);
    } else if (altKey && !ctrlKey && /^Key[A-Z]$/.test(event.code)) {
        // A letter goes to the page's own buttons first, then to the tabs.
        const shortcut = `Alt+${event.code.slice(3)}`;
        const target = [...shown.element.querySelectorAll('button'), ...tabs]
            .find((item) => item.getAttribute('aria-keyshortcuts') === shortcut);
        if (!target)
            return;
        target.click();
    } else if (event.target.getAttribute('role') === 'tab' && tabKeys.includes(key) && !ctrlKey && !altKey) {
        tabKey(key, position);
    } else if (event.target.type === 'radio' && key.startsWith('Arrow')) {
        // The choice moves among the page's radio buttons alone, wrapping round.
        const radios = [...shown.element.querySelectorAll('input[type="radio"]')];
        const backwards = key === 'ArrowUp' || key === 'ArrowLeft';
        const next = radios[(radios.indexOf(event.target) + (backwards ? radios.length - 1 : 1)) % radios.length];
        next.checked = true;
        next.focus();
        describeFields();
    } else if (key === 'Enter' && !ctrlKey && !altKey && !shiftKey &&
               shown.element.contains(event.target) && event.target.tagName !== 'BUTTON') {
        compute();
    } else {
        return;
    }
    event.preventDefault();
});

// Text spaced by the user's own style sheet (line height, letter and word
// spacing) no longer fits the window's pixel boxes: while it is, the page
// takes the touch layout, whose boxes grow with their text.
const windowRules = [...document.styleSheets[0].cssRules].filter((rule) => rule.media?.mediaText.includes('pointer: fine'));
const windowMedia = windowRules.map((rule) => rule.media.mediaText);
const probe = document.body.appendChild(Object.assign(document.createElement('span'), { className: 'probe', textContent: 'x x' }));
new ResizeObserver(() => {
    const style = getComputedStyle(probe);
    const spaced = parseFloat(style.letterSpacing) > 0 || parseFloat(style.wordSpacing) > 0 ||
        parseFloat(style.lineHeight) > 1.3 * parseFloat(style.fontSize);
    windowRules.forEach((rule, i) => {
        rule.media.mediaText = !spaced ? windowMedia[i] : windowMedia[i].startsWith('not') ? 'all' : 'not all';
    });
}).observe(probe);

// Served as the web app folder's index.html, the page is an installable app
// that its service worker keeps offline. The single file, from a file or a
// server, asks for neither the manifest nor the worker, which are not there.
function installApp() {
    const folder = /^https?:$/.test(location.protocol) && /\/(index\.html)?$/.test(location.pathname);
    if (!folder || !('serviceWorker' in navigator))
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    // Refused (storage turned off, a private window), it leaves the page as
    // it is: working, only not kept offline.
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
installApp();

// The module is inlined as base64: a page opened from a file may fetch nothing.
async function loadCalculators() {
    const inlined = document.getElementById('calculators');
    if (!inlined || !inlined.textContent.trim())
        return;
    const binary = atob(inlined.textContent.trim());
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++)
        bytes[i] = binary.charCodeAt(i);
    const imports = {};
    for (const [name, operation] of Object.entries(operations))
        imports[name] = operation;
    const { instance } = await WebAssembly.instantiate(bytes, { page: imports });
    calculators = instance.exports;
    memory = instance.exports.memory;
    calculators.CreatePage(shown.number);
    describeFields();
    document.documentElement.dataset.ready = 'true';
}

// The start: the About page at once, then its calculators.
showPage(tabs.find((tab) => tab.getAttribute('aria-selected') === 'true'));
await loadCalculators();
