#pragma once
// The form Dossier ("Constitution du dossier") of both editors as plain
// data, so it runs without a display: the choice between printer and text
// file, the file name box with its checks, the overwrite question and the
// two runs. Each editor derives it with its own model name and dossier.

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "sortieimpression.h"

namespace zo {

class EtatFormeDossier {
 public:
  virtual ~EtatFormeDossier() = default;

  // Controls. Coche(0) "&Imprimante", Coche(1) "&Fichier".
  int Coche = 0;
  bool Frame1Enabled = false;
  bool Etiquette2Enabled = false;
  bool nomdosEnabled = false;
  bool Cde_ConfigEnabled = true;
  QString nomdos;
  // The folder the file is written in: the model's, else the folder the
  // program started in.
  QString Repertoire;
  int selectionDebut = 0;
  int selectionLongueur = 0;
  QString NomDossierPrecedent;  // the name before the change being checked

  // The configured author name printed in the header.
  QString auteur;
  // The date of a run; today's when not set.
  QDate dateFixe;
  // The printer chosen with "&Configurer...", kept for the printer run.
  std::unique_ptr<SortieImpression> imprimante;
  // True once the form has closed itself.
  bool ferme = false;

  void Form_Load();
  void Coche_Click(int index);
  void nomdos_GotFocus();
  // The box's text changed to `texte` (typing or pasting).
  void nomdos_Change(const QString &texte);
  void ControleNomDossier();
  void SelectionneNomDossier();
  void Cde_Config_Click();
  void Commande1_Click();
  void Commande2_Click();
  // The printer run on `imprimante`; a device that refuses the document is
  // told once ("Impression impossible"), a PDF file that cannot be written
  // too (SortieImpression::termine).
  void DossierImprimante();
  // The PDF file the print dialog offers: beside the model file, named from
  // the model and the dossier.
  QString pdfPropose() const;

 protected:
  // The model's name (NomModele, NomFichierMLD).
  virtual QString nomModele() const = 0;
  // The model's own file, or empty for a model never saved: the dossier is
  // proposed beside it under its real name.
  virtual QString fichierModele() const { return {}; }
  // The dossier's name in the PDF file proposed ("Dossier conceptuel").
  virtual QString nomDocument() const = 0;
  // The text-file dossier written whole to `chemin`; false on failure.
  virtual bool ecritDossier(const QString &chemin, const QString &date, QString *erreur) = 0;
  // The printed dossier; false when the device refused it.
  virtual bool imprimeDossier(QPagedPaintDevice *appareil, const QString &date) = 0;

 private:
  void ecritFichier();
  void restaureNom();
  QString dateDuJour() const;

  bool controleEnCours_ = false;
};

}  // namespace zo
