// Values, sort links and page names in both sites of the model whose names
// need care: a DOUBLE shown to its last digit in the list, the change form
// (saved untouched) and the query result; the header of the column
// "façade" sorting by it in both sites; the tables "achat/vente" and
// "achat_vente", whose names repair to one file name, each reached by its
// own menu link in both sites, with its own page and rows. The test checks
// the database afterwards. Usage: node valeurs.js SITE_URL FOLDER
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

const DOUBLE = '2.718281828459045';

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  const envoie = (selecteurClic) => Promise.all([page.waitForNavigation(), page.click(selecteurClic)]);
  const corps = () => page.textContent('body');
  // The first cell of each row of the result table.
  const premieres = () =>
    page.$$eval('table[border] tr', (rs) =>
      rs.filter((r) => r.cells.length > 1 && r.cells[0].tagName === 'TD').map((r) => r.cells[0].textContent.trim()));
  const ordre = (cles, parmi) => cles.filter((c) => parmi.includes(c)).join(',');
  // The menu's links of a page: text -> href.
  const liens = async (fichier) => {
    await page.goto(adresse + fichier);
    return Object.fromEntries(await page.$$eval('a', (as) => as.map((a) => [a.textContent, a.getAttribute('href')])));
  };
  await identifie(page, adresse);

  // The list: the DOUBLE whole; the header "Façade" sorts the rows by it.
  await page.goto(adresse + 'tbl_article.php3');
  verifie((await page.$$eval('table[border] td', (ts) => ts.map((t) => t.textContent))).includes(DOUBLE),
    'double dans la liste : ' + (await corps()));
  verifie(ordre(await premieres(), ['20', '21']) === '20,21', 'liste par clé : ' + (await premieres()));
  await envoie('th a >> text=Façade');
  verifie(ordre(await premieres(), ['20', '21']) === '21,20', 'tri par façade : ' + page.url() + ' ' + (await premieres()));

  // The change form shows it whole and, saved untouched, writes it back.
  await envoie('tr:has(td:text-is("20")) >> text=modifier');
  verifie((await page.inputValue(`input[name="${champ('mesure')}"]`)) === DOUBLE, 'double dans le formulaire');
  await envoie('input[type=submit]');
  verifie(!(await corps()).includes('Opération refusée !'), 'modification refusée');

  // The query result shows it whole.
  await page.goto(adresse + 'Sel_article.php3');
  await envoie('input[type=submit]');
  verifie((await corps()).includes(DOUBLE), 'double dans le résultat : ' + (await corps()).slice(0, 500));

  // Management: each table by its own link, to its own page and rows.
  const gestion = await liens('tables.htm');
  const [barre, souligne] = [gestion['Achat/vente'], gestion['Achat_vente']];
  verifie(barre && souligne && barre !== souligne, 'liens de gestion : ' + JSON.stringify(gestion));
  for (const [lien, titre, num, valeur, autre] of [
    [barre, 'GESTION ACHAT/VENTE', '8', 'Cerf', 'Zèbre'],
    [souligne, 'GESTION ACHAT_VENTE', '3', 'Loup', 'Ours'],
  ]) {
    await page.goto(adresse + lien);
    verifie((await corps()).includes(titre), 'page ' + lien + ' : ' + (await corps()).slice(0, 300));
    await envoie('text=Insérer un nouvel enregistrement');
    await page.fill(`input[name="${champ('num')}"]`, num);
    await page.fill(`input[name="${champ('façade')}"]`, valeur);
    await envoie('input[type=submit]');
    const texte = await corps();
    verifie(texte.includes(titre) && texte.includes(valeur) && !texte.includes(autre), 'insertion par ' + lien + ' : ' + texte);
  }

  // Query site: each table by its own link; the header "façade" sorts.
  const requetes = await liens('menu.htm');
  verifie(requetes['Achat/vente'] && requetes['Achat_vente'] && requetes['Achat/vente'] !== requetes['Achat_vente'],
    'liens de consultation : ' + JSON.stringify(requetes));
  for (const [nom, cles, triees] of [
    ['Achat/vente', '7,8', '8,7'],
    ['Achat_vente', '1,2,3', '2,3,1'],
  ]) {
    await page.goto(adresse + requetes[nom]);
    await envoie('input[type=submit]');
    verifie((await premieres()).join(',') === cles, 'résultat de ' + nom + ' : ' + (await premieres()));
    await envoie('th a >> text="façade"');
    verifie((await premieres()).join(',') === triees, 'tri de ' + nom + ' par façade : ' + page.url() + ' ' + (await premieres()));
  }
});
