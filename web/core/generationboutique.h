#pragma once
// The shop generation run of "&Génère": the checks of the dialog's
// choices, the preparation (the model opens, NomBase), then every step of
// the shop in order with the busy picture turning between two writer calls,
// and the closing (the page list read again). The process's current folder
// is left alone.

#include <QString>
#include <QStringList>

#include "etatgenbout.h"

namespace zo::web {

struct ResultatBoutique {
  bool refuse = false;   // nothing was written; `message` says why
  QString message;       // the refusal, or the end message naming the files not written
  QString focus;         // the control a refusal puts the focus on: "MLD", "TabProd"...
  QString CheminModele;  // set once the model opened
  QString nomBase;
  QStringList ecrits;     // files written, in order (a kept start page not listed)
  QStringList nonEcrits;  // files whose step failed
};

// The run on the dialog as it stands. Messages go through the platform layer.
ResultatBoutique GenereBoutique(EtatGenBOUT &dialogue);

}  // namespace zo::web
