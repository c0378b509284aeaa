/*
 * Builds a fixed-size dialog of four radio buttons, each beside its description, to pick one
 * edition. One index, 0 to 3, links a button, its texts in kChoixCase and the value held in etat.
 * The constructor loads etat and checks the matching button; the choice goes back into etat only
 * on Valider. Both buttons end the same way, with montreIntro and then close.
 */
#include "quelcase.h"

#include <QKeyEvent>

#include "controles.h"
#include "cycle.h"
#include "images.h"

namespace zo::lanceur {

QuelCase::QuelCase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("QuelCase"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quel case ?"));
  setWindowIcon(iconeSuite());
  tailleForme(this, QSize(5970, 4890));
  move(pixels(QPoint(1830, 1890)));
  setFont(police(QStringLiteral("MS Sans Serif"), 8.25));

  Picture1 = cree<QLabel>(this, "Picture1", {280, 195, 480, 480});
  Picture1->setPixmap(iconeSuite().pixmap(Picture1->size()));
  SSPanel1 = panneau(this, "SSPanel1", QStringLiteral("Choix de l'atelier Zo Case"), {915, 120, 4770, 600});
  SSPanel1->setAlignment(Qt::AlignCenter);
  SSPanel1->setFont(police(QStringLiteral("Comic Sans MS"), 14.25));
  SSPanel2 = cree<QFrame>(this, "SSPanel2", {285, 795, 5430, 3045});
  SSPanel2->setFrameShape(QFrame::Panel);
  SSPanel2->setFrameShadow(QFrame::Raised);

  // Each row pairs a 300-high option with a 600-high description, roughly centred on each other:
  // 240 + 150 = 390 against 105 + 300 = 405. The panel names don't follow the rows: SSPanel5 comes
  // before SSPanel4.
  static const struct {
    int hautOption;
    int hautPanneau;
    const char *nomPanneau;
  } places[4] = {{240, 105, "SSPanel3"}, {975, 840, "SSPanel5"}, {1720, 1575, "SSPanel4"}, {2440, 2295, "SSPanel6"}};
  for (int i = 0; i < 4; ++i) {
    auto *option = cree<QRadioButton>(SSPanel2, "", {120, places[i].hautOption, 1005, 300});
    option->setObjectName(QStringLiteral("ChoixCase%1").arg(i));
    option->setText(QString::fromUtf8(kChoixCase[i].valeur));
    option->setFont(police(QStringLiteral("Comic Sans MS"), 9.75));
    ChoixCase[i] = option;
    QLabel *description = panneau(SSPanel2, places[i].nomPanneau, QString::fromUtf8(kChoixCase[i].description),
                                  {1305, places[i].hautPanneau, 3975, 600});
    description->setAlignment(Qt::AlignCenter);
    description->setFont(police(QStringLiteral("Comic Sans MS"), 9.75));
  }

  Command3 = cree<QPushButton>(this, "Command3", {1395, 4000, 1500, 600});
  Command3->setText(QStringLiteral("&Valider"));
  Command1 = cree<QPushButton>(this, "Command1", {3180, 4000, 1500, 600});
  Command1->setText(QStringLiteral("&Abandonner"));
  connect(Command3, &QPushButton::clicked, this, &QuelCase::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &QuelCase::Command1_Click);

  etat.Load();
  // The loaded value serves directly as an array index, so it must be 0 to 3 by now.
  ChoixCase[etat.ChoixCase]->setChecked(true);
  // The keyboard starts on the edition chosen: the arrows then choose as
  // they move.
  ChoixCase[etat.ChoixCase]->setFocus();
}

void QuelCase::Command3_Click() {
  // The options share the parent SSPanel2, so Qt keeps at most one checked; if none were, etat
  // would keep its loaded value.
  for (int i = 0; i < 4; ++i)
    if (ChoixCase[i]->isChecked()) etat.ChoixCase = i;
  etat.Command3_Click();
  // Called before close(), because by default Qt quits the application once its last window has
  // closed.
  montreIntro();
  close();
}

void QuelCase::Command1_Click() {
  montreIntro();
  close();
}

// Escape is "&Abandonner", not the dialog's reject, which would leave the
// launcher with no window.
void QuelCase::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Command1_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace zo::lanceur

#include "moc_quelcase.cpp"
