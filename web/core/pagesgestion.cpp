#include "pagesgestion.h"

#include "fragments.h"
#include "lignesweb.h"
#include "litteral.h"
#include "modeletexte.h"
#include "motdepasse.h"
#include "pagesphp.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritGestion = modeles::gestion;

// The frameset line, then the frames.
QStringList lignesCadres(bool vertical, const char *bordureHorizontale) {
  return lignesModele(vertical ? gabaritGestion::cadresVertical : gabaritGestion::cadresHorizontal,
                      {{u"bordure", utf8(bordureHorizontale)}}) +
         lignesModele(gabaritGestion::cadres);
}

QString grasGestion(const PreferencesWeb &p) { return titresGras(p) ? QStringLiteral("<B>") : QString(); }
QString finGrasGestion(const PreferencesWeb &p) { return titresGras(p) ? QStringLiteral("</B>") : QString(); }

}  // namespace

const IndexListes &ContexteSite::index() const {
  static const ListesModele vides;
  const ListesModele &l = listes ? *listes : vides;
  if (!index_ || &index_->listes() != &l) index_ = std::make_shared<const IndexListes>(l);
  return *index_;
}

const QStringList &ContexteSite::nomsPages() const {
  if (!nomsPages_) nomsPages_ = std::make_shared<const QStringList>(nomsPagesTables(listes ? listes->tables : QStringList()));
  return *nomsPages_;
}

QString nomPageDeTable(const QString &prefixe, const ContexteSite &c, int i) {
  return prefixe + c.nomsPages().value(i) + QStringLiteral(".php3");
}

QString nomPageTable(const ContexteSite &c, int i) { return nomPageDeTable(QStringLiteral("tbl_"), c, i); }

