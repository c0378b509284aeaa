#include "prefer.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QSignalBlocker>
#include <QStyle>

#include "controles.h"
#include "couleurs.h"
#include "pageweb.h"
#include "texte.h"
#include "twips.h"

namespace zo::prefer {

namespace {

// Controls of SSTab1's pages are placed from the top of the tab set, tab
// row included; the page widgets start under that row.
constexpr int kRangeeOnglets = 360;

}  // namespace

QFont policePages(double taille) {
  Police p;
  p.taille = taille;
  p.gras = true;
  // "MS Sans Serif" is drawn in the suite's narrower stand-in, which keeps
  // the captions inside the places the pages give them.
  return versQFont(p);
}

Prefer *Prefer::ouvre(const QString &ligneCommande) {
  auto *fenetre = new Prefer;
  if (!fenetre->modele.Form_Load(ligneCommande)) {
    delete fenetre;
    return nullptr;
  }
  fenetre->setWindowTitle(fenetre->modele.plan.caption);
  {
    // Hiding the selected page moves the selection: no page change of the
    // user's, so no click. A hidden page is disabled as well: Ctrl+Tab, the
    // arrow keys and the wheel pass over disabled tabs only, and would
    // otherwise show it.
    const QSignalBlocker b(fenetre->SSTab1);
    for (int p = 0; p < 6; ++p) {
      fenetre->SSTab1->setTabVisible(p, fenetre->modele.plan.pages[p]);
      fenetre->SSTab1->setTabEnabled(p, fenetre->modele.plan.pages[p]);
    }
    fenetre->SSTab1->setCurrentIndex(fenetre->modele.SSTab1);
  }
  fenetre->appliqueHauteurs();
  // Both font boxes list the fonts read by LitWeb, once.
  for (QComboBox *c : {fenetre->Combo1, fenetre->Combo2}) {
    const QSignalBlocker b(c);
    c->addItems(fenetre->modele.web.listePolices);
  }
  {
    const QSignalBlocker b(fenetre->PhySGBD);
    fenetre->PhySGBD->addItems(fenetre->modele.physique.listePhySGBD);
  }
  fenetre->montre();
  fenetre->show();
  return fenetre;
}

Prefer::Prefer()
    : QMainWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Prefer"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaptionPrefer);
  setFont(policePages());
  auto *fond = new QWidget(this);
  setCentralWidget(fond);
  tailleForme(this, QSize(7605, 6195));

  SSTab1 = cree<QTabWidget>(fond, "SSTab1", {120, 120, 7065, 5325});
  const QStringList captions = {QStringLiteral("Conception"), QStringLiteral("Logique"), QStringLiteral("Physique"),
                                QStringLiteral("Maquettage"), QStringLiteral("Prototype"), QStringLiteral("Web")};
  std::array<QWidget *, 6> pages{};
  for (int p = 0; p < 6; ++p) {
    pages[p] = new QWidget;
    SSTab1->addTab(pages[p], captions[p]);
  }
  creePageConception(pages[0]);
  creePageLogique(pages[1]);
  creePagePhysique(pages[2]);
  panneau(pages[3], "Label", QStringLiteral("<< Aucuns paramètres requis >>"),
          {1500, 2000 - kRangeeOnglets, 3900, 300})
      ->setAlignment(Qt::AlignCenter);
  creePagePrototype(pages[4]);
  creePageWeb(pages[5]);
  SSTab1->setCurrentIndex(5);

  Command3D1 = cree<QPushButton>(fond, "Command3D1", {1320, 5535, 1635, 560});
  Command3D1->setText(QStringLiteral("Mettre à &jour"));
  Command3D1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command3D2 = cree<QPushButton>(fond, "Command3D2", {4650, 5535, 1635, 560});
  Command3D2->setText(QStringLiteral("&Abandonner"));
  Command3D2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(Command3D1, &QPushButton::clicked, this, &Prefer::Command3D1_Click);
  connect(Command3D2, &QPushButton::clicked, this, &Prefer::Command3D2_Click);
  connect(SSTab1, &QTabWidget::currentChanged, this, &Prefer::SSTab1_Click);
  relieEvenementsWeb();
}

// ---- Control builders ---------------------------------------------------------------------

