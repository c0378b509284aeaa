// Login names on the site in FOLDER, whose users table holds "admin"
// (password "Admin!0"): typed with capitals, an accent or final blanks, the
// login opens the session of the stored "admin", and his own password
// change keeps it; renamed by the administrator, the password kept, even to
// a name the table's collation finds equal, his session ends.
// Usage: node connexions.js SITE_URL FOLDER
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const session = async (user, pwd) => {
    const s = await nouveau();
    await identifie(s.page, adresse, ...(user ? [user, pwd] : []));
    verifie(s.page.frames().length === 3, `connexion de "${user}" refusée`);
    return s;
  };
  const ouverte = async (p) => {
    await p.goto(adresse + 'tbl_article.php3');
    return !(await p.textContent('body')).includes('Accés refusé !');
  };
  // The change form of the user `ligne` in the page `p`: the name typed as
  // `user` (when given), the password as `pwd` (empty: kept); sent.
  const modifie = async (p, ligne, user, pwd) => {
    await p.goto(adresse + 'tbl_zocase_users.php3');
    await Promise.all([p.waitForNavigation(), p.click(`tr:has(td:text-is("${ligne}")) >> text=modifier`)]);
    if (user !== null) await p.fill(`input[name="${champ('zocase_user')}"]`, user);
    await p.fill(`input[name="${champ('zocase_pwd')}"]`, pwd);
    await Promise.all([p.waitForNavigation(), p.click('input[type=submit]')]);
    const corps = await p.textContent('body');
    verifie(!corps.includes('refusé'), `modification de ${ligne} refusée : ${corps}`);
  };

  let pwd = 'Admin!0';
  for (const [i, tape] of ['ADMIN', 'Àdmin', 'admin   '].entries()) {
    const s = await session(tape, pwd);
    pwd = 'Admin!' + (i + 1);
    await modifie(s.page, 'admin', null, pwd);
    verifie(await ouverte(s.page), `session de "${tape}" perdue après son propre changement de mot de passe`);
    await s.contexte.close();
  }
  const administrateur = await session();
  for (const [avant, apres] of [['admin', 'ADMIN'], ['ADMIN', 'ÀDMIN'], ['ÀDMIN', 'ÀDMIN ']]) {
    const s = await session(avant, pwd);
    await modifie(administrateur.page, avant, apres, '');
    verifie(!(await ouverte(s.page)), `session de "${avant}" gardée après son renommage en "${apres}"`);
    await s.contexte.close();
  }
});
