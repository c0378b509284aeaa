/*
 * Edits the one transaction at the position it is given, with the controls that
 * ControlesTransaction also reads and writes. The constructor lays them out and ties each to a
 * handler of etat, and focusEntre() reports which text field was entered. After an accepted dialog
 * the preview reads etat.position to learn where the transaction ended up.
 */
#include "acgraph2.h"

#include "texte.h"

namespace zo::proto {

AcGraph2::AcGraph2(ModeleTraitement &modele, int position, QWidget *parent)
    : DialogueDefinition(parent), etat(modele, position) {
  setObjectName(QStringLiteral("AcGraph2"));
  setWindowTitle(QStringLiteral("Description de transaction"));
  setWindowFlag(Qt::Tool);  // no taskbar button
  tailleForme(this, QSize(11520, 3540));
  // The headings stand each over its column (blanks would place them by
  // the width of a face this machine lacks).
  Entete = panneau(this, "Entete", QString(), {120, 120, 11280, 330});
  // Headings are placed relative to Entete, which starts at 120. The second column starts at 2640,
  // so its heading goes to 2640 - 120 + 75 = 2595, a margin of 75 twips.
  etiquette(Entete, "EnteteTransaction", QStringLiteral("Transaction"), {75, 30, 2400, 270});
  etiquette(Entete, "EnteteLibelle", QStringLiteral("Libellé"), {2595, 30, 4400, 270});
  etiquette(Entete, "EnteteTable", QStringLiteral("Table"), {7155, 30, 2400, 270});
  TitMenu = cree<QLineEdit>(this, "TitMenu", {120, 480, 2400, 330});
  IntMenu = cree<QLineEdit>(this, "IntMenu", {2640, 480, 4440, 330});
  table = combo(this, "table", {7200, 480, 2400, 330});
  creeCadres(this, 960, 120);
  Cde_OK = bouton(this, "Cde_OK", QStringLiteral("&Valider"), {10125, 3000, 1275, 420});

  for (int i = 0; i < 4; ++i) surClic(Option[size_t(i)], [this, i] { etat.Option_Click(i); });
  surFrappe(TitMenu, [this] { etat.TitMenu_Change(); });
  surFrappe(IntMenu, [this] { etat.IntMenu_Change(); });
  surFrappe(table->lineEdit(), [this] { etat.table_Change(); });
  // Typing in the combo comes through its line edit and picking an entry through activated; both
  // end in table_Change().
  connect(table, &QComboBox::activated, this, [this] { agit([this] { etat.table_Change(); }); });
  surClic(multi, [this] { etat.multi_Click(); });
  surClic(maitre, [this] { etat.maitre_Click(); });
  surClic(Cde_OK, [this] { etat.Cde_OK_Click(); });
  surveilleFocus({TitMenu, IntMenu});
  montreEtat();
}

void AcGraph2::focusEntre(QObject *objet) {
  if (objet == TitMenu) agit([this] { etat.TitMenu_GotFocus(); });
  else if (objet == IntMenu) agit([this] { etat.IntMenu_GotFocus(); });
}

}  // namespace zo::proto

#include "moc_acgraph2.cpp"
