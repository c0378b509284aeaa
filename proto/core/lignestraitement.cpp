/*
 * Converts the model's fixed-width text lines to structures and back. Each depuisTexte() cuts
 * fields out by column, counted from 1, and the matching texte() lays them down at the same
 * widths, so the two must change together. Some lines nest: a submenu line is a menu number
 * followed by a whole transaction record, and field and attachment lines begin with a transaction
 * title that can be taken off or put back. genreEcran() alone also consults the model's table
 * references.
 */
#include "lignestraitement.h"

#include "lignecolonne.h"
#include "texte.h"

namespace zo::proto {

namespace {
QString croix(bool coche) { return coche ? QStringLiteral("X") : QStringLiteral(" "); }
// Only a capital X counts as ticked; a blank or a small x reads as false.
bool estCroix(const QString &ligne, int colonne) { return Champ(ligne, colonne, 1) == QLatin1String("X"); }
}  // namespace

LigneMenu LigneMenu::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, kLargeurTitre), Champ(ligne, 18, kLargeurIntitule)};
}

QString LigneMenu::texte(int largeur) const {
  return aLargeur(aLargeur(titre, kLargeurTitre) + QLatin1Char(' ') + aLargeur(intitule, kLargeurIntitule), largeur);
}

// FicheTransaction columns: title 1-16, blank, label 18-47, two blanks,
// screen kind 50-56, blank, table 58-73, blank, flags 75-78 (3-D, multi-line,
// sub-program, calling program), called program 79-94, key list 95-110,
// blanks up to 120.
FicheTransaction FicheTransaction::depuisTexte(const QString &f) {
  FicheTransaction t;
  t.titre = Champ(f, 1, 16);
  t.intitule = Champ(f, 18, 30);
  t.typeEcran = Champ(f, 50, 7);
  t.table = Champ(f, 58, 16);
  t.ergonomie3D = estCroix(f, 75);
  t.multiLignes = estCroix(f, 76);
  t.sousProgramme = estCroix(f, 77);
  t.appelant = estCroix(f, 78);
  t.programmeAppele = Champ(f, 79, 16);
  t.listeCles = Champ(f, 95, 16);
  return t;
}

QString FicheTransaction::texte() const {
  QString f = aLargeur(titre, 16) + Space(1) + aLargeur(intitule, 30) + Space(2) + aLargeur(typeEcran, 7) + Space(1) +
              aLargeur(table, 16) + Space(1) + croix(ergonomie3D) + croix(multiLignes) + croix(sousProgramme) +
              croix(appelant) + aLargeur(programmeAppele, 16) + aLargeur(listeCles, 16);
  return aLargeur(f, kLongueurFicheTransaction);
}

// Only the first four letters count, in either case, so "Gestion" and "GEST" both match; any other
// kind makes all three tests false.
bool FicheTransaction::estGestion() const { return majuscules(Left(typeEcran, 4)) == QLatin1String("GEST"); }
bool FicheTransaction::estRequete() const { return majuscules(Left(typeEcran, 4)) == QLatin1String("REQU"); }
bool FicheTransaction::estEdition() const { return majuscules(Left(typeEcran, 4)) == QLatin1String("EDIT"); }

LigneSousMenu LigneSousMenu::depuisTexte(const QString &ligne) {
  return {numeroLu(ligne), FicheTransaction::depuisTexte(texteTransaction(ligne))};
}

QString LigneSousMenu::texte() const {
  // A negative number is written as blanks of the same width, which keeps the transaction record
  // in its columns.
  return (numeroMenu >= 0 ? champNumero(numeroMenu) : Space(kLargeurNumeroMenu)) + transaction.texte();
}

int LigneSousMenu::numeroLu(const QString &ligne) { return entierDecimal(Left(ligne, kLargeurNumeroMenu)); }

QString LigneSousMenu::champNumero(int numero) {
  // The whole number always, left-justified: a number of four digits or
  // more widens the field rather than losing a digit.
  const QString n = QString::number(numero);
  return n.size() >= kLargeurNumeroMenu ? n : aLargeur(n, kLargeurNumeroMenu);
}

