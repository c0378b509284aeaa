#include "pagetable.h"

#include <QRegularExpression>
#include <algorithm>

#include "fragments.h"
#include "lignesweb.h"
#include "litteral.h"
#include "motdepasse.h"
#include "modeletexte.h"
#include "pagesphp.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace {

namespace gabaritTable = modeles::pagetable;

struct Colonne {
  int ligne = 0;  // its line in Liste
  QString nom;
  QString type;
  QString taille;
  bool cle = false;
  bool cpt = false;
  bool motDePasse = false;  // the users' password: a hash, never shown
  bool obligatoire = false;  // marked: the script writes it "not null"
  bool partCle = false;  // a column of the table's primary key
  bool copieCle = false;  // another table's key copied into the row
  QString reference;  // the table a foreign key refers to; empty: a plain field

  // The request field that carries the column, apart from the page's own
  // parameters; the row counter keeps its own name.
  QString champ() const { return cpt ? QStringLiteral("zocase_cpt") : champColonne(nom); }
  QString caption() const { return majuscules(Left(nom, 1)) + minuscules(Mid(nom, 2)); }
  bool numerique() const {
    static const QStringList n = {QStringLiteral("Num "), QStringLiteral("Int "), QStringLiteral("Long"),
                                  QStringLiteral("Real"), QStringLiteral("Dbl ")};
    return n.contains(type);
  }
};

// The generated page of one table, built line by line.
class PageTable {
 public:
  PageTable(const ContexteSite &c, double &LargeurLigne, int &IndexLigne)
      : c_(c), p_(c.p), LargeurLigne_(LargeurLigne), IndexLigne_(IndexLigne) {
    const ListeTriee &Liste = c.listes->Liste;
    const IndexListes &index = c.index();
    const LigneIdentifiant entree = LigneIdentifiant::depuisTexte(c.listes->tables.at(c.IndexTable));
    table_ = Trim(entree.table);
    cle_ = Trim(entree.cle);
    page_ = nomPageTable(c, c.IndexTable);
    QString titre = Trim(index.libelle(table_));
    if (titre.isEmpty()) titre = table_;
    TITRE_ = majuscules(titre);
    for (int i : index.lignesTable(table_)) {
      const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(Liste.at(i));
      Colonne col;
      col.ligne = i;
      col.nom = Trim(ligne.colonne);
      col.type = formatCanonique(ligne.format);
      col.taille = QString(ligne.taille).remove(QLatin1Char(' '));
      col.cle = col.nom == cle_;
      col.cpt = col.nom == QLatin1String("zocase_cpt");
      col.motDePasse = colonneMotDePasse(table_, col.nom);
      col.obligatoire = ligne.drapeaux.startsWith(QLatin1Char('*'));
      col.partCle = ligne.drapeaux == QLatin1String("**");
      // A foreign key's chooser reads the first table whose identifier has
      // its name; without one the column gets a plain field.
      col.copieCle = ligne.classe == QLatin1Char('B');
      if (col.copieCle) col.reference = index.tableIdentifiee(col.nom);
      if (col.type == QLatin1String("Real")) reels_ << col.nom;
      colonnes_ << col;
    }
  }

  QStringList ecrit() {
    entete();
    controles();
    afficher();
    saisir();
    l_ << lignesModele(gabaritTable::remplir, ValeursModele{{u"table", identifiant(table_)}, {u"marques", marques()}}
                                                  .lignes(u"valeurs", valeurs(false))
                                                  .lignes(u"recharge", recharge(QStringLiteral("saisir"))));
    modifier();
    // Each column's assignment and field: the update leaves out a column
    // whose field came back as the form showed it. A password left empty
    // in the change form keeps the stored hash.
    QStringList affectations;
    for (const Colonne &col : colonnes_)
      affectations << QLatin1Char('"') + q(col.nom) + QStringLiteral("\" => array(\"") + identifiant(col.nom) +
                          (col.motDePasse ? QStringLiteral("=coalesce(?,") + identifiant(col.nom) + QLatin1Char(')')
                                          : QStringLiteral("=?")) +
                          QStringLiteral("\", \"") + q(col.champ()) + QStringLiteral("\")");
    l_ << lignesModele(gabaritTable::maj,
                       ValeursModele{{u"table", identifiant(table_)}, {u"affectations", affectations.join(u',')}}
                           .lignes(u"valeurs", valeurs(true))
                           .lignes(u"session", sessionGardee())
                           .lignes(u"recharge", recharge(QStringLiteral("modifier"))));
    l_ << lignesModele(gabaritTable::supprimer,
                       ValeursModele{{u"table", identifiant(table_)}}.lignes(u"recharge", recharge()));
    l_ << lignesModele(gabaritTable::fin);
    return l_;
  }

