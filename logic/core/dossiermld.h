#pragma once
// The logical documentation dossier: a framed, page-by-page text layout of
// the model (cover, contents, diagram page, the lists of records and sets,
// each record's attribute table and each set's owner and member).
//
// One line engine writes it for both outputs: the text file (63 CR LF lines
// a page, each page ending in a form feed) and the printer (59 lines a
// page). The two differ only by the values of VarianteDossierMLD and by the
// SortieDossier that receives the lines, so their pages always agree.

#include <QByteArray>
#include <QHash>
#include <QPagedPaintDevice>
#include <QString>
#include <optional>

#include "sortiedossier.h"

namespace zo::logique {

// The values that differ between the text file and the printer.
struct VarianteDossierMLD {
  bool fichier;
  int marge;                 // left margin of every frame
  int largeurCadre;          // inside of a single-column frame
  int largeurMilieu;         // middle cell of the header box
  int blancsTitre;           // blanks each side of TitreDossier in the header
  int largeurDescription;    // second column of the list frame
  int blancsDescription;     // blanks before a description in a list entry
  int largeurAttribut;       // description column of the attribute table
  int largeurLiens;          // description column of the owner/member table
  int avantDescription;      // list heading: blanks before "Description"
  int avantDescriptionAttribut;
  int avantDescriptionLiens;
  int derniereLigne;         // last counter value a page close fills; page full from it on
  int derniereLigneSet;      // the same for a set description page
  int lignesPage;            // header, body and footer
  int blancsPied;            // blanks before "Page: "
  int blancsDossierDu;       // cover: before "Dossier du modèle"
  int blancsNomCouverture;   // cover: before the model name
  int rangsCouverture;       // cover: empty rows after the name
  int blancsSommaire;        // contents: before each item
  int rangsSommaire;         // contents: empty rows after the items
  int rangsSchema;           // diagram page: empty rows
};

extern const VarianteDossierMLD kDossierFichierMLD;
extern const VarianteDossierMLD kDossierImprimanteMLD;

// What the dossier reads of the logical editor. Slots are counted from 1;
// the dossier skips hidden (deleted) records and sets itself.
class SourceDossierMLD {
 public:
  virtual ~SourceDossierMLD() = default;
  virtual QString nomFichier() const = 0;  // NomFichierMLD
  virtual bool modeCodasyl() const = 0;
  virtual int nbRecords() const = 0;
  virtual int nbSets() const = 0;
  virtual bool recordVisible(int i) const = 0;
  // The box's caption up to its first carriage return, not trimmed.
  virtual QString nomRecord(int i) const = 0;
  virtual QString descriptionRecord(int i) const = 0;  // 50 characters
  // The record's attribute text (90-character lines), loaded for this call
  // only: the source keeps no copy of it.
  virtual QString attributsRecord(int i) = 0;
  virtual bool setVisible(int k) const = 0;
  virtual QString ligneSet(int k) const = 0;  // the set's LigneSet
  virtual QString descriptionSet(int k) const = 0;
};

// The engine: the page routines of the dossier and their run state.
class RedactionDossierMLD {
 public:
  RedactionDossierMLD(const VarianteDossierMLD &variante, SourceDossierMLD &source, SortieDossier &sortie,
                      const QString &auteur = QString());

  // The whole run: DateDossier, counters from 0, then the five sections.
  void redige(const QString &date);

  qint16 PageDossier = 0;
  qint16 LigneDossier = 0;
  QString TitreDossier;  // 30 characters
  QString DateDossier;   // dd-mm-yyyy

  void NouvellePage();
  void EnTeteDossier();
  void PagesGarde();
  void ListeRecords();
  void ListeSets();
  void DescriptionRecords();
  void DescriptionSets();
  void EnTeteListeRecords();
  void EnTeteListeSets();
  void EnTeteDescriptionSet();
  void EnTeteAttributs();
  void RemplitPage();
  void RemplitTableau();
  void FermeDescriptionSet();

 private:
  void ecrit(const QString &ligne) { sortie_.ligne(ligne); }
  // The header box's first cell.
  QString premiereCellule() const;
  void piedDePage();
  void fermePage(const TableauDossier &t);
  void enTeteListe(const QString &cellule);
  QString rangeeListe(const QString &nom, const QString &description, int blancs) const;
  void definitTitre(const QString &titre);
  // The wording of the current mode: 0 Codasyl, 1 relational.
  int mode() const { return source_.modeCodasyl() ? 0 : 1; }
  // The first record slot whose name, trimmed, is `nom` trimmed (letter case
  // counts), visible or not; 0 when none. The names are read once a run.
  int recordNomme(const QString &nom);

  const VarianteDossierMLD &v_;
  SourceDossierMLD &source_;
  SortieDossier &sortie_;
  QString auteur_;
  TableauDossier cadre_, enTete_, liste_, attributs_, liens_;
  // The rows a long model or author name adds to the header box, and the cover's
  // lines of the name: the fixed title pages give up as many empty rows.
  int rangsNomEnPlus_ = 0;
  QStringList nomCouverture_;
  std::optional<QHash<QString, int>> recordsParNom_;  // trimmed name -> first slot
};

// The text-file dossier as bytes.
QByteArray dossierTexteMLD(SourceDossierMLD &source, const QString &date);
// Writes the text-file dossier to `chemin` through a temporary file renamed
// over it, so a failure never leaves the old file deleted or half-written.
bool ecritDossierTexteMLD(const QString &chemin, SourceDossierMLD &source, const QString &date,
                          QString *erreur = nullptr);
// The printer run of the dossier on `appareil`: false when the device
// refused the document or a page.
bool imprimeDossierMLD(QPagedPaintDevice *appareil, SourceDossierMLD &source, const QString &date,
                       const QString &auteur);

}  // namespace zo::logique
