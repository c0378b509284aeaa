// The model's own users table on its management page: the list neither
// shows the password hashes nor sorts by them; the entry and change forms
// take the password in an empty password field; a password empty at
// creation, or holding a NUL at creation or change, is refused with a
// message naming its field; a user created there logs in, a change left
// empty keeps the password and a new one past 72 bytes counts whole; a
// session ends when its user's password changes or its user is deleted
// (the user "intrus", with PASSWORD), but a user's own change keeps the
// session that made it. Then the query result of a table whose columns are named
// with accents (the key's written without them, as in the database), a
// blank, a dash and a percent sign: a header cell over each cell of a row.
// Usage: node utilisateurs.js SITE_URL FOLDER PASSWORD
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

const USER = 'créé';
const PWD = 'Entré!1';
const LONG = 'l'.repeat(72) + 'x'.repeat(28);

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier, pwdIntrus] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  const envoie = (selecteurClic) => Promise.all([page.waitForNavigation(), page.click(selecteurClic)]);
  const html = () => page.content();
  const mot = `input[name="${champ('zocase_pwd')}"]`;
  // The list shows no hash, no password header, no sort by it.
  const listeSure = async (quand) => {
    const h = await html();
    verifie(!h.includes('$2y$') && !/zocase_pwd/i.test(h), 'liste ' + quand + ' : ' + h);
  };
  // Logs in as `user` in a fresh context: whether the frames opened.
  const ouvre = async (user, pwd) => {
    const { contexte, page: p } = await nouveau();
    await identifie(p, adresse, user, pwd);
    const ouvert = p.frames().length === 3;
    await contexte.close();
    return ouvert;
  };

  await identifie(page, adresse);
  await page.goto(adresse + 'tbl_zocase_users.php3');
  await listeSure('initiale');
  await page.goto(adresse + 'tbl_zocase_users.php3?action=afficher&tri=zocase_pwd');
  await listeSure('triée par zocase_pwd');

  // An empty password, or one holding a NUL, is refused at creation.
  const refuse = async (quand, message) => {
    const corps = await page.textContent('body');
    verifie(corps.includes('Enregistrement refusé :') && corps.includes('Zocase_pwd : ' + message), quand + ' : ' + corps);
  };
  const nul = (pwd) => page.$eval(mot, (e, v) => { e.value = v; }, pwd);
  for (const [user, pwd, message] of [['vide', '', 'un mot de passe est attendu'], ['nul', 'lumo\u0000x', 'le caractère nul']]) {
    await page.goto(adresse + 'tbl_zocase_users.php3?action=saisir');
    await page.fill(`input[name="${champ('zocase_user')}"]`, user);
    await nul(pwd);
    await envoie('input[type=submit]');
    await refuse('création ' + user, message);
  }

  // Created with a password typed in a password field.
  await page.goto(adresse + 'tbl_zocase_users.php3');
  await envoie('text=Insérer un nouvel enregistrement');
  verifie((await page.getAttribute(mot, 'type')) === 'password' && (await page.inputValue(mot)) === '', 'champ de saisie');
  await page.fill(`input[name="${champ('zocase_user')}"]`, USER);
  await page.fill(mot, PWD);
  await envoie('input[type=submit]');
  verifie((await page.textContent('body')).includes(USER), 'utilisateur créé : ' + (await page.textContent('body')));
  await listeSure('après création');

  // The change form echoes no hash; saved untouched, the password stays.
  const modifie = async (pwd, message) => {
    await page.goto(adresse + 'tbl_zocase_users.php3');
    await envoie(`tr:has(td:text-is("${USER}")) >> text=modifier`);
    verifie(!(await html()).includes('$2y$'), 'hachage dans le formulaire');
    verifie((await page.getAttribute(mot, 'type')) === 'password' && (await page.inputValue(mot)) === '', 'champ de modification');
    if (pwd) await nul(pwd);
    await envoie('input[type=submit]');
    if (message) await refuse('modification', message);
    else verifie(!(await page.textContent('body')).includes('Enregistrement refusé'), 'modification refusée');
  };
  await modifie('');
  verifie(await ouvre(USER, PWD), 'connexion de l\'utilisateur créé');
  await modifie(LONG);
  verifie(await ouvre(USER, LONG), 'connexion avec le mot de passe changé');
  verifie(!(await ouvre(USER, PWD)), 'ancien mot de passe accepté');
  verifie(!(await ouvre(USER, LONG.slice(0, 72))), 'mot de passe lu sur 72 octets');
  await modifie(PWD + '\u0000x', 'le caractère nul');
  verifie(await ouvre(USER, LONG), 'mot de passe changé par un refus');

  // A session ends with its password or its user; the administrator's stays.
  const session = async (user, pwd) => {
    const s = await nouveau();
    await identifie(s.page, adresse, user, pwd);
    verifie(s.page.frames().length === 3, 'connexion de ' + user);
    return s;
  };
  const ouverte = async (p) => {
    await p.goto(adresse + 'tbl_inscrit.php3');
    return !(await p.textContent('body')).includes('Accés refusé !');
  };
  const change = await session(USER, LONG);
  verifie(await ouverte(change.page), 'session de ' + USER);
  await modifie(PWD);
  verifie(!(await ouverte(change.page)), 'session gardée après le changement de son mot de passe');
  verifie(await ouvre(USER, PWD), 'connexion avec le nouveau mot de passe');
  const supprime = await session('intrus', pwdIntrus);
  verifie(await ouverte(supprime.page), 'session de intrus');
  await page.goto(adresse + 'tbl_zocase_users.php3');
  await envoie('tr:has(td:text-is("intrus")) >> input[type=submit][value=supprimer]');
  verifie(!(await page.textContent('body')).includes('intrus'), 'intrus non supprimé');
  verifie(!(await ouverte(supprime.page)), 'session gardée après la suppression de son utilisateur');
  verifie(await ouverte(page), 'session de l\'administrateur perdue');
  // A user who changes his own password keeps that session; his other one ends.
  const lui = await session(USER, PWD);
  const ailleurs = await session(USER, PWD);
  await lui.page.goto(adresse + 'tbl_zocase_users.php3');
  await Promise.all([lui.page.waitForNavigation(), lui.page.click(`tr:has(td:text-is("${USER}")) >> text=modifier`)]);
  await lui.page.$eval(mot, (e, v) => { e.value = v; }, 'Nouveau!2');
  await Promise.all([lui.page.waitForNavigation(), lui.page.click('input[type=submit]')]);
  verifie(await ouverte(lui.page), 'session perdue après son propre changement de mot de passe');
  verifie(!(await ouverte(ailleurs.page)), 'autre session gardée après son changement de mot de passe');
  for (const s of [change, supprime, lui, ailleurs]) await s.contexte.close();

  // The query result: every shown column of a row under its own header.
  await page.goto(adresse + 'Sel_inscrit.php3');
  await envoie('input[type=submit]');
  const { titres, cellules } = await page.$eval('table[border]', (t) => ({
    titres: [...t.rows[0].cells].map((c) => c.textContent.trim()),
    cellules: [...t.rows].find((r) => r.cells.length > 1 && r.cells[0].tagName === 'TD').cells.length,
  }));
  verifie(titres.length === cellules && ['numeroeleve', 'date naiss', 'code-grp', 'taux%'].every((n) => titres.includes(n)),
    'en-têtes ' + JSON.stringify(titres) + ' pour ' + cellules + ' cellules');
  verifie((await page.textContent('body')).includes('Vitrée'), 'colonne simple absente');
});
