/*
 * Copies one transaction's inputs between its controls and a SaisieTransaction. creeCadres builds
 * the three frames, lit reads what the user can enter, and montre writes those values back with
 * the entries, visibility and enabled flags held by the state. TitMenu, IntMenu and table are not
 * created here, so the dialog must set them before lit or montre runs.
 */
#include "controlestransaction.h"

#include <QSignalBlocker>

#include "dialoguedefinition.h"

namespace zo::proto {

// The frames stand 120 units apart: Cadre2 is 2640 wide, so Cadre3 starts at gauche + 2760, and
// 2760 + 4200 + 120 puts Cadre4 at gauche + 7080.
void ControlesTransaction::creeCadres(QWidget *parent, int haut, int gauche) {
  Cadre2 = cadre(parent, "Cadre2", QStringLiteral("Type de transaction"), {gauche, haut, 2640, 1920});
  // The index is also the transaction type in lit and montre, so the buttons must keep the order
  // of kTypesTransaction. The last one starts at 300 + 390 * 3 = 1470 and ends at 1800, inside the
  // frame's 1920.
  for (int i = 0; i < 4; ++i) {
    const QByteArray nom = "Option" + QByteArray::number(i + 1);
    Option[size_t(i)] = cree<QRadioButton>(Cadre2, nom.constData(), {240, 300 + 390 * i, 2280, 330});
    Option[size_t(i)]->setText(kTypesTransaction[size_t(i)].libelle);
  }
  Cadre3 = cadre(parent, "Cadre3", QStringLiteral("Options"), {gauche + 2760, haut, 4200, 1920});
  TroisD = cree<QCheckBox>(Cadre3, "TroisD", {240, 300, 3600, 330});
  TroisD->setText(QStringLiteral("Ergonomie 3D"));
  multi = cree<QCheckBox>(Cadre3, "multi", {240, 690, 2160, 330});
  multi->setText(QStringLiteral("Multi lignes par ..."));
  listcles = combo(Cadre3, "listcles", {2400, 690, 1680, 330});
  esclave = cree<QCheckBox>(Cadre3, "esclave", {240, 1080, 3600, 330});
  esclave->setText(QStringLiteral("Sous programmes"));
  Cadre4 = cadre(parent, "Cadre4", QStringLiteral("Enchainements"), {gauche + 7080, haut, 4200, 1920});
  maitre = cree<QCheckBox>(Cadre4, "maitre", {240, 300, 3600, 330});
  maitre->setText(QStringLiteral("Programme appelant"));
  Etiquette2 = etiquette(Cadre4, "Etiquette2", QStringLiteral("Programme appelé:"), {240, 750, 1680, 270});
  sousprog = combo(Cadre4, "sousprog", {1920, 720, 2160, 330});
}

void ControlesTransaction::lit(SaisieTransaction &s) const {
  s.TitMenu = TitMenu->text();
  s.IntMenu = IntMenu->text();
  s.table = table->currentText();
  // Remains when no button is checked.
  s.type = AucunType;
  for (int i = 0; i < 4; ++i)
    if (Option[size_t(i)]->isChecked()) s.type = i;
  s.TroisD = TroisD->isChecked();
  s.multi = multi->isChecked();
  s.esclave = esclave->isChecked();
  s.maitre = maitre->isChecked();
  s.listcles = listcles->currentText();
  s.sousprog = sousprog->currentText();
}

void ControlesTransaction::montre(const SaisieTransaction &s) {
  // Combo boxes signal changes made by code as well as by the user, so they are silenced while the
  // state is shown.
  const QSignalBlocker b2(table), b3(listcles), b4(sousprog);
  metTexte(TitMenu, s.TitMenu);
  metTexte(IntMenu, s.IntMenu);
  metEntrees(table, s.tables);
  metTexte(table, s.table);
  // An exclusive group refuses to uncheck its checked button; with exclusivity off, a state
  // without a type can clear all four.
  for (QRadioButton *o : Option) o->setAutoExclusive(false);
  for (int i = 0; i < 4; ++i) Option[size_t(i)]->setChecked(s.type == i);
  for (QRadioButton *o : Option) o->setAutoExclusive(true);
  TroisD->setChecked(s.TroisD);
  multi->setChecked(s.multi);
  esclave->setChecked(s.esclave);
  maitre->setChecked(s.maitre);
  // The entries go first: metEntrees keeps the text that was shown, and metTexte then replaces it
  // with the state's.
  metEntrees(listcles, s.listclesEntrees);
  metTexte(listcles, s.listcles);
  metEntrees(sousprog, s.sousprogEntrees);
  metTexte(sousprog, s.sousprog);
  Cadre3->setVisible(s.cadreOptionsVisible);
  Cadre4->setVisible(s.cadreEnchainementsVisible);
  multi->setVisible(s.multiVisible);
  esclave->setVisible(s.esclaveVisible);
  listcles->setVisible(s.listclesVisible);
  sousprog->setEnabled(s.sousprogEnabled);
}

// Other values give nullptr, which DialogueDefinition::appliqueSuite skips.
QWidget *ControlesTransaction::controle(Saisie s) const {
  switch (s) {
    case Saisie::TitMenu: return TitMenu;
    case Saisie::IntMenu: return IntMenu;
    case Saisie::table: return table;
    case Saisie::listcles: return listcles;
    case Saisie::sousprog: return sousprog;
    default: return nullptr;
  }
}

}  // namespace zo::proto
