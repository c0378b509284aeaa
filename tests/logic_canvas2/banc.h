#pragma once
// A logical editor without a window: the store, the window state, the
// canvas, the Edit menu and the display options, as one run of ZoLogic
// holds them.

#include "../logic_window/outilscanevas.h"
#include "affichagemld.h"
#include "editionmld.h"

namespace zo::logique::test {

// Attribute lines: a key with its description, a plain column, a date.
inline const QString kNum = zo::test::entree(QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                                             QStringLiteral("**"), QStringLiteral("Numéro du client"));
inline const QString kNom =
    zo::test::entree(QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"), QStringLiteral("  "));
inline const QString kDate =
    zo::test::entree(QStringLiteral("DATE_CDE"), QStringLiteral("Date"), QStringLiteral("8"), QStringLiteral("  "));

// The line a set migrates: column 37 (Primaire) blanked.
inline QString migree(QString ligne) {
  ligne[36] = QLatin1Char(' ');
  return ligne;
}

struct Banc {
  ModeleMLD m;
  EtatDessin etat{m};
  CanevasMLD c{m, etat};
  EditionMLD e{c};
  OptionsMLD o{c};

  Banc() { m.AfficheAttributs = false; }

  // Selects record i or set k as a lasso or "&Tout sélectionner" does.
  void selectionneRecord(int i) {
    m.ObjetCourant = static_cast<qint16>(i);
    c.SelectionneRecord();
  }
  void selectionneSet(int k) {
    m.ObjetCourant = static_cast<qint16>(k);
    c.SelectionneSet();
  }
  // A press with the lasso tool on record i, held over it: the record alone
  // is selected, its frame from 10 twips left of and above it.
  void presseLasso(int i) {
    c.MT_Click(2);
    c.record_MouseDown(i, kBoutonGauche, 100, 100);
    c.record_DragOver(i);
    c.abandonneGlisse();
  }
  // The live record of a name, or 0.
  int nomme(const QString &nom) const {
    for (int i = 1; i <= m.NbRecords; ++i)
      if (!m.record[i].estSupprime() && m.record[i].nom() == nom) return i;
    return 0;
  }
};

}  // namespace zo::logique::test
