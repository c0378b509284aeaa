#pragma once
// The individu and relation dialogs (GestInd, GestRel) as plain data: the
// name and description boxes, the property list with its inputs, the
// identifier box, and every check with its message and put-back. The forms
// copy their controls in, run a handler, and show the state again; tests run
// the handlers without a display.
//
// While the dialog is open the properties live only in `Listpr`; the work
// file keeps the string from before the dialog until OK stores the new one,
// so Quit leaves the object as it was.

#include <QString>
#include <QStringList>

#include "canevasmcd.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

extern const QString kMessageProprieteUtilisee;  // "Nom de propriété déjà utilisé !"
extern const QString kMessageFormat;             // "Le format doit être Char ou Num"
extern const QString kMessageTailleNumerique;    // "La taille doit être numérique"
extern const QString kMessageTailleBornes;       // "La taille doit être comprise entre 1 et 999"
extern const QString kMessageIndividuUtilise;    // "Un individu porte déjà ce nom !"
extern const QString kMessageRelationUtilisee;   // "Une relation porte déjà ce nom !"
extern const QString kMessageNomObligatoire;     // "Saisie obligatoire du nom !"
extern const QString kMessageTropDeProprietes;   // the 100th property
extern const QString kTitreErreur;               // "Erreur !"

// The name check of the dialogs and lists: `nom` against every name of the
// model, ObjetCourant of its kind skipped. Shows the refusal (an empty name,
// a name an individu or a relation bears); true when free.
bool controleNomObjet(ModeleConceptuel &m, bool individu, const QString &nom);

// After a rename of object ObjetCourant of `m`: its links follow the new name,
// and its slot in the name array takes it.
void renommeObjet(ModeleConceptuel &m, bool individu, const QString &nouveau);

// The controls of the dialog that a handler sends the focus to or whose
// text it selects.
enum class ChampGest { Aucun, NomObjet, DescriptionObjet, Listpr, Propriete, proF, proT, prolib };

class EtatGestObjet {
 public:
  // `individu`: GestInd (true) or GestRel.
  EtatGestObjet(ModeleConceptuel &modele, CanevasMCD &canevas, bool individu);

  const bool individu;

  // ---- Controls ----------------------------------------------------------------
  QString NomObjet;          // `individu` / `relation`
  QString DescriptionObjet;  // `indlib` / `rellib`
  QStringList Listpr;        // whole 90-character entries, in order
  int ListprIndex = -1;      // the list's current index
  QString Propriete;
  QString proF;  // the combo box's text
  QString proT;
  QString prolib;
  bool Coche1 = false;  // GestInd only
  bool Coche1Enabled = true;
  bool Commande1Enabled = true;   // "A&jouter"
  bool Commande2Enabled = false;  // "&Modifier"
  bool Commande3Enabled = false;  // "&Supprimer"

  // ---- Form state --------------------------------------------------------------
  int EntreeSelectionnee = -1;
  int EntreeEditee = 999;  // 999: no entry is being edited
  int IdentifiantPresent = 0;
  QString NomAvantSaisie;
  QString ProprieteAvantSaisie;
  QString FormatAvantSaisie;
  QString TailleAvantSaisie;

  // ---- What the form must do after a handler -------------------------------------
  ChampGest focus = ChampGest::Aucun;      // give this control the focus
  ChampGest selection = ChampGest::Aucun;  // select this control's text
  bool ferme = false;                      // close the dialog
  bool valide = false;                     // closed by OK

  // ---- Opening ---------------------------------------------------------------------
  // ObjetCourant := i, the form's Load, then the name and description boxes.
  // False when i is not an object of the dialog's kind.
  bool charge(int i);
  // After the dialog, OK or Quit: RafraichitIndividus or RedessineRelations.
  void termine();

  // ---- Handlers ----------------------------------------------------------------------
  void Listpr_Click(int k);
  void Commande1_Click();  // "A&jouter"
  void Commande2_Click();  // "&Modifier"
  void Commande3_Click();  // "&Supprimer"
  void Commande6_Click();  // "&Nouveau"
  void mvt_Click(int k);   // 0 up, 1 down
  void Commande4_Click();  // "&OK"
  void Commande5_Click();  // "&Quitter"

  void Propriete_GotFocus();
  void Propriete_Change();
  void proF_LostFocus();
  void proT_GotFocus();
  void proT_Change();
  void proT_LostFocus();
  void DescriptionObjet_GotFocus();
  void DescriptionObjet_Change();
  void prolib_Change();
  void NomObjet_GotFocus();
  void NomObjet_Change();
  void NomObjet_LostFocus();

  // The name check of the dialog on `nom`; puts the name box back on a
  // refusal.
  bool ControleNom(const QString &nom);

 private:
  bool controleEntree(bool ajout);
  void placeEntree(bool ajout);
  bool controleFormat();
  bool controleChiffres();
  void refuseTaille();
  void recalculeIdentifiant();
  static bool estIdentifiant(const QString &entree);

  ModeleConceptuel &m;
  CanevasMCD &canevas_;
};

}  // namespace zo::mcd
