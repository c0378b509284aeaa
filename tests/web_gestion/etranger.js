// Two servers on one folder (SITE_URL and OTHER_URL, two ports of one
// host: the browser sends its cookies to both): logged in on the first,
// the visitor is not logged in on the second, and the second's page
// "etranger.htm", which frames the first's table page, shows no data. The
// second's pages "forge-compte.htm" and "forge-faux.htm" post a login to the
// first (another account's, a wrong password): refused, and the visitor's
// session, open or not, stays as it was.
// Usage: node etranger.js SITE_URL OTHER_URL
'use strict';
const { scenario } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse, arguments: [autre] }) => {
  const { page } = await nouveau();
  const texte = async (url) => {
    await page.goto(url);
    return page.textContent('body');
  };
  await identifie(page, adresse);
  verifie(page.frames().length === 3, 'connexion refusée');
  verifie((await texte(adresse + 'tbl_client.php3')).includes('GESTION LES CLIENTS'), 'page du premier serveur');

  // The same cookies on the second server: no session of its own.
  verifie((await texte(autre + 'tbl_client.php3')).includes('Accés refusé !'), 'session du premier serveur acceptée');

  // The first server's page in a frame of the second: refused by the browser.
  await page.goto(autre + 'etranger.htm');
  const cadre = page.frame({ name: 'cadre' });
  verifie(cadre, 'pas de cadre');
  const contenu = await cadre.evaluate(() => (document.body ? document.body.innerText : '')).catch(() => '');
  verifie(!contenu.includes('GESTION'), 'page encadrée par un autre site : ' + contenu);

  // Still logged in on the first server.
  verifie((await texte(adresse + 'tbl_client.php3')).includes('GESTION LES CLIENTS'), 'session perdue sur le premier serveur');

  // Logins posted by the second server's pages.
  const { page: inconnu } = await nouveau();
  for (const [visiteur, connecte] of [[page, true], [inconnu, false]]) {
    for (const forge of ['forge-compte.htm', 'forge-faux.htm']) {
      await visiteur.goto(autre + forge);
      await visiteur.waitForURL(adresse + 'ventes.php3');
      const reponse = await visiteur.textContent('body');
      verifie(reponse.includes('Accés refusé !') && visiteur.frames().length === 1, `${forge} accepté : ${reponse}`);
      await visiteur.goto(adresse + 'tbl_client.php3');
      const apres = await visiteur.textContent('body');
      verifie(apres.includes('GESTION LES CLIENTS') === connecte, `${forge}, session ${connecte ? 'perdue' : 'ouverte'} : ${apres}`);
    }
  }
});
