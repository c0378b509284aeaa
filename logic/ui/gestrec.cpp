/*
 * Runs the record dialog on etat, which holds the rules and the wanted look of the controls. A
 * user event reaches agit, which copies the controls into etat, runs one handler and lets
 * montreEtat write the result back. Focus events take the same path, but through eventFilter and
 * the event queue. A handler asks for focus, text selection or closing by setting fields of etat,
 * which are acted on after it returns.
 */
#include "gestrec.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "clicliste.h"
#include "optimise.h"
#include "controlesmld.h"
#include "twips.h"

namespace zo::logique {

// etat is declared before m and i_, so it is built first and its captions are ready for the body.
// The model is held by reference and must outlive the dialog.
GestRec::GestRec(ModeleMLD &modele, int i, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), etat(modele, i), m(modele), i_(i) {
  setObjectName(QStringLiteral("GestRec"));
  setWindowTitle(etat.Caption);
  setModal(true);
  tailleForme(this, QSize(8400, 7000));
  const auto label = [this](const QString &t, QRect r) { return etiquette(this, t, r); };
  const auto boite = [this](const QString &nom, QRect r) {
    auto *b = new QLineEdit(this);
    b->setObjectName(nom);
    b->setGeometry(pixels(r));
    b->installEventFilter(this);
    return b;
  };
  // The lambda hides the function of the same name, hence logique::, and takes the text before the
  // object name, the reverse of that function.
  const auto bouton = [this](const QString &t, const QString &nom, QRect r) { return logique::bouton(this, nom, t, r); };
  label(etat.Etiquette1, QRect(120, 150, 1800, 300));
  record = boite(QStringLiteral("record"), QRect(2000, 120, 2400, 330));
  label(QStringLiteral("Description :"), QRect(120, 550, 1800, 300));
  indlib = boite(QStringLiteral("indlib"), QRect(2000, 520, 6200, 330));
  // The frame is a sibling of the controls inside it, not their parent, so their coordinates stay
  // the form's; they are created later and so stack above it. It spans 950 to 6250 downwards,
  // which leaves the OK row at 6400 below it.
  auto *cadre = new QGroupBox(etat.Cadre1, this);
  cadre->setGeometry(pixels(QRect(120, 950, 8160, 5300)));
  Listpr = new QListWidget(this);
  Listpr->setObjectName(QStringLiteral("Listpr"));
  Listpr->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Listpr->setGeometry(pixels(QRect(240, 1250, 7400, 2500)));
  mvt0 = bouton(QStringLiteral("↑"), QStringLiteral("mvt0"), QRect(7760, 1250, 400, 400));
  mvt1 = bouton(QStringLiteral("↓"), QStringLiteral("mvt1"), QRect(7760, 1750, 400, 400));
  label(etat.Etiquette2, QRect(240, 3850, 1800, 300));
  label(QStringLiteral("Format"), QRect(2400, 3850, 1000, 300));
  label(QStringLiteral("Taille"), QRect(3600, 3850, 800, 300));
  Propriete = boite(QStringLiteral("Propriete"), QRect(240, 4150, 2000, 330));
  proF = new QComboBox(this);
  proF->setObjectName(QStringLiteral("proF"));
  // Editable, so that setCurrentText can show a format missing from kFormatsAttribut. No change
  // signal is connected: typed text reaches etat at the next agit.
  proF->setEditable(true);
  proF->addItems(kFormatsAttribut);
  proF->setGeometry(pixels(QRect(2400, 4150, 1100, 330)));
  proF->installEventFilter(this);
  proT = boite(QStringLiteral("proT"), QRect(3600, 4150, 700, 330));
  Coche2 = new QCheckBox(etat.Coche2Caption, this);
  Coche2->setObjectName(QStringLiteral("Coche2"));
  Coche2->setGeometry(pixels(QRect(4500, 4150, 1000, 330)));
  Coche1 = new QCheckBox(QStringLiteral("Primaire"), this);
  Coche1->setObjectName(QStringLiteral("Coche1"));
  Coche1->setGeometry(pixels(QRect(5600, 4150, 1200, 330)));
  label(QStringLiteral("Description :"), QRect(240, 4600, 1400, 300));
  prolib = boite(QStringLiteral("prolib"), QRect(1700, 4570, 6400, 330));
  Commande1 = bouton(QStringLiteral("A&jouter"), QStringLiteral("Commande1"), QRect(240, 5200, 1500, 420));
  Commande2 = bouton(QStringLiteral("&Modifier"), QStringLiteral("Commande2"), QRect(1900, 5200, 1500, 420));
  Commande3 = bouton(QStringLiteral("&Supprimer"), QStringLiteral("Commande3"), QRect(3560, 5200, 1500, 420));
  Commande6 = bouton(QStringLiteral("&Nouveau"), QStringLiteral("Commande6"), QRect(5220, 5200, 1500, 420));
  Commande7 = bouton(QStringLiteral("Index"), QStringLiteral("Commande7"), QRect(6880, 5200, 1200, 420));
  Commande4 = bouton(QStringLiteral("&OK"), QStringLiteral("Commande4"), QRect(2000, 6400, 1500, 420));
  Commande5 = bouton(QStringLiteral("&Quitter"), QStringLiteral("Commande5"), QRect(4800, 6400, 1500, 420));

  // textEdited and clicked are not emitted by setText or setChecked, so montreEtat can write to
  // the controls without starting these handlers again.
  connect(record, &QLineEdit::textEdited, this, [this] { agit([this] { etat.record_Change(); }); });
  connect(indlib, &QLineEdit::textEdited, this, [this] { agit([this] { etat.indlib_Change(); }); });
  connect(prolib, &QLineEdit::textEdited, this, [this] { agit([this] { etat.prolib_Change(); }); });
  connect(Propriete, &QLineEdit::textEdited, this, [this] { agit([this] { etat.Propriete_Change(); }); });
  connect(proT, &QLineEdit::textEdited, this, [this] { agit([this] { etat.proT_Change(); }); });
  surClicListe(Listpr, [this](int k) { agit([this, k] { etat.Listpr_Click(k); }); });
  connect(Coche1, &QCheckBox::clicked, this, [this](bool c) { agit([this, c] { etat.Coche1_Click(c); }); });
  connect(Coche2, &QCheckBox::clicked, this, [this](bool c) { agit([this, c] { etat.Coche2_Click(c); }); });
  connect(Commande1, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande1_Click(); }); });
  connect(Commande2, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande2_Click(); }); });
  connect(Commande3, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande3_Click(); }); });
  connect(Commande6, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande6_Click(); }); });
  connect(mvt0, &QPushButton::clicked, this, [this] { agit([this] { etat.mvt_Click(0); }); });
  connect(mvt1, &QPushButton::clicked, this, [this] { agit([this] { etat.mvt_Click(1); }); });
  connect(Commande7, &QPushButton::clicked, this, [this] {
    agit([this] {
      // Opened inside the handler, so occupe_ stays true while the index dialog is up and this
      // form's focus calls are dropped meanwhile.
      if (etat.Commande7_Click()) Optimise::montre(m, i_, this);
    });
  });
  connect(Commande4, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande4_Click(); }); });
  connect(Commande5, &QPushButton::clicked, this, [this] { agit([this] { etat.Commande5_Click(); }); });
  montreEtat();
}

