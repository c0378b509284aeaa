#pragma once
// The "&Editer" menu of the conceptual editor: delete the current object,
// select everything, copy the selection into the copy buffer TamponCopie and
// a picture of it onto the clipboard, cut (copy, then delete), and paste the
// buffer into the open model with the clashing names renamed.
//
// TamponCopie is a file of 145-byte FicheMCD records in runs by kind (1
// individus, 2 relations, 3 links, 4 and 5 properties), positions relative
// to the corner of the copied selection. It has a fixed name in the user's
// private temporary directory, so it outlives the program: every run of the
// editor, and every model opened in a run, pastes what the last copy wrote.

#include <QImage>
#include <QList>
#include <QString>

#include "canevasmcd.h"
#include "tamponcopie.h"

namespace zo::mcd {

// Path of the copy buffer: "~master.tmp" in dossierPrive().
QString cheminTamponCopie();

class EditionMCD {
 public:
  explicit EditionMCD(CanevasMCD &canevas);

  CanevasMCD &c;
  ModeleConceptuel &m;

  // The paste number: grows by one at the start of every paste, never
  // reset by New or Open.
  int NumeroCollage = 0;
  // The size of the window Dessin in twips, the rectangle "&Tout
  // sélectionner" selects. The window keeps it up to date.
  double LargeurFenetre = 15360, HauteurFenetre = 11520;
  // Pixels per twip of the clipboard picture (the screen's).
  double PixelsParTwip = 1.0 / 15;

  // M2(index): 0 cut, 1 copy, 2 paste, 4 delete, 6 select all.
  void M2_Click(int index);

  void Effacer();
  void ToutSelectionner();
  void SupprimeObjetsSelectionnes();
  // Writes the selection into TamponCopie; false (after a message) when the
  // buffer cannot be written.
  bool CopieSelection();
  void CopieImage();
  void ColleSelection();

  // The picture CopieImage puts on the clipboard (the hidden picture box PP).
  QImage imageSelection();
  // The records of the selection as CopieSelection writes them.
  QList<FicheMCD> fichesSelection();
  // Whether the buffer holds anything to paste (a copy of another run).
  static bool tamponDisponible();

 private:
  void supprimeLien(int k);
  void supprimeLiensDe(bool individu, const QString &nom);
  // One record of the buffer turned into an object of the model; false when
  // the object limit refused it (the paste stops).
  bool colleIndividu(const FicheMCD &f, int i0);
  bool colleRelation(const FicheMCD &f, int r0);
  bool colleLien(const FicheMCD &f, int i0, int r0);
  void collePropriete(const FicheMCD &f, bool individu, int c0);
  void finCollage();
};

}  // namespace zo::mcd
