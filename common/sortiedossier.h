#pragma once
// What the documentation dossiers of the conceptual and logical editors
// share: the two line outputs (the text file and the printer), the run's
// date, and the names derived from the model's 12-character name.

#include <QByteArray>
#include <QDate>
#include <QPagedPaintDevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zo {

// Where a dossier's lines go.
class SortieDossier {
 public:
  virtual ~SortieDossier() = default;
  virtual void ligne(const QString &texte) = 0;
  // Right after a footer line: the page ends.
  virtual void finPage() = 0;
  // The same line `fois` times (a page is mostly spacer rows).
  virtual void lignes(const QString &texte, int fois) {
    for (int k = 0; k < fois; ++k) ligne(texte);
  }
};

// The text-file form: Windows-1252 lines ending in CR LF, a form feed after
// each footer's line end.
class SortieTexteDossier : public SortieDossier {
 public:
  void ligne(const QString &texte) override;
  void finPage() override;
  // The line converted once, its bytes copied.
  void lignes(const QString &texte, int fois) override;
  QByteArray octets;
};

// A frame of columns drawn with "|", "_" and blanks after a left margin.
struct TableauDossier {
  int marge = 0;
  QList<int> largeurs;

  // The cells, each padded to its column (a longer text is kept whole).
  QString rangee(const QStringList &cellules) const;
  // The rule over the frame: blanks to the first bar's column, then
  // underscores across the frame.
  QString regleHaute() const;
  QString espace() const { return rangee({}); }
  // The rule row under the frame: each column filled with underscores.
  QString trait() const;
};

// `texte` over lines of at most `largeur` characters, whole: broken at a
// blank where it can (the blank goes), inside a word longer than a line
// where it must. One empty line for an empty text.
QStringList lignesCoupees(const QString &texte, int largeur);

// The header box of a dossier page, the same on every page of one title:
// the top rule and a spacer row of `boite` (three columns: 12, the title's,
// 12), then rows whose left cells hold `premiere` (the product's or the
// author's name), `libelle` and " Données    ", whose middle cell holds
// `titre` beside `libelle`, and whose right cells hold the model's name
// `nom` above the date. A name longer than its cell (after one blank) goes
// on over as many rows as it needs, whole, so that the box keeps its width:
// `premiere` over the rows before `libelle`'s, `nom` over the rows before
// the date's. Then the rule row and a line of one blank.
QStringList enTeteDossier(const TableauDossier &boite, const QString &premiere, const QString &libelle,
                          const QString &titre, const QString &nom, const QString &date);
// The rows that header has past its usual 7 lines.
int rangsEnTeteEnPlus(const TableauDossier &boite, const QString &premiere, const QString &nom);

// dd-mm-yyyy.
QString dateDossier(const QDate &date);
// The model's name trimmed and without its last four characters
// ("MODELE1.MCD" gives "MODELE1"): what the headers show.
QString nomCourtModele(const QString &nomModele);
// The file name the dossier form proposes: the name trimmed, less its last
// three characters, followed by "wri", in lower case.
QString nomDossierParDefaut(const QString &nomModele);

// Writes a text-file dossier to `chemin` through a temporary file renamed
// over it, so a failure never leaves the old file deleted or half-written.
bool ecritDossierFichier(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);

// Prints the lines `redige` writes on `appareil`, `lignesPage` lines of about
// `colonnes` fixed-pitch characters a page. False when the device refused
// the document or a page.
bool imprimeLignesDossier(QPagedPaintDevice *appareil, int lignesPage, int colonnes,
                          const std::function<void(SortieDossier &)> &redige);

}  // namespace zo
