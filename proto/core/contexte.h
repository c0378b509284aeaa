#pragma once
// The context window acontext ("Contexte") as plain data: the names a user
// copies into specific code. For the declarations file, the default
// declarations of the generated application; for a transaction, its table,
// the names of its screen's controls ("Texte" n, "Box" n for a foreign key,
// n counting the table's attributes in the store's order) and its added
// fields.

#include <QString>
#include <QStringList>

#include "modeletraitement.h"

namespace zo::proto {

// The 18 default declarations of the generated globals module.
const QStringList &ListeDeclarationsGlobales();
// The names of the screen of TitreTransactionCourante; sets
// TableTransactionCourante when the transaction is found.
QStringList ListeChampsTransaction(ModeleTraitement &m);

class EtatAContext {
 public:
  // Loading on FichierSpecCourant (declarations or a transaction).
  explicit EtatAContext(ModeleTraitement &modele);

  bool declarations = false;
  // The window's left and width, the list's width, in twips.
  int gauche = 0;
  int largeur = 0;
  int largeurListe = 0;
  QStringList Liste;
  int ListeIndex = -1;
  bool Cde_CopEnabled = false;
  bool ferme = false;

  void Liste_Click(int position);
  // "    &Copier": the name of the chosen line on the clipboard; the window
  // closes.
  void Cde_Cop_Click();
  void Cde_Quit_Click() { ferme = true; }

  // The text "&Copier" takes from a line; empty when it copies nothing.
  static QString texteACopier(const QString &ligne);
};

}  // namespace zo::proto
