#pragma once
// The attachment window acattach ("Attachements vers les spécifications")
// as plain data: the transaction's attachments (`Liste`, sorted: sub in
// columns 1-26, event in 27-52), the subs of its specific-code file, the
// events its screen offers with their explanations. The transaction's
// `att` lines are taken out of the model while the window is open and
// added back, sorted, at the end of `att` when it closes, by "&Quitter" or
// by the close box alike.

#include <QString>
#include <QStringList>

#include "listelignes.h"
#include "modeletraitement.h"

namespace zo::proto {

extern const QString kMessageNomModule;  // "Vous devez préciser un nom de module"
extern const QString kMessageEvenement;  // "Vous devez préciser un évènement"

constexpr int kLargeurAttache = 26;

// EvenementsChamps: the field events of the table of TitreTransactionCourante
// (which sets TableTransactionCourante).
QStringList EvenementsChamps(ModeleTraitement &m);
// Every event offered for the transaction TitreTransactionCourante: its
// field events, then the screen's own, single-record or multi-line; none
// when no transaction has that title or when its screen is no management
// screen (only those call attached subs).
QStringList EvenementsTransaction(ModeleTraitement &m);
// ExpliqueEvenement: the text shown for an event.
QString ExpliqueEvenement(const QString &evenement, const QString &tableCourante);

class EtatAcAttach {
 public:
  // Loading on TitreTransactionCourante and FichierSpecCourant.
  explicit EtatAcAttach(ModeleTraitement &modele);
  // Closing without "&Quitter" gives the attachments back all the same.
  ~EtatAcAttach();

  ListeLignes Liste{true};
  int ListeIndex = -1;
  QStringList subsEntrees;
  QString subs;
  QStringList evenEntrees;
  QString even;
  QString explic;
  QString ficspc;
  bool ferme = false;

  void even_Click();  // an event chosen or typed
  void Liste_Click(int position);
  void Cde_Val_Click();
  void Cde_Quit_Click();

 private:
  ModeleTraitement &m;
  bool rendu_ = false;
};

}  // namespace zo::proto