QLineEdit *Prefer::boite(QWidget *parent, const char *nom, QRect twips, QString *valeur, int longueur) {
  auto *e = cree<QLineEdit>(parent, nom, twips);
  textes_.emplace_back(e, valeur);
  if (longueur > 0) {
    // Typing stops at `longueur` characters, but a longer value read from
    // the file stays whole until the user shortens it.
    connect(e, &QLineEdit::textEdited, this, [e, valeur, longueur](const QString &t) {
      if (t.size() > longueur && t.size() > valeur->size()) {
        const int curseur = e->cursorPosition() - static_cast<int>(t.size() - valeur->size());
        e->setText(*valeur);
        e->setCursorPosition(std::max(0, curseur));
      } else {
        *valeur = t;
      }
    });
  }
  return e;
}

QCheckBox *Prefer::coche(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool *valeur) {
  auto *c = cree<QCheckBox>(parent, nom, twips);
  c->setText(texte);
  coches_.emplace_back(c, valeur);
  return c;
}

QRadioButton *Prefer::option(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *o = cree<QRadioButton>(parent, nom, twips);
  o->setText(texte);
  return o;
}

void Prefer::combo(QComboBox *c, QString *valeur) {
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  // A name is saved as typed: a case-sensitive completer keeps "oracle"
  // from becoming "Oracle".
  c->completer()->setCaseSensitivity(Qt::CaseSensitive);
  combos_.emplace_back(c, valeur);
}

void Prefer::groupe(const QList<QRadioButton *> &options, int *valeur) { groupes_.emplace_back(options, valeur); }

QToolButton *Prefer::parcours(QWidget *parent, int i, QRect twips) {
  auto *b = cree<QToolButton>(parent, qPrintable(QStringLiteral("Parc(%1)").arg(i)), twips);
  b->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  b->setToolTip(tableParcours()[i].titre);
  Parc[i] = b;
  connect(b, &QToolButton::clicked, this, [this, i] { Parc_Click(i); });
  return b;
}

// ---- Pages 0, 1 and 2 ----------------------------------------------------------------------

// The first rows of pages 0 and 1: the largest count shown, taut links and
// the icon bar.
void Prefer::lignesAffichage(QWidget *page, const char *panneauNom, const QString &texte, Affichage a) {
  const int h = kRangeeOnglets;
  panneau(page, panneauNom, texte, {300, 900 - h, 3690, 240});
  *a.max = boite(page, a.maxNom, {4020, 885 - h, 675, 285}, a.valeurMax, 2);
  *a.tendu = coche(page, a.tenduNom, aLargeur(QStringLiteral("Liens tendus :"), 54), {300, 1290 - h, 3915, 225},
                   a.valeurTendu);
  *a.barre = coche(page, a.barreNom, aLargeur(QStringLiteral("Barre d'icônes :"), 54), {300, 1680 - h, 3915, 225},
                   a.valeurBarre);
}

QFrame *Prefer::cadreRelief(QWidget *parent, const char *nom, QRect twips) {
  auto *cadre = cree<QFrame>(parent, nom, twips);
  cadre->setFrameShape(QFrame::Panel);
  cadre->setFrameShadow(QFrame::Raised);
  return cadre;
}

void Prefer::creePageConception(QWidget *page) {
  const int h = kRangeeOnglets;
  auto &p = modele.conceptuel;
  lignesAffichage(page, "Panel3D1", QStringLiteral("Nombre maximun de propriétés affichées :"),
                  {"MCDMAX", &MCDMAX, &p.MCDMAX, "MCDTENDU", &MCDTENDU, &p.MCDTENDU, "McdBarre", &McdBarre, &p.McdBarre});
  panneau(page, "Panel3D2", QStringLiteral("Chemin module MLD :"), {375, 2505 - h, 2070, 240});
  mcdmld = boite(page, "mcdmld", {2700, 2520 - h, 3795, 285}, &p.mcdmld);
  parcours(page, 0, {6540, 2520 - h, 300, 300});
}