 private:
  QString q(const QString &x) const { return dq(x); }
  // A model text in HTML, inside a double-quoted PHP string.
  QString h(const QString &x) const { return dq(echappeHtml(x)); }
  // This page's file name in a quoted href or action.
  QString lienPage() const { return dq(lienHtml(page_)); }
  QString titreEnGras(const QString &x) const {
    return titresGras(p_) ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x;
  }
  // What the templates of the page share.
  ValeursModele valeursPage() const {
    return {{u"policeTitres", h(p_.PoliceTitres)},
            {u"couleur", attributCouleur("COLOR", h(p_.Couleur))},
            {u"titre", titreEnGras(QStringLiteral("GESTION ") + h(TITRE_))},
            {u"page", lienPage()},
            {u"jeton", champJetonHtml()},
            {u"espaceFinal", QStringLiteral(" ")}};
  }

  void entete() {
    // A data-changing action is taken only from a POST carrying the
    // session's token; anything else gets the refusal page.
    QStringList noCache, style;
    ecritNoCache(noCache);
    EcritStyle(style, p_);
    const QString utilisateur =
        utilisateursActifs(p_)
            ? lignesModele(gabaritTable::utilisateur, {{u"espaceFinal", QStringLiteral(" ")}}).first()
            : QString();
    l_ << lignesModele(gabaritTable::entete, ValeursModele{{u"connexion", nomFichierConnexion(c_.nomBase)},
                                                           {u"utilisateur", utilisateur},
                                                           {u"banniere", banniere()},
                                                           {u"couleurs", attributCouleur("BGCOLOR", p_.CouleurFond) +
                                                                             attributCouleur("TEXT", p_.CouleurTextes)}}
                                                 .lignes(u"noCache", noCache)
                                                 .lignes(u"style", style));
  }

  // The check of each posted field, as its column's type requires: the
  // length of a Char, the digits of a Num (the script's DECIMAL keeps as
  // many before the point as the column's size), a marked column's value.
  void controles() {
    QStringList champs;
    for (const Colonne &col : colonnes_) {
      if (col.cpt) continue;
      // A password is needed at creation; a change left empty keeps it.
      if (col.motDePasse) {
        champs << lignesModele(gabaritTable::controle, {{u"champ", q(col.champ())},
                                                        {u"libelle", q(col.caption())},
                                                        {u"type", QStringLiteral("Pwd")},
                                                        {u"taille", QStringLiteral("0")},
                                                        {u"obligatoire", QStringLiteral("$zo[\"action\"]==\"remplir\"")}});
        continue;
      }
      const int taille = col.taille.toInt();
      // An empty text is a value, not NULL: refused in a key column only,
      // and in a copy of another table's key, checked as that key is.
      const bool texte = col.type == QLatin1String("Char"),
                 requis = texte ? col.partCle || col.copieCle : col.obligatoire;
      // A user's name is a text key checked further ("User").
      const QString type = texte && colonneUtilisateur(table_, col.nom) ? QStringLiteral("User") : col.type;
      champs << lignesModele(gabaritTable::controle,
                             {{u"champ", q(col.champ())},
                              {u"libelle", q(col.caption())},
                              {u"type", q(type)},
                              {u"taille", QString::number(col.type == QLatin1String("Num ") ? std::clamp(taille, 0, 63)
                                                                                           : std::max(taille, 0))},
                              {u"obligatoire", requis ? QStringLiteral("true") : QStringLiteral("false")}});
    }
    l_ << lignesModele(gabaritTable::controles, ValeursModele().lignes(u"champs", champs));
  }

  // The width limit of the list; none when LongTotal is not a number.
  bool limite(double *longTotal) const {
    static const QRegularExpression nombre(QStringLiteral("^[-+]?(\\d|\\.\\d)"));
    const QString s = Trim(p_.LongTotal);
    if (!nombre.match(s).hasMatch()) return false;
    *longTotal = Val(s);
    return true;
  }

