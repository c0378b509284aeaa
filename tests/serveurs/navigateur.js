// Opens the page of the server at SITE_URL in the shared browser, which
// then stays up as long as the test process that started it.
// Usage: node navigateur.js SITE_URL
'use strict';
const { scenario } = require('../support/navigateur.js');

scenario(async ({ nouveau, adresse }) => {
  const { page } = await nouveau();
  await page.goto(adresse);
});