void Prefer::creePageLogique(QWidget *page) {
  const int h = kRangeeOnglets;
  auto &p = modele.logique;
  lignesAffichage(page, "Panel3D4", QStringLiteral("Nombre maximun de colonnes affichées :"),
                  {"MldMax", &MldMax, &p.MldMax, "MldTendu", &MldTendu, &p.MldTendu, "MldBarre", &MldBarre, &p.MldBarre});
  QFrame *SSPanel2 = cadreRelief(page, "SSPanel2", {360, 1980 - h, 6405, 405});
  MldRela = option(SSPanel2, "MldRela", QStringLiteral("Modèle Relationnel :") + Space(5), {90, 75, 2385, 255});
  MldCoda = option(SSPanel2, "MldCoda", QStringLiteral("Modèle Codasyl :") + Space(5), {3015, 75, 2385, 255});
  groupe({MldRela, MldCoda}, &p.Modele);
  panneau(page, "Panel3D3", QStringLiteral("Chemin module Maquette :"), {375, 2505 - h, 2550, 240});
  MldMaq = boite(page, "MldMaq", {2700, 2520 - h, 3795, 285}, &p.MldMaq);
  parcours(page, 1, {6540, 2520 - h, 300, 300});
  panneau(page, "Panel3D5", QStringLiteral("Chemin module Physique :"), {375, 2895 - h, 2535, 240});
  MldPhysique = boite(page, "MldPhysique", {2700, 2910 - h, 3795, 285}, &p.MldPhysique);
  parcours(page, 2, {6540, 2910 - h, 300, 300});
  panneau(page, "Panel3D6", QStringLiteral("Chemin module Prototype :"), {375, 3285 - h, 2550, 240});
  MldProto = boite(page, "MldProto", {2700, 3300 - h, 3795, 285}, &p.MldProto);
  parcours(page, 3, {6540, 3300 - h, 300, 300});
}

void Prefer::creePagePhysique(QWidget *page) {
  const int h = kRangeeOnglets;
  auto &p = modele.physique;
  etiquette(page, "Label1", QStringLiteral("SGBD par défaut :"), {300, 630 - h, 2400, 285});
  PhySGBD = cree<QComboBox>(page, "PhySGBD", {2800, 600 - h, 2505, 315});
  combo(PhySGBD, &p.PhySGBD);
  PhyBarre = coche(page, "PhyBarre", aLargeur(QStringLiteral("Barre d'icônes :"), 40), {300, 1050 - h, 2685, 225},
                   &p.PhyBarre);
  etiquette(page, "Label2", QStringLiteral("Chemin module Editeur :"), {300, 1545 - h, 2400, 285});
  PhyEd = boite(page, "PhyEd", {2800, 1515 - h, 3795, 285}, &p.PhyEd);
  parcours(page, 4, {6660, 1510 - h, 300, 300});
}

// ---- Between the model and the controls -----------------------------------------------------

void Prefer::montre() {
  for (auto &[e, v] : textes_) {
    const QSignalBlocker b(e);
    if (e->text() != *v) e->setText(*v);
  }
  for (auto &[c, v] : coches_) {
    const QSignalBlocker b(c);
    c->setChecked(*v);
  }
  for (auto &[options, v] : groupes_)
    if (*v >= 0 && *v < options.size()) {
      const QSignalBlocker b(options[*v]);
      options[*v]->setChecked(true);
    }
  for (auto &[c, v] : combos_) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
    c->setEditText(*v);
  }
  montreWeb();
}

void Prefer::lit() {
  for (auto &[e, v] : textes_) *v = e->text();
  for (auto &[c, v] : coches_) *v = c->isChecked();
  for (auto &[options, v] : groupes_)
    for (int i = 0; i < options.size(); ++i)
      if (options[i]->isChecked()) *v = i;
  for (auto &[c, v] : combos_) *v = c->currentText();
}

// ---- Handlers ---------------------------------------------------------------------------------

void Prefer::Command3D1_Click() {
  lit();
  modele.SSTab2 = SSTab2->currentIndex();
  modele.Command3D1_Click();
  if (!modele.termine) {
    // Not saved: the user may try again or leave; refused prefixes show
    // their page.
    SSTab1->setCurrentIndex(modele.SSTab1);
    SSTab2->setCurrentIndex(modele.SSTab2);
    appliqueHauteurs();
    return;
  }
  fini_ = true;
  close();
}

void Prefer::Command3D2_Click() {
  modele.Command3D2_Click();
  fini_ = true;
  close();
}

void Prefer::closeEvent(QCloseEvent *evenement) {
  // The close box leaves as "&Abandonner" does: nothing is written.
  if (!fini_) modele.Command3D2_Click();
  evenement->accept();
}

void Prefer::SSTab1_Click(int page) {
  modele.SSTab1_Click(page);
  appliqueHauteurs();
}

void Prefer::appliqueHauteurs() {
  if (modele.hauteurSSTab2) SSTab2->resize(SSTab2->width(), pixels(4880));
  if (modele.hauteurSSTab3) SSTab3->resize(SSTab3->width(), pixels(4880));
}

void Prefer::Parc_Click(int i) {
  lit();
  modele.Parc_Click(i);
  montre();
}

void Prefer::SSCommand_Click(int i) {
  lit();
  modele.SSCommand_Click(i);
  montre();
}

}  // namespace zo::prefer

#include "moc_prefer.cpp"