  // One pass over the table's lines of Liste: the columns the list shows.
  QList<Colonne> montrees() {
    double longTotal = 0;
    const bool borne = limite(&longTotal);
    QList<Colonne> r;
    LargeurLigne_ = 0;
    const ListeTriee &Liste = c_.listes->Liste;
    // The walk over Liste stops only at the table's own lines, which
    // colonnes_ holds in the order of Liste.
    for (const Colonne &col : colonnes_) {
      IndexLigne_ = col.ligne;
      if (col.cpt || col.motDePasse) continue;
      CumuleLargeur(Liste, IndexLigne_, LargeurLigne_);
      if (borne && LargeurLigne_ > longTotal && !col.cle) return r;
      r << col;
    }
    IndexLigne_ = Liste.nombre();
    return r;
  }

  void afficher() {
    QStringList noms;
    for (const Colonne &col : colonnes_)
      if (!col.motDePasse) noms << QLatin1Char('"') + q(col.nom) + QLatin1Char('"');
    double longTotal = 0;
    const QString fond = attributCouleurNu("BGCOLOR", h(p_.Couleur));
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'"));
    QStringList titres;
    for (const Colonne &col : montrees())
      titres << lignesModele(gabaritTable::titreColonne, {{u"fond", fond},
                                                          {u"page", lienPage()},
                                                          {u"tri", h(urlPage(col.nom))},
                                                          {u"blanc", blanc},
                                                          {u"titre", h(col.caption())}});
    // FLOAT columns are read whole, then written as their shortest text.
    QStringList lectures = lectureReels();
    for (const Colonne &col : montrees()) {
      if (col.cle)
        lectures << lignesModele(gabaritTable::lectureReference, {{u"colonne", q(col.nom)}});
      else if (col.type == QLatin1String("Date"))
        lectures << lignesModele(gabaritTable::lectureDate, {{u"colonne", q(col.nom)}});
    }
    QString cellules;
    for (const Colonne &col : montrees()) {
      const QString valeur = col.cle ? QStringLiteral("$ref")
                                     : QStringLiteral("zocase_valeur($ligne, \"") + q(col.nom) + QStringLiteral("\")");
      cellules += lignesModele(col.numerique() && !col.cle ? gabaritTable::celluleNombre : gabaritTable::cellule,
                               {{u"valeur", valeur}})
                      .first();
    }
    // Changing a row opens its form by a link; deleting it posts a form
    // with the session's token.
    l_ << lignesModele(
        gabaritTable::afficher,
        valeursPage()
            .texte(u"colonnes", noms.join(u','))
            .texte(u"cle", q(cle_))
            .texte(u"table", identifiant(table_))
            .texte(u"lues", colonnesLues(reels_))
            .texte(u"largeur", limite(&longTotal) && longTotal < 60 ? QStringLiteral(" width=70%") : QString())
            .texte(u"fond", fond)
            .texte(u"blanc", blanc)
            .texte(u"cellules", cellules)
            .lignes(u"titres", titres)
            .lignes(u"lectures", lectures));
  }

  // The PHP expression of a field's value: the stored one in the change
  // form, the default in the entry form, or what was typed when the form
  // comes back refused.
  QString valeurChamp(const Colonne &col, bool change) const {
    const QString valeur = change ? valeurLue(col)
                           : col.type == QLatin1String("Date") ? QStringLiteral("date(\"d/m/Y\")")
                           : col.type == QLatin1String("Bool") ? QStringLiteral("\"N\"")
                                                               : QStringLiteral("\"\"");
    return QStringLiteral("zocase_rendu(\"") + q(col.champ()) + QStringLiteral("\", ") + valeur + QLatin1Char(')');
  }

  // The PHP expression of the stored value as the change form shows it.
  QString valeurLue(const Colonne &col) const {
    const QString valeur = col.cle ? QStringLiteral("$ref")
                                   : QStringLiteral("zocase_valeur($ligne, \"") + q(col.nom) + QStringLiteral("\")");
    return col.type == QLatin1String("Date") ? QStringLiteral("zocase_date_page(") + valeur + QLatin1Char(')') : valeur;
  }

