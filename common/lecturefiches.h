#pragma once
// How a model file of fixed-length records reads, for both editors: the
// records a reader takes (from the first, up to the first of a kind it does
// not know, or the end) and whether the file is damaged. A file that ends
// inside a record, or that is not empty yet holds no record of a known kind,
// is damaged: the editor says so, naming the file, and asks before
// replacing it.

#include <QByteArray>
#include <QString>

namespace zo {

struct LectureFiches {
  qsizetype entieres = 0;  // whole records in the file
  qsizetype lisibles = 0;  // records read: those before the first of an unknown kind
  bool coupe = false;      // the file ends inside a record
  bool sansFiche = false;  // not empty, and no record of a known kind
  bool endommage() const { return coupe || sansFiche; }
  // Reading reached the end of the file (its last fragment included).
  bool luJusquAuBout() const { return lisibles == entieres; }
  // Reading may stop early at an invalid kind in a file of whole records
  // (the rest is ignored); a file whose size is not whole records is a model
  // only when reading reaches its last fragment, as a truncated model does.
  bool estModele() const { return !coupe || luJusquAuBout(); }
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
