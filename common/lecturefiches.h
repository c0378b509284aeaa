#pragma once
// How a model file of fixed-length records reads, for every program: the
// records a reader takes (from the first, up to the first of a kind it does
// not know, or the end) and whether the file is damaged. A file that ends
// inside a record, that is not empty yet holds no record of a known kind,
// or whose reading stops before its end at a record it cannot take, is
// damaged: the program says so, naming the file, and an editor asks before
// replacing it. A file shorter than one record, not empty, is no model.

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace zo {

struct LectureFiches {
  qsizetype entieres = 0;  // whole records in the file
  // Records read: those before the first of an unknown kind. A reader that
  // also stops at a record out of its place (a kind whose run is over)
  // lowers it with arreteA.
  qsizetype lisibles = 0;
  bool coupe = false;      // the file ends inside a record
  bool sansFiche = false;  // not empty, and no record of a known kind
  // The first record (from 0) that a reader left out because it names a
  // record whose own record does not come before it; -1 when none.
  qsizetype horsPlace = -1;
  // Reading stopped before the last whole record: what follows is left out.
  bool arretee() const { return lisibles > 0 && lisibles < entieres; }
  bool endommage() const { return coupe || sansFiche || arretee() || horsPlace >= 0; }
  // Reading reached the end of the file (its last fragment included).
  bool luJusquAuBout() const { return lisibles == entieres; }
  // A file of whole records is a model, read as far as its kinds go; one
  // whose size is not whole records is a model only when it holds one
  // whole record at least and reading reaches its last fragment, as a
  // truncated model does.
  bool estModele() const { return !coupe || (entieres > 0 && luJusquAuBout()); }
  // The reader stopped at record `numero` (from 0), before the end.
  void arreteA(qsizetype numero) { lisibles = std::min(lisibles, numero); }
  // The reader left out record `numero` (from 0), out of its place.
  void laisseHorsPlace(qsizetype numero) {
    if (horsPlace < 0) horsPlace = numero;
  }
};

// The kinds known are 1 to `typeMax`.
LectureFiches lectureFiches(const QByteArray &octets, int longueurFiche, qint16 typeMax);

// Tells the user that the model file `chemin` is damaged and what was
// loaded of it (exclamation icon, title "ATTENTION !").
void signaleModeleEndommage(const QString &chemin, const LectureFiches &lecture);
QString messageModeleEndommage(const QString &chemin, const LectureFiches &lecture);

// A file that is no model is refused: "Fichier illisible : <chemin>"
// (exclamation icon, title "Erreur !").
void signaleFichierIllisible(const QString &chemin);
QString messageFichierIllisible(const QString &chemin);

// What a program tells of the model file `chemin` it read as `lecture`:
// refused when it is no model (signaleFichierIllisible), else told when it
// is damaged (signaleModeleEndommage). False when refused.
bool signaleLectureModele(const QString &chemin, const LectureFiches &lecture);

// The question asked before the damaged file `chemin` is replaced.
QString questionFichierEndommage(const QString &chemin);

}  // namespace zo
