#include "tables.h"

#include "clicliste.h"
#include "controles.h"
#include "dialogues.h"
#include "listetriee.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::maq {

Tables::Tables(EtatMaquette &etat, QWidget *parent) : QDialog(parent), etat_(etat) {
  prepareDialogue(this, "Tables", QStringLiteral("Liste des tables"), {3090, 1575, 3120, 5085});
  NomTab = panneau(this, "NomTab", QString(), {480, 405, 2175, 330}, true);
  table = cree<QListWidget>(this, "table", {495, 855, 2175, 3180});
  valider = bouton(this, "valider", QStringLiteral("&Valider"), {480, 4200, 975, 420});
  quitter = bouton(this, "quitter", QStringLiteral("&Quitter"), {1680, 4200, 975, 420});
  valider->setDefault(true);
  surClicListe(table, [this](int) { table_Click(); });
  connect(table, &QListWidget::itemDoubleClicked, this, &Tables::table_DblClick);
  connect(valider, &QPushButton::clicked, this, &Tables::valider_Click);
  connect(quitter, &QPushButton::clicked, this, &Tables::quitter_Click);
  ChargeListeTables();
}

void Tables::ChargeListeTables() {
  ListeTriee triee;
  for (const QString &nom : etat_.Liste) triee.ajoute(nom);
  table->addItems(triee.lignes());
  const QString choisie = Trim(etat_.NomTable);
  if (!choisie.isEmpty()) {
    for (int k = 0; k < table->count(); ++k)
      if (Trim(table->item(k)->text()) == choisie) {
        table->setCurrentRow(k);
        break;
      }
    NomTab->setText(choisie);
  } else if (table->count() > 0) {
    NomTab->setText(Trim(table->item(0)->text()));
  }
}

void Tables::table_Click() {
  if (table->currentItem()) NomTab->setText(Trim(table->currentItem()->text()));
}

void Tables::table_DblClick() {
  table_Click();
  valider_Click();
}

void Tables::valider_Click() {
  if (Trim(NomTab->text()).isEmpty()) return;
  SourisSablier();
  etat_.ChargeColonnesTable(NomTab->text());
  SourisNormale();
  accept();
}

void Tables::quitter_Click() { reject(); }

void Tables::reject() {
  etat_.ResultatTables = 0;
  etat_.NomTable.clear();
  QDialog::reject();
}

}  // namespace zo::maq

#include "moc_tables.cpp"