bool GestRec::eventFilter(QObject *objet, QEvent *evenement) {
  const bool entre = evenement->type() == QEvent::FocusIn, sort = evenement->type() == QEvent::FocusOut;
  if (entre || sort) {
    std::function<void()> h;
    if (objet == record) h = entre ? std::function<void()>([this] { etat.record_GotFocus(); }) : [this] { etat.record_LostFocus(); };
    else if (objet == indlib && entre) h = [this] { etat.indlib_GotFocus(); };
    else if (objet == Propriete && entre) h = [this] { etat.Propriete_GotFocus(); };
    else if (objet == proF && sort) h = [this] { etat.proF_LostFocus(); };
    else if (objet == proT && sort) h = [this] { etat.proT_LostFocus(); };
    // The filter sees the event before the control does. Queuing lets the focus change finish
    // first, so a handler that moves the focus does not act in the middle of it.
    if (h) QMetaObject::invokeMethod(this, [this, h] { agit(h); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(objet, evenement);
}

void GestRec::agit(const std::function<void()> &handler) {
  // Drops calls that come in while a handler runs, and focus calls still queued once etat.ferme is
  // set.
  if (occupe_ || etat.ferme) return;
  occupe_ = true;
  etat.record = record->text();
  etat.indlib = indlib->text();
  etat.Propriete = Propriete->text();
  etat.proF = proF->currentText();
  etat.proT = proT->text();
  etat.prolib = prolib->text();
  etat.Coche1 = Coche1->isChecked();
  etat.Coche2 = Coche2->isChecked();
  handler();
  montreEtat();
  occupe_ = false;
  // Comes last, when the state has been shown and occupe_ released. done() does not pass through
  // reject(), which is empty in this class.
  if (etat.ferme) done(QDialog::Accepted);
}

void GestRec::montreEtat() {
  const auto texte = [](QLineEdit *b, const QString &t) {
    // setText moves the caret to the end, so an equal text is left alone; otherwise each key typed
    // in mid-word would throw the caret to the end.
    if (b->text() != t) b->setText(t);
  };
  texte(record, etat.record);
  texte(indlib, etat.indlib);
  texte(Propriete, etat.Propriete);
  texte(proT, etat.proT);
  texte(prolib, etat.prolib);
  proF->setCurrentText(etat.proF);
  proT->setEnabled(etat.proTEnabled);
  {
    // Keeps the refill and the restored row from being signalled as a selection by the user.
    const QSignalBlocker b(Listpr);
    Listpr->clear();
    Listpr->addItems(etat.Listpr);
    Listpr->setCurrentRow(etat.selection);
  }
  Coche1->setChecked(etat.Coche1);
  Coche1->setEnabled(etat.Coche1Enabled);
  Coche2->setChecked(etat.Coche2);
  Commande1->setEnabled(etat.Commande1Enabled);
  Commande2->setEnabled(etat.Commande2Enabled);
  Commande3->setEnabled(etat.Commande3Enabled);
  // The enum value is the index, so this order must follow ChampGestRec. qobject_cast gives null
  // for the empty slot, the list and the combo, so only line edits get selectAll.
  QWidget *const champs[] = {nullptr, record, indlib, Listpr, Propriete, proF, proT, prolib};
  if (etat.focus != ChampGestRec::Aucun) champs[static_cast<int>(etat.focus)]->setFocus();
  if (auto *b = qobject_cast<QLineEdit *>(champs[static_cast<int>(etat.selectionTexte)])) b->selectAll();
  // Each request serves once; left set, it would pull the focus back at the next refresh.
  etat.focus = etat.selectionTexte = ChampGestRec::Aucun;
}

void GestRec::montre(ModeleMLD &modele, int i, QWidget *parent, const std::function<void()> &apresAction) {
  GestRec d(modele, i, parent);
  d.exec();
  if (apresAction) apresAction();
}

}  // namespace zo::logique

#include "moc_gestrec.cpp"
