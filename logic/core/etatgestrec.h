#pragma once
// The record dialog (GestRec, "Gestion Record" / "Gestion Table") as plain
// data: the name and description boxes, the attribute list with its editor
// (name, format, size, description, Clé/Index and Primaire), the checks
// with their messages and put-backs, the move buttons, the index button and
// OK. The list is the working copy: the model receives it only through OK
// or the index button. The form mirrors the state; tests run the handlers
// without a display.

#include <QString>
#include <QStringList>

#include "modelemld.h"

namespace zo::logique {

// The formats offered, in order.
extern const QStringList kFormatsAttribut;

enum class ChampGestRec { Aucun, record, indlib, Listpr, Propriete, proF, proT, prolib };

class EtatGestRec {
 public:
  // Opens the dialog on record i (ObjetCourant := i).
  EtatGestRec(ModeleMLD &modele, int i);

  // Captions of the current wording.
  QString Caption, Etiquette1, Cadre1, Etiquette2, Coche2Caption;

  // Controls.
  QString record, indlib;
  QStringList Listpr;  // 90-character attribute lines
  int selection = -1;  // the selected line, -1 none
  QString Propriete, proF = QStringLiteral("Char"), proT, prolib;
  bool proTEnabled = true;
  bool Coche1 = false, Coche1Enabled = true;  // Primaire
  bool Coche2 = false;                         // Clé / Index
  bool Commande1Enabled = true, Commande2Enabled = false, Commande3Enabled = false;
  bool primaire = false;  // the record has a primary attribute

  // Outcome.
  ChampGestRec focus = ChampGestRec::Aucun;
  ChampGestRec selectionTexte = ChampGestRec::Aucun;  // the box whose text to select
  bool ferme = false;

  // Handlers.
  void record_GotFocus();
  void record_Change();
  void record_LostFocus();
  void indlib_GotFocus() { indlib = Trim(indlib); }
  void indlib_Change();
  void prolib_Change();
  void Propriete_GotFocus();
  void Propriete_Change();
  void proF_LostFocus() { controleFormat(); }
  void proT_Change() { controleTaille(); }
  void proT_LostFocus();
  void Listpr_Click(int k);
  void Coche1_Click(bool coche);
  void Coche2_Click(bool coche);
  void Commande1_Click();  // "A&jouter"
  void Commande2_Click();  // "&Modifier"
  void Commande3_Click();  // "&Supprimer"
  void Commande6_Click();  // "&Nouveau"
  void mvt_Click(int k);   // 0 up, 1 down
  // The index button: stores the list in the swap file and returns true;
  // the caller then opens the index dialog on the same record. False when
  // the lines cannot be stored (told).
  bool Commande7_Click();
  void Commande4_Click();  // "&OK"
  void Commande5_Click() { ferme = true; }  // "&Quitter"

  // The record name check; puts the name back on a refusal.
  bool ControleNomSaisi(const QString &nom);

 private:
  static QString Trim(const QString &s);
  // "Trop d'attributs pour ce record": the lines would not fit the record.
  static void MessageTropDAttributs();
  void refuse(const QString &texte, ChampGestRec champ);
  bool controleFormat();
  bool controleTaille();
  bool ajouteOuModifie(bool ajout);
  ModeleMLD &m;
  int i_;
  QString nomAvantSaisie_, proprieteAvantSaisie_, formatAvantSaisie_ = QStringLiteral("Char"), tailleAvantSaisie_;
};

}  // namespace zo::logique
