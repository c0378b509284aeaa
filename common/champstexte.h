#pragma once
// A fixed-width text line lists its fields once, in order, as calls on a
// visitor `v`: v(largeur, champ) for a field of that width, v.etiquette(t)
// for a fixed tag, v.blanc(n) for blank columns, v.fin(champ) for a last
// field running to the end of the line, v.suite(champ) for what the line
// holds from there on (read only). Reading runs the list with a
// LecteurLigne, writing with an EcrivainLigne, measuring with a
// MesureLigne, so all three follow one layout.

#include <QString>
#include <QStringView>
#include <algorithm>

#include "texte.h"

namespace zo {

// Takes each field from the column after the last, blank-padded when the
// line ends before or inside it.
struct LecteurLigne {
  QStringView ligne;
  int colonne = 1;  // where the next field starts

  void operator()(int largeur, QString &champ) {
    champ = reste().left(largeur).toString();
    if (champ.size() < largeur) champ.resize(largeur, QLatin1Char(' '));
    colonne += largeur;
  }
  void etiquette(const QString &t) { colonne += int(t.size()); }
  void blanc(int n) { colonne += n; }
  void fin(QString &champ) const { champ = reste().toString(); }
  void suite(QString &champ) const { champ = reste().toString(); }

 private:
  QStringView reste() const { return ligne.mid(std::min<qsizetype>(colonne - 1, ligne.size())); }
};

// Appends each field at its width.
struct EcrivainLigne {
  QString &sortie;

  void operator()(int largeur, const QString &champ) const { ajouteALargeur(sortie, champ, largeur); }
  void etiquette(const QString &t) const { sortie += t; }
  void blanc(int n) const { sortie += Space(n); }
  void fin(const QString &champ) const { sortie += champ; }
  void suite(const QString &) const {}
};

// Counts the columns a line will take.
struct MesureLigne {
  int longueur = 0;

  void operator()(int largeur, const QString &) { longueur += largeur; }
  void etiquette(const QString &t) { longueur += int(t.size()); }
  void blanc(int n) { longueur += n; }
  void fin(const QString &champ) { longueur += int(champ.size()); }
  void suite(const QString &) const {}
};

// A line type read and written by its field list `champs(ligne, visiteur)`.
template <class Ligne, class Champs>
Ligne litLigne(QStringView texte, const Champs &champs) {
  Ligne l;
  LecteurLigne lu{texte};
  champs(l, lu);
  return l;
}
template <class Ligne, class Champs>
QString ecritLigne(const Ligne &l, const Champs &champs) {
  QString texte;
  EcrivainLigne ecrit{texte};
  champs(l, ecrit);
  return texte;
}

}  // namespace zo
