// Headless Chromium for the tests of the generated sites: Debian's browser
// (ZO_CHROMIUM) driven through playwright-core, every wait bounded. A
// scenario calls scenario(async (outils) => { ... }): a thrown error or a
// failed check prints its message and exits with 1; the browser is always
// closed.
'use strict';
const { chromium } = require('playwright-core');

class EchecVerification extends Error {}

function verifie(condition, message) {
  if (!condition) throw new EchecVerification(message);
}

async function ouvreContexte(navigateur, dialogues) {
  const contexte = await navigateur.newContext();
  contexte.setDefaultTimeout(15000);
  contexte.setDefaultNavigationTimeout(20000);
  const page = await contexte.newPage();
  // Any script dialog is a fault of the page under test: recorded, dismissed.
  page.on('dialog', async (d) => {
    dialogues.push(d.message());
    await d.dismiss().catch(() => {});
  });
  return { contexte, page };
}

function scenario(corps, delaiMs = 100000) {
  let navigateur = null;
  const minuterie = setTimeout(() => {
    console.error('délai dépassé');
    process.exit(1);
  }, delaiMs);
  (async () => {
    const args = process.env.ZO_RACINE === '1' ? ['--no-sandbox'] : [];
    navigateur = await chromium.launch({ executablePath: process.env.ZO_CHROMIUM, args, timeout: 30000 });
    const dialogues = [];
    const nouveau = () => ouvreContexte(navigateur, dialogues);
    await corps({ nouveau, verifie, dialogues, adresse: process.argv[2], arguments: process.argv.slice(3) });
    verifie(dialogues.length === 0, 'boîte de dialogue ouverte : ' + dialogues.join(' | '));
  })()
    .then(async () => {
      await navigateur.close();
      clearTimeout(minuterie);
      console.log('OK');
    })
    .catch(async (e) => {
      console.error(e instanceof EchecVerification ? 'ÉCHEC : ' + e.message : e);
      if (navigateur) await navigateur.close().catch(() => {});
      clearTimeout(minuterie);
      process.exit(1);
    });
}

// The frame of that name once the page has it (ten seconds at most).
async function cadre(page, nom) {
  for (let i = 0; i < 100; i++) {
    const f = page.frame({ name: nom });
    if (f) return f;
    await page.waitForTimeout(100);
  }
  throw new Error('cadre absent : ' + nom);
}

module.exports = { scenario, verifie, cadre };
