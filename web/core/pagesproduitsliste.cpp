// The shop's product list page, "Btq_«nombase».php3": the query built from
// the posted criteria (each bound, the sort column checked), the script that
// keeps the boxes in step with the basket, the result table with its basket
// boxes, photos and prices, and the sort hint or the order button.

#include "cadresboutique.h"
#include "colonnesrequete.h"
#include "etapesboutique.h"
#include "fragments.h"
#include "litteral.h"
#include "modeletexte.h"
#include "pagesphp.h"
#include "produitboutique.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

using namespace boutique;
namespace gabaritListe = modeles::listeproduits;

namespace {

// The value of a column in the current row, as a PHP expression.
QString valeur(const QString &colonne) {
  return lignesModele(gabaritListe::valeur, {{u"colonne", dq(colonne)}}).join(QString());
}

class PageListe {
 public:
  explicit PageListe(RunBoutique &run) : run_(run), p_(run.p()), produit_(litProduit(run)), gras_(titresGras(run.p())) {
    // The columns the boxes name, as the table spells them.
    const OptionsBoutique &o = run.options;
    reference_ = colonneProduit(produit_, o.TabRef);
    description_ = p_.MultiLibel ? Trim(o.TabInt) : colonneProduit(produit_, o.TabInt);
    prix_ = colonneProduit(produit_, o.TabPrx);
    port_ = Trim(o.TabPrt).isEmpty() ? QString() : colonneProduit(produit_, o.TabPrt);
    // The photo column is found as the boxes' columns are, whatever its case.
    photo_ = colonneProduit(produit_, p_.Photo);
    run_.lib.clear();
    run_.colonnePhoto = false;
    for (const ColonneProduit &c : produit_.colonnes) {
      if (p_.MultiLibel && commencePar(c.nom, description_)) run_.lib << c.nom;
      if (c.classe == QLatin1Char('D') && c.nom == photo_) run_.colonnePhoto = true;
      if (c.classe != QLatin1Char('D') && c.nom != prix_) montrees_ << c;
    }
    nom_ = !p_.MultiLibel ? description_ : run_.lib.isEmpty() ? reference_ : run_.lib.first();
    page_ = dq(lienHtml(pageListe(run.nomBase)));
  }

  QStringList ecrit() {
    enteteBoutique(l_, run_.nomBase, true, false);
    EcritStyle(l_, p_);
    l_ << lignesModele(gabaritListe::finTete);
    EcritScriptImages(l_);
    requete();
    script();
    titre();
    tableau();
    pied();
    return l_;
  }

 private:
  QString q(const QString &x) const { return echoHtml(x); }
  QString gras() const { return gras_ ? QStringLiteral("<B>") : QString(); }
  QString finGras() const { return gras_ ? QStringLiteral("</B>") : QString(); }

  // The query: the page's own helpers (a text inside a single-quoted
  // JavaScript string of an HTML attribute, a number written from a stored
  // value), then the criteria: each non-empty request value adds one bound
  // condition; the comparison is "<", "=" or ">"; a date is compared as a
  // date, a number as its column stores it; what is no number, no date or
  // no yes/no ("12,5", that the database would read 12), or is longer than
  // its column can hold, is refused and no query is run.
  // The criteria go on in the sort links.
  void requete() {
    QStringList noms;
    for (const ColonneProduit &c : produit_.colonnes) noms << QLatin1Char('"') + dq(c.nom) + QLatin1Char('"');
    if (!noms.contains(QStringLiteral("\"zocase_cpt\""))) noms << QStringLiteral("\"zocase_cpt\"");
    const QString cle = produit_.cle.isEmpty() ? QStringLiteral("zocase_cpt") : produit_.cle;
    // The criteria: request field, column, comparison field, check.
    QStringList criteres, controles;
    for (const ColonneProduit &c : produit_.colonnes) {
      const bool oui = c.type == QLatin1String("Bool");
      const QString controle = controleCritere(c.type);
      QString comparaison;
      // Every column of a compound key has its criterion, as the search page offers it.
      if (c.classe == QLatin1Char('A') || c.classe == QLatin1Char('C')) {
        if (!oui) comparaison = selecteurColonne(c.nom);
      } else if (c.classe != QLatin1Char('B')) {
        continue;
      }
      criteres << lignesModele(gabaritListe::critere,
                               {{u"champ", dq(champColonne(c.nom))},
                                {u"colonne", identifiant(c.nom)},
                                {u"comparaison", dq(comparaison)},
                                {u"type", dq(controle)}});
      // Each criterion's length, and a value the database would read as a
      // number, a date or a yes/no, are checked first, named as the search
      // page labels it.
      controles << lignesModele(gabaritListe::controle, {{u"champ", dq(champColonne(c.nom))},
                                                        {u"libelle", dq(libelle(c.nom))},
                                                        {u"type", dq(controle)},
                                                        {u"longueur", QString::number(longueurCritere(c.type, c.taille))}});
    }
    l_ << lignesModele(gabaritListe::requete, ValeursModele{{u"colonnes", noms.join(u',')},
                                                            {u"cle", dq(cle)},
                                                            {u"reference", identifiant(reference_)},
                                                            {u"table", identifiant(produit_.table)},
                                                            {u"lues", colonnesLues(colonnesReelles(produit_))},
                                                            {u"ligneLue", ligneLue(produit_, QStringLiteral("$ligne"))}}
                                                  .lignes(u"criteres", criteres)
                                                  .lignes(u"controles", controles));
  }

  void script() { l_ << lignesModele(gabaritListe::script, {{u"ligneBlanche", QStringLiteral("  ")}}); }

