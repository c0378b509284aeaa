// Login of the table-management site: the settings' 14-character user and
// 20-character password open the frames and the menu opens a table page in
// the frame "bas"; the menu reads right under a UTF-8 header; opening the
// login and access pages again by GET keeps the session; a wrong password
// and SQL-looking names are refused with the visitor's address; a table
// page without the session is refused; a login renews the form token (that
// an unknown user costs the checks a wrong password does is counted by
// wrongPasswordCostsTheSameForEveryName). Usage: node acces.js SITE_URL
'use strict';
const { scenario, cadre, enUtf8 } = require('../support/navigateur.js');
const { USER, PWD, identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse }) => {
  let { contexte, page } = await nouveau();
  await enUtf8(page, 'tables.htm');
  verifie((await page.goto(adresse + 'gestion.php3')) && (await page.getAttribute('input[name=pwd]', 'maxlength')) >= 72,
    'mot de passe de 72 caractères au moins');
  const reponse = await identifie(page, adresse, USER, PWD);
  verifie(/charset=windows-1252/i.test(reponse.headers()['content-type'] || ''), 'charset de gestion.php3');
  const menu = await cadre(page, 'menu');
  const bas = await cadre(page, 'bas');
  await menu.waitForSelector('a[target=bas]');
  const liens = await menu.$$eval('a', (as) => as.map((a) => a.textContent));
  verifie(JSON.stringify(liens) === JSON.stringify(['Les clients', 'Commande', 'Lignes de commande']), 'menu : ' + liens);
  verifie((await menu.textContent('body')).includes('Base de données'), 'menu sous un en-tête UTF-8');
  await Promise.all([bas.waitForNavigation(), menu.click('a >> text="Les clients"')]);
  verifie((await bas.textContent('body')).includes('GESTION LES CLIENTS'), 'page des clients dans bas');

  // A bookmark or a reload of the login and access pages keeps the session.
  await page.goto(adresse + 'gestion.php3');
  await page.goto(adresse + 'ventes.php3');
  verifie(page.frames().length === 3, 'cadres au retour sur la page d\'accès');
  await page.goto(adresse + 'tbl_client.php3');
  verifie((await page.textContent('body')).includes('GESTION LES CLIENTS'), 'session perdue après un GET de la connexion');

  // A new login gets a new form token.
  const jeton = async () => {
    await page.goto(adresse + 'tbl_client.php3?action=saisir');
    return page.getAttribute('input[name=zocase_jeton]', 'value');
  };
  const ancien = await jeton();
  await identifie(page, adresse, USER, PWD);
  verifie(ancien && (await jeton()) !== ancien, 'jeton gardé à la connexion');

  await contexte.close();

  for (const [user, pwd] of [[USER, 'faux'], [USER, PWD.slice(0, 10)], ['" or ""="', '" or ""="'], ["'or'1'='1", "'or'1'='1"], ['', '']]) {
    ({ contexte, page } = await nouveau());
    await identifie(page, adresse, user, pwd);
    const texte = await page.textContent('body');
    verifie(texte.includes('Accés refusé !'), 'refus attendu pour ' + user);
    verifie(texte.includes('127.0.0.1'), "adresse du visiteur absente pour " + user);
    verifie(page.frames().length === 1, 'cadres ouverts pour ' + user);
    await page.goto(adresse + 'tbl_client.php3');
    verifie((await page.textContent('body')).includes('Accés refusé !'), 'page de table ouverte après refus');
    await contexte.close();
  }

  ({ contexte, page } = await nouveau());
  await page.goto(adresse + 'tbl_client.php3?action=afficher');
  const contenu = await page.content();
  verifie(contenu.includes('Accés refusé !') && !contenu.includes('GESTION'), 'tbl_client.php3 sans identification');
  await contexte.close();
});
