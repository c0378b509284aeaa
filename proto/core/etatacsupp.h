#pragma once
// The deletion dialog acsupp as plain data: the generated programs of a
// folder in two sorted lists (existing, to delete) with their selections,
// the three buttons' states, and the confirmed deletion one file at a time.
// Entries are bare file names in `dossier`, the processing model's output
// folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "listetriee.h"

namespace zo::proto {

// A sorted list box with extended selection: entries in order and whether
// each is selected.
class ListeChoix {
 public:
  // Adds an entry at its place, not selected; returns its index.
  int ajoute(const QString &entree);
  // Replaces every entry by `entrees`, each at its place, none selected.
  void remplit(const QStringList &entrees);
  void retire(int index);
  void vide();
  int nombre() const { return entrees_.nombre(); }
  const QString &at(int index) const { return entrees_.at(index); }
  const QStringList &entrees() const { return entrees_.lignes(); }
  bool selectionnee(int index) const { return selection_.value(index); }
  void selectionne(int index, bool oui = true);
  // Moves every selected entry into `autre`, from the first one on.
  void deplaceSelection(ListeChoix &autre);

 private:
  ListeTriee entrees_;
  QList<bool> selection_;
};

class EtatAcsupp {
 public:
  explicit EtatAcsupp(QString dossier);

  // The generated files the dialog lists, letter case aside.
  static const QString kMotif;  // "*.mak;*.frm;*.bas;*.vb*;*.gbl"
  // ficlist: the plain files of `dossier` that match kMotif.
  static QStringList fichiersGeneres(const QString &dossier);

  const QString dossier;

  // ---- Controls ------------------------------------------------------------
  ListeChoix faclist;              // existing programs
  ListeChoix intlist;              // programs to delete
  bool Cde_AjoutEnabled = false;   // "&Ajouter >>"
  bool Cde_EnleveEnabled = false;  // "<< &Enlever"
  bool Cde_InterEnabled = false;   // "&Supprimer"

  // ---- What the form must do after a handler ----------------------------------
  bool ferme = false;
  // The window's chance to repaint between two questions (set by the form).
  std::function<void()> rafraichit;

  // ---- Handlers --------------------------------------------------------------------
  void Form_Load();
  void faclist_Click();
  void intlist_Click();
  void Cde_Ajout_Click();
  void Cde_Enleve_Click();
  // Asks for each entry of intlist in turn: Yes deletes it, No gives it
  // back to faclist, Cancel stops with the dialog open.
  void Cde_Inter_Click();
  void Cde_Quit_Click() { ferme = true; }
};

}  // namespace zo::proto
