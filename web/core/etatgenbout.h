#pragma once
// The shop generator dialog GenBOUT, headless: on the model and output
// sides of the generator dialog (EtatGenerateur), the options panel (the
// basket picture Imag, the product box TabProd and the column boxes TabRef,
// TabInt, TabPrx, TabPrt, the check box Multi, the shipping panel SSPanel14
// with TypPort) and the hidden lists the model is read into.

#include <QString>
#include <QStringList>

#include "etatgenerateur.h"
#include "listesmodele.h"
#include "optionsboutique.h"
#include "preferencesweb.h"

namespace zo::web {

// A combo box with editable text: its items, in the order added, and its text.
struct BoiteCombo {
  QStringList items;
  QString texte;
  void vide() {
    items.clear();
    texte.clear();
  }
};

class EtatGenBOUT {
 public:
  // The model and output sides; the model-box change of `generateur` reads
  // the model into this dialog from now on.
  explicit EtatGenBOUT(EtatGenerateur &generateur);
  EtatGenBOUT(const EtatGenBOUT &) = delete;
  EtatGenBOUT &operator=(const EtatGenBOUT &) = delete;
  ~EtatGenBOUT();

  EtatGenerateur &gen;
  PreferencesWeb preferences;  // as LitPreferencesWeb loaded them

  ListesModele listes;  // Liste, Libels, tables
  BoiteCombo TabProd, TabRef, TabInt, TabPrx, TabPrt;
  ImageBoutique Imag = ImageBoutique::Caddy;
  int TypPort = 0;  // 0 "Taux", 1 "Montant"
  bool Multi = false;
  bool SSPanel14Visible = false;

  // The start sequence: both sides on `dossierCourant`, the model read when
  // CheminModele is not blank, then the options from the preferences.
  void Charge(const QString &CheminModele, const QString &dossierCourant, const PreferencesWeb &p);

  // Typing or picking in the boxes.
  void MLD_Change(const QString &texte) { gen.MLD_Change(texte); }
  void TabProd_Change(const QString &texte);
  void TabProd_Click(int index);
  void TabPrt_Change(const QString &texte);
  void TabPrt_Click(int index);

  // Reads the file of the model box into the lists and the product box.
  void LitModeleBoutique();
  // Refills the four column boxes for the product box's text.
  void RemplitColonnesProduit();
  // Shows SSPanel14 while TabPrt is not blank.
  void RegleSSPanel14();

  // The choices as they stand now.
  OptionsBoutique options() const;

 private:
  void changeProduit(const QString &texte);
};

}  // namespace zo::web
