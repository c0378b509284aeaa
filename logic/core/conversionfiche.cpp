/*
 * Turns an attribute line into a FicheMLD and back, so that both directions agree field by field;
 * the reserved tails come from reserveEnBlancs.
 */
#include "conversionfiche.h"

namespace zo::logique {

namespace {
QByteArray reserveEnBlancsNeuve(int debut) {
  // Bytes before debut stay zero and the rest become blanks.
  QByteArray b(kLongueurFicheMLD, '\0');
  for (int o = debut; o < kLongueurFicheMLD; ++o) b[o] = ' ';
  return b;
}
}  // namespace

QByteArray reserveEnBlancs(int debut) {
  // The two tails the writers use are made once and shared.
  static const QByteArray attribut = reserveEnBlancsNeuve(92), index = reserveEnBlancsNeuve(148);
  if (debut == 92) return attribut;
  if (debut == 148) return index;
  return reserveEnBlancsNeuve(debut);
}

FicheMLD ficheAttribut(const QString &nomRecord, const QString &ligne) {
  const EntreeAttribut e = EntreeAttribut::depuisTexte(ligne);
  FicheMLD f;
  f.type = FicheAttribut;
  f.brut = reserveEnBlancs(92);
  f.nomRecord = nomRecord;
  f.nomAttribut = e.nom;
  f.format = e.format;
  // The size is text in the line but a number in the record, so it is rounded and bounded to 16
  // bits.
  f.taille = borne16(arrondi(Val(e.taille)));
  f.cle = e.cle;
  f.primaire = e.primaire;
  f.description = e.description;
  return f;
}

QString ligneAttribut(const FicheMLD &f) {
  EntreeAttribut e;
  e.nom = f.nomAttribut;
  e.format = f.format;
  // The size column takes three characters; anything longer is cut.
  e.taille = Left(entier(f.taille), 3);
  e.cle = f.cle;
  e.primaire = f.primaire;
  e.description = f.description;
  return e.texte();
}

}  // namespace zo::logique
