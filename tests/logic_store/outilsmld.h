#pragma once
// Small builders for the logical store tests: .mld file records, attribute
// lines and a readable dump of a .mld file.

#include <QStringList>

#include "fichemld.h"
#include "fichesmld.h"
#include "lignesmld.h"
#include "texte.h"

namespace zo::test {

inline FicheMLD ficheRecord(const QString &nom, qint16 haut, qint16 gauche, const QString &description = {}) {
  FicheMLD f;
  f.type = FicheRecord;
  f.nomRecord = nom;
  f.haut = haut;
  f.gauche = gauche;
  f.description = description;
  f.couleurFond = 0x0080FFFF;
  f.couleurTexte = 0;
  f.police = QStringLiteral("Arial");
  f.gras = -1;
  f.taillePolice = 8.25f;
  return f;
}

inline FicheMLD ficheSet(const QString &proprietaire, const QString &membre, const QString &nom, qint16 x3, qint16 y3,
                         qint32 fond = 0x00C0C0C0, const QString &description = {}) {
  FicheMLD f;
  f.type = FicheSet;
  f.proprietaire = proprietaire;
  f.membre = membre;
  f.nomSet = nom;
  f.x3 = x3;
  f.y3 = y3;
  f.description = description;
  f.couleurFond = fond;
  f.couleurTexte = 0x00C00000;
  f.police = QStringLiteral("Arial");
  f.gras = -1;
  f.taillePolice = 8.25f;
  return f;
}

// One line per file record: what every reader of the suite takes from it.
inline QStringList decrit(const QList<FicheMLD> &fiches, bool presentation = true) {
  QStringList lignes;
  for (const FicheMLD &f : fiches) {
    switch (f.type) {
      case FicheRecord:
        lignes << QStringLiteral("REC %1 %2,%3 [%4]").arg(Trim(f.nomRecord)).arg(f.haut).arg(f.gauche).arg(Trim(f.description)) +
                      (presentation ? QStringLiteral(" %1/%2 %3 %4%5 %6")
                                          .arg(f.couleurFond, 0, 16)
                                          .arg(f.couleurTexte, 0, 16)
                                          .arg(Trim(f.police))
                                          .arg(f.gras)
                                          .arg(f.italique)
                                          .arg(static_cast<double>(f.taillePolice))
                                    : QString());
        break;
      case FicheSet:
        lignes << QStringLiteral("SET %1>%2 %3 (%4,%5)(%6,%7)(%8,%9)")
                          .arg(Trim(f.proprietaire), Trim(f.membre), Trim(f.nomSet))
                          .arg(f.x1)
                          .arg(f.y1)
                          .arg(f.x2)
                          .arg(f.y2)
                          .arg(f.x3)
                          .arg(f.y3) +
                      QStringLiteral(" [%1]").arg(Trim(f.description)) +
                      (presentation ? QStringLiteral(" %1/%2 %3").arg(f.couleurFond, 0, 16).arg(f.couleurTexte, 0, 16).arg(Trim(f.police))
                                    : QString());
        break;
      case FicheAttribut:
        lignes << QStringLiteral("ATT %1.%2 %3 %4 <%5%6> [%7]")
                      .arg(Trim(f.nomRecord), Trim(f.nomAttribut), f.format)
                      .arg(f.taille)
                      .arg(f.cle, f.primaire, Trim(f.description));
        break;
      case FicheIndex: {
        QStringList c;
        for (const QString &x : f.colonnes)
          if (!Trim(x).isEmpty()) c << Trim(x);
        lignes << QStringLiteral("CLE %1.%2 (%3) %4").arg(Trim(f.nomRecord), Trim(f.nomIndex), c.join(QLatin1Char(','))).arg(f.unique);
        break;
      }
      default:
        break;
    }
  }
  return lignes;
}

// An attribute line of the store.
inline QString entree(const QString &nom, const QString &format, const QString &taille, const QString &drapeaux,
                      const QString &description = {}) {
  logique::EntreeAttribut e;
  e.nom = nom;
  e.format = format;
  e.taille = taille;
  e.cle = drapeaux.left(1);
  e.primaire = drapeaux.mid(1, 1);
  e.description = description;
  return e.texte();
}

}  // namespace zo::test
