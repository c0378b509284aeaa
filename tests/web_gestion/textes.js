// Model texts in the table-management and query sites of a model whose
// table description is a script, one table name holds quotes and markup and
// another a blank: the menus (served with a UTF-8 header) show them as
// text, every link (sorting ones included) reaches its page, the titles
// show them as text, each entry form posts to its own page and inserts, no
// text field has size 0, and no script runs. Usage: node textes.js SITE_URL FOLDER DESCRIPTION
'use strict';
const { scenario, cadre, enUtf8, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier, description] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  await enUtf8(page, 'tables.htm');
  await enUtf8(page, 'menu.htm');
  const tailles = async (f) => f.$$eval('input[type=text]', (is) => is.map((i) => i.getAttribute('size')));

  await identifie(page, adresse);
  let menu = await cadre(page, 'menu');
  let bas = await cadre(page, 'bas');
  await menu.waitForSelector('a[target=bas]');
  verifie((await menu.textContent('body')).includes('Base de données'), 'menu de gestion sous un en-tête UTF-8');
  const liens = await menu.$$eval('a', (as) => as.map((a) => a.textContent));
  verifie(liens.includes(description) && liens.includes('Ma table'), 'menu de gestion : ' + JSON.stringify(liens));
  for (const [rang, titre, cle, valeur] of [
    [liens.indexOf(description), 'GESTION ' + description.toUpperCase(), ['code', '7'], ['nom', 'Sept']],
    [liens.indexOf('Ma table'), 'GESTION MA TABLE', ['num', '8'], ['libelle', 'Huit']],
  ]) {
    await Promise.all([bas.waitForNavigation(), menu.locator('a').nth(rang).click()]);
    verifie((await bas.textContent('body')).includes(titre), 'titre de la page ' + rang + ' : ' + bas.url());
    await Promise.all([bas.waitForNavigation(), bas.click('text=Insérer un nouvel enregistrement')]);
    verifie(!(await tailles(bas)).includes('0'), 'champ de taille 0 : ' + (await tailles(bas)));
    await bas.fill(`input[name=${champ(cle[0])}]`, cle[1]);
    await bas.fill(`input[name=${champ(valeur[0])}]`, valeur[1]);
    await Promise.all([bas.waitForNavigation(), bas.click('input[type=submit]')]);
    const cellules = await bas.$$eval('table[border] td', (ts) => ts.map((t) => t.textContent));
    verifie(cellules.includes(cle[1]) && cellules.includes(valeur[1]), 'insertion ' + rang + ' : ' + cellules);
  }

  await page.goto(adresse + 'Consult.php3');
  menu = await cadre(page, 'menu');
  bas = await cadre(page, 'bas');
  await menu.waitForSelector('a[target=bas]');
  verifie((await menu.textContent('body')).includes('Base de données'), 'menu de consultation sous un en-tête UTF-8');
  const liensRequete = await menu.$$eval('a', (as) => as.map((a) => a.textContent));
  verifie(liensRequete.includes(description) && liensRequete.includes('Ma table'),
    'menu de consultation : ' + JSON.stringify(liensRequete));
  for (const [rang, titre, valeur] of [
    [liensRequete.indexOf(description), description, 'Sept'],
    [liensRequete.indexOf('Ma table'), 'Ma table', 'Huit'],
  ]) {
    await Promise.all([bas.waitForNavigation(), menu.locator('a').nth(rang).click()]);
    verifie((await bas.textContent('body')).includes(titre), 'page de recherche ' + rang + ' : ' + bas.url());
    verifie(!(await tailles(bas)).includes('0'), 'champ de recherche de taille 0 : ' + (await tailles(bas)));
    await Promise.all([bas.waitForNavigation(), bas.click('input[type=submit]')]);
    verifie((await bas.textContent('body')).includes(valeur), 'résultat ' + rang + ' : ' + bas.url());
    await Promise.all([bas.waitForNavigation(), bas.click('th a >> nth=0')]);
    verifie((await bas.textContent('body')).includes(valeur), 'tri du résultat ' + rang + ' : ' + bas.url());
  }
});
