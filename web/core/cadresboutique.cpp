/*
 * Builds the shop's frameset page and its menu page as lists of lines, by filling text templates
 * with the run's settings. Both pages begin with the same head writer, which a TeteBoutique steers
 * through its flags. Smaller blocks are rendered first into lists of their own, then placed by
 * name in the enclosing template, so a block left empty adds no lines of its own. The pages are
 * returned to the caller; nothing is written to disk here.
 */
#include "cadresboutique.h"

#include "etapesboutique.h"
#include "fragments.h"
#include "litteral.h"
#include "modeletexte.h"
#include "pagesphp.h"
#include "profil.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritCadres = modeles::cadresboutique;

// The flags are tested in order: without php, connexion and requete have no effect; without
// connexion, requete has none. So nomBase matters here just for a PHP page that connects.
QStringList lignesEnTete(const TeteBoutique &tete) {
  if (!tete.php) return {};
  if (!tete.connexion) return {ligneEnTeteCharset()};
  return lignesModele(tete.requete ? gabaritCadres::connexionRequete : gabaritCadres::connexion,
                      {{u"connexion", nomFichierConnexion(tete.nomBase)}});
}

}  // namespace

// Appends to page and keeps what it already holds. The META charset goes in when php is off; a PHP
// page takes its opening lines from lignesEnTete instead.
void ecritTeteBoutique(QStringList &page, const TeteBoutique &tete) {
  QStringList noCache;
  if (tete.noCache) ecritNoCache(noCache);
  // One quote character serves both the head and the revisite block, so the two agree within a
  // page.
  const QString q = tete.quotesSimples ? QStringLiteral("'") : QStringLiteral("\"");
  page << lignesModele(
      gabaritCadres::tete,
      ValeursModele{{u"banniere", banniere()},
                    {u"baliseHtml", tete.baliseHtml},
                    {u"q", q},
                    {u"auteur", echappeHtml(auteurPages())}}
          .lignes(u"enTete", lignesEnTete(tete))
          .lignes(u"charset", tete.php ? QStringList() : QStringList{metaCharset()})
          .lignes(u"noCache", noCache)
          .lignes(u"revisite", tete.revisite ? lignesModele(gabaritCadres::revisite, {{u"q", q}}) : QStringList()));
}

// The run is not used: the layout alone decides the result, and the no-cache lines go with the top
// layout only.
QStringList GenereBoutiqueCadres(RunBoutique &, bool vertical) {
  QStringList tete;
  TeteBoutique t;
  t.baliseHtml = QStringLiteral("<html>");
  t.noCache = !vertical;
  ecritTeteBoutique(tete, t);
  // The basket: one Item per product key, kept while the frameset stays.
  return lignesModele(gabaritCadres::cadres,
                      ValeursModele{{u"blancs", QStringLiteral("   ")}}
                          .lignes(u"tete", tete)
                          .lignes(u"cadres", lignesModele(vertical ? gabaritCadres::cadresGauche : gabaritCadres::cadresHaut)));
}

QStringList GenereMenuBoutique(RunBoutique &run, bool vertical) {
  const PreferencesWeb &p = run.p();
  const bool gras = titresGras(p);
  QStringList tete, style, script;
  TeteBoutique t;
  t.php = false;
  ecritTeteBoutique(tete, t);
  EcritStyle(style, p);
  EcritScriptImages(script);
  // The two buttons: search page and order form, each a link and its
  // picture; the pictures change under the mouse (display()).
  const QStringList selection = lignesModele(
      gabaritCadres::selection, {{u"page", lienHtml(run.pageSelection)}});
  // For a base named ventes the link is cmd_ventes.php3; it must match the name the order page is
  // saved under, or the button leads nowhere.
  const QStringList commande = lignesModele(
      gabaritCadres::commande, {{u"page", lienHtml(QStringLiteral("cmd_") + run.nomBase + QStringLiteral(".php3"))}});
  // Both bold tags depend on the same flag, so they stay paired. Colours and font names are
  // escaped before they enter the markup.
  const QStringList corps =
      lignesModele(vertical ? gabaritCadres::menuGauche : gabaritCadres::menuHaut,
                   ValeursModele{{u"fond", attributCouleur("BGCOLOR", echappeHtml(p.Couleur))},
                                 {u"couleur", attributCouleur("COLOR", echappeHtml(p.Couleur))},
                                 {u"police", echappeHtml(p.PoliceTitres)},
                                 {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                                 {u"gras", gras ? QStringLiteral("<B>") : QString()},
                                 {u"finGras", gras ? QStringLiteral("</B>") : QString()},
                                 {u"base", echappeHtml(majuscules(run.nomBase))},
                                 {u"blancs", QStringLiteral(" ")}}
                       .lignes(u"image", lignesModele(gabaritCadres::image))
                       .lignes(u"selection", selection)
                       .lignes(u"commande", commande));
  // The whole page is gathered in l first, since referencesHtml changes that list in place and
  // must see every line.
  QStringList l = lignesModele(
      gabaritCadres::menu,
      ValeursModele{{u"couleurs", couleursCorps(echappeHtml(p.CouleurMenu), echappeHtml(p.CouleurTextes))},
                    {u"marge", vertical ? QStringLiteral(" LEFTMARGIN=0") : QString()}}
          .lignes(u"tete", tete)
          .lignes(u"style", style)
          .lignes(u"script", script)
          .lignes(u"corps", corps));
  // A static page: read right whatever charset its server sends.
  referencesHtml(l);
  return l;
}

}  // namespace zo::web
