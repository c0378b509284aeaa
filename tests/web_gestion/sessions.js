// Sessions of two table-management sites on one server (the site at the
// root, "ventes", and the one in FOLDER, "textes"): a user known to the
// second only logs in there and is refused by the first, even with the
// second's session id under the first's cookie and its form token; a
// refused login ends the session it came with; a cookie that is no session
// id, or an id the server never made, gets a fresh session silently; the
// site in each COOKIE_FOLDER (a comma, a semicolon in its name) keeps its
// session cookie to that folder.
// Usage: node sessions.js SITE_URL FOLDER USER PASSWORD [COOKIE_FOLDER...]
'use strict';
const { scenario } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse, arguments: [dossier, user, pwd, ...dossiersCookie] }) => {
  const autre = adresse + dossier + '/';
  const texte = async (page, url) => {
    await page.goto(url);
    return page.textContent('body');
  };
  const sessions = async (contexte) => (await contexte.cookies()).filter((c) => c.name.startsWith('ZOCASE'));

  // Logged in on the second site only.
  let { contexte, page } = await nouveau();
  await identifie(page, autre, user, pwd);
  verifie(page.frames().length === 3, 'connexion refusée sur ' + autre);
  verifie((await texte(page, autre + 'tbl_article.php3')).includes('GESTION ARTICLE'), 'page du second site');
  await page.goto(autre + 'tbl_article.php3?action=saisir');
  const jetonAutre = await page.getAttribute('input[name=zocase_jeton]', 'value');
  const [sessionAutre] = await sessions(contexte);
  verifie(sessionAutre, 'pas de cookie de session');
  verifie((await texte(page, adresse + 'tbl_client.php3')).includes('Accés refusé !'), 'premier site ouvert par le second');

  // The second site's id under the first site's cookie, and its token.
  await page.goto(adresse + 'ventes.php3');
  const premiere = (await sessions(contexte)).find((c) => c.name !== sessionAutre.name);
  verifie(premiere, 'le premier site a le même nom de session que le second');
  await contexte.addCookies([{ ...premiere, value: sessionAutre.value }]);
  verifie((await texte(page, adresse + 'tbl_client.php3')).includes('Accés refusé !'), 'session du second site acceptée');
  const envoi = await contexte.request.post(adresse + 'tbl_client.php3', {
    form: { action: 'remplir', zc_num_cli: '99', zc_nom: 'Intrus', zc_ville: 'x', zc_ne_le: '', zc_actif: 'N', zocase_cpt: '', zocase_jeton: jetonAutre },
  });
  verifie((await envoi.body()).toString('latin1').includes('Accés refusé !'), 'insertion avec la session du second site');
  await contexte.close();

  // A refused login ends the session it was sent with.
  ({ contexte, page } = await nouveau());
  await identifie(page, adresse);
  verifie((await texte(page, adresse + 'tbl_client.php3')).includes('GESTION LES CLIENTS'), 'connexion du premier site');
  await identifie(page, adresse, 'administrateur', 'faux');
  verifie((await page.textContent('body')).includes('Accés refusé !'), 'mot de passe faux accepté');
  verifie((await texte(page, adresse + 'tbl_client.php3')).includes('Accés refusé !'), 'session gardée après un refus');

  // A forged cookie: a fresh session, no message; then a login still works.
  const [session] = await sessions(contexte);
  for (const valeur of ['../../x!', 'abcdefghijklmnopqrstuvwxyz0123456789']) {
    await contexte.addCookies([{ ...session, value: valeur }]);
    const corps = await texte(page, adresse + 'ventes.php3');
    verifie(corps.includes('Accés refusé !') && !/warning|session/i.test(corps), `cookie ${valeur} : ${corps}`);
    const nouvelle = (await sessions(contexte)).find((c) => c.name === session.name);
    verifie(nouvelle && nouvelle.value !== valeur && /^[a-z0-9]{26,}$/i.test(nouvelle.value), `cookie ${valeur} gardé`);
  }
  await identifie(page, adresse);
  verifie((await texte(page, adresse + 'tbl_client.php3')).includes('GESTION LES CLIENTS'), 'connexion après un cookie forgé');
  await contexte.close();

  for (const d of dossiersCookie) {
    ({ contexte, page } = await nouveau());
    const site = adresse + d + '/';
    await identifie(page, site);
    verifie(page.frames().length === 3, 'connexion refusée dans ' + d);
    verifie((await texte(page, site + 'tbl_client.php3')).includes('GESTION LES CLIENTS'), 'session perdue dans ' + d);
    const cookies = await sessions(contexte);
    verifie(cookies.length === 1 && cookies[0].path === '/' + d, `cookie du dossier ${d} : ${JSON.stringify(cookies)}`);
    await contexte.close();
  }
});
