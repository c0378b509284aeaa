/*
 * Runs a modal dialog where a model is named, either by typing or through the folder list and the
 * search button. Text1 is the working copy: each handler but Quitter first reads it into etat,
 * lets etat do the work, and then either shows the result with affiche or closes. Only Valider
 * passes the launcher's state on to be changed.
 */
#include "zonew.h"

#include "controles.h"
#include "images.h"

namespace zo::lanceur {

ZoNew::ZoNew(EtatZocase *barre, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      barre_(barre) {
  setObjectName(QStringLiteral("ZoNew"));
  setWindowTitle(QStringLiteral("Nouveau modèle"));
  setWindowIcon(iconeSuite());
  setModal(true);
  tailleForme(this, QSize(6675, 2355));
  setFont(police(QStringLiteral("MS Sans Serif"), 8.25));

  SSPanel1 = cree<QFrame>(this, "SSPanel1", {240, 120, 6165, 1560});
  SSPanel1->setFrameShape(QFrame::Panel);
  SSPanel1->setFrameShadow(QFrame::Raised);
  auto *titre = etiquette(SSPanel1, "SSPanel1Caption", QStringLiteral(" Nouveau &modèle :"), {60, 60, 1600, 285});
  Text1 = cree<QLineEdit>(SSPanel1, "Text1", {1710, 60, 4320, 285});
  titre->setBuddy(Text1);
  Dir1 = cree<ListeDossiers>(SSPanel1, "Dir1", {1710, 360, 2175, 1155});
  SSCommand1 = cree<QPushButton>(SSPanel1, "SSCommand1", {4170, 420, 1875, 540});
  SSCommand1->setText(QStringLiteral("&Chercher modèles..."));
  SSCommand2 = cree<QPushButton>(this, "SSCommand2", {1200, 1760, 1875, 540});
  SSCommand2->setText(QStringLiteral("&Valider"));
  SSCommand3 = cree<QPushButton>(this, "SSCommand3", {3480, 1760, 1875, 540});
  SSCommand3->setText(QStringLiteral("&Quitter"));
  // Push buttons in a QDialog are auto-default, so one holding the focus would take Enter in place
  // of the default button.
  for (QPushButton *b : {SSCommand1, SSCommand2, SSCommand3}) b->setAutoDefault(false);
  // Enter presses "Valider", wherever the focus is.
  SSCommand2->setDefault(true);

  connect(Dir1, &ListeDossiers::Change, this, &ZoNew::Dir1_Change);
  connect(SSCommand1, &QPushButton::clicked, this, &ZoNew::SSCommand1_Click);
  connect(SSCommand2, &QPushButton::clicked, this, &ZoNew::SSCommand2_Click);
  connect(SSCommand3, &QPushButton::clicked, this, &ZoNew::SSCommand3_Click);

  etat.Load();
  // Opened without signalling: Dir1_Change is already connected and would otherwise run during
  // loading and rework the text.
  Dir1->setChemin(etat.Dir1);
  affiche();
  Text1->setFocus();
}

void ZoNew::affiche() {
  Text1->setText(etat.Text1);
  // Must follow setText, which drops any selection.
  Text1->setSelection(etat.SelStart, etat.SelLength);
  if (etat.focusText1) {
    Text1->setFocus();
    // The focus request serves once; left set, it would pull the focus back to Text1 at each
    // refresh.
    etat.focusText1 = false;
  }
}

void ZoNew::Dir1_Change(const QString &dossier) {
  // Saves what was typed, since affiche() overwrites the field from etat.
  etat.Text1 = Text1->text();
  etat.Dir1_Change(dossier);
  affiche();
}

void ZoNew::SSCommand1_Click() {
  etat.Text1 = Text1->text();
  const QString avant = etat.Text1;
  etat.SSCommand1_Click();
  // With the text unchanged the field is left alone, keeping the user's cursor and selection.
  if (etat.Text1 != avant) affiche();
}

void ZoNew::SSCommand2_Click() {
  etat.Text1 = Text1->text();
  // barre_ points to state owned by the caller, which must outlive the dialog.
  etat.SSCommand2_Click(barre_);
  accept();
}

void ZoNew::SSCommand3_Click() { reject(); }

}  // namespace zo::lanceur

#include "moc_zonew.cpp"
