// One headless Chromium for every scenario of a test executable: Debian's
// browser (ZO_CHROMIUM) started once as a Playwright browser server. Prints
// "ws=<endpoint>" on its first line; the scenarios connect to it
// (ZO_CHROMIUM_WS). Closes the browser and exits when its standard input
// ends, that is when the test executable stops or dies.
'use strict';
const { chromium } = require('playwright-core');

(async () => {
  const args = process.env.ZO_RACINE === '1' ? ['--no-sandbox'] : [];
  const serveur = await chromium.launchServer({ executablePath: process.env.ZO_CHROMIUM, args, timeout: 30000 });
  const fin = async () => {
    await serveur.close().catch(() => {});
    process.exit(0);
  };
  process.stdin.on('end', fin);
  process.stdin.on('close', fin);
  process.stdin.resume();
  console.log('ws=' + serveur.wsEndpoint());
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
