// The query site in the browser: from the index to the frameset, a table
// of the menu, its search page, criteria posted (yes/no, operator, date),
// a column title re-sorting the same rows, the display of numbers and
// dates, number and date criteria compared as their columns store them,
// one that is no number or no date ("12,5") refused, a decimal compared
// exactly with a column of integers, a criterion longer than its column
// can hold refused in a small answer, carried in no link (a number's
// zeros that change nothing and a character outside Windows-1252 counted
// as what they are), the camera opening the window "Photos" on ./photos/ and the file
// (the settings name the column photo "Photo"), and the page layout's
// pictures left, right, left with the blank spacer for an empty photo. A stored photo name with markup must fire nothing.
// Usage: node requetes.js SITE_URL
'use strict';
const { scenario, champ, selecteur } = require('../support/navigateur.js');

scenario(async ({ nouveau, verifie, adresse }) => {
  const { contexte, page } = await nouveau();
  await page.goto(adresse + 'index.php3');
  await Promise.all([page.waitForNavigation(), page.click('text=Consultation des Tables')]);
  verifie(page.url().endsWith('/Consult.php3'), 'cadres : ' + page.url());
  const menu = page.frame({ name: 'menu' });
  await menu.waitForSelector('text=Les clients');
  await menu.click('text=Les clients');
  const bas = page.frame({ name: 'bas' });
  await bas.waitForURL(/\/Sel_client\.php3$/);

  // The records: first rows (keys first) and the text of their second rows.
  const lignes = () =>
    bas.$$eval('body > center > table > tbody > tr', (rs) => {
      const r = [];
      for (const tr of rs) {
        const c = tr.cells[0];
        if (!c || c.tagName !== 'TD') continue;
        if (c.hasAttribute('colspan')) r[r.length - 1].push(c.textContent);
        else r.push(Array.from(tr.cells).map((x) => x.textContent));
      }
      return r;
    });
  const cles = async () => (await lignes()).map((l) => l[0]).join(',');
  const cherche = async (criteres) => {
    await bas.goto(adresse + 'Sel_client.php3');
    verifie(/^\d\d\/\d\d\/\d{4}$/.test(await bas.inputValue(`input[name=${champ('ne_le')}]`)), 'date du jour proposée');
    await bas.fill(`input[name=${champ('ne_le')}]`, '');
    await criteres();
    await Promise.all([bas.waitForNavigation(), bas.click('input[type=submit]')]);
    verifie(/\/Req_client\.php3\?tri=num_cli$/.test(bas.url()), 'page de résultat : ' + bas.url());
  };

  await cherche(() => bas.check(`input[name=${champ('actif')}][value=Y]`));
  verifie((await cles()) === '2,3,5', '"Oui" : ' + (await cles()));
  await Promise.all([bas.waitForNavigation(), bas.click('th >> text="ne_le"')]);
  verifie((await cles()) === '5,3,2', 'tri par ne_le : ' + (await cles()));
  await Promise.all([bas.waitForNavigation(), bas.click('th >> text="num_cli"')]);
  verifie((await cles()) === '2,3,5', 'tri par clé : ' + (await cles()));
  const deux = (await lignes())[0];
  verifie(deux[1] === '05/03/2001', 'date affichée : ' + deux);
  verifie(deux[4].includes('1 234,50'), 'nombre affiché : ' + deux);
  verifie((await lignes())[1][4] === 'AlbertNice', 'solde vide : ' + (await lignes())[1]);

  // The camera: a window named "Photos" on ./photos/ and the stored name,
  // the name with markup kept whole as one encoded component (records 2,
  // 3 and 5 have photos, in this order).
  for (const [rang, fin] of [
    [0, '/photos/a.jpg'],
    [2, '/photos/x%27%20onerror%3D%27alert%281%29'],
  ]) {
    const [fenetre] = await Promise.all([
      contexte.waitForEvent('page'),
      bas.locator('img[src="photo.gif"]').nth(rang).click(),
    ]);
    await fenetre.waitForLoadState();
    verifie(fenetre.url().endsWith(fin), 'photo ' + rang + ' : ' + fenetre.url());
    verifie((await fenetre.evaluate(() => window.name)) === 'Photos', 'fenêtre Photos');
    await fenetre.close();
  }

  await cherche(async () => {
    await bas.selectOption(`select[name=${selecteur('num_cli')}]`, '>');
    await bas.fill(`input[name=${champ('num_cli')}]`, '3');
  });
  verifie((await cles()) === '4,5', 'clé > 3 : ' + (await cles()));
  await Promise.all([bas.waitForNavigation(), bas.click('th >> text="ne_le"')]);
  verifie((await cles()) === '5,4', 'clé > 3 par ne_le : ' + (await cles()));

  await cherche(async () => {
    await bas.selectOption(`select[name=${selecteur('ne_le')}]`, '=');
    await bas.fill(`input[name=${champ('ne_le')}]`, '05/03/2001');
  });
  verifie((await cles()) === '2', 'date = 05/03/2001 : ' + (await cles()));

  // A criterion on a number or a date is a number or a date to compare,
  // read as typed, blanks around it left out, whatever the column could
  // store (more decimals, more digits, a Real too small to store), a Real
  // compared as its column stores it (the page shows 0.1); what is no
  // number or no date is refused: the field named with what was typed, no
  // rows. A date emptied to "//" is no criterion. A criterion on a column of
  // integers is any decimal, compared exactly.
  // The table, its criterion, operator and value; the keys found, or the message.
  const NOMBRE = 'un nombre est attendu, avec un point avant les décimales (12.50).';
  const DATE = 'une date du calendrier est attendue, sous la forme jj/mm/aaaa (25/12/2024).';
  const RECHERCHES = [
    ['commande', 'montant', '=', '12,5', 'Montant (« 12,5 ») : ' + NOMBRE],
    ['commande', 'montant', '<', '12,9', 'Montant (« 12,9 ») : ' + NOMBRE],
    ['commande', 'montant', '>', 'abc', 'Montant (« abc ») : ' + NOMBRE],
    ['commande', 'montant', '<', '12.5', '1'],
    ['commande', 'montant', '=', ' 12.90 ', '2'],
    ['commande', 'montant', '<', '12.905', '1,2'],
    ['commande', 'montant', '>', '12.905', '3'],
    ['commande', 'montant', '=', '12.905', ''],
    ['commande', 'montant', '<', '123456789', '1,2,3'],
    ['commande', 'num_cde', '>', '1,5', 'Num_cde (« 1,5 ») : ' + NOMBRE],
    ['commande', 'num_cde', '<', '2.5', '1,2'],
    ['commande', 'num_cde', '>', '2.5', '3'],
    ['commande', 'num_cde', '=', '2.5', ''],
    ['commande', 'num_cde', '=', '2.0', '2'],
    ['commande', 'num_cde', '>', '-0.5', '1,2,3'],
    ['commande', 'num_cde', '<', '99999999999999999999', '1,2,3'],
    ['commande', 'num_cde', '<', '999999999999999999999', 'Num_cde : au plus 20 caractères sont acceptés (21 tapés).'],
    ['commande', 'montant', '<', ' 99999999.999 ', '1,2,3'],
    ['commande', 'montant', '<', '99999999.9999', 'Montant : au plus 12 caractères sont acceptés (13 tapés).'],
    // Zeros that leave the number as it is do not count in its length; a
    // character outside Windows-1252 counts as one, shown as typed.
    ['commande', 'num_cde', '=', '000000000000000000000002', '2'],
    ['commande', 'montant', '=', '00000000000012.000000', '1'],
    ['commande', 'montant', '<', '0000000000099999999.9990', '1,2,3'],
    ['commande', 'montant', '=', '\u01415', 'Montant (« \u01415 ») : ' + NOMBRE],
    ['commande', 'poids', '=', '0.1', '1'],
    ['commande', 'poids', '=', '12.3', '2'],
    ['commande', 'poids', '>', '0.1', '2'],
    ['commande', 'poids', '>', '1e-50', '1,2'],
    ['commande', 'poids', '<', '1e-50', '3'],
    ['commande', 'poids', '<', '1e39', '1,2,3'],
    ['client', 'ne_le', '=', '31/02/2001', 'Ne_le (« 31/02/2001 ») : ' + DATE],
    ['client', 'ne_le', '=', '5/3/2001', '2'],
    ['client', 'ne_le', '=', '//', '1,2,3,4,5'],
  ];
  for (const [table, colonne, operateur, valeur, attendu] of RECHERCHES) {
    await bas.goto(adresse + 'Sel_' + table + '.php3');
    if (table === 'client') await bas.fill(`input[name=${champ('ne_le')}]`, '');
    await bas.selectOption(`select[name=${selecteur(colonne)}]`, operateur);
    await bas.fill(`input[name=${champ(colonne)}]`, valeur);
    await Promise.all([bas.waitForNavigation(), bas.click('input[type=submit]')]);
    const cas = table + ' : ' + colonne + ' ' + operateur + ' [' + valeur + ']';
    const texte = await bas.textContent('body');
    if (attendu.includes(':')) {
      verifie(texte.includes('Recherche refusée :') && texte.includes(attendu) && (await lignes()).length === 0, cas + ' : ' + texte.slice(0, 600));
    } else {
      verifie(!texte.includes('refusée') && (await cles()) === attendu, cas + ' : ' + (await cles()) + ' ' + texte.slice(0, 300));
    }
  }

  // A criterion longer than its column can hold is refused, named without
  // being shown, and carried in no title link: the answer stays small
  // whatever was posted (a criterion of 800,000 digits on a DECIMAL, a
  // million characters on a CHAR(10) of a table of three columns); one of
  // the column's length is taken and carried, characters the browser writes
  // "&#321;" counting one each. Posted from the search form
  // as the browser posts it, with the fields it has not (the short page of
  // a small table reads its plain columns too).
  const poste = (fichier, champs) =>
    bas.evaluate(async ([fichier, champs]) => {
      const f = document.querySelector('form');
      const envoi = new URLSearchParams(new FormData(f));
      for (const [nom, valeur] of champs) envoi.set(nom, valeur);
      const reponse = await fetch(fichier, { method: 'POST', body: envoi });
      const texte = new TextDecoder('windows-1252').decode(await reponse.arrayBuffer());
      const corps = new DOMParser().parseFromString(texte, 'text/html');
      const liens = Array.from(corps.querySelectorAll('th a'), (a) => a.getAttribute('href'));
      return { requete: envoi.toString().length, taille: texte.length, texte: corps.body.textContent, liens };
    }, [fichier, champs]);
  await bas.goto(adresse + 'Sel_commande.php3');
  for (const [fichier, champs, attendu, lien] of [
    ['Req_commande.php3?tri=num_cde', [[selecteur('montant'), '<'], [champ('montant'), '9'.repeat(800000) + '.999']],
      'Montant : au plus 12 caractères sont acceptés (800004 tapés).'],
    ['Req_lien.php3?tri=code_x', [[champ('note'), 'x'.repeat(1000000)]], 'Note : au plus 10 caractères sont acceptés (1000000 tapés).'],
    ['Req_lien.php3?tri=code_x', [[champ('note'), 'x'.repeat(10)]], '', 'x'.repeat(10)],
    ['Req_lien.php3?tri=code_x', [[champ('note'), '&#321;'.repeat(10)]], '', '%26%23321%3B'.repeat(10)],
    ['Req_lien.php3?tri=code_x', [[champ('note'), '&#321;'.repeat(11)]], 'Note : au plus 10 caractères sont acceptés (11 tapés).'],
  ]) {
    const r = await poste(fichier, champs);
    const cas = fichier + ' ' + champs.map(([n, v]) => n + '[' + v.length + ']').join(' ');
    if (attendu) {
      verifie(r.texte.includes('Recherche refusée :') && r.texte.includes(attendu) && r.liens.length === 0 && r.taille < 20000,
        cas + ' : ' + r.taille + ' octets pour ' + r.requete + ' : ' + r.texte.slice(0, 600));
    } else {
      verifie(!r.texte.includes('refusée') && r.liens.length === 3 && r.liens.every((l) => l.endsWith('&zc_note=' + lien)),
        cas + ' : ' + JSON.stringify(r.liens) + ' ' + r.texte.slice(0, 600));
    }
  }

  // The page layout, alternate: pictures left, right, left...; no photo
  // gives the blank spacer the site holds, followed by three blanks.
  await bas.goto(adresse + 'page/Req_client.php3');
  const images = await bas.$$eval('td[colspan] > table', (ts) =>
    ts.map((t) => {
      const cellules = Array.from(t.rows[0].cells);
      const i = cellules.findIndex((c) => c.querySelector('img'));
      const c = cellules[i];
      return { cote: i === 0 ? 'gauche' : 'droite', src: c.querySelector('img').getAttribute('src'), texte: c.textContent };
    })
  );
  verifie(images.map((x) => x.cote).join(',') === 'gauche,droite,gauche,droite,gauche', 'côtés : ' + JSON.stringify(images));
  verifie(images[1].src === './photos/a.jpg', 'photo dans la page : ' + images[1].src);
  for (const i of [0, 3])
    verifie(images[i].src === 'nophoto.gif' && images[i].texte === '\u00a0\u00a0\u00a0', 'sans photo : ' + JSON.stringify(images[i]));
  const vides = await bas.$$eval('img', (is) => is.filter((i) => !i.src.includes('/photos/') && !(i.complete && i.naturalWidth > 0)).map((i) => i.src));
  verifie(vides.length === 0, 'images absentes : ' + vides);
  verifie(images[4].src === "./photos/x%27%20onerror%3D%27alert%281%29", 'nom échappé : ' + images[4].src);
}, 160000);
