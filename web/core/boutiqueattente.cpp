// The search, list and order pages of the shop, until their writers are
// built: each step writes a bare page under its name, so the run, the menu's
// links and the index already find every file of the shop.

#include "cadresboutique.h"
#include "etapesboutique.h"
#include "fragments.h"
#include "pagesphp.h"

namespace zo::web {

namespace {

QStringList pageVide(const RunBoutique &run) {
  QStringList l;
  l << ligneEnTeteCharset() << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoms(l);
  l << QStringLiteral("</HEAD>") << QStringLiteral("<BODY BGCOLOR='#") + run.p().CouleurFond.toHtmlEscaped() +
                                         QStringLiteral("'>")
    << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return l;
}

}  // namespace

QStringList GenereSelectionProduits(RunBoutique &run) { return pageVide(run); }
QStringList GenereListeProduits(RunBoutique &run) { return pageVide(run); }
QStringList GenereBonCommande(RunBoutique &run) { return pageVide(run); }

}  // namespace zo::web
