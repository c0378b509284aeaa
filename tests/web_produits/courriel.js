// The order as the shop receives it: a product whose reference and
// description hold "&", "+", accents and the euro sign, ordered by a
// visitor whose name, address and town hold them too. The mailto: address
// that Chromium hands to the mail client, read as a mail client reads it,
// gives back the order's text exactly: each article on one line, the
// frame's "+" corners, the customer's fields one per line. Then an order of
// products whose key parts differ only by what a page or a mail does not
// show (a soft hyphen, a no-break space, a second blank): each product
// reads apart from the others on the order page, as rendered, and in the
// mail.
// Usage: node courriel.js SITE_URL
'use strict';
const { scenario, courriels, litCourriel } = require('../support/navigateur.js');

scenario(async ({ nouveau, verifie, adresse }) => {
  const { page } = await nouveau();
  const courriel = await courriels(page);
  await page.goto(adresse + 'Boutiq.php3');
  const bas = () => page.frame({ name: 'bas' });
  await bas().goto(adresse + 'Btq_papeterie.php3?tri=code&zocase_clef=' + encodeURIComponent('R&D+1'));
  const boite = bas().locator('tr:has(font:text-is("R&D+1")) input[type=text]');
  await boite.fill('2');
  await boite.dispatchEvent('change');

  await bas().goto(adresse + 'cmd_papeterie.php3');
  await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
  await bas().waitForLoadState('load');
  const client = [
    ['nom', 'Hélène Müller'],
    ['adresse', 'rue A&B + 3'],
    ['cp', '91000'],
    ['ville', 'Évry'],
    ['telephone', '+33 1 60 00 00 00'],
  ];
  for (const [nom, valeur] of client) await bas().fill(`input[name=${nom}]`, valeur);
  await bas().fill('textarea[name=comment]', 'Le matin\nMerci & à bientôt');
  await bas().check('input[name=acceptation]');
  const envoi = await courriel.apres(() => bas().click('input[type=submit]'));
  verifie(envoi, 'aucune adresse mailto: ouverte');
  const { a, champs } = litCourriel(envoi);
  verifie(a === 'ventes@exemple.fr', 'destinataire : ' + a);
  verifie(champs.length === 1 && champs[0][0] === 'body', 'champs de l\'adresse : ' + JSON.stringify(champs));

  const cadre = '+' + [14, 40, 5, 11, 14].map((n) => '-'.repeat(n)).join('+') + '+';
  const marge = ' '.repeat(56);
  const boiteTotal = marge + '+-----------------+--------------+';
  const attendu = [
    '=Bon de Commande=',
    cadre,
    '|  Référence   |     Libellé                            | Qté |     Prix  |     Montant  |',
    cadre,
    '|R&D+1/V1______|' + 'Encre & joli+C é €'.padEnd(40, '_') + '|___2_|_______2.50|__________5.00|',
    cadre,
    marge + '| Montant Total : |__________5.00|',
    boiteTotal,
    marge + '| Frais de port : |__________0.50|',
    boiteTotal,
    marge + '|       A PAYER : |__________5.50|',
    boiteTotal,
    '',
    'code=',
    ...client.map(([nom, valeur]) => nom + '=' + valeur),
    'fax=',
    'email=',
    'comment=Le matin',
    'Merci & à bientôt',
    'paiement=cheque',
    'acceptation=OK',
    '',
  ].join('\r\n');
  const corps = champs[0][1];
  verifie(corps === attendu, 'texte reçu :\n' + JSON.stringify(corps) + '\nattendu :\n' + JSON.stringify(attendu));
  verifie(bas().url().endsWith('cmd_papeterie.php3'), 'la page reste le bon de commande : ' + bas().url());

  // The look-alikes (their counter, the name the order gives them), one of each in the basket.
  const SOSIES = [
    [120, 'A1/V1'],
    [121, '"A1<AD>"/V1'],
    [122, 'A B/V1'],
    [123, '"A<A0>B"/V1'],
    [124, '"A <20>B"/V1'],
  ];
  const panier = SOSIES.map(([n]) => n + '=1').join('&');
  await bas().goto(adresse + 'cmd_papeterie.php3?zocase_panier=' + encodeURIComponent(panier));
  await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
  await bas().waitForLoadState('load');
  const vus = await bas().$$eval('a', (as) => as.map((a) => a.innerText).filter((t) => t.endsWith('/V1')));
  verifie(JSON.stringify(vus.sort()) === JSON.stringify(SOSIES.map(([, nom]) => nom).sort()), 'noms sur la page : ' + JSON.stringify(vus));
  for (const [nom, valeur] of client) await bas().fill(`input[name=${nom}]`, valeur);
  await bas().check('input[name=acceptation]');
  const sosies = await courriel.apres(() => bas().click('input[type=submit]'));
  verifie(sosies, 'aucune adresse mailto: ouverte pour les sosies');
  const texte = litCourriel(sosies).champs[0][1];
  for (const [, nom] of SOSIES) {
    const ligne = '\r\n|' + nom.padEnd(14, '_') + '|' + 'Colle'.padEnd(40, '_') + '|___1_|_______1.00|__________1.00|\r\n';
    verifie(texte.includes(ligne), 'courriel sans ' + JSON.stringify(ligne) + ' :\n' + JSON.stringify(texte));
  }
});
