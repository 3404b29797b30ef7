// The browser's Settings: a link under the game, offered while no round
// runs, and a dialog with the game's settings in the order, with the labels
// and explanations, the core hands over (settings_source.cpp). "Save" keeps the choices
// in the page's own storage for this copy of the site, never sent anywhere,
// and opens the page again at its plain address, so that the game reads them
// as it does at start-up: a new set, the statistics blank. The page plays
// with the kept settings whenever its address gives none; the installed
// app's start address is such a one.
var OssibySettings = (function () {
  'use strict';

  // One item for this copy of the site: its folder ends in "/" and a path
  // never holds a blank, so no other copy's name begins with this one.
  const kItem = `ossiby-settings ${new URL('.', window.location.href).pathname}`;

  function keptAll() {
    try {
      const kept = JSON.parse(localStorage.getItem(kItem) || '{}');
      return kept && typeof kept === 'object' && !Array.isArray(kept) ? kept : {};
    } catch (e) {
      return {};
    }
  }
  // A kept setting's text; null for one not kept.
  function kept(key) {
    const text = keptAll()[key];
    return typeof text === 'string' ? text : null;
  }
  // false if the storage could not be written (none, or full).
  function keep(values) {
    try {
      localStorage.setItem(kItem, JSON.stringify(values));
      return true;
    } catch (e) {
      return false;
    }
  }

  // The link, beside "Progress", offered while "Start Round" can be pressed.
  function link(text) {
    const a = document.createElement('a');
    a.id = 'settingsLink';
    a.className = 'progress-link';
    a.textContent = text;
    a.addEventListener('click', (e) => {
      e.preventDefault();
      if (a.hasAttribute('href')) OssibyPage.run('ossiby_settings', [], []);
    });
    // Both links in a row of their own, under the game.
    const progress = document.getElementById('progressLink');
    const row = make('div', 'links');
    row.id = 'links';
    progress.replaceWith(row);
    row.append(progress, a);
    OssibyPage.offerLink(a, '#settings');
    OssibyFit.refit();
  }

  // Parts the dialog shows at its end, after the settings, each built anew
  // each time it opens: build(dialog) returns the part's element, where
  // dialog.values() gives the settings as they would be kept now and
  // dialog.changed(f) calls f after each change of a control.
  const parts = [];
  function part(build) { parts.push(build); }

  // The core's answers while it waits on the dialog: straight through the
  // exports, as a tick is (a ccall would take over the wait's promise).
  // What a value typed into the key's number control becomes, as it shows it.
  function typedValue(key, typed) {
    const size = lengthBytesUTF8(key) + 1, at = _malloc(size);
    stringToUTF8(key, at, size);
    try {
      return UTF8ToString(Module._ossiby_typed_value(at, typed));
    } finally {
      _free(at);
    }
  }

  const make = OssibyDialog.make;

  // One setting: its label, control and explanation; read() gives its text
  // to keep (null for none), or undefined while what is typed is not allowed,
  // and fixup() makes what is typed an allowed value.
  function control(row, changed) {
    const id = 'setting-' + row.key;
    const box = make('div', 'setting');
    box.dataset.key = row.key;
    const label = make('label', 'label', row.label);
    label.htmlFor = id;
    const help = make('p', 'help', row.help);
    help.id = id + '-help';
    let input, read, fixup = () => {};
    if (row.control === 'switch') {
      input = make('input');
      input.type = 'checkbox';
      input.checked = row.value === '1';
      read = () => (input.checked ? '1' : '0');
    } else if (row.control === 'list') {
      input = make('select');
      for (const c of row.choices) {
        const option = make('option', '', c.name);
        option.value = c.value;
        input.append(option);
      }
      input.value = row.value;
      read = () => input.value || null;
    } else {
      // A number in whole steps of the row's unit, seconds shown for milliseconds.
      input = make('input');
      input.type = 'number';
      const scale = row.control === 'seconds' ? 1000 : 1;
      input.min = String(row.least / scale);
      input.max = String(row.most / scale);
      input.step = String(row.step / scale);
      input.value = row.valueText;
      const shown = input.value;
      // Once changed, as a spin box does: into the range, to the nearest step
      // (the core's, asked while the game waits on the dialog);
      // what is no number at all (or an empty pace) goes back to what was shown.
      // A value written by hand outside the range is kept as it is until changed.
      fixup = () => {
        if (input.value === shown) return;
        if (input.value === '') {
          if (input.validity.badInput || scale !== 1) input.value = shown;
          return;
        }
        input.value = typedValue(row.key, Number(input.value));
      };
      read = () => {
        if (input.value === shown) return row.value === '' ? null : row.value;
        if (!input.checkValidity() || (input.value === '' && scale !== 1)) return undefined;
        return input.value === '' ? null : String(Math.round(Number(input.value) * scale));
      };
      input.addEventListener('change', () => { fixup(); changed(); });
    }
    input.id = id;
    input.name = row.key;
    input.setAttribute('aria-describedby', help.id);
    input.addEventListener(input.type === 'number' ? 'input' : 'change', changed);
    if (row.control === 'switch') box.append(input, label);
    else box.append(label, input);
    box.append(help);
    return { row, box, input, read, fixup };
  }

  // The dialog the core waits on as on a box; resolves once closed.
  function view(v) {
    return OssibyPage.waitOnView(new Promise((resolve) => {
      const dlg = make('dialog', 'box settings');
      dlg.id = 'settings';
      dlg.setAttribute('aria-labelledby', 'settings-caption');
      const bar = make('div', 'caption', v.caption);
      bar.id = 'settings-caption';
      const body = make('div', 'body');
      const listeners = [];
      const changed = () => { for (const f of listeners) f(); };
      const controls = v.rows.map((row) => control(row, changed));
      for (const c of controls) body.append(c.box);
      // The class number's row: "New number" beside its control.
      const seed = controls.find((c) => c.row.control === 'number');
      if (seed) {
        const draw = make('button', 'new-number', v.newNumber);
        draw.type = 'button';
        draw.addEventListener('click', () => {
          const drawn = crypto.getRandomValues(new Uint32Array(1))[0];
          seed.input.value = UTF8ToString(Module._ossiby_class_number(drawn));
          changed();
        });
        seed.input.after(draw);
      }
      // The settings as they would be kept now; null while what is typed in
      // one is not allowed (Save makes it one that is first).
      function values() {
        const chosen = {};
        for (const c of controls) {
          const text = c.read();
          if (text === undefined) return null;
          if (text !== null) chosen[c.row.key] = text;
        }
        return chosen;
      }
      const partsPlace = make('div', 'parts');
      partsPlace.id = 'settingsParts';
      for (const build of parts) partsPlace.append(build({ values, changed: (f) => listeners.push(f) }));
      body.append(partsPlace);

      const row = make('div', 'buttons');
      const save = make('button', 'save', v.save);
      const cancel = make('button', 'cancel', v.cancel);
      for (const b of [save, cancel]) { b.type = 'button'; row.append(b); }
      dlg.append(bar, body, row);

      let done = false;
      let shown = null;  // the open dialog (dialog.js)
      function finish() {
        if (done) return;
        done = true;
        shown.close();
        resolve();
      }
      save.addEventListener('click', async () => {
        for (const c of controls) c.fixup();
        changed();
        const chosen = values();
        if (!keep(chosen)) {
          await OssibyPage.box(OssibyConstants.boxIcon.error, v.caption, v.notKept, false, -1, -1);
          save.focus();
          return;
        }
        finish();
        window.location.replace(window.location.pathname);
      });
      cancel.addEventListener('click', finish);
      shown = OssibyDialog.open(dlg, { cancel: finish });
      controls[0].input.focus();
    }));
  }

  return { kept, link, part, view };
})();
