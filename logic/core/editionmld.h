#pragma once
// The "&Editer" menu of the logical editor: delete the current record or
// set, select everything, copy the selected records, sets and attribute
// lines into the copy buffer TamponCopieMLD and a picture of them onto the
// clipboard, cut (copy, then delete the selected records), and paste the
// buffer into the open model with the clashing names renamed.
//
// TamponCopieMLD is a file of 158-byte FicheMLD records in three runs (1
// records, 2 sets, 3 attribute lines; no index lines), positions relative
// to the corner of the copied selection. It has a fixed name in the user's
// private temporary directory, so it outlives New, Open and the program.

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include "canevasmld.h"
#include "fichemld.h"
#include "tamponcopie.h"

namespace zo::logique {

// Path of the copy buffer: "~LOGIC.TMP" in dossierPrive().
QString cheminTamponCopieMLD();

// The refusal of "&Effacer" for a record that a live set names.
inline constexpr char16_t kObjetLie[] = u"L'objet posséde des liens\rSupprimez les d'abord";

class EditionMLD {
 public:
  explicit EditionMLD(CanevasMLD &canevas);

  CanevasMLD &c;
  ModeleMLD &m;
  EtatDessin &etat;

  // The paste number: grows by one at the start of every paste, never
  // reset by New or Open.
  qint16 NumeroCollage = 0;
  // The size of the window Dessin in twips, the rectangle "&Tout
  // sélectionner" selects. The window keeps it up to date.
  double LargeurFenetre = 15360, HauteurFenetre = 11520;
  // Pixels per twip of the clipboard picture (the screen's).
  double PixelsParTwip = 1.0 / 15;

  // M2(index): 0 cut, 1 copy, 2 paste, 4 delete, 6 select all.
  void M2_Click(int index);

  // Deletes the current object (ObjetSelectionne of TypeSelection); false
  // when it was refused, after the message.
  bool Effacer();
  void ToutSelectionner();
  // Writes the selection into TamponCopieMLD; false (after a message naming
  // the file, "C&oller" as it was) when the buffer cannot be written.
  bool CopieSelectionMLD();
  void CopieImageMLD();
  void ColleSelectionMLD();

  // The records of the selection as CopieSelectionMLD writes them.
  QList<FicheMLD> fichesSelection();
  // The picture CopieImageMLD puts on the clipboard (the hidden box PP).
  QImage imageSelection();
  // Whether the buffer holds anything to paste (a copy of another run).
  static bool tamponDisponible();

 private:
  void effaceRecord(int i);
  void effaceSet(int k);
  // `noms` and `nomsSets` rename what clashes with the objects there before
  // the paste; `records` holds every record's name, `colles` the first
  // pasted record of each name.
  void colleRecord(const FicheMLD &f, const RenommageCollage &noms);
  // A pasted set whose owner and member are one record: its label back on
  // the canvas when its offset put it left of or above it.
  void rameneBoucle(int k);
  void colleSet(const FicheMLD &f, const RenommageCollage &noms, const RenommageCollage &nomsSets,
                const QSet<QString> &records);
  void colleAttribut(const FicheMLD &f, const RenommageCollage &noms, const QHash<QString, int> &colles);
};

}  // namespace zo::logique
