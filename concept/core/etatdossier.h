#pragma once
// The state and handlers of the form Dossier ("Constitution du dossier") as
// plain data, so they run without a display: the choice between printer and
// text file, the file name box with its checks, and the two runs.

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "modeleconceptuel.h"

namespace zo::mcd {

class EtatDossier {
 public:
  explicit EtatDossier(ModeleConceptuel &modele);

  // Controls. Coche(0) "&Imprimante", Coche(1) "&Fichier".
  int Coche = 0;
  bool Frame1Enabled = false;
  bool Etiquette2Enabled = false;
  bool nomdosEnabled = false;
  bool Cde_ConfigEnabled = true;
  QString nomdos;
  int selectionDebut = 0;
  int selectionLongueur = 0;
  QString NomDossierPrecedent;  // 12 characters

  // The configured author name printed in the header.
  QString auteur;
  // The date of a run; today's when not set.
  QDate dateFixe;
  // The printer chosen with "&Configurer...", kept for the printer run.
  std::unique_ptr<QPagedPaintDevice> imprimante;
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
  void DossierImprimante();

 private:
  void ecritFichier();
  void restaureNom();
  QString dateDuJour() const;

  ModeleConceptuel &m_;
  bool controleEnCours_ = false;
};

}  // namespace zo::mcd
