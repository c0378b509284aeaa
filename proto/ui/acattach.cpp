/*
 * Presents the attachment dialog as a thin layer over etat, which holds the rules and the data.
 * Each user action copies the two combos into etat, runs one of its handlers, then repaints the
 * controls from it. Leaving is different: it goes through done(), where the state gets its last
 * call before the window closes.
 */
#include "acattach.h"

#include <QSignalBlocker>

#include "clicliste.h"
#include "controles.h"
#include "dialoguedefinition.h"

namespace zo::proto {

AcAttach::AcAttach(ModeleTraitement &modele, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      etat(modele) {
  setObjectName(QStringLiteral("acattach"));
  setWindowTitle(QStringLiteral("Attachements vers les spécifications"));
  setModal(true);
  tailleForme(this, QSize(8400, 5400));
  Liste = listeFixe(this, "Liste", {120, 120, 8160, 2760});
  Etiquette1 = etiquette(this, "Etiquette1", QStringLiteral("le module :"), {120, 3030, 3600, 270});
  subs = combo(this, "subs", {120, 3300, 3600, 330});
  Etiquette2 = etiquette(this, "Etiquette2", QStringLiteral("est appelé depuis :"), {3960, 3030, 4320, 270});
  even = combo(this, "even", {3960, 3300, 4320, 330});
  explic = panneau(this, "explic", QString(), {120, 3840, 8160, 360}, true);
  Cde_Val = bouton(this, "Cde_Val", QStringLiteral("&Valider"), {5520, 4560, 1275, 420});
  Cde_Quit = bouton(this, "Cde_Quit", QStringLiteral("&Quitter"), {7005, 4560, 1275, 420});
  auto agit = [this](const std::function<void()> &handler) {
    lit();
    handler();
    montreEtat();
  };
  // The Click takes the attachment out of the list for editing: a move of
  // the arrow keys cannot be it; Enter on the highlighted entry is.
  surClicOuEntree(Liste, [this, agit](int k) { agit([this, k] { etat.Liste_Click(k); }); });
  connect(even, &QComboBox::activated, this, [agit, this] { agit([this] { etat.even_Click(); }); });
  connect(Cde_Val, &QPushButton::clicked, this, [agit, this] { agit([this] { etat.Cde_Val_Click(); }); });
  connect(Cde_Quit, &QPushButton::clicked, this, [this] { accept(); });
  montreEtat();
}

// QDialog sends accept(), reject() and the close box through done(), so Cde_Quit_Click runs here
// for each way out; the button itself just calls accept().
void AcAttach::done(int resultat) {
  lit();
  etat.Cde_Quit_Click();
  QDialog::done(resultat);
}

void AcAttach::lit() {
  etat.subs = subs->currentText();
  etat.even = even->currentText();
}

void AcAttach::montreEtat() {
  // Rewriting the list and the combos can emit their change signals; the blockers keep them quiet
  // until the function returns.
  const QSignalBlocker b1(Liste), b2(subs), b3(even);
  metLignes(Liste, etat.Liste.lignes(), etat.ListeIndex);
  // Entries go in before the text, since refilling a combo can change its current text.
  metEntrees(subs, etat.subsEntrees);
  metTexte(subs, etat.subs);
  metEntrees(even, etat.evenEntrees);
  metTexte(even, etat.even);
  explic->setText(etat.explic);
}

}  // namespace zo::proto

#include "moc_acattach.cpp"