QString LigneSousMenu::numeroTexte(const QString &ligne) { return Trim(Left(ligne, kLargeurNumeroMenu)); }

// Compares text, not values: "7" followed by blanks belongs to menu 7, but "07" does not, and a
// blank number belongs to no menu.
bool LigneSousMenu::appartientAuMenu(const QString &ligne, int numero) {
  return numeroTexte(ligne) == QString::number(numero);
}

QString LigneSousMenu::texteTransaction(const QString &ligne) { return Mid(ligne, kLargeurNumeroMenu + 1); }

LigneChamp LigneChamp::depuisTexte(const QString &l) {
  return {Champ(l, 1, 16), Champ(l, 17, 16), Champ(l, 34, 4), Champ(l, 39, 3)};
}

QString LigneChamp::texte() const { return texte(transaction, texteChamp()); }

// The field part takes 16 + 1 + 4 + 1 + 3 = 25 columns, so with the 16 of the title the data ends
// at column 41 and blanks fill the line up to 50.
QString LigneChamp::texte(const QString &transaction, const QString &champ) {
  return aLargeur(aLargeur(transaction, 16) + champ, 50);
}

QString LigneChamp::texteChamp() const {
  return aLargeur(nom, kLargeurTitre) + Space(1) + aLargeur(type, 4) + Space(1) + aLargeur(longueur, 3);
}

QString LigneChamp::partieChamp(const QString &ligne) { return Mid(ligne, kLargeurTitre + 1); }

// Blanks stand in for the title so that depuisTexte() finds the name, type and length at their
// usual columns.
LigneChamp LigneChamp::depuisTexteChamp(const QString &champ) { return depuisTexte(Space(kLargeurTitre) + champ); }

LigneAttache LigneAttache::depuisTexte(const QString &l) { return {Champ(l, 1, 16), Champ(l, 17, 26), Champ(l, 43, 26)}; }

QString LigneAttache::texte() const { return aLargeur(transaction, kLargeurTitre) + texteAttache(); }

QString LigneAttache::texteAttache() const { return aLargeur(sub, 26) + aLargeur(evenement, 26); }

// The same padding as for a field: the sub must start at column 17 and the event at column 43.
LigneAttache LigneAttache::depuisTexteAttache(const QString &attache) {
  return depuisTexte(Space(kLargeurTitre) + attache);
}

QChar LigneAttribut::genreEcran(const TablesReferencees &references) const {
  const QChar lettre = lettreGenre();
  if (lettre != QLatin1Char('B')) return lettre;
  // A Bool is a check box, which holds one of two values and has no list.
  const bool caseACocher = majuscules(Trim(format)) == QLatin1String("BOOL");
  // Kind B survives only when the name refers to a table and the format is not Bool; otherwise it
  // becomes C. A B field of format "Bool" therefore gives C even if its name matches a table.
  return caseACocher || !references.nommeUneTable(nom) ? QChar(u'C') : lettre;
}

LigneAttribut LigneAttribut::depuisTexte(const QString &l) {
  return {Champ(l, 1, 16), Champ(l, 17, 4), Champ(l, 21, 16), Champ(l, 37, 50),
          Champ(l, 87, 4), Champ(l, 91, 3), Champ(l, 94, 2)};
}

QString LigneAttribut::texte() const {
  // One string grown in place: a model's list holds one line per column.
  QString l;
  // The widths add up to 95, the last column that depuisTexte() reads (94 and 95 hold the keys),
  // so the appends fit in one allocation.
  l.reserve(16 + 4 + 16 + 50 + 4 + 3 + 2);
  ajouteALargeur(l, table, 16);
  ajouteALargeur(l, genre, 4);
  ajouteALargeur(l, nom, 16);
  ajouteALargeur(l, description, 50);
  ajouteALargeur(l, format, 4);
  ajouteALargeur(l, taille, 3);
  ajouteALargeur(l, cles, 2);
  return l;
}

LigneIdentifiant LigneIdentifiant::depuisTexte(const QString &l) { return {Champ(l, 1, 16), Champ(l, 17, 16)}; }

QString LigneIdentifiant::texte() const { return aLargeur(table, 16) + aLargeur(attribut, 16); }

}  // namespace zo::proto
