// Takes the README's picture of the page, web/screenshot.png: the Z chart of
// the default gas with its table, at a laptop's width.
//   cd web/tests && npm run screenshot    (after scripts/web.sh has built the module)
import path from 'node:path';

import { launchBrowser, startServer } from './support/browser.mjs';
import { webRoot } from './support/library.mjs';

const server = await startServer(webRoot);
const { browser, close } = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1240 });
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('html[data-state="ready"]');
  await page.click('#tab-chart');
  await page.click('#chart-form button[type="submit"]');
  await page.waitForSelector('#z-table');
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: path.join(webRoot, 'screenshot.png') });
} finally {
  await close();
  await server.close();
}
