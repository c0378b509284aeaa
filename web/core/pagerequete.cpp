#include "pagerequete.h"


#include "colonnesrequete.h"
#include "fragments.h"
#include "lignesweb.h"
#include "listesmodele.h"
#include "litteral.h"
#include "modeletexte.h"
#include "pagesconsultation.h"
#include "pagesphp.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritRequete = modeles::requetetable;

// A PHP string literal in double quotes.
QString chaine(const QString &x) { return QLatin1Char('"') + dq(x) + QLatin1Char('"'); }

// NbItems as a whole number; a text that is not a number counts as 0.
int nombreItems(const QString &texte) {
  bool ok = false;
  const double n = Trim(texte).toDouble(&ok);
  return ok ? qRound(n) : 0;
}

class PageRequete {
 public:
  PageRequete(const ContexteSite &c, bool courte) : p_(c.p), nomBase_(c.nomBase), courte_(courte) {
    const LigneIdentifiant entree = LigneIdentifiant::depuisTexte(c.listes->tables.at(c.IndexTable));
    table_ = Trim(entree.table);
    page_ = nomPageRequete(c, c.IndexTable);
    cle_ = Trim(entree.cle);
    titre_ = titreTable(c.index(), table_);
    colonnes_ = colonnesTable(c.index(), table_);
    // The photo column is named in the settings whatever its case.
    const QString photo = nomReplie(p_.Photo);
    for (const ColonneRequete &col : colonnes_) {
      const bool nommePhoto = !photo.isEmpty() && nomReplie(col.nom) == photo;
      if (col.classe == QLatin1Char('D') && nommePhoto) photo_ = col.nom;
      if (formatReel(col.type)) reels_ << col.nom;
      if (courte_ || col.classe != QLatin1Char('D'))
        premiere_ << col;
      else if (!nommePhoto)
        simples_ << col;
    }
    fenetre_ = !photo_.isEmpty() && !p_.TypePhoto;
    pagePhoto_ = !photo_.isEmpty() && p_.TypePhoto && !courte_;
    cote_ = minuscules(Trim(p_.CotePhoto));
  }

  QStringList ecrit() {
    entete();
    selection();
    titres();
    lignes();
    return l_;
  }

 private:
  QString gras() const { return titresGras(p_) ? QStringLiteral("<B>") : QString(); }
  QString finGras() const { return titresGras(p_) ? QStringLiteral("</B>") : QString(); }

  void entete() {
    QStringList meta, style;
    ecritNoCache(meta);
    ecritNoms(meta);
    EcritStyle(style, p_);
    l_ << lignesModele(
        gabaritRequete::entete,
        ValeursModele{{u"enTete", ligneEnTeteRequete(nomBase_)},
                      {u"banniere", banniere()},
                      {u"couleurs", couleursCorps(p_.CouleurFond, p_.CouleurTextes)}}
            .lignes(u"meta", meta)
            .lignes(u"style", style)
            .lignes(u"fonctionPhoto", photo_.isEmpty() ? QStringList() : lignesModele(gabaritRequete::fonctionPhoto)));
  }

  // The selection: each posted criterion, its length and its operator
  // checked, becomes a condition with its value bound; the same criteria go
  // into the column title links, so that sorting again keeps the rows.
  void selection() {
    QStringList noms;
    for (const ColonneRequete &col : colonnes_) noms << chaine(col.nom);
    QStringList lignesCriteres;
    const QList<Critere> criteres = criteresTable(colonnes_, courte_);
    for (qsizetype i = 0; i < criteres.size(); ++i) {
      const Critere &k = criteres[i];
      lignesCriteres << lignesModele(gabaritRequete::critere,
                                     {{u"champ", chaine(k.champ)},
                                      {u"colonne", chaine(k.colonne)},
                                      {u"selecteur", chaine(k.selecteur)},
                                      {u"type", chaine(k.controle)},
                                      {u"suite", i + 1 < criteres.size() ? QStringLiteral(",") : QString()}});
    }
    // Every criterion's length, and what the database would read as a
    // number, a date or a yes/no.
    QStringList lignesControles;
    for (qsizetype i = 0; i < criteres.size(); ++i) {
      const Critere &k = criteres[i];
      lignesControles << lignesModele(gabaritRequete::controle,
                                      {{u"champ", chaine(k.champ)},
                                       {u"libelle", chaine(k.libelle)},
                                       {u"type", chaine(k.controle)},
                                       {u"longueur", QString::number(k.longueur)},
                                       {u"suite", i + 1 < criteres.size() ? QStringLiteral(",") : QString()}});
    }
    l_ << lignesModele(gabaritRequete::selection, ValeursModele{{u"colonnes", noms.join(QStringLiteral(", "))},
                                                                {u"cle", chaine(cle_)},
                                                                {u"table", identifiant(table_)},
                                                                {u"lues", colonnesLues(reels_)},
                                                                {u"policeTitres", dq(p_.PoliceTitres)},
                                                                {u"couleur", attributCouleur("COLOR", dq(p_.Couleur))},
                                                                {u"gras", gras()},
                                                                {u"titre", dq(echappeHtml(titre_))},
                                                                {u"finGras", finGras()}}
                                                      .lignes(u"criteres", lignesCriteres)
                                                      .lignes(u"controles", lignesControles));
  }

