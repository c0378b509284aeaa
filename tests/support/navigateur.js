// Headless Chromium for the tests of the generated sites: Debian's browser
// driven through playwright-core, every wait bounded. The browser is the
// one the test executable shares (chromium.js, at ZO_CHROMIUM_WS), else one
// started for this scenario (ZO_CHROMIUM). A scenario calls
// scenario(async (outils) => { ... }): a thrown error or a failed check
// prints its message and exits with 1; its contexts are always closed.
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
    if (process.env.ZO_CHROMIUM_WS) {
      navigateur = await chromium.connect(process.env.ZO_CHROMIUM_WS, { timeout: 30000 });
    } else {
      const args = process.env.ZO_RACINE === '1' ? ['--no-sandbox'] : [];
      navigateur = await chromium.launch({ executablePath: process.env.ZO_CHROMIUM, args, timeout: 30000 });
    }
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
  const element = await page.waitForSelector(`frame[name="${nom}"], iframe[name="${nom}"]`, {
    state: 'attached',
    timeout: 10000,
  });
  const f = await element.contentFrame();
  if (!f) throw new Error('cadre absent : ' + nom);
  return f;
}

// Serves the static page `fichier` with a UTF-8 header, as some servers do.
async function enUtf8(page, fichier) {
  await page.route('**/' + fichier, async (route) => {
    const r = await route.fetch();
    await route.fulfill({ response: r, headers: { ...r.headers(), 'content-type': 'text/html; charset=UTF-8' } });
  });
}

// The request fields of a model column in the generated forms: "zc_" (the
// value) or "sel" (the comparison) and the column's name, every character
// but ASCII letters, digits and "_" written as "-" and four hex digits.
function codeNom(nom) {
  return Array.from(nom)
    .map((c) => (/[A-Za-z0-9_]/.test(c) ? c : '-' + c.charCodeAt(0).toString(16).padStart(4, '0')))
    .join('');
}
const champ = (nom) => 'zc_' + codeNom(nom);
const selecteur = (nom) => 'sel' + codeNom(nom);

// The text of every element whose own text has the colour of what lies
// behind it (the page's background, white when none is set).
async function textesInvisibles(f) {
  return f.evaluate(() => {
    const fond = (e) => {
      for (; e; e = e.parentElement) {
        const c = getComputedStyle(e).backgroundColor;
        if (c !== 'rgba(0, 0, 0, 0)' && c !== 'transparent') return c;
      }
      return 'rgb(255, 255, 255)';
    };
    return Array.from(document.querySelectorAll('body, body *'))
      .filter((e) => Array.from(e.childNodes).some((n) => n.nodeType === 3 && n.textContent.trim()))
      .filter((e) => getComputedStyle(e).color === fond(e))
      .map((e) => e.textContent.trim());
  });
}

// The mailto: addresses that the page's frames ask the browser to open,
// that is what the browser hands to the mail client, seen through the
// DevTools protocol as the navigation is requested. `apres(action, arret)`
// runs `action` and gives the address it made the page open, or null when
// `arret()` comes true first or nothing comes within thirty seconds (a busy
// machine may take long; a refused order ends the wait through `arret`).
async function courriels(page) {
  const adresses = [];
  const cdp = await page.context().newCDPSession(page);
  cdp.on('Page.frameRequestedNavigation', (e) => {
    if (e.url.startsWith('mailto:')) adresses.push(e.url);
  });
  await cdp.send('Page.enable');
  const apres = async (action, arret = () => false) => {
    const avant = adresses.length;
    await action();
    for (let fin = Date.now() + 30000; adresses.length === avant && !arret() && Date.now() < fin; )
      await new Promise((r) => setTimeout(r, 50));
    return adresses.length > avant ? adresses[avant] : null;
  };
  return { adresses, apres };
}

// A mailto: address read as a mail client reads it: the recipients, then
// the header fields split on "&", each name and value percent-decoded as
// UTF-8, "+" staying a plus sign. Gives { a, champs: [[nom, valeur]...] }.
function litCourriel(adresse) {
  const texte = adresse.slice('mailto:'.length);
  const q = texte.indexOf('?');
  const champs = q < 0 ? [] : texte.slice(q + 1).split('&').filter((c) => c !== '');
  return {
    a: decodeURIComponent(q < 0 ? texte : texte.slice(0, q)),
    champs: champs.map((c) => {
      const e = c.indexOf('=');
      return e < 0 ? [decodeURIComponent(c), ''] : [decodeURIComponent(c.slice(0, e)), decodeURIComponent(c.slice(e + 1))];
    }),
  };
}

module.exports = { scenario, verifie, cadre, enUtf8, champ, selecteur, textesInvisibles, courriels, litCourriel };
