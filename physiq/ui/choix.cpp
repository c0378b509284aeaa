/*
 * Lets the user pick or type a default target, with the decisions left to a ModeleChoix. The list
 * and OK handlers pass the event to the model, then synchronise shows the model's text, focus
 * request and closing flag. The quit button goes through the model too, but always ends in reject.
 */
#include "choix.h"

#include "clicliste.h"
#include "twips.h"

namespace zo::physiq {

Choix::Choix(const QString &cibleCourante, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Choix"));
  setWindowTitle(QString::fromUtf8("Cible par défaut"));
  tailleForme(this, QSize(3900, 3600));
  defaut = new QLineEdit(this);
  defaut->setObjectName(QStringLiteral("defaut"));
  defaut->setGeometry(pixels(QRect(240, 240, 2100, 315)));
  defaut->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
  sgbd = new QListWidget(this);
  sgbd->setObjectName(QStringLiteral("sgbd"));
  sgbd->setGeometry(pixels(QRect(240, 660, 2100, 2640)));
  Cmd_OK = new QPushButton(QStringLiteral("&OK"), this);
  Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
  Cmd_OK->setGeometry(pixels(QRect(2520, 240, 1200, 420)));
  Cmd_OK->setDefault(true);
  Cmd_Annul = new QPushButton(QStringLiteral("&Quitter"), this);
  Cmd_Annul->setObjectName(QStringLiteral("Cmd_Annul"));
  Cmd_Annul->setGeometry(pixels(QRect(2520, 780, 1200, 420)));

  // The model is loaded before the widgets are filled, because both the list and the text box take
  // their content from it.
  modele.Charge(cibleCourante);
  sgbd->addItems(modele.sgbd);
  synchronise();

  // textEdited fires for user typing only, so the setText in synchronise does not come back
  // through here.
  connect(defaut, &QLineEdit::textEdited, this, [this](const QString &t) { modele.defaut = t; });
  surClicListe(sgbd, [this](int k) { sgbd_Click(sgbd->item(k)); });
  connect(sgbd, &QListWidget::itemDoubleClicked, this, &Choix::sgbd_DblClick);
  connect(Cmd_OK, &QPushButton::clicked, this, &Choix::Cmd_OK_Click);
  connect(Cmd_Annul, &QPushButton::clicked, this, &Choix::Cmd_Annul_Click);
}

// The focus request is cleared once served, so a later refresh does not pull the focus back to the
// box. Closing comes last, when the box already shows the final text.
void Choix::synchronise() {
  defaut->setText(modele.defaut);
  if (modele.focusDefaut) {
    defaut->setFocus();
    modele.focusDefaut = false;
  }
  if (modele.ferme) accept();
}

void Choix::sgbd_Click(QListWidgetItem *item) {
  modele.sgbd_Click(sgbd->row(item));
  synchronise();
}

void Choix::sgbd_DblClick(QListWidgetItem *item) {
  modele.sgbd_DblClick(sgbd->row(item));
  synchronise();
}

void Choix::Cmd_OK_Click() {
  modele.Cmd_OK_Click();
  synchronise();
}

// No synchronise here: the dialog closes as rejected whatever the model's ferme flag says.
void Choix::Cmd_Annul_Click() {
  modele.Cmd_Annul_Click();
  reject();
}

}  // namespace zo::physiq

#include "moc_choix.cpp"
