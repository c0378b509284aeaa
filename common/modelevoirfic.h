#pragma once
// The script viewer VoirFic, headless: the folder and its scripts, the file
// to view, the chosen editor, and "&Voir Script..." which starts that
// editor on the file. The form mirrors this model.

#include <QString>
#include <QStringList>

namespace zo {

class ModeleVoirFic {
 public:
  // The editor options Option0 to Option3.
  enum Editeur { Personnel = 0, BlocNote = 1, EditDos = 2, Write = 3 };

  // `commandeEditeur`: the user's own editor command of the program's
  // settings, started by "Personnel".
  explicit ModeleVoirFic(QString commandeEditeur = QString());

  // Controls, as the form shows them.
  QString Fichier;
  QString Repertoire;
  int option = Personnel;
  bool focusFichier = false;
  bool ferme = false;

  // The file list's pattern.
  static const QString &motif();

  void Charge(const QString &dossier);
  // The scripts of the folder, and its sub-folders ("..": the parent).
  QStringList fichiers() const;
  QStringList dossiers() const;

  void ListeFic_Click(const QString &nom);
  void ListeFic_DblClick(const QString &nom);
  void ListeRep_Change(const QString &dossier);
  void Cmd_Voir_Click();
  void Cmd_Annuler_Click() { ferme = true; }

  // The user's editor command read again from the settings.
  void changeEditeur(const QString &commandeEditeur) { commandeEditeur_ = commandeEditeur; }

  // The command text of the chosen option, before the file.
  QString commande() const;

 private:
  QString commandeEditeur_;
};

}  // namespace zo
