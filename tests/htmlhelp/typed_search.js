// Types queries into the search box of the help's pages in a real browser, as a reader
// does, and follows a hit: reads a JSON request on standard input and writes what the
// browser showed as JSON on standard output, for htmlhelp_test.py to judge.
//
// Request: {"modules": folder holding playwright-core, "browser": executable,
//           "sandbox": bool, "cases": [{"page": file URL, "query": text,
//           "follow": "enter" | {"kind": text the hit's kind line holds}}]}
// Answer:  [{"hits": [{"name", "kind", "href"}], "url", "target": {"id", "text", "top",
//            "height", "matchesTarget"} or null, "landed": {"query", "hits"}}], in the
//            order of the cases.
'use strict';

const path = require('path');

async function readRequest() {
  let text = '';
  for await (const chunk of process.stdin) text += chunk;
  return JSON.parse(text);
}

// What the page shows once the browser has moved to the anchor: the element named by the
// address's fragment, where it lies in the window, and its text.
function shownTarget() {
  const id = decodeURIComponent(window.location.hash.slice(1));
  const element = id ? document.getElementById(id) : null;
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return {id: id, text: element.textContent, top: box.top, height: window.innerHeight,
          matchesTarget: element.matches(':target')};
}

async function runCase(context, request) {
  const page = await context.newPage();
  try {
    await page.goto(request.page);
    const box = page.locator('#search');
    await box.click();
    await box.pressSequentially(request.query, {delay: 30});
    await page.waitForSelector('#hits:not([hidden]) li', {timeout: 10000});
    const hits = await page.$$eval('#hits > li', (items) => items.map((item) => {
      const link = item.querySelector('a');
      const kind = item.querySelector('.kind');
      return {name: link ? link.textContent : item.textContent, kind: kind ? kind.textContent.trim() : '',
              href: link ? link.getAttribute('href') : null};
    }));
    const before = page.url();
    if (request.follow === 'enter') {
      await box.press('Enter');
    } else {
      const index = hits.findIndex((hit) => hit.href && hit.kind.indexOf(request.follow.kind) >= 0);
      if (index < 0) return {hits: hits, url: page.url(), target: null};
      await page.locator('#hits > li').nth(index).locator('a').click();
    }
    // A hit on the same page changes only the fragment; one on another page loads it.
    await page.waitForFunction((from) => window.location.href !== from, before, {timeout: 5000}).catch(() => {});
    await page.waitForLoadState('load');
    // The page it led to: the anchor it shows, and its search box, which searches a query
    // given in the address.
    const landed = await page.evaluate(() => {
      const box = document.getElementById('search');
      const items = document.querySelectorAll('#hits:not([hidden]) > li');
      return {query: box ? box.value : null, hits: Array.prototype.map.call(items, (item) => item.textContent)};
    });
    return {hits: hits, url: page.url(), target: await page.evaluate(shownTarget), landed: landed};
  } finally {
    await page.close();
  }
}

async function main() {
  const request = await readRequest();
  const {chromium} = require(path.resolve(request.modules, 'playwright-core'));
  const browser = await chromium.launch({executablePath: request.browser, headless: true,
                                         chromiumSandbox: request.sandbox});
  try {
    const context = await browser.newContext({viewport: {width: 1280, height: 800}});
    const answers = [];
    for (const one of request.cases) answers.push(await runCase(context, one));
    process.stdout.write(JSON.stringify(answers));
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  process.stderr.write(String(error && error.stack || error) + '\n');
  process.exit(1);
});
