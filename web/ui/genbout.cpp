/*
 * Widens the generator dialog with the shop options and replaces its run by the shop generation.
 * Input goes from the widgets into boutique, which is constructed on the inherited etat and holds
 * the option lists and texts. synchroniseOptions() then shows the panel again, while the inherited
 * synchronise() does the same for the model and output sides, so a load or a run is followed by
 * both.
 */
#include "genbout.h"

#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QSignalBlocker>

#include "cheminsmodele.h"
#include "clicliste.h"
#include "controles.h"
#include "generationboutique.h"
#include "imagesboutique.h"
#include "litteral.h"
#include "twips.h"

namespace zo::web {

namespace {

GenPHP::Reglages reglagesBoutique() {
  GenPHP::Reglages r = GenPHP::reglagesGenBOUT();
  // The downcast holds because these settings are passed only to the base of a GenBOUT under
  // construction.
  r.genere = [](GenPHP &g) { static_cast<GenBOUT &>(g).genereBoutique(); };
  return r;
}

QComboBox *boite(QWidget *parent, const char *nom, QRect twips) {
  auto *c = cree<QComboBox>(parent, nom, twips);
  c->setEditable(true);
  // Without NoInsert, pressing Enter would add the typed text to the list, which has to stay equal
  // to the items held in boutique.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

void montre(QComboBox *c, const BoiteCombo &b) {
  // Filling the box would otherwise send editTextChanged and run the Change handlers again from
  // inside a refresh.
  const QSignalBlocker bloque(c);
  QStringList actuels;
  for (int i = 0; i < c->count(); ++i) actuels << c->itemText(i);
  // The list is rebuilt only when it differs. clear() also empties the edit field, so the text is
  // compared and set afterwards; an equal text is left alone, because setting it would send the
  // cursor to the end while the user types.
  if (actuels != b.items) {
    c->clear();
    c->addItems(b.items);
  }
  if (c->currentText() != b.texte) c->setEditText(b.texte);
}

}  // namespace

// The base class gets an empty model path: the real one is loaded by boutique.Charge() at the end,
// once the panel exists.
GenBOUT::GenBOUT(const QString &CheminModele, const PreferencesWeb &preferences, QWidget *parent,
                 const QString &dossier)
    : GenPHP(reglagesBoutique(), QString(), parent, dossier) {
  tailleForme(this, QSize(11745, 5190));
  File1->setSelectionMode(QAbstractItemView::SingleSelection);
  Cmd_Genere->setGeometry(pixels(QRect(8235, 4440, 1275, 540)));
  Cmd_Annuler->setGeometry(pixels(QRect(10035, 4440, 1275, 540)));

  SSPanel6 = panneau(this, "SSPanel6", QString(), {8580, 150, 3015, 4140});
  auto *titre = panneau(SSPanel6, "Titre", utf8("Options de génération"), {60, 60, 2895, 285});
  titre->setAlignment(Qt::AlignCenter);
  Etiquette8 = panneau(SSPanel6, "Etiquette8", QStringLiteral("Image boutique :"), {60, 390, 2895, 255});
  const char *const images[] = {"caddy", "panier", "paquet"};
  const char *const styles[] = {"Caddy", "Panier", "Paquet"};
  auto *groupe = new QButtonGroup(this);
  // Each picture and its radio button share a column 975 twips wide, so the pictures start at 60,
  // 1035 and 2010. The button id i is later cast to ImageBoutique, so the order of both name
  // arrays has to match that enumeration.
  for (int i = 0; i < 3; ++i) {
    apercus[i] = cree<QLabel>(SSPanel6, "apercu", {60 + i * 975, 690, 975, 660});
    apercus[i]->setAlignment(Qt::AlignCenter);
    apercus[i]->setPixmap(QPixmap::fromImage(QImage::fromData(octetsImage(QString::fromLatin1(images[i])))));
    Imag[i] = cree<QRadioButton>(SSPanel6, "Imag", {120 + i * 975, 1365, 915, 255});
    Imag[i]->setText(utf8(styles[i]));
    groupe->addButton(Imag[i], i);
  }
  const auto etiquette = [this](const char *nom, const char *texte, int haut) {
    panneau(SSPanel6, nom, utf8(texte), {60, haut, 1095, 285});
  };
  etiquette("Etiquette9", "Produits :", 1710);
  TabProd = boite(SSPanel6, "TabProd", {1200, 1710, 1755, 315});
  etiquette("Etiquette10", "Référence", 2100);
  TabRef = boite(SSPanel6, "TabRef", {1200, 2100, 1755, 315});
  etiquette("Etiquette11", "Descriptif", 2460);
  TabInt = boite(SSPanel6, "TabInt", {1200, 2460, 1755, 315});
  Multi = cree<QCheckBox>(SSPanel6, "Multi", {1200, 2805, 1755, 255});
  Multi->setText(QStringLiteral("Multi descriptif"));
  etiquette("Etiquette12", "Prix", 3105);
  TabPrx = boite(SSPanel6, "TabPrx", {1200, 3105, 1755, 315});
  etiquette("Etiquette13", "Port", 3465);
  TabPrt = boite(SSPanel6, "TabPrt", {1200, 3465, 1755, 315});
  SSPanel14 = cree<QFrame>(SSPanel6, "SSPanel14", {1200, 3810, 1755, 285});
  SSPanel14->setFrameShape(QFrame::Panel);
  // A group of its own keeps the shipping type independent of the basket picture. Its ids 0 and 1
  // go into boutique.TypPort unchanged.
  auto *ports = new QButtonGroup(this);
  const char *const typesPort[] = {"Taux", "Montant"};
  for (int i = 0; i < 2; ++i) {
    TypPort[i] = cree<QRadioButton>(SSPanel14, "TypPort", {45 + i * 840, 15, 840, 255});
    TypPort[i]->setText(utf8(typesPort[i]));
    ports->addButton(TypPort[i], i);
  }

  // idClicked is sent for user clicks only, so the setChecked() calls of synchroniseOptions() do
  // not come back here.
  connect(groupe, &QButtonGroup::idClicked, this, [this](int i) { boutique.Imag = static_cast<ImageBoutique>(i); });
  connect(ports, &QButtonGroup::idClicked, this, [this](int i) { boutique.TypPort = i; });
  // Picking a different entry changes the text before activated is sent, so TabProd_Change runs
  // first and TabProd_Click after it.
  connect(TabProd, &QComboBox::editTextChanged, this, &GenBOUT::TabProd_Change);
  connect(TabProd, &QComboBox::activated, this, &GenBOUT::TabProd_Click);
  connect(TabPrt, &QComboBox::editTextChanged, this, &GenBOUT::TabPrt_Change);
  connect(TabPrt, &QComboBox::activated, this, &GenBOUT::TabPrt_Click);
  // These three texts are simply stored: unlike the product and shipping boxes, they cause no
  // refresh of the panel.
  connect(TabRef, &QComboBox::editTextChanged, this, [this](const QString &x) { boutique.TabRef.texte = x; });
  connect(TabInt, &QComboBox::editTextChanged, this, [this](const QString &x) { boutique.TabInt.texte = x; });
  connect(TabPrx, &QComboBox::editTextChanged, this, [this](const QString &x) { boutique.TabPrx.texte = x; });
  // A model-box change reads the model: the boxes show it after the sides.
  connect(MLD, &QLineEdit::textChanged, this, &GenBOUT::synchroniseOptions);
  surClicListe(ListeFic, [this](int) { synchroniseOptions(); });

  // The start sequence, on the preferences just loaded.
  this->preferences = [preferences] { return preferences; };
  // An empty dossier falls back on dossierDeDepart().
  boutique.Charge(CheminModele, dossier.isEmpty() ? dossierDeDepart() : dossier, preferences);
  synchronise();
  synchroniseOptions();
}

void GenBOUT::synchroniseOptions() {
  montre(TabProd, boutique.TabProd);
  montre(TabRef, boutique.TabRef);
  montre(TabInt, boutique.TabInt);
  montre(TabPrx, boutique.TabPrx);
  montre(TabPrt, boutique.TabPrt);
  Imag[static_cast<size_t>(boutique.Imag)]->setChecked(true);
  // A value other than 1 selects the first button, which keeps the index within the two entries.
  TypPort[boutique.TypPort == 1 ? 1 : 0]->setChecked(true);
  Multi->setChecked(boutique.Multi);
  SSPanel14->setVisible(boutique.SSPanel14Visible);
}

void GenBOUT::TabProd_Change(const QString &texte) {
  // The main window may have reread the preferences since the dialog opened, so they are fetched
  // again before the handler works with them.
  boutique.preferences = preferences();
  boutique.TabProd_Change(texte);
  synchroniseOptions();
}

void GenBOUT::TabProd_Click(int index) {
  boutique.preferences = preferences();
  boutique.TabProd_Click(index);
  synchroniseOptions();
}

void GenBOUT::TabPrt_Change(const QString &texte) {
  boutique.TabPrt_Change(texte);
  synchroniseOptions();
}

void GenBOUT::TabPrt_Click(int index) {
  boutique.TabPrt_Click(index);
  synchroniseOptions();
}

// Reached through the genere function set in reglagesBoutique(), not by a connection made here.
void GenBOUT::genereBoutique() {
  // The run reads the preferences as the main window last loaded them.
  boutique.preferences = preferences();
  const ResultatBoutique r = GenereBoutique(boutique);
  // The main window stores this path, and the next dialog it creates starts on it. An empty path
  // means there is nothing to report.
  if (!r.CheminModele.isEmpty()) Q_EMIT cheminModele(r.CheminModele);
  // After a run that reached the output folder, the next dialogs open on it.
  if (!r.nomBase.isEmpty()) Q_EMIT dossierSortie(etat.Repertoire);
  synchronise();
  synchroniseOptions();
  // r.focus holds a Qt object name, so renaming a control breaks the link. An unknown name finds
  // nothing and leaves the focus where it is.
  if (!r.focus.isEmpty())
    if (auto *w = findChild<QWidget *>(r.focus)) w->setFocus();
}

}  // namespace zo::web

#include "moc_genbout.cpp"