QStringList GenereIdentification(const ContexteSite &c) {
  const PreferencesWeb &p = c.p;
  if (!utilisateursActifs(p)) return {};
  QStringList meta, style;
  ecritNoCache(meta);
  ecritNoms(meta);
  EcritStyle(style, p);
  // As long as the users table's columns hold. The form carries the
  // session's token, as every form that changes the session does.
  return lignesModele(gabaritGestion::identification,
                      ValeursModele{{u"enTete", lignePhpEnTete(true, c.nomBase)},
                                    {u"banniere", banniere()},
                                    {u"couleurs", couleursCorps(p.CouleurFond, p.CouleurTextes)},
                                    {u"fondTitre", attributCouleur("BGCOLOR", p.Couleur)},
                                    {u"policeTitres", p.PoliceTitres},
                                    {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                                    {u"fondMenu", attributCouleur("BGCOLOR", p.CouleurMenu)},
                                    {u"espaceFinal", QStringLiteral(" ")},
                                    {u"action", dq(lienHtml(nomPageAcces(c.nomBase, c.pagesTables)))},
                                    {u"fondBouton", fondBouton(p.Couleur)},
                                    {u"titresGras", p.TitresGras}}
                          .lignes(u"meta", meta)
                          .lignes(u"style", style));
}

// The look-up and the session come before any output, so that the new
// session id can still be sent. The user name and password are taken from
// the login form's POST only, never from the address (logs, history). A
// failed look-up grants nothing and revokes nothing: opened without a user
// name (a bookmark, a reload), the page shows the frames to a visitor
// already logged in. A login gets a new session id and a new form token.
// A user name that the users table's name column cannot hold (longer than
// a Char column, or not of the column's type) is refused before any query:
// the page knows that column's format and length.
QStringList GenereAcces(const ContexteSite &c, bool vertical) {
  QStringList noCache, cadres;
  ecritNoCache(noCache);
  for (const QString &x : lignesCadres(vertical, "No")) cadres << lignesModele(gabaritGestion::echo, {{u"html", x}});
  const ColonneNomUtilisateur nom = colonneNomUtilisateur(c.listes ? c.listes->Liste : ListeTriee());
  return lignesModele(gabaritGestion::acces,
                      ValeursModele{{u"connexion", nomFichierConnexion(c.nomBase)},
                                    {u"banniere", banniere()},
                                    {u"formatUtilisateur", litteralPhp(nom.format)},
                                    {u"longueurUtilisateur", QString::number(nom.longueur)}}
                          .lignes(u"noCache", noCache)
                          .lignes(u"ip", lignesModele(vertical ? gabaritGestion::ipMontree : gabaritGestion::ipCachee))
                          .lignes(u"cadres", cadres));
}

QStringList GenereGestionCadres(const ContexteSite &c, bool vertical) {
  QStringList meta;
  ecritNoCache(meta);
  ecritNoms(meta);
  return lignesModele(gabaritGestion::gestionCadres,
                      ValeursModele{{u"enTete", lignePhpEnTete(false, c.nomBase)}, {u"banniere", banniere()}}
                          .lignes(u"meta", meta)
                          .lignes(u"cadres", lignesCadres(vertical, "Yes")));
}

QStringList pageMenu(const PreferencesWeb &p, bool vertical, const QString &titre, const char *taille,
                     const QString &titreHorizontal, const QString &NOMBASE, const QStringList &liens) {
  QStringList meta, style, tete;
  ecritNoCache(meta);
  ecritNoms(meta);
  EcritStyle(style, p);
  if (vertical) {
    QStringList lignes;
    for (const QString &lien : liens) lignes << lien + QStringLiteral("<BR>");
    tete = lignesModele(gabaritGestion::menuVertical,
                        ValeursModele{{u"fond", attributCouleur("BGCOLOR", p.Couleur)},
                                      {u"policeTitres", p.PoliceTitres},
                                      {u"taille", utf8(taille)},
                                      {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                                      {u"gras", grasGestion(p)},
                                      {u"titre", titre},
                                      {u"finGras", finGrasGestion(p)},
                                      {u"base", echappeHtml(NOMBASE)}}
                            .lignes(u"liens", lignes));
  } else {
    QStringList lignes;
    for (qsizetype i = 0; i < liens.size(); ++i)
      lignes << liens[i] + (i + 1 < liens.size() ? QStringLiteral(" | ") : QString());
    const QString texte = Trim(titreHorizontal);
    tete = lignesModele(gabaritGestion::menuHorizontal, ValeursModele{{u"policeTitres", p.PoliceTitres},
                                                                      {u"couleur", attributCouleur("COLOR", p.Couleur)},
                                                                      {u"gras", grasGestion(p)},
                                                                      {u"titre", echappeHtml(texte)},
                                                                      {u"finGras", finGrasGestion(p)},
                                                                      {u"suite", titreHorizontal.mid(texte.size())}}
                                                            .lignes(u"liens", lignes));
  }
  QStringList l = lignesModele(gabaritGestion::menu,
                               ValeursModele{{u"banniere", banniere()},
                                             {u"charset", metaCharset()},
                                             {u"couleurs", couleursCorps(p.CouleurMenu, p.CouleurTextes)},
                                             {u"marge", vertical ? QStringLiteral(" LEFTMARGIN=5") : QString()}}
                                   .lignes(u"meta", meta)
                                   .lignes(u"style", style)
                                   .lignes(u"tete", tete));
  // A static page: read right whatever charset its server sends.
  referencesHtml(l);
  return l;
}

QStringList GenereMenuTables(const ContexteSite &c, bool vertical) {
  const PreferencesWeb &p = c.p;
  const QString NOMBASE = majuscules(c.nomBase);

  // One link per table: its page, sorted on its key, in the frame "bas".
  const QStringList &tables = c.listes ? c.listes->tables : QStringList();
  QStringList liens;
  for (qsizetype i = 0; i < tables.size(); ++i) {
    const LigneIdentifiant entree = LigneIdentifiant::depuisTexte(tables[i]);
    const QString table = Trim(entree.table);
    const QString tri = Trim(entree.cle);
    const QString nom = Trim(majuscules(Left(entree.table, 1)) + Mid(entree.table, 2));
    QString texte = nom;
    if (vertical) {
      const QString libelle = Trim(c.index().libelle(table));
      if (!libelle.isEmpty()) texte = libelle;
    }
    liens << lignesModele(
        gabaritGestion::lienTable,
        {{u"page", lienHtml(nomPageTable(c, static_cast<int>(i)))}, {u"tri", echappeHtml(urlPage(tri))}, {u"texte", echappeHtml(texte)}});
  }

  return pageMenu(p, vertical, QStringLiteral("GESTION"), "+2", utf8("Base de données ") + NOMBASE + QLatin1Char(' '),
                  NOMBASE, liens);
}

}  // namespace zo::web
