#include "pageselection.h"

#include "colonnesrequete.h"
#include "fragments.h"
#include "lignesweb.h"
#include "litteral.h"
#include "modeletexte.h"
#include "pagesconsultation.h"
#include "pagesphp.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritSelection = modeles::selectiontable;

// The criterion of one column: a comparison chooser and a box (a date box
// starts on today, dd/mm/yyyy), three radio buttons for yes/no, or for a
// foreign key a chooser of "--Tous--" and every value of the referenced key
// column read when the page is shown (none when that column is the users'
// password; a marked column naming no table comes as class C), each offered
// as the result page reads it (cleOfferte). Class D columns get none.
QStringList champ(const ColonneRequete &c) {
  const ValeursModele v{{u"libelle", dq(echappeHtml(c.caption()))},
                        {u"nom", dq(valeurAttribut(champColonne(c.nom)))},
                        {u"taille", tailleChamp(c.taille)},
                        {u"table", identifiant(c.reference)},
                        {u"colonne", identifiant(c.nom)},
                        {u"colonneTexte", dq(c.nom)}};
  // A chooser filled from the database also tells that it cannot reach it.
  const QStringList finChoix{finChoixCle()};
  QStringList operateur;
  EcritSelectOperateur(operateur, c.nom);
  if (c.classe == QLatin1Char('B')) {
    if (c.reference.isEmpty()) return lignesModele(gabaritSelection::choixVide, v);
    return lignesModele(gabaritSelection::choix, ValeursModele(v)
                                                     .texte(u"lues", clesLues(c.type, c.nom))
                                                     .lignes(u"offre", conversionCleOfferte(c.type))
                                                     .lignes(u"finChoix", finChoix));
  }
  if (c.classe == QLatin1Char('D')) return {};
  if (c.type == QLatin1String("Date"))
    return lignesModele(gabaritSelection::date, ValeursModele(v).lignes(u"operateur", operateur));
  if (c.type == QLatin1String("Bool")) return lignesModele(gabaritSelection::ouiNon, v);
  return lignesModele(gabaritSelection::texte, ValeursModele(v).lignes(u"operateur", operateur));
}

}  // namespace

QStringList GenereSelectionTable(const ContexteSite &c) {
  if (!c.listes || c.IndexTable < 0 || c.IndexTable >= c.listes->tables.size()) return {};
  const PreferencesWeb &p = c.p;
  const bool gras = titresGras(p);
  const LigneIdentifiant entree = LigneIdentifiant::depuisTexte(c.listes->tables.at(c.IndexTable));
  const QString table = Trim(entree.table);
  const QString cle = Trim(entree.cle);
  QStringList meta, style, champs;
  ecritNoCache(meta);
  ecritNoms(meta);
  EcritStyle(style, p);
  for (const ColonneRequete &col : colonnesTable(c.index(), table)) champs << champ(col);
  return lignesModele(
      gabaritSelection::page,
      ValeursModele{{u"enTete", ligneEnTeteRequete(c.nomBase)},
                    {u"banniere", banniere()},
                    {u"couleurs", couleursCorps(p.CouleurFond, p.CouleurTextes)},
                    {u"policeTitres", p.PoliceTitres},
                    {u"couleur", attributCouleur("COLOR", p.Couleur)},
                    {u"gras", gras ? QStringLiteral("<B>") : QString()},
                    {u"finGras", gras ? QStringLiteral("</B>") : QString()},
                    {u"titre", echappeHtml(titreTable(c.index(), table))},
                    {u"fond", attributCouleur("BGCOLOR", p.Couleur)},
                    {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                    {u"action", lienHtml(nomPageRequete(c, c.IndexTable)) + QStringLiteral("?tri=") +
                                    echappeHtml(urlPage(cle))},
                    {u"fondBouton", fondBouton(p.Couleur)},
                    {u"titresGras", p.TitresGras}}
          .lignes(u"meta", meta)
          .lignes(u"style", style)
          .lignes(u"champs", champs));
}

}  // namespace zo::web
