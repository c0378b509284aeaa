// Login of the table-management site: zo/lumo opens the frames and the menu
// opens a table page in the frame "bas"; a wrong password and SQL-looking
// names are refused with the visitor's address; a table page without the
// session is refused. Usage: node acces.js SITE_URL
'use strict';
const { scenario, cadre } = require('../support/navigateur.js');

async function identifie(page, adresse, user, pwd) {
  const reponse = await page.goto(adresse + 'gestion.php3');
  await page.fill('input[name=user]', user);
  await page.fill('input[name=pwd]', pwd);
  await Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);
  return reponse;
}

scenario(async ({ nouveau, verifie, adresse }) => {
  let { contexte, page } = await nouveau();
  const reponse = await identifie(page, adresse, 'zo', 'lumo');
  verifie(/charset=windows-1252/i.test(reponse.headers()['content-type'] || ''), 'charset de gestion.php3');
  const menu = await cadre(page, 'menu');
  const bas = await cadre(page, 'bas');
  await menu.waitForSelector('a[target=bas]');
  const liens = await menu.$$eval('a', (as) => as.map((a) => a.textContent));
  verifie(JSON.stringify(liens) === JSON.stringify(['Les clients', 'Commande', 'Lignes de commande']), 'menu : ' + liens);
  await Promise.all([bas.waitForNavigation(), menu.click('a >> text="Les clients"')]);
  verifie((await bas.textContent('body')).includes('GESTION LES CLIENTS'), 'page des clients dans bas');
  await contexte.close();

  for (const [user, pwd] of [['zo', 'faux'], ['" or ""="', '" or ""="'], ["'or'1'='1", "'or'1'='1"], ['', '']]) {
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
