#pragma once
// A work file of fixed-length Windows-1252 text records numbered from 1, kept
// in memory as text as well: a record is converted once, when it is first read
// or when it is written, and reading it again costs nothing. The swap files
// of property and attribute lines (a 3-letter prefix, then blank-padded lines
// of one width) cut a record's lines from its text when they are read: past
// the text written the record is blank, so its trailing blanks are those of
// the text.
//
// Writes reach the file at once, or, while a batch is open, once per record
// when the batch closes: the file then holds what the records held at the end.

#include <QList>
#include <QString>
#include <initializer_list>

#include "fichiers.h"

namespace zo {

class FichierFiches {
 public:
  FichierFiches() = default;
  ~FichierFiches();  // writes what a batch left pending
  FichierFiches(const FichierFiches &) = delete;
  FichierFiches &operator=(const FichierFiches &) = delete;

  // Opens for reading and writing, creating the file when it is missing.
  bool ouvre(const QString &chemin, int longueurFiche);
  // Writes what is pending, closes and forgets the records.
  void ferme();
  bool estOuvert() const { return fichier_.estOuvert(); }
  // Empties the file and forgets the records.
  bool vide();
  QString chemin() const { return fichier_.chemin(); }
  int longueurFiche() const { return fichier_.longueurFiche(); }

  // Record `numero` as text: the record length in characters, NULs where the
  // file holds nothing. A closed file reads as NULs.
  QString lit(qint64 numero);
  // The same record less the blanks that end it when they are only implied
  // (a record written by ecritLignes): padded with blanks to the record
  // length it is lit(numero). Keeps a long record short in memory.
  QString litCourt(qint64 numero);
  // Writes `fiche` cut or NUL-padded to the record length. False when the
  // file is closed or the write fails.
  bool ecrit(qint64 numero, const QString &fiche);

  // The lines of record `numero` after `prefixe`. False when the record does
  // not begin with `prefixe`; otherwise `lignes` is empty when the text after
  // the prefix holds only NULs and blanks, and else is that text without its
  // trailing blanks, blank-padded to a whole number of `largeurLigne`
  // characters.
  bool litLignes(qint64 numero, const QString &prefixe, int largeurLigne, QString &lignes);
  // Writes `prefixe` + `lignes`, blank-padded (or cut) to the record length.
  bool ecritLignes(qint64 numero, const QString &prefixe, const QString &lignes);

  // Between these two, writes wait until the outermost batch closes; false
  // when one of them then fails.
  void ouvreLot();
  bool fermeLot();

 private:
  struct Fiche {
    QString texte;
    bool connue = false;      // texte holds the record
    bool aCompleter = false;  // texte lacks the blanks that end the record
    bool enAttente = false;  // written in a batch, not yet in the file
  };
  Fiche *fiche(qint64 numero);  // nullptr for a number below 1
  bool ecritFichier(qint64 numero, Fiche &f);
  QByteArray octets(const Fiche &f) const;  // the record as the file holds it
  bool ecritEnAttente();
  void mesureFichier();
  void connais(qint64 numero, Fiche &f);  // reads the record when not known
  const QString &complete(Fiche &f);      // the whole record

  FichierAcces fichier_;
  QList<Fiche> fiches_;  // record n at n - 1
  int lots_ = 0;
  // Records the file reaches (a partial last one included): those past them
  // read as NULs without a read.
  qint64 dansFichier_ = 0;
  QString nuls_;
};

// Holds a batch open on some work files for its lifetime.
class LotEcritures {
 public:
  LotEcritures(std::initializer_list<FichierFiches *> fichiers);
  ~LotEcritures();
  LotEcritures(const LotEcritures &) = delete;
  LotEcritures &operator=(const LotEcritures &) = delete;
  // Closes the batch now; false when a pending write failed.
  bool ferme();

 private:
  QList<FichierFiches *> fichiers_;
};

}  // namespace zo
