// The shop's frames in the browser: Boutiq.php3 loads the menu and the start
// page, the menu's pictures load, the mouse over the selection button shows
// selectn.gif and leaving it brings select.gif back, the basket lives in the
// frameset, the start page shows the first visit, and both buttons open
// their pages in the frame "bas"; the menu reads right under a UTF-8 header.
// Usage: node cadres.js SHOP_URL BASE
'use strict';
const { scenario, cadre, enUtf8 } = require('../support/navigateur.js');

scenario(async ({ nouveau, verifie, adresse, arguments: [base] }) => {
  const { contexte, page } = await nouveau();
  await enUtf8(page, 'btqmenu.htm');
  const reponse = await page.goto(adresse + 'Boutiq.php3');
  verifie(reponse.ok(), 'Boutiq.php3 : ' + reponse.status());
  verifie(/charset=windows-1252/i.test(reponse.headers()['content-type'] || ''), 'charset de Boutiq.php3');
  const menu = await cadre(page, 'menu');
  const bas = await cadre(page, 'bas');
  // A frame first holds about:blank: wait for the page it is meant to show.
  await menu.waitForURL((u) => u.pathname.endsWith('/btqmenu.htm'));
  await bas.waitForURL((u) => u.pathname.endsWith('/btqvide.php3'));
  verifie(menu.url().endsWith('/btqmenu.htm'), 'menu : ' + menu.url());
  verifie(bas.url().endsWith('/btqvide.php3'), 'bas : ' + bas.url());
  verifie((await bas.textContent('body')).includes('00000001'), 'compteur de la page de départ');
  const alt = await menu.getAttribute('img[name=im1]', 'alt');
  verifie(alt === 'Sélectionner...', 'texte du menu sous un en-tête UTF-8 : ' + alt);

  const images = await menu.$$eval('img', (is) => is.map((i) => [i.getAttribute('src'), i.complete && i.naturalWidth > 0]));
  verifie(images.length === 4, 'images du menu : ' + JSON.stringify(images));
  for (const [src, chargee] of images) verifie(chargee, 'image non chargée : ' + src);

  await menu.hover('img[name=im1]');
  await menu.waitForFunction(() => document.images['im1'].src.endsWith('/selectn.gif'));
  await menu.hover('img[name=im2]');
  await menu.waitForFunction(() => document.images['im1'].src.endsWith('/select.gif'));

  verifie(await bas.evaluate(() => typeof top.panier === 'object' && typeof top.Item === 'function'),
    'panier du cadre supérieur');

  // Page names hold the base's name, as the address carries it encoded.
  const chemin = (u) => decodeURIComponent(new URL(u).pathname);
  for (const [image, pageAttendue] of [['im1', 'Sel_' + base + '.php3'], ['im2', 'cmd_' + base + '.php3']]) {
    const [arrivee] = await Promise.all([
      page.waitForResponse((r) => chemin(r.url()).endsWith('/' + pageAttendue)),
      menu.click('img[name=' + image + ']'),
    ]);
    verifie(arrivee.status() === 200, pageAttendue + ' : ' + arrivee.status());
    // The old page stays loaded until the new one commits: wait for its address.
    await bas.waitForURL((u) => chemin(u.href).endsWith('/' + pageAttendue));
    verifie(chemin(bas.url()).endsWith('/' + pageAttendue), 'bas après ' + image + ' : ' + bas.url());
  }
  await contexte.close();
});
