// Stored markup shows as text in the list and in the change form, and no
// script runs. Usage: node echappement.js SITE_URL SCRIPT_TEXT IMAGE_TEXT
'use strict';
const { scenario, champ } = require('../support/navigateur.js');
const { identifie } = require('./compte.js');

scenario(async ({ nouveau, verifie, adresse, arguments: [script, image] }) => {
  const { page } = await nouveau();
  await identifie(page, adresse);

  await page.goto(adresse + 'tbl_client.php3?tri=nom');
  const noms = await page.$$eval('table[border] tr', (rs) => rs.slice(1).map((r) => r.cells[1].textContent));
  verifie(noms.includes(script) && noms.includes(image), 'valeurs affichées : ' + noms);
  verifie((await page.$$('img')).length === 0, 'une image a été créée');
  await Promise.all([page.waitForNavigation(), page.click('tr:has(td:text-is("8")) >> text=modifier')]);
  verifie((await page.inputValue(`input[name=${champ('nom')}]`)) === image, 'valeur du formulaire');
  verifie((await page.$$('img')).length === 0, 'une image a été créée dans le formulaire');
  // Scripts of the page, had one been let through, have run by its load.
  await page.waitForLoadState('load');
});
