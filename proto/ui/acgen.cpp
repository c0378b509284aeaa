/*
 * Lets the user pick a database version and a trace option, then starts the build, which runs
 * inside etat as one blocking call. While it runs, the rafraichit hook redraws the dialog, brings
 * the main window's commands in line with the generation lock and lets pending paints through.
 * litControles() takes the choices in just before a build, and montreEtat() writes the state out.
 */
#include "acgen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>

#include "acmaq.h"
#include "controles.h"

namespace zo::proto {

Acgen::Acgen(AcMaq &acmaq)
    : QDialog(&acmaq, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      etat(acmaq.modele(), acmaq.modele().dossierSortie()),
      acmaq_(acmaq) {
  setObjectName(QStringLiteral("acgen"));
  setWindowTitle(QStringLiteral("Génération base Access"));
  setModal(false);
  // The main window tracks the dialog with a QPointer, which goes null after this deletion; the
  // next request then builds a new dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  tailleForme(this, QSize(4935, 3660));

  Etiquette4 = cree<QFrame>(this, "Etiquette4", {120, 120, 4695, 1035});
  Etiquette4->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel1 = panneau(Etiquette4, "SSPanel1", QStringLiteral("Vous voulez générer"), {60, 60, 4575, 300});
  SSPanel2 = panneau(Etiquette4, "SSPanel2", QStringLiteral("la base de données Access"), {60, 367, 4575, 300});
  SSPanel3 = panneau(Etiquette4, "SSPanel3", QStringLiteral("à partir du MLD ouvert"), {60, 675, 4575, 300});
  for (QLabel *l : {SSPanel1, SSPanel2, SSPanel3}) l->setAlignment(Qt::AlignCenter);

  Panel = cree<QGroupBox>(this, "Panel", {120, 1275, 4695, 1035});
  Panel->setTitle(QStringLiteral("&Version"));
  Version[0] = cree<QRadioButton>(Panel, "Version0", {360, 480, 1800, 300});
  Version[0]->setText(QStringLiteral("Access 1.0"));
  Version[1] = cree<QRadioButton>(Panel, "Version1", {2640, 480, 1800, 300});
  Version[1]->setText(QStringLiteral("Access 2.0"));

  // Shown in the place of the options while a build runs.
  Etiquette1 = cree<QFrame>(this, "Etiquette1", {120, 1275, 4695, 1035});
  Etiquette1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Etiquette1Texte =
      etiquette(Etiquette1, "Etiquette1Texte", QStringLiteral("En cours de génération..."), {60, 45, 4575, 270});
  Etiquette1Texte->setAlignment(Qt::AlignCenter);
  Etiquette2 = panneau(Etiquette1, "Etiquette2", QString(), {60, 360, 4575, 300}, true);
  Etiquette3 = panneau(Etiquette1, "Etiquette3", QString(), {60, 690, 4575, 300}, true);

  Coche = cree<QCheckBox>(this, "Coche", {240, 2430, 4455, 300});
  Coche->setText(QStringLiteral("&Trace de la génération"));

  Cmd_Import = cree<QPushButton>(this, "Cmd_Import", {720, 2940, 1455, 495});
  Cmd_Import->setText(QStringLiteral("&Générer"));
  Cmd_Annuler = cree<QPushButton>(this, "Cmd_Annuler", {2760, 2940, 1455, 495});
  Cmd_Annuler->setText(QStringLiteral("&Quitter"));
  connect(Cmd_Import, &QPushButton::clicked, this, &Acgen::Cmd_Import_Click);
  connect(Cmd_Annuler, &QPushButton::clicked, this, &Acgen::Cmd_Annuler_Click);

  // During a build the window repaints between steps; what the user does
  // waits for the end.
  etat.rafraichit = [this] {
    montreEtat();
    // The workbench's commands that would start another build or the run
    // follow the lock.
    if (verrou_ != etat.modele.GenerationEnCours) {
      // The main window is refreshed just when the lock flips: if successive calls see false,
      // true, true, false, synchronise() runs twice, not once per step.
      verrou_ = etat.modele.GenerationEnCours;
      acmaq_.synchronise();
    }
    // Paints and timers are handled here, while clicks and keys stay queued for a later run of the
    // event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  // The hook above is in place before this first call, so the state can already use it while
  // loading.
  etat.Form_Load();
  montreEtat();
}

void Acgen::montreEtat() {
  for (int i = 0; i < 2; ++i) Version[size_t(i)]->setChecked(etat.Version[size_t(i)]);
  Coche->setChecked(etat.Coche);
  Panel->setVisible(etat.PanelVisible);
  Etiquette1->setVisible(etat.Etiquette1Visible);
  Etiquette2->setVisible(etat.Etiquette2Visible);
  Etiquette3->setVisible(etat.Etiquette3Visible);
  Etiquette2->setText(etat.Etiquette2);
  Etiquette3->setText(etat.Etiquette3);
  // The model's lock also covers a generation started from another window, so it is combined with
  // the dialog's own flag.
  Cmd_Import->setEnabled(etat.Cmd_ImportEnabled && !etat.modele.GenerationEnCours);
}

void Acgen::litControles() {
  for (int i = 0; i < 2; ++i) etat.Version[size_t(i)] = Version[size_t(i)]->isChecked();
  etat.Coche = Coche->isChecked();
}

void Acgen::Cmd_Import_Click() {
  litControles();
  construction_ = true;
  etat.Cmd_Import_Click();
  // The flag has to be down again before close() below, or closeEvent() would refuse it.
  construction_ = false;
  montreEtat();
  if (etat.ferme) close();
}

void Acgen::Cmd_Annuler_Click() {
  etat.Cmd_Annuler_Click();
  close();
}

void Acgen::closeEvent(QCloseEvent *evenement) {
  // A close during a build is refused, because Cmd_Import_Click is still using the window and its
  // state.
  if (construction_) {
    evenement->ignore();
    return;
  }
  QDialog::closeEvent(evenement);
}

}  // namespace zo::proto

#include "moc_acgen.cpp"
