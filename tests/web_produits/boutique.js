// A visit of the shop in the browser: a search with a "<" criterion, a
// foreign-key list and a date; the photo column named "Photo" in the
// settings showing a product's photo, the blank spacer for one without; a
// search on the second column of the product key; a heading that sorts the
// same selection;
// quantities that fill the frameset's basket (each product named by both
// columns of its key) and come back on the list; the
// check box that removes an entry; the order form with its table, totals and
// text copy computed on the server (a price changed in the basket from the
// console changes nothing); Controle() and its messages in order, a refused
// order opening no mail; the six
// cookies filling the form again; markup shown as text; quantities that are
// not whole numbers from 1 to 9999 kept out of the basket; a reload of the
// frameset emptying the basket; and the shop whose column boxes were typed
// in capitals.
// Usage: node boutique.js SITE_URL
'use strict';
const { scenario, champ, selecteur, courriels, litCourriel } = require('../support/navigateur.js');

scenario(async ({ nouveau, verifie, dialogues, adresse }) => {
  const { page } = await nouveau();
  const courriel = await courriels(page);
  await page.goto(adresse + 'Boutiq.php3');
  const bas = () => page.frame({ name: 'bas' });
  const charge = async (url) => {
    await bas().goto(adresse + url);
  };
  const panier = () =>
    page.evaluate(() => {
      const r = {};
      for (const k in window.panier) {
        const e = window.panier[k];
        r[e.ref] = [e.nom, e.prix, e.port, e.quantite];
      }
      return r;
    });
  const codes = () =>
    bas().$$eval('form[name=frm] table[border] > tbody > tr', (rs) =>
      rs.filter((r) => r.querySelector('input[type=checkbox]')).map((r) => r.cells[0].textContent));

  // The search: price < 11, category PAP from the list, published before 2022.
  await charge('Sel_papeterie.php3');
  const categories = await bas().$$eval(`select[name=${champ('code_cat')}] option`, (os) => os.map((o) => o.value));
  verifie(JSON.stringify(categories) === '["","LIV","PAP"]', 'liste des catégories : ' + categories);
  await bas().selectOption(`select[name=${selecteur('prix')}]`, '<');
  await bas().fill(`input[name=${champ('prix')}]`, '11');
  await bas().selectOption(`select[name=${champ('code_cat')}]`, 'PAP');
  await bas().selectOption(`select[name=${selecteur('parution')}]`, '<');
  await bas().fill(`input[name=${champ('parution')}]`, '01/01/2022');
  await Promise.all([bas().waitForNavigation(), bas().click('input[type=submit]')]);
  verifie(JSON.stringify(await codes()) === '["A12","B07"]', 'recherche : ' + (await codes()));
  const photos = await bas().$$eval('form[name=frm] img:not([src="devise.gif"])', (is) => is.map((i) => i.getAttribute('src')));
  verifie(JSON.stringify(photos) === '["nophoto.gif","./photos/cahier.jpg"]', 'photos : ' + photos);

  // The same selection sorted by another column.
  await Promise.all([bas().waitForNavigation(), bas().click('th >> text=parution')]);
  verifie(JSON.stringify(await codes()) === '["B07","A12"]', 'tri par parution : ' + (await codes()));
  verifie(/^\d\d\/\d\d\/\d{4}$/.test(await bas().textContent('tr:has(font:text-is("A12")) td:nth-child(4)')),
    'date affichée jj/mm/aaaa');

  // The key's second column narrows the list too.
  await charge('Sel_papeterie.php3');
  await bas().selectOption(`select[name=${selecteur('variante')}]`, '=');
  await bas().fill(`input[name=${champ('variante')}]`, 'V2');
  await Promise.all([bas().waitForNavigation(), bas().click('input[type=submit]')]);
  verifie(JSON.stringify(await codes()) === '["B07","E05"]', 'recherche sur variante : ' + (await codes()));
  await charge('Btq_papeterie.php3');

  // A quantity fills the basket; back on the list the box shows it.
  const quantite = async (code, valeur) => {
    const boite = bas().locator(`tr:has(font:text-is("${code}")) input[type=text]`);
    await boite.fill(valeur);
    await boite.dispatchEvent('change');
  };
  await quantite('A12', '2');
  let p = await panier();
  verifie(JSON.stringify(p) === '{"A12/V1":["Stylo",1.5,2,"2"]}', 'panier : ' + JSON.stringify(p));
  await charge('Btq_papeterie.php3');
  verifie(await bas().isChecked('tr:has(font:text-is("A12")) input[type=checkbox]'), 'case cochée au retour');
  verifie((await bas().inputValue('tr:has(font:text-is("A12")) input[type=text]')) === '2', 'quantité au retour');
  await bas().click('tr:has(font:text-is("A12")) input[type=checkbox]');
  verifie(JSON.stringify(await panier()) === '{}', 'entrée retirée : ' + JSON.stringify(await panier()));
  verifie((await bas().inputValue('tr:has(font:text-is("A12")) input[type=text]')) === '0', 'quantité remise à 0');
  // A quantity that is not a whole number from 1 to 9999 stays out of the basket.
  for (const mauvaise of ['-2', '1,5', 'abc', '0']) {
    await quantite('E05', mauvaise);
    const reste = await bas().inputValue('tr:has(font:text-is("E05")) input[type=text]');
    verifie(JSON.stringify(await panier()) === '{}' && reste === '', 'quantité ' + mauvaise + ' : ' + reste);
  }

  // Markup in a description shows as text; a name with a quote goes in.
  const textes = await bas().$$eval('form[name=frm] td', (ts) => ts.map((t) => t.textContent));
  verifie(textes.includes('<script>alert(1)</script>'), 'description échappée');
  await quantite('A12', '2');
  await quantite("C01", '1');
  p = await panier();
  verifie(p['C01/V1'] && p['C01/V1'][0] === "Pull d'hiver", 'nom avec apostrophe : ' + JSON.stringify(p));

  // The order form: a price changed from the console is ignored.
  await page.evaluate(() => {
    for (const k in window.panier) window.panier[k].prix = 0.01;
  });
  await charge('cmd_papeterie.php3');
  await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
  const bdc = await bas().$eval('input[name="=Bon de Commande"]', (e) => e.value);
  for (const ligne of [
    '|A12/V1________|Stylo___________________________________|___2_|_______1.50|__________3.00|',
    "|C01/V1________|Pull d'hiver____________________________|___1_|_______3.20|__________3.20|",
    ' '.repeat(56) + '| Montant Total : |__________6.20|',
  ])
    verifie(bdc.includes(ligne), 'bon de commande sans [' + ligne + '] :\n' + bdc);
  verifie(bdc.startsWith('\n+---') && bdc.endsWith('+\n'), 'bon de commande encadré de sauts de ligne');
  const lien = await bas().getAttribute('a >> text="A12/V1"', 'href');
  verifie(lien === 'Btq_papeterie.php3?tri=code&zocase_clef=A12', 'lien du produit : ' + lien);

  // Controle(): the messages in order, then the terms of sale; a refused
  // order opens no mail (null), a sent one the mailto: address.
  const envoie = () => courriel.apres(() => bas().click('input[type=submit]'), () => dialogues.length > 0);
  const champs = [
    ['nom', 'Dupont; é', 'Vous devez saisir votre nom !'],
    ['adresse', '1 rue du Port', 'Vous devez saisir votre adresse !'],
    ['cp', '69000', 'Vous devez saisir votre code postal !'],
    ['ville', 'Lyon', 'Vous devez saisir votre ville !'],
    ['telephone', '0400000000', 'Vous devez saisir votre numéro de téléphone !'],
  ];
  for (const [champ, valeur, message] of champs) {
    dialogues.length = 0;
    const r = await envoie();
    verifie(r === null, 'envoi refusé sans ' + champ + ' : ' + r + ' ' + dialogues.join('|'));
    verifie(dialogues.join('|') === message, 'message pour ' + champ + ' : ' + dialogues.join('|'));
    await bas().fill(`input[name=${champ}]`, valeur);
  }
  dialogues.length = 0;
  verifie((await envoie()) === null, 'envoi refusé sans acceptation');
  verifie(dialogues.join('|') === 'Vous devez accepter les conditions de ventes ou abandonner votre commande !',
    'message des conditions : ' + dialogues.join('|'));
  dialogues.length = 0;
  await bas().fill('input[name=code]', 'C;42');
  await bas().check('input[name=acceptation]');
  const envoi = await envoie();
  const corps = envoi && litCourriel(envoi).champs[0][1];
  verifie(corps && corps.startsWith('=Bon de Commande=\r\n+---') && corps.includes('\r\ncode=C;42\r\nnom=Dupont; é\r\n'),
    'bon envoyé : ' + corps);

  // The cookies fill the form again.
  await charge('cmd_papeterie.php3');
  await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
  await bas().waitForLoadState('load');
  const attendus = { code: 'C;42', nom: 'Dupont; é', adresse: '1 rue du Port', cp: '69000', ville: 'Lyon', telephone: '0400000000' };
  for (const [champ, valeur] of Object.entries(attendus))
    verifie((await bas().inputValue(`input[name=${champ}]`)) === valeur, 'cookie de ' + champ);

  // Shipping as a rate and as an amount: price 10, quantity 2, port 5.
  await page.evaluate(() => {
    for (const k in window.panier) delete window.panier[k];
  });
  await charge('Btq_papeterie.php3');
  await quantite('B07', '2');
  for (const [dossier, port, payer] of [
    ['', '__________1.00 €', '_________21.00 €'],
    ['montant/', '_________10.00 €', '_________30.00 €'],
  ]) {
    await charge(dossier + 'cmd_papeterie.php3');
    await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
    const c = await bas().$$eval('table[border] td', (ts) => ts.map((t) => t.textContent.trim()));
    const apres = (texte) => c[c.indexOf(texte) + 1];
    verifie(c.includes('_________20.00 €') && apres('Montant Total :') === '_________20.00 €', dossier + 'total : ' + c);
    verifie(apres('Frais de port :') === port && apres('A PAYER :') === payer, dossier + 'port : ' + c);
  }

  // Reloading the frameset empties the basket.
  await page.reload();
  verifie(JSON.stringify(await panier()) === '{}', 'panier vidé au rechargement');

  // The shop whose boxes were typed in capitals (CODE, NOM, PRIX, PORT)
  // reads the same columns: descriptions, prices, the basket entry, the
  // order's amounts and its product link.
  await page.goto(adresse + 'majuscules/Boutiq.php3');
  await charge('majuscules/Btq_papeterie.php3');
  const liste = await bas().textContent('body');
  verifie(liste.includes('Stylo') && liste.includes('1,50'), 'liste en majuscules : ' + liste.slice(0, 800));
  await quantite('A12', '2');
  p = await panier();
  verifie(JSON.stringify(p) === '{"A12/V1":["Stylo",1.5,2,"2"]}', 'panier en majuscules : ' + JSON.stringify(p));
  await charge('majuscules/cmd_papeterie.php3');
  await bas().waitForSelector('input[name="=Bon de Commande"]', { state: 'attached' });
  const commande = await bas().$eval('input[name="=Bon de Commande"]', (e) => e.value);
  for (const ligne of [
    '|A12/V1________|Stylo___________________________________|___2_|_______1.50|__________3.00|',
    ' '.repeat(56) + '| Frais de port : |__________0.06|',
  ])
    verifie(commande.includes(ligne), 'commande en majuscules sans [' + ligne + '] :\n' + commande);
  const produit = await bas().getAttribute('a >> text="A12/V1"', 'href');
  verifie(produit === 'Btq_papeterie.php3?tri=code&zocase_clef=A12', 'lien du produit en majuscules : ' + produit);
});
