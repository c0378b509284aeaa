// The account every table-management site of the tests starts with: the
// [Web] settings' initial user (14 characters) and password (20), and the
// login through the form of gestion.php3.
'use strict';

const USER = 'administrateur';
const PWD = 'Mot2Passe_Vingt_Car!';

// Posts the login form of the site at `adresse`; the answer of gestion.php3.
async function identifie(page, adresse, user = USER, pwd = PWD) {
  const reponse = await page.goto(adresse + 'gestion.php3');
  await page.fill('input[name=user]', user);
  await page.fill('input[name=pwd]', pwd);
  await Promise.all([page.waitForNavigation(), page.click('input[type=submit]')]);
  return reponse;
}

module.exports = { USER, PWD, identifie };
