// Bridge between the shown page and the program. Pages carry no script of their own: this file
// reports mouse events (with what the child has typed and ticked) and applies the program's
// changes to the page. It runs in an isolated world, so page content cannot reach the bridge.
(function () {
  'use strict';

  // Elements are found as the program's model finds them: by name, else by id.
  function firstByName(name) {
    var all = document.getElementsByName(name);
    return all.length ? all[0] : document.getElementById(name);
  }

  // Typed values of text-like inputs and the checked state of radios and check boxes, the first
  // element of each name, as the program's model finds elements.
  function snapshot() {
    var values = {}, checked = {};
    var els = document.querySelectorAll('input[name], textarea[name], select[name]');
    for (var i = 0; i < els.length; i++) {
      var el = els[i], name = el.getAttribute('name'), type = (el.type || '').toLowerCase();
      if (type === 'radio' || type === 'checkbox') {
        if (!(name in checked)) checked[name] = el.checked;
      } else if (type !== 'button' && type !== 'submit' && type !== 'reset' && type !== 'image') {
        if (!(name in values)) values[name] = el.value;
      }
    }
    return { values: values, checked: checked };
  }

  function targetName(e) {
    var t = e.target;
    while (t && t.nodeType !== 1) t = t.parentNode;
    return t && t.getAttribute ? (t.getAttribute('name') || '') : '';
  }

  // A child typing with a Chinese input method in full-width mode gets "８", "．", "－", "／":
  // the box keeps their ASCII forms, the ones the answers are written in, so what it shows is
  // what is marked. Full-width letters and the ideographic blank are turned the same way.
  function halfWidth(text) {
    return text.replace(/[\uFF01-\uFF5E]/g, function (c) {
      return String.fromCharCode(c.charCodeAt(0) - 0xFEE0);
    }).replace(/\u3000/g, ' ');
  }
  function normaliseTyped(e) {
    var t = e.target;
    if (!t || t.tagName !== 'INPUT' || (t.type || 'text').toLowerCase() !== 'text' || e.isComposing) return;
    var v = halfWidth(t.value);
    if (v === t.value) return;
    var at = t.selectionStart;
    t.value = v;
    if (at !== null) t.setSelectionRange(at, at);
  }
  document.addEventListener('input', normaliseTyped, true);
  document.addEventListener('compositionend', normaliseTyped, true);

  new QWebChannel(qt.webChannelTransport, function (channel) {
    var bridge = channel.objects.tallyfern;

    function send(kind, e) {
      var s = snapshot();
      var a = document.activeElement;
      bridge.pageEvent(kind, targetName(e), s.values, s.checked,
                       a ? a.tagName : '', a ? (a.innerText || '') : '', a ? a.outerHTML : '');
    }
    document.addEventListener('mousedown', function (e) { send('mousedown', e); });
    document.addEventListener('click', function (e) { send('click', e); });
    document.addEventListener('mouseup', function (e) { send('mouseup', e); });

    bridge.update.connect(function (op, name, data, flag) {
      if (op === 'body') { document.body.innerHTML = data; return; }
      var el = firstByName(name);
      if (!el) return;
      if (op === 'insertText') el.insertAdjacentText('afterend', data);
      else if (op === 'insertHtml') el.insertAdjacentHTML('afterend', data);
      else if (op === 'inner') el.innerHTML = data;
      else if (op === 'value') el.value = data;
      else if (op === 'checked') el.checked = flag;
    });
    bridge.documentReady(location.href);
  });
})();
