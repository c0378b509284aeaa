// Values, sort links and page names in both sites of the model whose names
// need care: a DOUBLE shown to its last digit, FLOATs shown as typed and
// NULL dates shown empty in the list, the change form (saved untouched,
// texts with CR LF and with LF line breaks in text areas) and the query
// result; rows saved untouched or with one field changed, whose values a
// browser would post changed (line ends, ±FLT_MAX, a zero date, a stored
// "&#321;", a key of no-break spaces, a user name beginning with a blank);
// an amount of 18 digits shown whole; the header of the column
// "façade" sorting by it in both sites; the tables "achat/vente" and
// "achat_vente", whose names repair to one file name, each reached by its
// own menu link in both sites, with its own page and rows; the choosers of
// references to a FLOAT key and to a date key offering each key as the form
// reads it back, in both sites, but a zero date, which the form refuses. The test checks the database afterwards. Usage: node valeurs.js SITE_URL FOLDER
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

const DOUBLE = '2.718281828459045';
// The rows' FLOATs as typed, and their texts with line breaks.
const LIGNES = [['20', '1234567.9', 'ligne 1\r\nligne 2'], ['21', '3.1415927', 'a\nb']];
// Rows the change form writes back as stored (the test compares them in the
// database): what each field shows, then what the visitor changes.
const INTACTES = [
  ['22', { 'date naiss': '00/00/0000', "l'etat": 'Lech &#321;', poids: '3.4028235E+38', note: 'a\nb' }, {}],
  ['23', { poids: '-3.4028235E+38', note: 'x\n\ny' }, {}],
  ['24', { note: 'a\n'.repeat(60) }, { 'façade': 'Neuve' }],
];
const MONTANT = '-123 456 789 012 345 678,99';
// References to a FLOAT key and to a date key: the table, its reference
// column, the keys its chooser offers (in key order; the day table's
// 0000-00-00 is not one), the one picked, the new row's key.
const CHOIX = [
  ['releve', 'cote', ['1.5', '123.4567', '1234567', '3.4028235E+38'], '123.4567', '7'],
  ['releve', 'cote', ['1.5', '123.4567', '1234567', '3.4028235E+38'], '3.4028235E+38', '9'],
  ['intervenir', 'date_j', ['31/12/2023', '29/02/2024'], '29/02/2024', '8'],
];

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

  // Each row's FLOAT as typed, its NULL date empty.
  for (const [id, reel] of LIGNES) {
    const cellules = await page.$$eval('table[border] tr', (rs, id) => {
      const r = rs.find((x) => x.cells.length > 1 && x.cells[0].textContent.trim() === id);
      return r ? Array.from(r.cells, (c) => c.textContent) : [];
    }, id);
    verifie(cellules.includes(reel) && !cellules.includes('//'), `ligne ${id} de la liste : ${cellules}`);
  }

  // The change form shows the same and, saved untouched, writes each row
  // back; its text with line breaks is in a text area.
  for (const [id, reel, note] of LIGNES) {
    await envoie(`tr:has(td:text-is("${id}")) >> text=modifier`);
    if (id === '20') verifie((await page.inputValue(`input[name="${champ('mesure')}"]`)) === DOUBLE, 'double dans le formulaire');
    const valeurs = [await page.inputValue(`input[name="${champ('poids')}"]`),
      await page.inputValue(`input[name="${champ('date naiss')}"]`),
      await page.inputValue(`textarea[name="${champ('note')}"]`)];
    // A text area's value has LF line ends; it posts them as CR LF.
    verifie(JSON.stringify(valeurs) === JSON.stringify([reel, '', note.replace(/\r\n/g, '\n')]),
      `formulaire de la ligne ${id} : ${JSON.stringify(valeurs)}`);
    await envoie('input[type=submit]');
    verifie(!(await corps()).includes('Opération refusée !'), 'modification refusée');
  }
  for (const [id, montre, change] of INTACTES) {
    await envoie(`tr:has(td:text-is("${id}")) >> text=modifier`);
    for (const [nom, valeur] of Object.entries(montre)) {
      const vu = await page.inputValue(`[name="${champ(nom)}"]`);
      verifie(vu === valeur, `ligne ${id} : ${nom} montre ${JSON.stringify(vu)}`);
    }
    for (const [nom, valeur] of Object.entries(change)) await page.fill(`[name="${champ(nom)}"]`, valeur);
    await envoie('input[type=submit]');
    const texte = await corps();
    verifie(!texte.includes('refusé') && texte.includes('Insérer un nouvel enregistrement'),
      `ligne ${id} enregistrée : ${texte.slice(0, 600)}`);
  }

  // Rows stored before the keys' checks, which they would fail (a key of
  // no-break spaces, a user name beginning with a blank): saved untouched,
  // each keeps its key, unchecked.
  for (const [fichier, cellule] of [['tbl_contenir.php3', '30'], ['tbl_zocase_users.php3', 'gardien']]) {
    await page.goto(adresse + fichier);
    await envoie(`tr:has(td:text-is("${cellule}")) >> text=modifier`);
    await envoie('input[type=submit]');
    const texte = await corps();
    verifie(!texte.includes('refusé') && texte.includes('Insérer un nouvel enregistrement'),
      `${fichier} : ligne ${cellule} enregistrée : ${texte.slice(0, 600)}`);
  }

  // A reference chooser offers each key as the form shows and checks it (a
  // FLOAT whole, not as MariaDB's six digits would store another; a date
  // jj/mm/aaaa): the row made by picking one is stored (the test checks it
  // points to its parent); its change form leads with that key, offered
  // once, and saves untouched. The query site's chooser offers the same
  // keys and finds the row by its key.
  const options = (nom) => page.$$eval(`select[name="${champ(nom)}"] option`, (os) => os.map((o) => o.value));
  for (const [table, colonne, cles, choisie, num] of CHOIX) {
    const cas = table + ' ' + choisie;
    await page.goto(adresse + 'tbl_' + table + '.php3?action=saisir');
    verifie(JSON.stringify(await options(colonne)) === JSON.stringify(cles), cas + ' : choix ' + (await options(colonne)));
    await page.fill(`input[name="${champ('num')}"]`, num);
    await page.selectOption(`select[name="${champ(colonne)}"]`, choisie);
    await envoie('input[type=submit]');
    let texte = await corps();
    verifie(!texte.includes('refusé') && texte.includes('Insérer un nouvel enregistrement'), cas + ' : ' + texte.slice(0, 600));
    await envoie(`tr:has(td:text-is("${num}")) >> text=modifier`);
    const modifiees = [choisie, ...cles.filter((c) => c !== choisie)];
    verifie(JSON.stringify(await options(colonne)) === JSON.stringify(modifiees), cas + ' : modification ' + (await options(colonne)));
    await envoie('input[type=submit]');
    texte = await corps();
    verifie(!texte.includes('refusé') && texte.includes('Insérer un nouvel enregistrement'), cas + ' modifiée : ' + texte.slice(0, 600));
    await page.goto(adresse + 'Sel_' + table + '.php3');
    verifie(JSON.stringify(await options(colonne)) === JSON.stringify(['', ...cles]), cas + ' : recherche ' + (await options(colonne)));
    await page.selectOption(`select[name="${champ(colonne)}"]`, choisie);
    await envoie('input[type=submit]');
    verifie((await premieres()).join(',') === num, cas + ' : résultat ' + (await premieres()) + ' ' + (await corps()).slice(0, 400));
  }

  // The query result shows them the same.
  await page.goto(adresse + 'Sel_article.php3');
  await envoie('input[type=submit]');
  const resultat = await corps();
  verifie(resultat.includes(DOUBLE) && LIGNES.every(([, reel]) => resultat.includes(reel)) && !resultat.includes('//') &&
    resultat.includes(MONTANT),
    'valeurs du résultat : ' + resultat.slice(0, 800));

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