  // The hidden copy of what a change form's field shows, as the browser
  // posts the field left untouched: a yes/no posts "N", nothing or "Y".
  // The counter and a password (shown empty) have none.
  QStringList copie(const Colonne &col) const {
    if (col.cpt || col.motDePasse) return {};
    return lignesModele(col.type == QLatin1String("Bool") ? gabaritTable::copieOuiNon : gabaritTable::copie,
                        {{u"champ", q(col.champ())}, {u"valeur", valeurLue(col)}});
  }

  // One field of a form (`change`: the change form), showing `valeurChamp`.
  // A foreign key gets a chooser filled from its table, led by the stored
  // value in the change form, each key offered as the field shows it.
  QStringList champ(const Colonne &col, bool change) const {
    const QString valeur = valeurChamp(col, change);
    const ValeursModele v{{u"libelle", h(col.caption())},
                          {u"nom", dq(valeurAttribut(col.champ()))},
                          {u"taille", h(tailleChamp(col.taille))},
                          {u"valeur", valeur},
                          {u"table", identifiant(col.reference)},
                          {u"colonne", identifiant(col.nom)},
                          {u"colonneTexte", q(col.nom)}};
    // A password is typed, never read back: the change form shows it empty.
    if (col.motDePasse) return lignesModele(gabaritTable::motDePasse, v);
    if (!col.reference.isEmpty() && !col.cpt)
      return lignesModele(change ? gabaritTable::choixModifie : gabaritTable::choix,
                          ValeursModele(v)
                              .texte(u"lues", clesLues(col.type, col.nom))
                              .lignes(u"offre", conversionCleOfferte(col.type)));
    if (col.type == QLatin1String("Date")) return lignesModele(gabaritTable::date, v);
    if (col.type == QLatin1String("Bool")) {
      const auto radios = [&](bool nonCoche, bool ouiCoche) {
        return lignesModele(gabaritTable::radios,
                            ValeursModele(v)
                                .texte(u"nonCoche", nonCoche ? QStringLiteral(" CHECKED") : QString())
                                .texte(u"ouiCoche", ouiCoche ? QStringLiteral(" CHECKED") : QString()));
      };
      // A stored NULL checks neither: saved untouched, it stays NULL.
      return lignesModele(gabaritTable::radiosModifies, ValeursModele(v)
                                                            .lignes(u"non", radios(true, false))
                                                            .lignes(u"aucun", radios(false, false))
                                                            .lignes(u"oui", radios(false, true)));
    }
    if (col.cpt) return lignesModele(change ? gabaritTable::compteurModifie : gabaritTable::compteur, v);
    // A text that holds line breaks is changed where the browser keeps them.
    if (change && col.type == QLatin1String("Char")) return lignesModele(gabaritTable::champTexteModifie, v);
    return lignesModele(change ? gabaritTable::champModifie : gabaritTable::champ, v);
  }

  void saisir() {
    QStringList champs;
    for (const Colonne &col : colonnes_) champs << champ(col, false);
    l_ << lignesModele(gabaritTable::formulaire, valeursPage()
                                                     .texte(u"action", QStringLiteral("saisir"))
                                                     .texte(u"sousTitre", titreEnGras(utf8("Création")))
                                                     .texte(u"envoi", QStringLiteral("remplir"))
                                                     .texte(u"bouton", QStringLiteral("Enregistrer"))
                                                     .lignes(u"lecture", {})
                                                     .lignes(u"champs", champs));
  }

  void modifier() {
    QStringList champs = lignesModele(gabaritTable::ancienneReference);
    // The Char columns and their fields, whose stored NULL the form notes.
    QStringList textes;
    for (const Colonne &col : colonnes_)
      if (col.type == QLatin1String("Char") && !col.cpt && !col.motDePasse)
        textes << QLatin1Char('"') + q(col.nom) + QStringLiteral("\" => \"") + q(col.champ()) + QLatin1Char('"');
    for (const Colonne &col : colonnes_) champs << champ(col, true) << copie(col);
    l_ << lignesModele(gabaritTable::formulaire,
                       valeursPage()
                           .texte(u"action", QStringLiteral("modifier"))
                           .texte(u"sousTitre", titreEnGras(QStringLiteral("Modification")))
                           .texte(u"envoi", QStringLiteral("maj"))
                           .texte(u"bouton", QStringLiteral("Modifier"))
                           .lignes(u"lecture", lignesModele(gabaritTable::lectureModifier,
                                                            ValeursModele{{u"table", identifiant(table_)},
                                                                          {u"lues", colonnesLues(reels_)},
                                                                          {u"cle", q(cle_)},
                                                                          {u"textes", textes.join(u',')}}
                                                                .lignes(u"lectureReels", lectureReels())))
                           .lignes(u"champs", champs));
  }

