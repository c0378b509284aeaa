// The three sites of a model named like its product table, in one folder:
// each menu opens its own page in the frame "bas" (the query site's search
// of the table, the shop's product search, the management site's table
// page after its login), and each search, sent, answers through its own
// result page with the row of the table.
// Usage: node dossierpartage.js SITE_URL FOLDER
'use strict';
const { scenario, cadre } = require('../support/navigateur.js');
const { identifie } = require('../web_gestion/compte.js');

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const { contexte, page } = await nouveau();
  const chemin = (u) => decodeURIComponent(new URL(u).pathname);

  // The menu's link `lien` opens `attendue` in the frame "bas"; its search,
  // when it has one, answers on `resultat`.
  const ouvre = async (lien, attendue, resultat) => {
    const menu = await cadre(page, 'menu');
    const bas = await cadre(page, 'bas');
    await Promise.all([
      bas.waitForURL((u) => chemin(u.href).endsWith('/' + attendue)),
      menu.click(lien),
    ]);
    verifie(chemin(bas.url()).endsWith('/' + attendue), lien + ' ouvre ' + bas.url());
    if (resultat) {
      await Promise.all([bas.waitForNavigation(), bas.click('input[type=submit]')]);
      verifie(chemin(bas.url()).endsWith('/' + resultat), 'recherche de ' + attendue + ' : ' + bas.url());
    }
    const texte = await bas.textContent('body');
    verifie(texte.includes('Perceuse'), (resultat || attendue) + ' : ' + texte);
  };

  await page.goto(adresse + 'Consult.php3');
  await ouvre('a[href="Sel_materiel.php3"]', 'Sel_materiel.php3', 'Req_materiel.php3');
  await page.goto(adresse + 'Boutiq.php3');
  await ouvre('img[name=im1]', 'Sel_materiel_boutique.php3', 'Btq_materiel.php3');
  await identifie(page, adresse);
  verifie(chemin(page.url()).endsWith('/materiel.php3'), 'accès : ' + page.url());
  await ouvre('a[href^="tbl_materiel.php3"]', 'tbl_materiel.php3', null);
  await contexte.close();
});
