#pragma once
// The record list (Listrec) and the set list (ListSET) of the Dictionnaire
// menu as plain data: the sorted lists with each slot number at column 52,
// the renaming of a record or a set, and a set's description. The forms
// mirror the state; tests run the handlers without a display.

#include <QString>

#include "ligneliste.h"
#include "listetriee.h"
#include "modelemld.h"

namespace zo::logique {

// A list line (LigneListe): the name, then the slot from column 52.
using zo::LigneListe;
QString ligneListe(const QString &nom, int slot);
// The slot read back from column 52 of a list line.
int slotDeLigne(const QString &ligne);

// The control that a handler gives the focus to.
enum class ChampListe { Aucun, Liste, Nom, Description };

class EtatListeRecords {
 public:
  explicit EtatListeRecords(ModeleMLD &modele);

  QString Caption, Etiquette1;
  ListeTriee Liste;
  QString rec;
  bool Commande1Enabled = false;  // "&Valider"
  ChampListe focus = ChampListe::Aucun;

  void RemplitListeRecords();
  void Liste_Click(int k);
  void Commande1_Click();

 private:
  ModeleMLD &m;
};

class EtatListeSets {
 public:
  explicit EtatListeSets(ModeleMLD &modele);

  QString Caption, Etiquette1;
  ListeTriee Liste;
  QString nomset, descSET;
  bool Commande1Enabled = false;  // "&Valider"
  ChampListe focus = ChampListe::Aucun;
  ChampListe selection = ChampListe::Aucun;  // the box whose text to select

  void RemplitListeSets();
  void Liste_Click(int k);
  void nomset_GotFocus();
  void nomset_Change();
  void descSET_GotFocus();
  void descSET_Change();
  void Commande1_Click();

 private:
  ModeleMLD &m;
  QString nomAvantSaisie_;
};

}  // namespace zo::logique
