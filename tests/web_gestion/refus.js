// Refused values in the table "tarif" of the model whose names need care:
// each case of the table types one bad value among good ones in the entry
// form; the answer names the field and the form it expects, and shows the
// form again with everything that was typed, a typed character reference
// ("&#65;") as typed. A C1 control character, which the browser posts as a
// reference ("&#128;") and which the page would show as the Windows-1252
// character of its byte ("€"), is named by its code and shown again as
// that reference, so that the same form sent again is refused again. A
// change refused the same way keeps its row's key and what was typed; then
// the good values, the largest FLOAT as the page shows it and the number
// typed with blanks, are stored. A text key, or a copy of another table's
// key (a reference column), that would be stored empty (empty, or blanks
// only), that has no visible character (no-break spaces) or that holds a
// control character (a tab, a NUL, CR LF, DEL, a byte Windows-1252 leaves
// unassigned) is refused, naming its field, in the order lines, the
// storage rows and the users, at creation and at a change (each posted with
// its form's own fields, as a browser posts them from a Windows-1252 page:
// one byte a character); so is a user name holding a character the users'
// list would not show, wherever it stands: a leading blank, two blanks in a
// row, a no-break space, a soft hyphen. The test checks the database
// afterwards.
// Usage: node refus.js SITE_URL FOLDER
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

const BONNES = { code: '1', prix: '12.50', libelle: '&#65;BC', depuis: '25/12/2024', stock: '40', poids: '-3.4028235E+38', taux: '0.25' };
const WINDOWS = "ne peut pas être enregistré : seuls les caractères d'Europe de l'Ouest (Windows-1252) sont acceptés.";
const NOMBRE = "un nombre est attendu, avec un point avant les décimales (12.50) : au plus 3 chiffres avant le point et 2 après.";
const DATE = 'une date du calendrier est attendue, sous la forme jj/mm/aaaa (25/12/2024).';
const ENTIER = 'un nombre entier est attendu, de -2147483648 à 2147483647.';
// The field, the value typed, the message; what the form shows again when it is not what was typed.
const REFUS = [
  ['prix', '12,50', 'Prix : ' + NOMBRE],
  ['prix', '999.999', 'Prix : ' + NOMBRE],
  ['depuis', '31/02/2024', 'Depuis : ' + DATE],
  ['depuis', '2024-12-25', 'Depuis : ' + DATE],
  ['stock', '12.5', 'Stock : ' + ENTIER],
  ['stock', '2147483648', 'Stock : ' + ENTIER],
  ['code', '', 'Code : une valeur est attendue.'],
  ['code', '9223372036854775808', 'Code : un nombre entier est attendu, de -9223372036854775808 à 9223372036854775807.'],
  ['poids', '1e39', 'Poids : un nombre est attendu, avec un point avant les décimales (12.5 ou 1.5e3), de -3.4e38 à 3.4e38.'],
  // Values the check would pass and the column would store as 0.
  ['poids', '1e-46', "Poids : ce nombre serait enregistré 0 : 0 ou un nombre d'au moins 1e-45 en valeur absolue est attendu."],
  ['taux', '-1e-400', "Taux : ce nombre serait enregistré 0 : 0 ou un nombre d'au moins 5e-324 en valeur absolue est attendu."],
  ['poids', '3.40282357E+38', 'Poids : un nombre est attendu, avec un point avant les décimales (12.5 ou 1.5e3), de -3.4e38 à 3.4e38.'],
  ['libelle', 'Łódź', 'Libelle : le caractère « Ł » ' + WINDOWS],
  ['libelle', 'a\u0080b', 'Libelle : le caractère « U+0080 » ' + WINDOWS, 'a&#128;b'],
  ['libelle', '\u0085', 'Libelle : le caractère « U+0085 » ' + WINDOWS, '&#133;'],
  ['libelle', 'Onze lettres', 'Libelle : au plus 10 caractères sont acceptés (12 tapés).'],
  ['libelle', '&#60;b&#62;', 'Libelle : au plus 10 caractères sont acceptés (11 tapés).'],
];
// Refused text keys: the form (a creation, or the change of the user
// "intrus"), the values posted over its own, the message.
const VIDE = 'une valeur est attendue.';
const BLANCS = 'une valeur est attendue : une clé faite de blancs serait enregistrée vide.';
const CONTROLE = 'une clé ne peut pas contenir de caractère de contrôle (tabulation, fin de ligne, caractère nul).';
const VISIBLE = 'une clé doit contenir au moins un caractère visible.';
const BORD = "un nom d'utilisateur ne peut ni commencer par un blanc, ni contenir deux blancs de suite, un blanc insécable " +
  "ou un trait d'union conditionnel, que la liste des utilisateurs ne montrerait pas.";
