/* The pages' script: the contents tree of the sidebar and the search box. Text of the
   help goes into the page as text only (textContent), never as markup. */
(function () {
  'use strict';
  var topics = (window.TolmarTopics || []).filter(function (t) { return t; });
  var page = document.body.getAttribute('data-page') || '';
  function make(tag, text, href) {
    var e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    if (href) e.setAttribute('href', href);
    return e;
  }
  function fileOf(t) { return t[3].split('#')[0]; }

  // The tree: every unit; below the units that lead to this page their entries, down to
  // the members of this page's type. The first entry of this page is marked.
  var tree = document.getElementById('tree');
  if (tree && topics.length) {
    var below = {}, open = {}, current = -1, i, j;
    for (i = 0; i < topics.length; i++) {
      (below[topics[i][5]] = below[topics[i][5]] || []).push(i);
      if (fileOf(topics[i]) === page) {
        if (current < 0) current = i;
        for (j = topics[i][5]; j >= 0 && !open[j]; j = topics[j][5]) open[j] = true;
      }
    }
    if (current >= 0) open[current] = true;
    var add = function (list, index) {
      var t = topics[index], item = make('li'), link = make('a', t[0], t[3]);
      if (index === current) link.setAttribute('aria-current', 'page');
      item.appendChild(link);
      if (open[index] && below[index]) {
        var sub = make('ul');
        below[index].forEach(function (k) { add(sub, k); });
        item.appendChild(sub);
      }
      list.appendChild(item);
    };
    (below[-1] || []).forEach(function (k) { add(tree, k); });
    var folded = window.matchMedia && window.matchMedia('(max-width: 50em)').matches;
    var details = document.getElementById('sidebar');
    if (details && folded) details.open = false;
  }

  // The search: names first that start with the query, then names that hold it, then
  // abstracts that hold it; a hit opens the member's anchor.
  var box = document.getElementById('search'), hits = document.getElementById('hits');
  if (!box || !hits) return;
  var search = function () {
    var query = box.value.trim().toLowerCase();
    while (hits.firstChild) hits.removeChild(hits.firstChild);
    if (!query) { hits.hidden = true; return; }
    var found = [[], [], []];
    topics.forEach(function (t, index) {
      var name = t[0].toLowerCase();
      if (name.indexOf(query) === 0) found[0].push(index);
      else if (name.indexOf(query) > 0) found[1].push(index);
      else if (t[4].toLowerCase().indexOf(query) >= 0) found[2].push(index);
    });
    var all = found[0].concat(found[1], found[2]).slice(0, 50);
    all.forEach(function (index) {
      var t = topics[index], item = make('li'), link = make('a', t[0], t[3]);
      link.className = 'hit';
      item.appendChild(link);
      item.appendChild(make('span', ' ' + t[1] + (t[2] ? ' of ' + t[2] : ''))).className = 'kind';
      if (t[4]) item.appendChild(make('div', t[4])).className = 'abstract';
      hits.appendChild(item);
    });
    if (!all.length) hits.appendChild(make('li', 'Nothing found'));
    hits.hidden = false;
  };
  box.addEventListener('input', search);
  box.form.addEventListener('submit', function (event) {
    var first = hits.querySelector('a');
    if (first) { event.preventDefault(); window.location.href = first.getAttribute('href'); }
  });
  // A query in the address (the box sent where scripts did not run, or a link) is searched.
  var asked = /[?&]q=([^&#]*)/.exec(window.location.search);
  if (asked) {
    box.value = decodeURIComponent(asked[1].replace(/\+/g, ' '));
    box.dispatchEvent(new Event('input'));
  }
})();
