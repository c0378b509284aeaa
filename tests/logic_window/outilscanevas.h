#pragma once
// Helpers of the logical canvas tests: records placed with the record tool,
// their attribute lines through the swap file, presses at a box's centre.

#include "canevasmld.h"
#include "../logic_store/outilsmld.h"

namespace zo::logique::test {

// A record drawn with the record tool at (x, y), renamed.
inline int record(CanevasMLD &c, const QString &nom, double x, double y) {
  const Outil outil = c.m.OUTIL;
  c.m.OUTIL = kOutilRecord;
  c.SourisX = x;
  c.SourisY = y;
  c.cadre_Click();
  c.m.OUTIL = outil;
  const int i = c.m.NbRecords;
  c.m.record[i].Caption = nom;
  return i;
}

// Record i's attribute lines, stored in the swap file.
inline void attributs(ModeleMLD &m, int i, const QString &lignes) {
  m.record[i].Tag = lignes;
  QVERIFY(m.RangeAttributsRecord(i));
}

inline QString lignesDe(ModeleMLD &m, int i) {
  m.ChargeAttributsRecord(i);
  const QString t = m.record[i].Tag;
  m.record[i].Tag.clear();
  return t;
}

// A press with the set tool on the centre of record i.
inline void presseSet(CanevasMLD &c, int i) {
  c.m.OUTIL = kOutilSet;
  c.record_MouseDown(i, kBoutonGauche, c.m.record[i].Width / 2, c.m.record[i].Height / 2);
}

// A set drawn from record a to record b with the set tool.
inline void set(CanevasMLD &c, int a, int b) {
  presseSet(c, a);
  presseSet(c, b);
}

}  // namespace zo::logique::test
