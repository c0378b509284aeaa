#pragma once
// The shop's search, product list and order pages: "Sel_«nombase».php3",
// "Btq_«nombase».php3" and "cmd_«nombase».php3". Each writer returns the
// page's lines; the list page writer also hands the description columns
// and the photo column fact to the order page writer.
//
// The pages read the database through the connection include: request
// values are read explicitly, every value is bound in a prepared statement,
// the sort column is checked against the product table's columns, every
// shown value is escaped, and the order's prices and totals are read and
// computed on the server from the product table.

#include <QString>
#include <QStringList>

#include "listesmodele.h"
#include "preferencesweb.h"

namespace zo::web {

// What the three writers read at generation time.
struct DonneesPagesBoutique {
  const ListesModele *listes = nullptr;  // Liste, Libels and tables of the dialog
  PreferencesWeb p;
  QString nomBase;
  QString dossier;  // the output folder, where "conditions.txt" may stand
  // The dialog's boxes as typed: product table, reference, description,
  // price and shipping columns.
  QString TabProd, TabRef, TabInt, TabPrx, TabPrt;
  bool montant = false;  // shipping type "Montant" (else "Taux")
};

// What the list page writer leaves for the order page writer.
struct SuiteListeProduits {
  QStringList lib;     // the description columns when MultiLibel is on
  bool photo = false;  // the product table has the photo column
};

QString nomPageSelection(const QString &nomBase);  // "Sel_«nombase».php3"
QString nomPageListe(const QString &nomBase);      // "Btq_«nombase».php3"
QString nomPageCommande(const QString &nomBase);   // "cmd_«nombase».php3"

QStringList GenereSelectionProduits(const DonneesPagesBoutique &d);
QStringList GenereListeProduits(const DonneesPagesBoutique &d, SuiteListeProduits *suite = nullptr);
QStringList GenereBonCommande(const DonneesPagesBoutique &d, const SuiteListeProduits &suite);

}  // namespace zo::web