  void titre() {
    l_ << lignesModele(gabaritListe::titre, {{u"couleurs", couleursCorps(q(p_.CouleurFond), q(p_.CouleurTextes))},
                                             {u"policeTitres", q(p_.PoliceTitres)},
                                             {u"couleur", attributCouleur("COLOR", q(p_.Couleur))},
                                             {u"gras", gras()},
                                             {u"finGras", finGras()},
                                             {u"produit", q(produit_.nom)}});
  }

  // The description lines of the current row.
  QStringList descriptions() const {
    const QStringList colonnes = p_.MultiLibel ? run_.lib : QStringList{description_};
    QStringList r;
    for (int i = 0; i < colonnes.size(); ++i) {
      if (i > 0) r << lignesModele(gabaritListe::descriptionSuivante);
      r << lignesModele(gabaritListe::description, {{u"valeur", valeur(colonnes.at(i))}});
    }
    return r;
  }

  // The photo in the page or, by a button, in a window of its own; a row
  // without one gets the empty picture.
  QStringList photo() const {
    return lignesModele(p_.TypePhoto ? gabaritListe::photoPage : gabaritListe::photoFenetre,
                        {{u"photo", valeur(photo_)}, {u"reference", valeur(reference_)}});
  }
  QStringList photoGauche() const {
    return lignesModele(gabaritListe::photoGauche,
                        ValeursModele().lignes(u"photo", photo()).lignes(u"descriptions", descriptions()));
  }
  QStringList photoDroite() const {
    return lignesModele(gabaritListe::photoDroite,
                        ValeursModele().lignes(u"photo", photo()).lignes(u"descriptions", descriptions()));
  }

  void tableau() {
    const QString fond = attributCouleurNu("BGCOLOR", q(p_.Couleur));
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'"));
    QStringList titres;
    for (const ColonneProduit &c : montrees_)
      titres << lignesModele(gabaritListe::titreColonne, {{u"fond", fond},
                                                          {u"page", page_},
                                                          {u"tri", q(urlPage(c.nom))},
                                                          {u"policeTitres", q(p_.PoliceTitres)},
                                                          {u"blanc", blanc},
                                                          {u"gras", gras()},
                                                          {u"titre", q(c.nom)},
                                                          {u"finGras", finGras()}});
    const bool alterne = run_.colonnePhoto && p_.CotePhoto == QLatin1String("alterne");
    const bool policeGrasse = p_.PoliceGras == QLatin1String("Bold");
    const QStringList cellule =
        lignesModele(gabaritListe::cellule, {{u"police", q(p_.Police)},
                                             {u"couleur", attributCouleur("COLOR", q(p_.Couleur))},
                                             {u"gras", policeGrasse ? QStringLiteral("<B>") : QString()},
                                             {u"finGras", policeGrasse ? QStringLiteral("</B>") : QString()}});
    QStringList cellules;
    for (const ColonneProduit &c : montrees_) {
      const QStringView lecture = c.type == QLatin1String("Date")   ? gabaritListe::lectureDate
                                  : c.type == QLatin1String("Num ") ? gabaritListe::lectureNombre
                                                                    : gabaritListe::lecture;
      cellules << lignesModele(lecture, {{u"valeur", valeur(c.nom)}}) << cellule;
    }
    QStringList description;
    if (!run_.colonnePhoto)
      description = descriptions();
    else if (p_.CotePhoto == QLatin1String("droite"))
      description = photoDroite();
    else if (alterne)
      description = lignesModele(gabaritListe::photoAlternee,
                                 ValeursModele().lignes(u"gauche", photoGauche()).lignes(u"droite", photoDroite()));
    else
      description = photoGauche();
    const QString port = (port_.isEmpty() ? lignesModele(gabaritListe::sansPort)
                                          : lignesModele(gabaritListe::port, {{u"valeur", valeur(port_)}}))
                             .join(QString());
    // The basket takes a whole number from 1 to 9999; any other text is
    // refused: the field is emptied and the product leaves the basket.
    l_ << lignesModele(
        gabaritListe::tableau,
        ValeursModele{{u"largeur", run_.colonnePhoto && p_.TypePhoto ? QString() : QStringLiteral(" width=70%")},
                      {u"fond", fond},
                      {u"blanc", blanc},
                      {u"reference", referenceLue(colonnesReference(produit_, reference_), valeur)},
                      {u"nom", valeur(nom_)},
                      {u"prix", valeur(prix_)},
                      {u"port", port},
                      {u"nombreColonnes", QString::number(montrees_.size())},
                      {u"policeTitres", q(p_.PoliceTitres)},
                      {u"couleur", attributCouleur("COLOR", q(p_.Couleur))},
                      {u"ligneBlanche", QStringLiteral("  ")}}
            .lignes(u"titres", titres)
            .lignes(u"alterne", alterne ? lignesModele(gabaritListe::alterne) : QStringList())
            .lignes(u"cellules", cellules)
            .lignes(u"description", description));
  }

  void pied() { l_ << lignesModele(gabaritListe::pied, {{u"commande", dq(lienHtml(pageCommande(run_.nomBase)))}}); }

  RunBoutique &run_;
  const PreferencesWeb &p_;
  const Produit produit_;
  const bool gras_;
  QString reference_, description_, prix_, port_, nom_, page_, photo_;
  QList<ColonneProduit> montrees_;
  QStringList l_;
};

}  // namespace

QStringList GenereListeProduits(RunBoutique &run) { return PageListe(run).ecrit(); }

}  // namespace zo::web
