// Table maintenance in the browser, logged in: the list by key and by a
// clicked header, an insert through the entry form, the foreign-key
// chooser, a change keeping "L'Hôte", a key changed, a delete, a duplicate
// key told with its form kept, and a change on a two-column key. The test checks the database
// afterwards. Usage: node tables.js SITE_URL
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse }) => {
  const { page } = await nouveau();
  await identifie(page, adresse);

  const liste = () =>
    page.$$eval('table[border] tr', (rs) => rs.slice(1).map((r) => Array.from(r.cells).map((c) => c.textContent)));
  const cles = async () => (await liste()).map((l) => l[0]);
  const envoie = (selecteur) => Promise.all([page.waitForNavigation(), page.click(selecteur)]);
  const ligneDe = async (cle) => (await liste()).find((l) => l[0] === cle);

  await page.goto(adresse + 'tbl_client.php3?action=afficher&tri=num_cli');
  verifie(JSON.stringify(await cles()) === '["1","2"]', 'liste par clé : ' + (await cles()));
  await envoie('th >> text="Nom"');
  verifie(JSON.stringify(await cles()) === '["2","1"]', 'liste par nom : ' + (await cles()));

  await envoie('text=Insérer un nouvel enregistrement');
  verifie(/^\d\d\/\d\d\/\d{4}$/.test(await page.inputValue(`input[name=${champ('ne_le')}]`)), 'date du jour proposée');
  verifie(await page.isChecked(`input[name=${champ('actif')}][value=N]`), 'Non coché par défaut');
  await page.fill(`input[name=${champ('num_cli')}]`, '3');
  await page.fill(`input[name=${champ('nom')}]`, "L'Hôte");
  await page.fill(`input[name=${champ('ville')}]`, 'Nice');
  await page.fill(`input[name=${champ('ne_le')}]`, '05/03/2001');
  await page.check(`input[name=${champ('actif')}][value=Y]`);
  await envoie('input[type=submit]');
  let l3 = await ligneDe('3');
  verifie(l3 && l3[1] === "L'Hôte" && l3[3] === '05/03/2001' && l3[4] === 'Y', 'ligne insérée : ' + l3);

  await page.goto(adresse + 'tbl_commande.php3?action=saisir');
  const options = await page.$$eval(`select[name=${champ('num_cli')}] option`, (os) => os.map((o) => o.value));
  verifie(JSON.stringify(options) === '["1","2","3"]', 'choix des clients : ' + options);

  await page.goto(adresse + 'tbl_client.php3');
  await envoie('tr:has(td:text-is("3")) >> text=modifier');
  verifie((await page.inputValue(`input[name=${champ('nom')}]`)) === "L'Hôte", 'nom dans le formulaire');
  verifie((await page.inputValue(`input[name=${champ('ne_le')}]`)) === '05/03/2001', 'date dans le formulaire');
  verifie(await page.isChecked(`input[name=${champ('actif')}][value=Y]`), 'Oui coché');
  await page.fill(`input[name=${champ('ville')}]`, 'Cannes');
  await envoie('input[type=submit]');
  l3 = await ligneDe('3');
  verifie(l3 && l3[1] === "L'Hôte" && l3[2] === 'Cannes', 'ligne modifiée : ' + l3);

  await envoie('tr:has(td:text-is("2")) >> text=modifier');
  await page.fill(`input[name=${champ('num_cli')}]`, '20');
  await envoie('input[type=submit]');
  verifie(JSON.stringify(await cles()) === '["1","3","20"]', 'clé changée : ' + (await cles()));

  await envoie('tr:has(td:text-is("1")) >> text=supprimer');
  verifie(JSON.stringify(await cles()) === '["3","20"]', 'suppression : ' + (await cles()));

  await page.goto(adresse + 'tbl_client.php3?action=saisir');
  await page.fill(`input[name=${champ('num_cli')}]`, '3');
  await page.fill(`input[name=${champ('nom')}]`, 'Doublon');
  await envoie('input[type=submit]');
  verifie((await page.textContent('body')).includes('Opération refusée !'), 'doublon non signalé');
  verifie((await page.inputValue(`input[name=${champ('nom')}]`)) === 'Doublon', 'doublon : saisie perdue');
  await page.goto(adresse + 'tbl_client.php3');
  verifie(JSON.stringify(await cles()) === '["3","20"]', 'doublon : ' + (await cles()));

  await page.goto(adresse + 'tbl_ligne.php3');
  await envoie('tr:has(td:text-is("5")) >> text=modifier');
  await page.fill(`input[name=${champ('qte')}]`, '50');
  await envoie('input[type=submit]');
});
