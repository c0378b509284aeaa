// Model names in both sites of a model written with the colour settings
// left empty: a table keyed "id" with the columns "ref", "action",
// "date naiss" and "l'etat"; an order-line table keyed (num_cde, ref); a
// table "order" keyed "select" with a column "desc"; a
// table named "eleve côte" (reached through its menu link) whose columns are
// named like the pages' variables. Every insert, change, delete and search
// reaches its row and keeps what was typed; a refused insert is told; no
// text has the colour of its background; the index's bullets are bullets. The test checks the database
// afterwards. Usage: node noms.js SITE_URL FOLDER
'use strict';
const { scenario, champ, selecteur, textesInvisibles } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  const lisible = async (ou) => {
    const invisibles = await textesInvisibles(page);
    verifie(invisibles.length === 0, 'texte invisible (' + ou + ') : ' + JSON.stringify(invisibles));
  };
  const envoie = (selecteurClic) => Promise.all([page.waitForNavigation(), page.click(selecteurClic)]);
  const remplit = async (valeurs) => {
    for (const [nom, valeur] of valeurs) await page.fill(`input[name="${champ(nom)}"]`, valeur);
  };
  const corps = () => page.textContent('body');
  const cellules = () => page.$$eval('table[border] td', (ts) => ts.map((t) => t.textContent));

  // The index's bullets are a character every font draws.
  await page.goto(adresse + 'index.php3');
  await lisible('index');
  const puces = await page.$$eval('td[height="50"] b', (bs) => bs.map((b) => b.textContent));
  verifie(puces.length === 2 && puces.every((p) => p === '\u2022'), 'puces : ' + JSON.stringify(puces));
  await page.goto(adresse + 'gestion.php3');
  await lisible('connexion');
  await identifie(page, adresse);

  // The key "id" and the column "ref" stay apart: the change of ref keeps
  // the row's key; a date typed in a column with a blank is stored.
  await page.goto(adresse + 'tbl_article.php3?action=saisir');
  await remplit([['id', '1'], ['ref', '5'], ['action', 'rien'], ['date naiss', '03/04/2005'], ["l'etat", "c'est bon"]]);
  await envoie('input[type=submit]');
  verifie(!(await corps()).includes('Opération refusée !'), 'insertion dans article refusée');
  await lisible('liste');
  await envoie('tr:has(td:text-is("1")) >> text=modifier');
  verifie((await page.inputValue(`input[name="${champ('date naiss')}"]`)) === '03/04/2005', 'date dans le formulaire');
  verifie((await page.inputValue(`input[name="${champ("l'etat")}"]`)) === "c'est bon", 'apostrophe dans le formulaire');
  await remplit([['ref', '6']]);
  await envoie('input[type=submit]');
  verifie(JSON.stringify((await cellules()).slice(0, 3)) === '["1","6","rien"]', 'article modifié : ' + (await cellules()));

  // Order lines: both key columns posted apart; a delete reaches its row.
  for (const [cde, ref, quantite] of [['10', 'A1', '3'], ['10', 'A2', '4'], ['11', 'A1', '5']]) {
    await page.goto(adresse + 'tbl_contenir.php3?action=saisir');
    await remplit([['num_cde', cde], ['ref', ref], ['quantite', quantite]]);
    await envoie('input[type=submit]');
    verifie(!(await corps()).includes('Opération refusée !'), 'ligne refusée : ' + [cde, ref]);
  }
  await envoie('tr:has(td:text-is("5")) >> text=supprimer');

  // A table and columns named by SQL's reserved words: inserted, then
  // changed through the list's link.
  await page.goto(adresse + 'tbl_order.php3?action=saisir');
  await remplit([['select', '3'], ['desc', 'premier']]);
  await envoie('input[type=submit]');
  verifie(!(await corps()).includes('Opération refusée !'), 'insertion dans order refusée');
  await envoie('tr:has(td:text-is("3")) >> text=modifier');
  await remplit([['desc', 'second']]);
  await envoie('input[type=submit]');

  // The accented table through its menu link; after an insert its page
  // shows its list again, and a duplicate key is told above its form.
  await page.goto(adresse + 'tables.htm');
  const lien = await page.getAttribute('a[href^="tbl_eleve%20c%C3%B4te.php3"]', 'href');
  await page.goto(adresse + lien);
  verifie((await corps()).includes('GESTION ELEVE CÔTE'), 'page de la table accentuée : ' + page.url());
  for (const [num, attendu] of [['1', false], ['1', true]]) {
    await envoie('text=Insérer un nouvel enregistrement');
    await remplit([['num', num], ['tri', 't'], ['zocase_jeton', 'j'], ['oldref', 'o'], ['nom', 'n'], ['selnom', 's']]);
    await envoie('input[type=submit]');
    const texte = await corps();
    verifie(texte.includes('GESTION ELEVE CÔTE') && texte.includes('Opération refusée !') === attendu,
      'réponse à l\'insertion ' + (attendu ? 'en double' : '') + ' : ' + texte.slice(0, 300));
  }
  await page.goto(adresse + lien);
  await envoie('tr:has(td:text-is("1")) >> text=modifier');
  await remplit([['tri', 't2']]);
  await envoie('input[type=submit]');

  // The query site: each criterion narrows on its own column.
  const cherche = async (fichier, criteres) => {
    await page.goto(adresse + fichier);
    await lisible('recherche ' + fichier);
    for (const [nom, op, valeur] of criteres) {
      await page.selectOption(`select[name="${selecteur(nom)}"]`, op);
      await page.fill(`input[name="${champ(nom)}"]`, valeur);
    }
    await envoie('input[type=submit]');
    await lisible('résultat ' + fichier);
    // The first two cells of each record's first row.
    return page.$$eval('table[border] tr', (rs) =>
      rs
        .filter((r) => r.cells.length > 1 && r.cells[0].tagName === 'TD')
        .map((r) => r.cells[0].textContent.trim() + ',' + r.cells[1].textContent.trim())
        .join('|'));
  };
  for (const [fichier, criteres, attendu] of [
    ['Sel_contenir.php3', [['ref', '=', 'A2']], '10,A2'],
    ['Sel_contenir.php3', [['ref', '=', 'A1'], ['num_cde', '=', '10']], '10,A1'],
    ['Sel_eleve%20c%C3%B4te.php3', [['nom', '=', 'n'], ['selnom', '=', 's']], '1,n'],
    ['Sel_eleve%20c%C3%B4te.php3', [['nom', '=', 'n'], ['selnom', '=', 'zz']], ''],
  ]) {
    const trouve = await cherche(fichier, criteres);
    verifie(trouve === attendu, 'recherche ' + fichier + ' ' + JSON.stringify(criteres) + ' : ' + trouve);
  }
});
