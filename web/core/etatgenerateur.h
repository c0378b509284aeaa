#pragma once
// The generator dialog shared by the PHP generators, headless: the model
// side (model box MLD, model folder and its models), the output side (the
// output folder Repertoire and its pages File1 with Tout_Supp), the busy
// picture, and the model's work lists. Folders are kept as data: nothing
// here changes the process's current folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "listesmodele.h"

namespace zo::web {

class EtatGenerateur {
 public:
  // Load: both sides start on `dossierCourant`; a model path that is not
  // blank goes into the model box.
  void Charge(const QString &CheminModele, const QString &dossierCourant);

  // Controls, as the form shows them.
  QString MLD;
  QString dossierModele;  // ListeRep
  QString Etiquette5 = QString::fromUtf8("&Modèles :");
  QString Repertoire;     // the output folder (Dir1)
  QStringList File1;      // the pages of the output folder
  QList<int> selection;   // selected lines of File1
  bool Tout_SuppVisible = false;
  bool Tout_SuppEnabled = false;
  bool picVisible = false;
  bool picImage2 = false;  // pic shows the second frame
  bool infoVisible = false;

  // The work lists and the generation state of the page writers.
  ListesModele listes;
  int IndexTable = 0;
  int IndexLigne = 0;
  double LargeurLigne = 0;

  // Called after AnimeProgression so the form can repaint.
  std::function<void()> rafraichit;
  // Called after every change of the model box (a dialog that reads the
  // model at each change).
  std::function<void()> modeleChange;

  static const QString &motifModeles();  // "*.mld"
  static const QString &motifPages();    // "*.htm*;*.php*"

  // The models of the model folder.
  QStringList modeles() const;

  void MLD_GotFocus();
  void MLD_Change(const QString &texte);
  void ListeFic_Click(const QString &nom);
  void ListeRep_Change(const QString &dossier);
  void Dir1_Change(const QString &dossier);
  void File1_Click(const QList<int> &lignes);
  // Asks, then deletes the selected pages of the output folder.
  void Tout_Supp_Click();

  void EtatSuppressionPages();
  void AnimeProgression();
  // Lists the output folder again (the selection is lost).
  void rafraichitPages();
};

}  // namespace zo::web