const LIGNE = 'tbl_contenir.php3?action=saisir';
const USER = 'tbl_zocase_users.php3?action=saisir';
const RANGEMENT = 'tbl_rangement.php3?action=saisir';
const CLES = [
  [LIGNE, { num_cde: '12', ref: '', quantite: '1' }, 'Ref : ' + VIDE],
  [LIGNE, { num_cde: '12', ref: '   ', quantite: '1' }, 'Ref : ' + BLANCS],
  [LIGNE, { num_cde: '12', ref: '\t', quantite: '1' }, 'Ref : ' + CONTROLE],
  [LIGNE, { num_cde: '12', ref: 'a\0b', quantite: '1' }, 'Ref : ' + CONTROLE],
  [LIGNE, { num_cde: '12', ref: 'a\r\nb', quantite: '1' }, 'Ref : ' + CONTROLE],
  [LIGNE, { num_cde: '12', ref: '\xa0\xa0', quantite: '1' }, 'Ref : ' + VISIBLE],
  [LIGNE, { num_cde: '12', ref: ' \xa0\xad', quantite: '1' }, 'Ref : ' + VISIBLE],
  [LIGNE, { num_cde: '12', ref: 'a\x7fb', quantite: '1' }, 'Ref : ' + CONTROLE],
  [LIGNE, { num_cde: '12', ref: '\x81', quantite: '1' }, 'Ref : ' + CONTROLE],
  [LIGNE, { num_cde: '12', ref: 'x\x8d', quantite: '1' }, 'Ref : ' + CONTROLE],
  [USER, { zocase_user: '', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + VIDE],
  [USER, { zocase_user: '  ', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BLANCS],
  [USER, { zocase_user: '\t', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + CONTROLE],
  [USER, { zocase_user: '\0', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + CONTROLE],
  [USER, { zocase_user: '\xa0', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + VISIBLE],
  [USER, { zocase_user: 'admin\xa0', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: ' admin', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: '\xadadmin_ph', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: 'admin_ph\xad', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: 'admin\xad_ph', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: 'admin\xa0ph', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [USER, { zocase_user: 'admin  ph', zocase_pwd: 'Secret!2' }, 'Zocase_user : ' + BORD],
  [RANGEMENT, { num: '1', code_ray: '' }, 'Code_ray : ' + VIDE],
  [RANGEMENT, { num: '1', code_ray: '  ' }, 'Code_ray : ' + BLANCS],
  [RANGEMENT, { num: '1', code_ray: 'R\t1' }, 'Code_ray : ' + CONTROLE],
  [RANGEMENT, { num: '1', code_ray: 'R1\r\n' }, 'Code_ray : ' + CONTROLE],
  [RANGEMENT, { num: '1', code_ray: 'R\x7f1' }, 'Code_ray : ' + CONTROLE],
  [RANGEMENT, { num: '1', code_ray: 'R1\x90' }, 'Code_ray : ' + CONTROLE],
  [RANGEMENT, { num: '1', code_ray: '\xa0\xad' }, 'Code_ray : ' + VISIBLE],
  ['intrus', { zocase_user: '   ' }, 'Zocase_user : ' + BLANCS],
  ['intrus', { zocase_user: 'in\ttrus' }, 'Zocase_user : ' + CONTROLE],
  ['intrus', { zocase_user: '\xa0intrus' }, 'Zocase_user : ' + BORD],
  ['intrus', { zocase_user: 'in\x9dtrus' }, 'Zocase_user : ' + CONTROLE],
];

scenario(async ({ nouveau, verifie, adresse: racine, arguments: [dossier] }) => {
  const adresse = racine + dossier + '/';
  const { page } = await nouveau();
  const envoie = () => Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);
  const remplit = async (valeurs) => {
    for (const [nom, valeur] of Object.entries(valeurs)) await page.fill(`input[name="${champ(nom)}"]`, valeur);
    await page.check(`input[name="${champ('promo')}"][value=Y]`);
  };
  // The form shows `valeurs` again, "Oui" still checked.
  const garde = async (valeurs, cas) => {
    for (const [nom, valeur] of Object.entries(valeurs)) {
      const vu = await page.inputValue(`input[name="${champ(nom)}"]`);
      verifie(vu === valeur, cas + ' : ' + nom + ' montre [' + vu + '] au lieu de [' + valeur + ']');
    }
    verifie(await page.isChecked(`input[name="${champ('promo')}"][value=Y]`), cas + ' : Oui décoché');
  };
  await identifie(page, adresse);

  for (const [nom, valeur, message, montre] of REFUS) {
    const cas = nom + ' = ' + valeur;
    await page.goto(adresse + 'tbl_tarif.php3?action=saisir');
    const tapees = { ...BONNES, [nom]: valeur };
    await remplit(tapees);
    await envoie();
    const texte = await page.textContent('body');
    verifie(texte.includes('Enregistrement refusé :') && texte.includes(message) && texte.includes('Création'),
      cas + ' : ' + texte.slice(0, 600));
    await garde({ ...tapees, [nom]: montre || valeur }, cas);
    if (montre) {
      await envoie();
      const encore = await page.textContent('body');
      verifie(encore.includes('Enregistrement refusé :') && encore.includes(message), cas + ' renvoyé : ' + encore.slice(0, 600));
    }
  }

  // Saved once the values are good; numbers typed with blanks around them.
  await page.goto(adresse + 'tbl_tarif.php3?action=saisir');
  await remplit({ ...BONNES, stock: ' 40 ' });
  await envoie();
  verifie(!(await page.textContent('body')).includes('refusé'), 'bonnes valeurs refusées');

  // A refused change keeps the row's key and what was typed, and the next
  // untouched save of that form is told again.
  await page.goto(adresse + 'tbl_tarif.php3');
  await Promise.all([page.waitForNavigation(), page.click('tr:has(td:text-is("1")) >> text=modifier')]);
  await page.fill(`input[name="${champ('prix')}"]`, '12,50');
  await page.fill(`input[name="${champ('libelle')}"]`, 'Cahier');
  await envoie();
  for (const essai of ['modification', 'modification renvoyée']) {
    const texte = await page.textContent('body');
    verifie(texte.includes('Modification') && texte.includes('Prix : ' + NOMBRE), essai + ' : ' + texte.slice(0, 600));
    await garde({ code: '1', prix: '12,50', libelle: 'Cahier', depuis: '25/12/2024', stock: '40' }, essai);
    verifie((await page.inputValue('input[name=oldref]')) === '1', essai + ' : ancienne clé');
    if (essai === 'modification') await envoie();
  }

  // The change form of the user "intrus", from its link in the list.
  await page.goto(adresse + 'tbl_zocase_users.php3');
  const intrus = await page.getAttribute('tr:has(td:text-is("intrus")) >> text=modifier', 'href');
  for (const [formulaire, valeurs, message] of CLES) {
    await page.goto(adresse + (formulaire === 'intrus' ? intrus : formulaire));
    const champs = Object.fromEntries(Object.entries(valeurs).map(([nom, valeur]) => [champ(nom), valeur]));
    // The form's own fields (its token, its hidden copies) with these values, posted as a browser posts them
    // from a Windows-1252 page: each character of these tests one byte, percent-encoded.
    const texte = await page.evaluate(async (champs) => {
      const f = document.querySelector('form[method=post]');
      const envoi = new Map(new FormData(f));
      for (const [nom, valeur] of Object.entries(champs)) envoi.set(nom, valeur);
      const octets = (s) =>
        Array.from(s, (c) => {
          const n = c.codePointAt(0);
          if (n > 0xff) throw new Error('caractère hors de Windows-1252 : ' + c);
          return /[A-Za-z0-9*._-]/.test(c) ? c : '%' + n.toString(16).toUpperCase().padStart(2, '0');
        }).join('');
      const corps = Array.from(envoi, ([nom, valeur]) => octets(nom) + '=' + octets(valeur)).join('&');
      // The form's field named "action" hides its attribute of that name.
      const reponse = await fetch(new URL(f.getAttribute('action'), location.href), {
        method: 'POST',
        headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
        body: corps,
      });
      return new TextDecoder('windows-1252').decode(await reponse.arrayBuffer());
    }, champs);
    const cas = formulaire + ' ' + JSON.stringify(valeurs);
    verifie(texte.includes('Enregistrement refusé :') && texte.includes(message.replace(' : ', '</B> : ')), cas + ' : ' + texte.slice(0, 1500));
  }
});
