// A room numbered within its museum and a work in a room, through the three
// sites of the museum model: the management site takes the room's own
// number (and the work's room) as typed and offers the museum from a
// chooser; the query site and the shop search by the room's number, and
// every chooser of their search pages has values to choose.
// Usage: node musees.js SITE_URL FOLDER
'use strict';
const { scenario, champ, selecteur } = require('../support/navigateur.js');
const { identifie } = require('../web_gestion/compte.js');

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  const envoie = () => Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);
  const texte = () => page.textContent('body');

  await identifie(page, adresse);
  // Each record through its entry form: typed fields, then chosen ones.
  for (const [table, saisies, choix, preuve] of [
    ['musee', { code_musee: 'LV', nom_musee: 'Louvre', ville: 'Paris' }, {}, 'Louvre'],
    ['salle', { num_salle: '12', nom_salle: 'Denon' }, { code_musee: 'LV' }, 'Denon'],
    ['œuvre', { 'num_œuvre': '7', num_salle: '12', titre: 'La Joconde', annee: '1503' }, { num_artiste: '1.00', code_musee: 'LV' }, 'La Joconde'],
  ]) {
    await page.goto(adresse + encodeURIComponent('tbl_' + table + '.php3') + '?action=saisir');
    for (const [colonne, valeur] of Object.entries(saisies)) await page.fill(`input[name=${champ(colonne)}]`, valeur);
    for (const [colonne, valeur] of Object.entries(choix)) await page.selectOption(`select[name=${champ(colonne)}]`, valeur);
    await envoie();
    verifie((await texte()).includes(preuve), table + ' insérée : ' + (await texte()));
  }

  // A search page: no chooser left without values; the criteria typed,
  // posted, and the answer.
  const cherche = async (pageRecherche, criteres) => {
    await page.goto(adresse + encodeURIComponent(pageRecherche));
    const vides = await page.$$eval('select', (ss) => ss.filter((s) => s.options.length < 2).map((s) => s.name));
    verifie(vides.length === 0, 'liste sans valeur dans ' + pageRecherche + ' : ' + vides);
    for (const [colonne, operateur, valeur] of criteres) {
      await page.selectOption(`select[name=${selecteur(colonne)}]`, operateur);
      await page.fill(`input[name=${champ(colonne)}]`, valeur);
    }
    await envoie();
    return texte();
  };
  for (const [pageRecherche, criteres, present, absent] of [
    ['Sel_salle.php3', [['num_salle', '=', '12']], 'Denon', null],
    ['Sel_salle.php3', [['num_salle', '>', '12']], null, 'Denon'],
    ['Sel_œuvre.php3', [['num_salle', '=', '12']], 'La Joconde', null],
    ['Sel_' + dossier + '.php3', [['num_salle', '=', '12']], 'La Joconde', null],
    ['Sel_' + dossier + '.php3', [['num_salle', '<', '12']], null, 'La Joconde'],
  ]) {
    const reponse = await cherche(pageRecherche, criteres);
    const cas = pageRecherche + ' ' + JSON.stringify(criteres);
    if (present) verifie(reponse.includes(present), cas + ' : ' + reponse);
    if (absent) verifie(!reponse.includes(absent), cas + ' : ' + reponse);
  }
});