  // The values of the row from the request, in the table's column order;
  // zocase_cpt from the request (update) or NULL (insert). An update writes
  // an empty Char field NULL when the change form read it NULL.
  QStringList valeurs(bool cptDemande) const {
    QStringList r;
    for (const Colonne &col : colonnes_) {
      const QString source = QStringLiteral("zocase_valeur($zo, \"") + q(col.champ()) + QStringLiteral("\")");
      QString expression;
      if (col.motDePasse) {
        // Hashed as the login page checks it; on a change, empty keeps the stored hash.
        r << lignesModele(cptDemande ? gabaritTable::motDePasseGarde : gabaritTable::motDePasseHache,
                          {{u"colonne", q(col.nom)}, {u"champ", q(col.champ())}});
        continue;
      }
      if (col.cpt)
        expression = cptDemande ? source : QStringLiteral("null");
      else if (col.type == QLatin1String("Date"))
        expression = QStringLiteral("zocase_date_base(") + source + QLatin1Char(')');
      else if (col.type == QLatin1String("Char"))
        expression = cptDemande ? QStringLiteral("zocase_texte($zo, \"") + q(col.champ()) + QStringLiteral("\")") : source;
      else if (col.type == QLatin1String("Real"))
        expression = QStringLiteral("zocase_reel_enregistre(zocase_nul(") + source + QStringLiteral("))");
      else
        expression = QStringLiteral("zocase_nul(") + source + QLatin1Char(')');
      r << lignesModele(gabaritTable::valeur, {{u"colonne", q(col.nom)}, {u"expression", expression}});
    }
    return r;
  }

  // In the users table, a user who changes his own password keeps his
  // session: it takes the new hash's digest (his other sessions end).
  QStringList sessionGardee() const {
    const auto pwd = std::find_if(colonnes_.cbegin(), colonnes_.cend(), [](const Colonne &c) { return c.motDePasse; });
    const auto user = std::find_if(colonnes_.cbegin(), colonnes_.cend(),
                                   [](const Colonne &c) { return c.nom == QLatin1String("zocase_user"); });
    if (pwd == colonnes_.cend() || user == colonnes_.cend() || !utilisateursActifs(p_)) return {};
    return lignesModele(gabaritTable::sessionGardee, {{u"colonne", q(pwd->nom)}, {u"champ", q(user->champ())}});
  }

  // The line that writes the FLOAT columns of a fetched row as their
  // shortest text; none when the table has none.
  QStringList lectureReels() const {
    return reels_.isEmpty() ? QStringList() : lignesModele(gabaritTable::lectureReels, {{u"reels", tableauReels(reels_)}});
  }

  QString marques() const {
    QStringList r;
    for (qsizetype i = 0; i < colonnes_.size(); ++i) r << QStringLiteral("?");
    return r.join(u',');
  }

  // Closes the connection, tells a refused statement and shows the list
  // again by running this page once more with the action "afficher"; the
  // file named as on disk, its name's bytes in UTF-8. A refused insert or
  // update runs it with the action `reprise` instead ("saisir" or
  // "modifier"): its form again, with what was typed.
  QStringList recharge(const QString &reprise = QString()) const {
    const QString r =
        reprise.isEmpty() ? QString() : lignesModele(gabaritTable::reprise, {{u"action", reprise}}).join(QString());
    return lignesModele(gabaritTable::recharge,
                        {{u"fichier", nomFichierPhp(page_)}, {u"espaceFinal", QStringLiteral(" ")}, {u"reprise", r}});
  }

  const ContexteSite &c_;
  const PreferencesWeb &p_;
  double &LargeurLigne_;
  int &IndexLigne_;
  QString table_, cle_, page_, TITRE_;
  QList<Colonne> colonnes_;
  QStringList reels_;  // the FLOAT columns
  QStringList l_;
};

}  // namespace

QStringList GenerePageTable(const ContexteSite &c, double &LargeurLigne, int &IndexLigne) {
  if (!c.listes || c.IndexTable < 0 || c.IndexTable >= c.listes->tables.size()) return {};
  return PageTable(c, LargeurLigne, IndexLigne).ecrit();
}

}  // namespace zo::web
