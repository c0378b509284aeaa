/*
 * Builds the generation dialog and drives one run from it. User actions go to the handlers of
 * `etat`, and montreEtat copies the result back onto the controls. Cde_OK_Click hides the form,
 * runs the whole generation inside the call, then closes the form or shows it again; meanwhile
 * etat.rafraichit lets the windows repaint and enCours_ blocks closing. brancheGeneration fills
 * the function slots of fenetresAtelier() that create this dialog and the log window, so it has to
 * run before either is asked for.
 */
#include "acrep.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include "acmaq.h"
#include "acmess.h"
#include "clicliste.h"
#include "controles.h"
#include "listesdossiers.h"

namespace zo::proto {

// `etat` is declared before acmaq_ and so is built first, which is why it takes the model from the
// parameter and not from the member.
Acrep::Acrep(AcMaq &acmaq)
    : QDialog(&acmaq, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      etat(acmaq.modele(), acmaq.modele().dossierSortie()),
      acmaq_(acmaq) {
  setObjectName(QStringLiteral("acrep"));
  setWindowTitle(QStringLiteral("Lancement de la génération"));
  setModal(false);
  // Qt deletes the form after an accepted close, so no pointer to it may be used once control is
  // back in the event loop.
  setAttribute(Qt::WA_DeleteOnClose);
  tailleForme(this, QSize(4365, 5040));

  Etiquette1 = panneau(this, "Etiquette1", QStringLiteral("Répertoire de génération"), {75, 75, 4170, 765});
  Etiquette1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  repertoire = panneau(Etiquette1, "repertoire", QString(), {60, 330, 4050, 330}, true);
  ListeRep = cree<QListWidget>(this, "ListeRep", {120, 900, 2055, 2235});
  ListeFic = cree<QListWidget>(this, "ListeFic", {2280, 900, 1935, 2175});
  // The folder is taken out of the item as a string of its own, since ListeRep_Change refills the
  // list that owns the item.
  surActivation(ListeRep, [this](int k) { ListeRep_Change(ListeRep->item(k)->data(Qt::UserRole).toString()); });

  Cadre1 = cree<QFrame>(this, "Cadre1", {135, 3105, 4125, 615});
  Cadre1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Coche1 = cree<QCheckBox>(Cadre1, "Coche1", {150, 210, 225, 285});
  Etiquette2 = panneau(Cadre1, "Etiquette2", QStringLiteral("Regénérer les programmes déjà existants"),
                       {405, 165, 3645, 360});
  // clicked comes from a user's action and not from setChecked, so montreEtat can set the box
  // without running this handler.
  connect(Coche1, &QCheckBox::clicked, this, [this](bool coche) { etat.Coche1_Click(coche); });
  Etiquette2->installEventFilter(this);
  Cadre1->installEventFilter(this);

  SSFrame1 = cree<QGroupBox>(this, "SSFrame1", {135, 3750, 4125, 600});
  SSFrame1->setTitle(QStringLiteral("Version"));
  const char *const noms[3] = {"OptVb0", "OptVb1", "OptVb2"};
  const QString textes[3] = {QStringLiteral("VB 3"), QStringLiteral("VB 4 (16 bits)"), QStringLiteral("VB 4 (32 bits)")};
  // Side by side inside the frame, each as tall as its button, none over
  // the next.
  const QRect places[3] = {{135, 270, 900, 270}, {1080, 270, 1500, 270}, {2625, 270, 1455, 270}};
  // The second button runs from 1080 to 1080 + 1500 = 2580 and the third starts at 2625, which
  // leaves 45 units between them; the third ends at 4080, inside the frame's 4125.
  for (int k = 0; k < 3; ++k) {
    OptVb[size_t(k)] = cree<QRadioButton>(SSFrame1, noms[k], places[k]);
    OptVb[size_t(k)]->setText(textes[k]);
  }

  Cde_OK = cree<QPushButton>(this, "Cde_OK", {855, 4440, 1095, 540});
  Cde_OK->setText(QStringLiteral("&Générer"));
  Cde_Fin = cree<QPushButton>(this, "Cde_Fin", {2430, 4440, 1095, 540});
  Cde_Fin->setText(QStringLiteral("&Quitter"));
  connect(Cde_OK, &QPushButton::clicked, this, &Acrep::Cde_OK_Click);
  connect(Cde_Fin, &QPushButton::clicked, this, &Acrep::Cde_Fin_Click);
  Dde = etiquette(this, "Dde", QStringLiteral("DDE"), {-2000, -2000, 600, 200});
  Dde->hide();

  // During the run the windows repaint between steps; the main window's
  // commands follow the lock.
  etat.rafraichit = [this] {
    acmaq_.synchronise();
    // User input waits until the run is over, so a click cannot start another action from inside
    // this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  etat.Form_Load();
  ListeRep_Change(etat.dossier);
}

void Acrep::montreEtat() {
  afficheChemin(repertoire, etat.repertoire);
  Coche1->setChecked(etat.Coche1);
  // An exclusive group cannot show "none selected": drop exclusivity to
  // clear it.
  const bool aucune = !etat.OptVb[0] && !etat.OptVb[1] && !etat.OptVb[2];
  // With a choice in the state exclusivity stays on: if button 0 is shown and the state holds
  // button 1, Qt ignores the unchecking of button 0, and checking button 1 then clears it.
  for (QRadioButton *b : OptVb) b->setAutoExclusive(!aucune);
  for (size_t k = 0; k < OptVb.size(); ++k) OptVb[k]->setChecked(etat.OptVb[k]);
  for (QRadioButton *b : OptVb) b->setAutoExclusive(true);
  Cde_OK->setEnabled(!etat.modele.GenerationEnCours);
}

// An empty path changes nothing. Otherwise both lists follow etat.dossier, the folder the state
// holds after its handler, and not the argument.
void Acrep::ListeRep_Change(const QString &dossier) {
  if (dossier.isEmpty()) return;
  etat.ListeRep_Change(dossier);
  remplitDossiers(ListeRep, etat.dossier);
  ListeFic->clear();
  QDir d(etat.dossier);
  // QDir matches these filters without regard to case unless told otherwise, so MENU.FRM is listed
  // too.
  d.setNameFilters({QStringLiteral("*.mak"), QStringLiteral("*.frm"), QStringLiteral("*.gbl"), QStringLiteral("*.bas")});
  ListeFic->addItems(d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  montreEtat();
}

bool Acrep::eventFilter(QObject *objet, QEvent *evenement) {
  if ((objet == Etiquette2 || objet == Cadre1) && evenement->type() == QEvent::MouseButtonPress) {
    etat.Etiquette2_Click();
    montreEtat();
    // The press stops here; passed on, it could go from the label to its parent Cadre1, which has
    // the same filter, and run the handler twice.
    return true;
  }
  return QDialog::eventFilter(objet, evenement);
}

void Acrep::Cde_OK_Click() {
  if (etat.modele.GenerationEnCours) return;
  // Nothing is connected to the radio buttons, so their choice is copied into the state here,
  // before the run starts.
  for (size_t k = 0; k < OptVb.size(); ++k) etat.OptVb[k] = OptVb[k]->isChecked();
  etat.Coche1_Click(Coche1->isChecked());
  // Events are handled during the run, and a close accepted then would delete the form while this
  // method still works on it.
  enCours_ = true;
  hide();
  const IssueGeneration issue = etat.Cde_OK_Click();
  // Has to be cleared before the close() below, which closeEvent would otherwise ignore.
  enCours_ = false;
  acmaq_.synchronise();
  // Refused prefixes leave the dialog as it was.
  if (issue == IssueGeneration::Refusee) {
    show();
    return;
  }
  if (etat.minimiseAtelier) acmaq_.showMinimized();
  close();
}

void Acrep::Cde_Fin_Click() {
  etat.Cde_Fin_Click();
  close();
}

void Acrep::closeEvent(QCloseEvent *evenement) {
  if (enCours_) {
    evenement->ignore();
    return;
  }
  QDialog::closeEvent(evenement);
}

void brancheGeneration() {
  FenetresAtelier &f = fenetresAtelier();
  f.acrep = [](AcMaq &acmaq) -> QWidget * { return new Acrep(acmaq); };
  f.acmess = [](AcMaq &acmaq) {
    // The log window is created at the first request to show the log and reused while acmaq.acmess
    // is set. The callback holds a reference to the main window, which must outlive its use.
    acmaq.modele().Journal.demandeAffichage = [&acmaq] {
      if (!acmaq.acmess) acmaq.acmess = new Acmess(acmaq.modele(), &acmaq);
      acmaq.acmess->show();
      acmaq.acmess->raise();
    };
  };
}

}  // namespace zo::proto

#include "moc_acrep.cpp"