  void titres() {
    const QString page = dq(url(page_));
    const QString fond = attributCouleurNu("BGCOLOR", dq(p_.Couleur));
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'"));
    QStringList colonnes;
    for (const ColonneRequete &col : premiere_)
      colonnes << lignesModele(gabaritRequete::titreColonne,
                               {{u"fond", fond},
                                {u"page", page},
                                {u"tri", dq(urlPage(col.nom))},
                                {u"policeTitres", dq(p_.PoliceTitres)},
                                {u"blanc", blanc},
                                {u"gras", gras()},
                                {u"titre", dq(echappeHtml(col.nom))},
                                {u"finGras", finGras()}});
    l_ << lignesModele(
        gabaritRequete::titres,
        ValeursModele{{u"largeur", p_.TypePhoto && !photo_.isEmpty() ? QString() : QStringLiteral(" width=70%")}}
            .lignes(u"colonnes", colonnes)
            .lignes(u"photo", fenetre_ ? lignesModele(gabaritRequete::titrePhoto, {{u"fond", fond}, {u"blanc", blanc}})
                                       : QStringList())
            .lignes(u"alterne", pagePhoto_ && cote_ == QLatin1String("alterne") ? lignesModele(gabaritRequete::alterne)
                                                                                : QStringList()));
  }

  // The value of a column of the row in $v, converted for display.
  QStringList valeur(const ColonneRequete &col) const {
    QStringList r = lignesModele(gabaritRequete::valeur, {{u"colonne", chaine(col.nom)}});
    if (col.type == QLatin1String("Date"))
      r << lignesModele(gabaritRequete::valeurDate);
    else if (col.type == QLatin1String("Num "))
      r << lignesModele(gabaritRequete::valeurNombre);
    return r;
  }

  void lignes() {
    const bool grasse = majuscules(p_.PoliceGras) == QLatin1String("BOLD");
    QStringList cellules;
    for (const ColonneRequete &col : premiere_)
      cellules << valeur(col)
               << lignesModele(grasse ? gabaritRequete::celluleGrasse : gabaritRequete::cellule,
                               {{u"police", dq(p_.Police)}, {u"couleur", attributCouleur("COLOR", dq(p_.Couleur))}});
    l_ << lignesModele(
        gabaritRequete::lignes,
        ValeursModele()
            .lignes(u"reels", reels_.isEmpty() ? QStringList()
                                               : lignesModele(gabaritRequete::lectureReels,
                                                              {{u"reels", tableauReels(reels_)}}))
            .lignes(u"photo", photo_.isEmpty()
                                  ? QStringList()
                                  : lignesModele(gabaritRequete::lecturePhoto, {{u"colonne", chaine(photo_)}}))
            .lignes(u"cellules", cellules)
            .lignes(u"finLigne", lignesModele(fenetre_ ? gabaritRequete::finLigneFenetre : gabaritRequete::finLigne))
            .lignes(u"secondeLigne", courte_ ? QStringList() : secondeLigne()));
  }

  QStringList secondeLigne() const {
    const int n = static_cast<int>(premiere_.size()) + (fenetre_ ? 1 : 0);
    QStringList contenu;
    if (!pagePhoto_)
      contenu = entrees(-1);
    else if (cote_ == QLatin1String("droite"))
      contenu = cote(gabaritRequete::droite);
    else if (cote_ == QLatin1String("alterne"))
      contenu = lignesModele(gabaritRequete::alternee, ValeursModele()
                                                           .lignes(u"gauche", cote(gabaritRequete::gauche))
                                                           .lignes(u"droite", cote(gabaritRequete::droite)));
    else
      contenu = cote(gabaritRequete::gauche);
    return lignesModele(gabaritRequete::secondeLigne,
                        ValeursModele{{u"colonnes", QString::number(n)}}.lignes(u"contenu", contenu));
  }

  // The photo beside the plain columns, on its left or right.
  QStringList cote(QStringView modele) const {
    return lignesModele(modele,
                        ValeursModele()
                            .lignes(u"image", lignesModele(gabaritRequete::image, {{u"colonne", chaine(photo_)}}))
                            .lignes(u"entrees", entrees(nombreItems(p_.NbItems))));
  }

  // The plain columns, at most `limite` of them (no limit when negative).
  QStringList entrees(int limite) const {
    QStringList r;
    int compte = 0;
    for (const ColonneRequete &col : simples_) {
      if (limite >= 0 && ++compte > limite) break;
      const QStringList libelle =
          majuscules(p_.Labels) != QLatin1String("OUI")
              ? QStringList()
              : lignesModele(gabaritRequete::libelle, {{u"policeTitres", dq(p_.PoliceTitres)},
                                                       {u"couleur", attributCouleur("COLOR", dq(p_.Couleur))},
                                                       {u"gras", gras()},
                                                       {u"nom", dq(echappeHtml(col.nom))},
                                                       {u"finGras", finGras()}});
      r << lignesModele(gabaritRequete::entree,
                        ValeursModele().lignes(u"libelle", libelle).lignes(u"valeur", valeur(col)));
    }
    return r;
  }

  const PreferencesWeb &p_;
  QString nomBase_;  // whose connection file the page includes
  bool courte_;
  QString table_, page_, cle_, titre_, photo_, cote_;
  bool fenetre_ = false, pagePhoto_ = false;
  QList<ColonneRequete> colonnes_, premiere_, simples_;
  QStringList reels_;  // the FLOAT columns
  QStringList l_;
};

bool tableValide(const ContexteSite &c) {
  return c.listes && c.IndexTable >= 0 && c.IndexTable < c.listes->tables.size();
}

}  // namespace

QStringList GenereRequeteTable(const ContexteSite &c) {
  return tableValide(c) ? PageRequete(c, false).ecrit() : QStringList();
}

QStringList GenereRequeteTableCourte(const ContexteSite &c) {
  return tableValide(c) ? PageRequete(c, true).ecrit() : QStringList();
}

}  // namespace zo::web
