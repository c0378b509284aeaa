#pragma once
// Small builders of conceptual models for the generation tests, and a
// one-line summary of a .mld record that makes a failing comparison readable.

#include <QStringList>
#include <algorithm>
#include <random>

#include "fichemld.h"
#include "generationmld.h"
#include "texte.h"

namespace zo::test {

// One 90-character property entry.
inline QString entree(const QString &nom, const QString &format, int longueur, bool identifiant,
                      const QString &description = QString()) {
  QString e(90, QLatin1Char(' '));
  placeColonnes(e, 1, 16, nom);
  placeColonnes(e, 21, 4, format);
  placeColonnes(e, 29, 3, QString::number(longueur));
  placeColonnes(e, 36, 1, identifiant ? QStringLiteral("*") : QStringLiteral(" "));
  placeColonnes(e, 40, 50, description);
  return e;
}

inline mcd::IndividuSource individu(const QString &nom, const QStringList &entrees, double gauche = 0,
                                    double haut = 0) {
  mcd::IndividuSource i;
  i.nom = aLargeur(nom, 16);
  i.description = aLargeur(QString(), 50);
  i.proprietes = entrees.join(QString());
  i.gauche = gauche;
  i.haut = haut;
  return i;
}

inline mcd::RelationSource relation(const QString &nom, const QStringList &entrees = {}) {
  mcd::RelationSource r;
  r.nom = aLargeur(nom, 16);
  r.description = aLargeur(QString(), 50);
  r.proprietes = entrees.join(QString());
  r.largeur = 1335;
  r.hauteur = 675;
  return r;
}

inline mcd::LienSource lien(const QString &relation, const QString &individu, const QString &cardinalite) {
  mcd::LienSource l;
  l.relation = aLargeur(relation, 16);
  l.individu = aLargeur(individu, 16);
  l.cardinalite = cardinalite;
  return l;
}

// A chain I0 <- I1 <- ... <- In of individus with one identifier each,
// every pair joined by two relations of relative identification: each
// level holds twice the identifier lines of the one before, and one more.
inline mcd::SourceGeneration chaineDoublee(int niveaux) {
  mcd::SourceGeneration m;
  for (int n = 0; n <= niveaux; ++n) {
    m.individus << individu(QStringLiteral("I%1").arg(n), {entree(QStringLiteral("N%1").arg(n), QStringLiteral("Num "), 6, true)});
    if (n == 0) continue;
    for (const QChar r : {QLatin1Char('A'), QLatin1Char('B')}) {
      const QString rel = QStringLiteral("R%1%2").arg(n).arg(r);
      m.relations << relation(rel);
      m.liens << lien(rel, QStringLiteral("I%1").arg(n), QStringLiteral("(1)"))
              << lien(rel, QStringLiteral("I%1").arg(n - 1), QStringLiteral("1,N"));
    }
  }
  return m;
}

// A model written briefly: individus as "Nom:identifier", relations as
// "name First card Second card" (first link, then second; a reflexive
// relation names its individu twice).
inline mcd::SourceGeneration modele(const QStringList &individus, const QStringList &relations) {
  mcd::SourceGeneration m;
  for (const QString &i : individus) {
    const QStringList p = i.split(QLatin1Char(':'));
    m.individus << individu(p[0], {entree(p[1], QStringLiteral("Num "), 6, true)});
  }
  for (const QString &r : relations) {
    const QStringList p = r.split(QLatin1Char(' '));
    m.relations << relation(p[0]);
    m.liens << lien(p[0], p[1], p[2]) << lien(p[0], p[3], p[4]);
  }
  return m;
}

// The same model with its relations drawn in the reverse order: the links
// of each relation come with it, in their own order.
inline mcd::SourceGeneration inverse(mcd::SourceGeneration m) {
  std::reverse(m.relations.begin(), m.relations.end());
  QStringList ordre;
  for (const mcd::RelationSource &r : m.relations) ordre << Trim(r.nom);
  std::stable_sort(m.liens.begin(), m.liens.end(), [&ordre](const mcd::LienSource &a, const mcd::LienSource &b) {
    return ordre.indexOf(Trim(a.relation)) < ordre.indexOf(Trim(b.relation));
  });
  return m;
}

// A small random model, the same for the same seed: 2-6 individus I0..I5,
// each with its identifier Ni (some with a second identifier Ci, some with
// a plain property named like another's identifier), and 1-6 relations R0..,
// binary or reflexive, with any cardinality on each link, a few of them with
// a property.
inline mcd::SourceGeneration modeleAuHasard(quint32 graine) {
  std::mt19937 hasard(graine);
  const auto tire = [&hasard](quint32 n) { return static_cast<int>(hasard() % n); };
  static const QStringList cardinalites = {QStringLiteral("0,1"), QStringLiteral("1,1"), QStringLiteral("0,N"),
                                           QStringLiteral("1,N"), QStringLiteral("(1)")};
  mcd::SourceGeneration m;
  const int individus = 2 + tire(5);
  for (int i = 0; i < individus; ++i) {
    QStringList entrees = {entree(QStringLiteral("N%1").arg(i), QStringLiteral("Num "), 6, true)};
    if (tire(5) == 0) entrees << entree(QStringLiteral("C%1").arg(i), QStringLiteral("Char"), 4, true);
    if (tire(5) == 0) entrees << entree(QStringLiteral("N%1").arg(tire(individus)), QStringLiteral("Char"), 8, false);
    m.individus << individu(QStringLiteral("I%1").arg(i), entrees);
  }
  const int relations = 1 + tire(6);
  for (int r = 0; r < relations; ++r) {
    const QString nom = QStringLiteral("R%1").arg(r);
    m.relations << relation(nom, tire(8) == 0 ? QStringList{entree(QStringLiteral("Q"), QStringLiteral("Num "), 3, false)}
                                              : QStringList{});
    const int premier = tire(individus);
    const int second = tire(5) == 0 ? premier : tire(individus);
    m.liens << lien(nom, QStringLiteral("I%1").arg(premier), cardinalites[tire(5)])
            << lien(nom, QStringLiteral("I%1").arg(second), cardinalites[tire(5)]);
  }
  return m;
}

// kind|fields..., names trimmed, as the driver's mld-dump prints them.
inline QString resume(const FicheMLD &f) {
  switch (f.type) {
    case FicheRecord:
      return QStringLiteral("1|%1|%2,%3|%4").arg(Trim(f.nomRecord)).arg(f.gauche).arg(f.haut).arg(Trim(f.description));
    case FicheSet:
      return QStringLiteral("2|%1>%2|%3,%4|%5,%6|%7,%8|%9|%10")
          .arg(Trim(f.proprietaire), Trim(f.membre))
          .arg(f.x1).arg(f.y1).arg(f.x2).arg(f.y2).arg(f.x3).arg(f.y3)
          .arg(Trim(f.nomSet), Trim(f.description));
    case FicheAttribut:
      return QStringLiteral("3|%1|%2|%3|%4|%5%6")
          .arg(Trim(f.nomRecord), Trim(f.nomAttribut), Trim(f.format))
          .arg(f.taille)
          .arg(f.cle, f.primaire);
    case FicheIndex: {
      QStringList colonnes;
      for (const QString &c : f.colonnes)
        if (!Trim(c).isEmpty()) colonnes << Trim(c);
      return QStringLiteral("4|%1|%2|%3|%4").arg(Trim(f.nomRecord), Trim(f.nomIndex), colonnes.join(QLatin1Char(','))).arg(f.unique);
    }
    default:
      return QStringLiteral("?%1").arg(f.type);
  }
}

inline QStringList resumes(const QList<FicheMLD> &fiches) {
  QStringList r;
  for (const FicheMLD &f : fiches) r << resume(f);
  return r;
}

}  // namespace zo::test
