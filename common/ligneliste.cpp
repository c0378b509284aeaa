/*
 * Reads and writes a dictionary line through one field list, which the reader and the writer both
 * visit.
 */
#include "ligneliste.h"

#include "champstexte.h"
#include "texte.h"

namespace zo {

namespace {

// The name in 50 columns, a blank, then the number's digits.
template <class Texte, class Visiteur>
void champsListe(Texte &nom, Texte &numero, Visiteur &v) {
  v(50, nom);
  v.blanc(1);
  v.fin(numero);
}

}  // namespace

LigneListe LigneListe::depuisTexte(const QString &ligne) {
  LigneListe l;
  QString numero;
  LecteurLigne lu{ligne};
  champsListe(l.nom, numero, lu);
  l.numero = static_cast<int>(Val(numero));
  return l;
}

QString LigneListe::texte() const {
  QString ligne;
  // Const because champsListe takes both texts as one type, and nom is const in this method.
  const QString chiffres = QString::number(numero);
  EcrivainLigne ecrit{ligne};
  champsListe(nom, chiffres, ecrit);
  return ligne;
}

}  // namespace zo
