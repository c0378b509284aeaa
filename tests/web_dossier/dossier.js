// One folder holding the sites of two models (the observatory and the
// planetarium), the fixed pages (login, frames, menus) being OWNER's: its
// login form logs in OWNER's user only; its telescope page lists OWNER's
// telescope and its change form changes it (the test reads the bases);
// OTHER's management page refuses that session, OTHER's query pages list
// OTHER's rows, the query site and the observatory's shop answer each from
// its own base.
// Usage: node dossier.js SITE_URL FOLDER OWNER OTHER
'use strict';
const { scenario, cadre, champ } = require('../support/navigateur.js');
const { identifie } = require('../web_gestion/compte.js');

// What each base alone holds: its user, its telescope, and a table of its
// own with one row.
const MODELES = {
  observatoire: { user: ['astronome', 'Etoile!1'], telescope: "Lunette de l'observatoire", table: 'astronome', ligne: 'Hubble' },
  planetarium: { user: ['guide', 'Coupole!2'], telescope: 'Projecteur du planétarium', table: 'seance', ligne: 'Voyage lunaire' },
};

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier, proprietaire, autre] }) => {
  const adresse = racine + dossier + '/';
  const moi = MODELES[proprietaire];
  const lui = MODELES[autre];
  const chemin = (u) => decodeURIComponent(new URL(u).pathname);
  const { page } = await nouveau();
  const texte = async (url) => {
    await page.goto(adresse + url);
    return page.textContent('body');
  };
  const envoie = (f, selecteur) => Promise.all([f.waitForNavigation(), f.click(selecteur)]);

  // The query site: the menu's telescope search answers with OWNER's row;
  // OTHER's own search page, which stays, with OTHER's.
  await page.goto(adresse + 'Consult.php3');
  let bas = await cadre(page, 'bas');
  await Promise.all([bas.waitForURL((u) => chemin(u.href).endsWith('/Sel_telescope.php3')),
                     (await cadre(page, 'menu')).click('a[href="Sel_telescope.php3"]')]);
  await envoie(bas, 'input[type=submit]');
  let corps = await bas.textContent('body');
  verifie(corps.includes(moi.telescope) && !corps.includes(lui.telescope), 'recherche des télescopes : ' + corps);
  await page.goto(adresse + 'Sel_' + lui.table + '.php3');
  await envoie(page, 'input[type=submit]');
  corps = await page.textContent('body');
  verifie(corps.includes(lui.ligne), 'recherche de ' + lui.table + ' : ' + corps);

  // The observatory's shop lists its telescope.
  await page.goto(adresse + 'Boutiq.php3');
  bas = await cadre(page, 'bas');
  await Promise.all([bas.waitForURL((u) => chemin(u.href).endsWith('/Sel_observatoire.php3')),
                     (await cadre(page, 'menu')).click('img[name=im1]')]);
  await envoie(bas, 'input[type=submit]');
  corps = await bas.textContent('body');
  verifie(chemin(bas.url()).endsWith('/Btq_observatoire.php3'), 'liste des produits : ' + bas.url());
  verifie(corps.includes(MODELES.observatoire.telescope) && !corps.includes(MODELES.planetarium.telescope), 'produits : ' + corps);

  // The login form: OTHER's user refused, OWNER's user let in.
  await identifie(page, adresse, ...lui.user);
  verifie((await page.textContent('body')).includes('Accés refusé !'), autre + ' entre sur le site de ' + proprietaire);
  await identifie(page, adresse, ...moi.user);
  verifie(page.frames().length === 3, proprietaire + ' refusé : ' + (await page.content()));
  bas = await cadre(page, 'bas');
  await Promise.all([bas.waitForURL((u) => chemin(u.href).endsWith('/tbl_telescope.php3')),
                     (await cadre(page, 'menu')).click('a[href^="tbl_telescope.php3"]')]);
  corps = await bas.textContent('body');
  verifie(corps.includes(moi.telescope) && !corps.includes(lui.telescope), 'télescopes gérés : ' + corps);
  await envoie(bas, 'tr:has(td:text-is("T1")) >> text=modifier');
  await bas.fill(`input[name=${champ('nom')}]`, 'Changé');
  await envoie(bas, 'input[type=submit]');
  corps = await bas.textContent('body');
  verifie(corps.includes('Changé'), 'modification : ' + corps);

  // OTHER's management page, which stays, is not opened by this login.
  corps = await texte('tbl_' + lui.table + '.php3');
  verifie(corps.includes('Accés refusé !') && !corps.includes(lui.ligne), 'tbl_' + lui.table + ' ouvert : ' + corps);
});
