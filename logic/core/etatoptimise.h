#pragma once
// The index dialog (Optimise, "Optimisation des index") as plain data: the
// record's indexes taken out of the model's index list while the dialog is
// open, the editor of one index (name, columns, unique flag) and the checks
// of "&Mettre à jour". "&Quitter" (and the close box, which acts as it)
// puts the indexes back. The form mirrors the state; tests run the handlers
// without a display.

#include <QList>
#include <QString>
#include <QStringList>

#include "modelemld.h"

namespace zo::logique {

// The control that a handler gives the focus to.
enum class ChampOptimise { Aucun, NomInd, collist };

class EtatOptimise {
 public:
  // Opens the dialog on record i: takes its index lines out of listind.
  EtatOptimise(ModeleMLD &modele, int i);
  // A dialog destroyed without Quitter (its close box) still puts the
  // indexes back.
  ~EtatOptimise();
  EtatOptimise(const EtatOptimise &) = delete;
  EtatOptimise &operator=(const EtatOptimise &) = delete;

  // Captions of the current wording.
  QString Etiquette4, Etiquette2, Etiquette3;

  // Controls.
  QString record;        // the record's name
  QString indlib;        // its description slot
  QStringList listind;   // EntreeIndex lines (129 characters), not sorted
  QString NomInd;
  bool uniq = false;
  QStringList collist;   // 16-character attribute names
  QStringList indlist;   // the index's columns, in order
  bool Cde_AjoutEnabled = false, Cde_EnleveEnabled = false, Cde_ValEnabled = false;

  // Outcome.
  ChampOptimise focus = ChampOptimise::Aucun;
  bool ferme = false;

  // Handlers. Selections are indexes into the list concerned.
  void collist_Click();
  void indlist_Click();
  void Cde_Ajout_Click(const QList<int> &selection);
  void Cde_Enleve_Click(const QList<int> &selection);
  void listind_Click(int k);
  void Cde_Val_Click();
  void Cde_Quit_Click();
  // The window's close box: as Quitter.
  void Form_QueryUnload() { Cde_Quit_Click(); }

  void VideEditeurIndex();

 private:
  void refuse(const QString &texte, int style, const QString &titre, ChampOptimise champ);
  // The refusal naming another index that the scripts would write as an
  // index named `nom` of this record, or empty.
  QString indexEcritPareil(const QString &nom) const;
  ModeleMLD &m;
  int i_;
  QStringList attributs_;  // every attribute name of the record, 16 characters
};

}  // namespace zo::logique
