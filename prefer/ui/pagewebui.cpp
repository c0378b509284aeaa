// Page 5 "Web" of the window Prefer: the nested tab set SSTab3 with the
// sub-pages "Ergonomie Générale", "Boutique" and "Fonctionnement Général",
// and the events that keep its samples and options in step.

#include <QGroupBox>

#include "controles.h"
#include "imagesprefer.h"
#include "pageweb.h"
#include "prefer.h"
#include "texte.h"

namespace zo::prefer {

namespace {

// A borderless holder: the options in it exclude each other only.
QWidget *porteur(QWidget *parent, const char *nom, QRect twips) { return cree<QWidget>(parent, nom, twips); }

QColor couleurQt(const RVB &c) { return QColor(c.rouge, c.vert, c.bleu); }

// Sets the palette only; the ground shows because the labels passed here were created with
// autoFillBackground on. Without that flag the Window colour would not be painted.
void colore(QLabel *l, const RVB &fond, const RVB &texte) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, couleurQt(fond));
  pal.setColor(QPalette::WindowText, couleurQt(texte));
  l->setPalette(pal);
}

// Makes a sample with its fixed text and frame. Its colours and font are left to montreWeb, which
// sets them from the model each time a rule has run.
QLabel *echantillon(QWidget *parent, const char *nom, QRect twips) {
  QLabel *ex = etiquette(parent, nom, QStringLiteral("Exemple"), twips);
  ex->setFrameShape(QFrame::Box);
  ex->setAlignment(Qt::AlignCenter);
  ex->setAutoFillBackground(true);
  return ex;
}

}  // namespace

// Creates the three tabs before filling them, so that each creation routine gets a page already in
// SSTab3. The order of the captions fixes the indexes, and the routines below must follow it.
void Prefer::creePageWeb(QWidget *page) {
  SSTab3 = cree<QTabWidget>(page, "SSTab3", {90, 0, 6870, 4000});
  const QStringList captions = {QStringLiteral("Ergonomie Générale"), QStringLiteral("Boutique"),
                                QStringLiteral("Fonctionnement Général")};
  std::array<QWidget *, 3> pages{};
  for (int i = 0; i < 3; ++i) {
    pages[i] = new QWidget;
    SSTab3->addTab(pages[i], captions[i]);
  }
  creeErgonomie(pages[0]);
  creeBoutique(pages[1]);
  creeFonctionnement(pages[2]);
  // Opens on "Fonctionnement Général", index 2, in agreement with the starting value of
  // ModelePrefer::SSTab3.
  SSTab3->setCurrentIndex(2);
}

void Prefer::creeErgonomie(QWidget *page) {
  PageWeb &w = modele.web;
  panneau(page, "Panel3D30", QStringLiteral("Longueur totale en Affichage :"), {120, 120, 3500, 240});
  Text1 = boite(page, "Text1", {3700, 105, 500, 285}, &w.Text1, 2);
  panneau(page, "Panel3D31", QStringLiteral("Nombre d'items détails en Consultation :"), {120, 450, 3500, 240});
  Text2 = boite(page, "Text2", {3700, 435, 500, 285}, &w.Text2, 2);

  const QStringList couleurs = {QStringLiteral("Couleur Thème :"), QStringLiteral("Couleur Menu :"),
                                QStringLiteral("Couleur Fond :"), QStringLiteral("Couleur Textes :")};
  // The swatches are numbered from 1, like the colour texts of PageWeb::couleur, hence couleurs[i
  // - 1]. They fill two columns row by row: i = 3 is odd and above 2, so it lands at 120, 1150,
  // under the first one.
  for (int i = 1; i <= 4; ++i) {
    const int gauche = (i % 2 == 1) ? 120 : 3480;
    const int haut = (i <= 2) ? 800 : 1150;
    panneau(page, qPrintable(QStringLiteral("Panel3D%1").arg(31 + i)), couleurs[i - 1], {gauche, haut, 1500, 240});
    Label[i] = cree<QLabel>(page, qPrintable(QStringLiteral("Label%1").arg(i)), {gauche + 1560, haut, 600, 240});
    Label[i]->setFrameShape(QFrame::Box);
    Label[i]->setAutoFillBackground(true);
    SSCommand[i] = cree<QToolButton>(page, qPrintable(QStringLiteral("SSCommand%1").arg(i)),
                                     {gauche + 2220, haut - 30, 300, 300});
    SSCommand[i]->setText(QStringLiteral("..."));
    SSCommand[i]->setToolTip(titreCouleur(i));
    // The number is captured by value, because the click comes long after the loop variable is
    // gone.
    connect(SSCommand[i], &QToolButton::clicked, this, [this, i] { SSCommand_Click(i); });
  }

  // Builds one font row: caption, font list, bold tick and sample. The last three parameters are
  // references to the form's pointers, which receive the new controls; relieEvenementsWeb and
  // montreWeb use them later, so both rows must be built before either is called.
  const auto lignePolice = [&](int haut, const char *panneauNom, const QString &texte, const char *nomCombo,
                               QString *valeur, const char *gras, bool *estGras, const char *ex, QComboBox *&c,
                               QCheckBox *&g, QLabel *&e) {
    panneau(page, panneauNom, texte, {120, haut, 1700, 240});
    c = cree<QComboBox>(page, nomCombo, {1900, haut - 30, 2200, 315});
    combo(c, valeur);
    g = coche(page, gras, QStringLiteral("Gras"), {4200, haut, 800, 240}, estGras);
    e = echantillon(page, ex, {5100, haut - 90, 1600, 400});
  };
  lignePolice(1560, "Panel3D36", QStringLiteral("Police champs :"), "Combo1", &w.Combo1, "Gras1", &w.Gras1, "Ex1",
              Combo1, Gras1, Ex1);
  lignePolice(2010, "Panel3D37", QStringLiteral("Police Titres :"), "Combo2", &w.Combo2, "Gras2", &w.Gras2, "Ex2",
              Combo2, Gras2, Ex2);

  panneau(page, "Panel3D38", QStringLiteral("Colonne \"Photo\" :"), {120, 2460, 1700, 240});
  Photo = boite(page, "Photo", {1900, 2430, 2200, 285}, &w.Photo);
  panneau(page, "Panel3D39", QStringLiteral("Photo affichée :"), {120, 2790, 1700, 240});
  // The options of this group sit in a holder of their own. Radio buttons under one parent exclude
  // each other by default in Qt, so placing them straight on the page would mix them with other
  // groups.
  QWidget *typPhoto = porteur(page, "TypPhoto", {1900, 2790, 4800, 240});
  TypPhoto[0] = option(typPhoto, "TypPhoto(0)", QStringLiteral("dans la page"), {0, 0, 1800, 240});
  TypPhoto[1] = option(typPhoto, "TypPhoto(1)", QStringLiteral("dans une autre fenêtre"), {1900, 0, 3000, 240});
  groupe({TypPhoto[0], TypPhoto[1]}, &w.TypPhoto);
  // The side options live in one frame so that montreWeb can show or hide them together, following
  // endroitVisible: shown for value 0 "dans la page", hidden for value 1.
  endroit = cree<QFrame>(page, "endroit", {1900, 3090, 4800, 270});
  etiquette(endroit, "Symbole", QStringLiteral("\u21B3"), {60, 0, 240, 270});
  Cote[0] = option(endroit, "Coté(0)", QStringLiteral("à gauche"), {360, 15, 1400, 240});
  Cote[1] = option(endroit, "Coté(1)", QStringLiteral("à droite"), {1900, 15, 1400, 240});
  Cote[2] = option(endroit, "Coté(2)", QStringLiteral("alterné"), {3400, 15, 1400, 240});
  groupe({Cote[0], Cote[1], Cote[2]}, &w.Cote);

  panneau(page, "Panel3D40", QStringLiteral("Présentation :"), {120, 3510, 1700, 240});
  Picture1 = cree<QLabel>(page, "Picture1", {1900, 3420, 450, 405});
  QWidget *present = porteur(page, "Present", {2500, 3510, 3600, 240});
  // "Vertical" stands on the left although its index is 1. The list given to groupe below stays in
  // index order, so the stored value remains 0 for "Horizontal" whatever the places on the screen.
  Present[1] = option(present, "Present(1)", QStringLiteral("Vertical"), {0, 0, 1500, 240});
  Present[0] = option(present, "Present(0)", QStringLiteral("Horizontal"), {1700, 0, 1700, 240});
  groupe({Present[0], Present[1]}, &w.Present);
  LabChp = coche(page, "LabChp", aLargeur(QStringLiteral("Labels champs consultés :"), 26), {120, 3930, 3300, 240},
                 &w.LabChp);
}

// Lays out the shop in two columns: the picture choice on the left, the product and seller frames
// on the right with the delivery and sale conditions below them. Every setting is tied to
// modele.web.
void Prefer::creeBoutique(QWidget *page) {
  PageWeb &w = modele.web;
  QWidget *imag = porteur(page, "Imag", {60, 60, 1900, 3960});
  etiquette(imag, "Label5", QStringLiteral("Image boutique"), {60, 0, 1800, 240});
  const QStringList noms = {QStringLiteral("Caddy"), QStringLiteral("Panier"), QStringLiteral("Paquet")};
  int haut = 330;
  // One index serves the picture, the caption and the stored value, so the three orders must
  // agree. Each choice takes 1200 twips: the pictures start at 330, 1530 and 2730 and the options
  // at 1110, 2310 and 3510, inside the holder's 3960.
  for (int i = 0; i < 3; ++i) {
    const QPixmap image = imageBoutique(i);
    auto *vue = cree<QLabel>(imag, qPrintable(QStringLiteral("Image%1").arg(i)), {240, haut, 1200, 750});
    vue->setPixmap(image);
    // The pictures are 35, 43 and 38 pixels high; aligning them at the bottom rests each one just
    // above its option.
    vue->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Imag[i] = option(imag, qPrintable(QStringLiteral("Imag(%1)").arg(i)), noms[i], {240, haut + 780, 1500, 240});
    haut += 1200;
  }
  groupe({Imag[0], Imag[1], Imag[2]}, &w.Imag);

  auto *produits = cree<QGroupBox>(page, "SSPanel21", {2040, 60, 4700, 1920});
  // Builds a caption and its box and returns the box, the caption set 15 twips lower to line up
  // with the text. The default width suits a full row; 1700 ends the box at 1440 + 1700 = 3140 and
  // leaves room for the controls placed from 3200.
  const auto ligne = [&](QWidget *parent, const char *label, const QString &texte, int h, const char *nom,
                         QString *valeur, int largeur = 2700) {
    etiquette(parent, label, texte, {120, h + 15, 1300, 240});
    return boite(parent, nom, {1440, h, largeur, 285}, valeur);
  };
  TabProd = ligne(produits, "Label6", QStringLiteral("Produits :"), 120, "TabProd", &w.TabProd);
  TabRef = ligne(produits, "Label7", QStringLiteral("Référence"), 480, "TabRef", &w.TabRef);
  TabInt = ligne(produits, "Label8", QStringLiteral("Intitulé"), 840, "TabInt", &w.TabInt, 1700);
  Multi = coche(produits, "Multi", QStringLiteral("Multi lignes"), {3200, 855, 1400, 240}, &w.Multi);
  TabPrx = ligne(produits, "Label9", QStringLiteral("Prix"), 1200, "TabPrx", &w.TabPrx, 1700);
  TabPrt = ligne(produits, "Label10", QStringLiteral("Port"), 1560, "TabPrt", &w.TabPrt, 1700);
  // The brace and both port options share this one holder, because montreWeb hides them together
  // as long as TabPrt is blank.
  SSPanel23 = cree<QWidget>(produits, "SSPanel23", {3200, 1150, 1450, 700});
  etiquette(SSPanel23, "Accolade", QStringLiteral("}"), {0, 0, 200, 700})->setFont(QFont(font().family(), 20));
  TypPort[0] = option(SSPanel23, "TypPort(0)", QStringLiteral("Taux"), {240, 90, 1200, 240});
  TypPort[1] = option(SSPanel23, "TypPort(1)", QStringLiteral("Montant"), {240, 390, 1200, 240});
  groupe({TypPort[0], TypPort[1]}, &w.TypPort);

  auto *vendeur = cree<QGroupBox>(page, "SSPanel22", {2040, 2040, 4700, 1440});
  coord[0] = ligne(vendeur, "Label11", QStringLiteral("Société :"), 90, "coord(0)", &w.coord0);
  coord[1] = ligne(vendeur, "Label12", QStringLiteral("Adresse :"), 420, "coord(1)", &w.coord1);
  // The second address line has no caption of its own, so it is made with boite directly, at the
  // same left edge and width as its neighbours.
  coord[2] = boite(vendeur, "coord(2)", {1440, 750, 2700, 285}, &w.coord2);
  coord[3] = ligne(vendeur, "Label13", QStringLiteral("e-mail :"), 1080, "coord(3)", &w.coord3);

  Livr = coche(page, "Livr", QStringLiteral("Adresse de livraison sur Bon de Commande"), {2040, 3540, 4700, 240},
               &w.Livr);
  QWidget *conditions = porteur(page, "condit", {2040, 3840, 4700, 270});
  panneau(conditions, "Panel3D41", QStringLiteral("  Conditions de ventes  :"), {0, 0, 2200, 240});
  condit[0] = option(conditions, "condit(0)", QStringLiteral("texte"), {2340, 0, 1100, 240});
  condit[1] = option(conditions, "condit(1)", QStringLiteral("bouton"), {3500, 0, 1100, 240});
  groupe({condit[0], condit[1]}, &w.condit);
}

void Prefer::creeFonctionnement(QWidget *page) {
  PageWeb &w = modele.web;
  panneau(page, "Panel3D10(3)", QStringLiteral("Chemin module Editeur :"), {120, 180, 2520, 240});
  // The control takes place 3 of the ProED array, after the three Visual Basic versions, but its
  // text belongs to PageWeb::ProED3 and not to modele.pro, which has only entries 0 to 2.
  ProED[3] = boite(page, "ProED(3)", {2700, 150, 3700, 285}, &w.ProED3);
  // Number 14 is the last entry of tableParcours, following 5 to 13 used by the Prototype page.
  parcours(page, 14, {6450, 140, 300, 300});
  SSCheck1 = coche(page, "SSCheck1", aLargeur(QStringLiteral("Barre d'icônes :"), 32), {120, 600, 3300, 240},
                   &w.SSCheck1);
  auto *mysql = cree<QGroupBox>(page, "Frame1", {120, 960, 6500, 1380});
  panneau(mysql, "Panel3D17(3)", QStringLiteral("MySql Connect :"), {120, 270, 2000, 240});
  sql1 = boite(mysql, "sql1", {2200, 255, 4100, 285}, &w.sql1);
  panneau(mysql, "Panel3D18(3)", QStringLiteral("MySql Base :"), {120, 630, 2000, 240});
  sql2 = boite(mysql, "sql2", {2200, 615, 4100, 285}, &w.sql2);
  panneau(mysql, "Panel3D20(3)", QStringLiteral("MySql Password :"), {120, 990, 2000, 240});
  sql3 = boite(mysql, "sql3", {2200, 975, 4100, 285}, &w.sql3);
  // Only the display is masked: text() still returns the real characters, so the value can be read
  // and saved like any other box.
  sql3->setEchoMode(QLineEdit::Password);  // a password is not shown over the user's shoulder
  SSCheck2 = coche(page, "SSCheck2", aLargeur(QStringLiteral("Gestion Utilisateurs :"), 31), {120, 2520, 3300, 240},
                   &w.SSCheck2);
  Compteur = coche(page, "Compteur", aLargeur(QStringLiteral("Compteurs :"), 32), {120, 2880, 3300, 240}, &w.Compteur);
}

// Ties each control to its rule through regleWeb. The controls must already exist, so this comes
// after creePageWeb.
void Prefer::relieEvenementsWeb() {
  // activated and clicked answer the user's action and not a value set by code, so filling these
  // controls from the model does not run their rules.
  connect(Combo1, &QComboBox::activated, this, [this] { regleWeb(Combo1_Click); });
  connect(Combo2, &QComboBox::activated, this, [this] { regleWeb(Combo2_Click); });
  connect(Gras1, &QCheckBox::clicked, this, [this] { regleWeb(Gras1_Click); });
  connect(Gras2, &QCheckBox::clicked, this, [this] { regleWeb(Gras2_Click); });
  for (QRadioButton *o : TypPhoto) connect(o, &QRadioButton::clicked, this, [this] { regleWeb(TypPhoto_Click); });
  for (QRadioButton *o : Present) connect(o, &QRadioButton::clicked, this, [this] { regleWeb(Present_Click); });
  // textChanged, unlike textEdited, also fires when code changes the text, so this rule may run
  // while the form itself fills the box, and regleWeb then reads the controls back at that moment.
  connect(TabPrt, &QLineEdit::textChanged, this, [this] { regleWeb(TabPrt_Change); });
}

// The order is essential. The rules look at the model and not at the widgets, so lit() must first
// bring in the user's change; the rule then updates the derived fields, and montreWeb shows them.
// Without the first step, a click on "dans la page" would be judged on the previous TypPhoto.
void Prefer::regleWeb(void (*regle)(PageWeb &)) {
  lit();
  regle(modele.web);
  montreWeb();
}

// Shows the derived part of the Web page: visibility, picture, swatches and samples. It goes from
// model to widgets only and leaves boxes, ticks and options alone, so it does not set off the
// events that call it.
void Prefer::montreWeb() {
  const PageWeb &w = modele.web;
  endroit->setVisible(w.endroitVisible);
  SSPanel23->setVisible(w.SSPanel23Visible);
  Picture1->setPixmap(PicPres(w.Picture1));
  // Ground and text get the same colour, so a swatch shows as one plain patch.
  for (int i = 1; i <= 4; ++i) colore(Label[i], couleurLabel(w, i), couleurLabel(w, i));
  // The samples depend on the swatch colours too: Ex1 on numbers 3 and 4, Ex2 on number 1. A
  // change of colour text therefore shows only after this routine has run again.
  colore(Ex1, fondEx1(w), texteEx1(w));
  colore(Ex2, fondEx2(w), texteEx2(w));
  for (auto [ex, e] : {std::pair{Ex1, &w.Ex1}, std::pair{Ex2, &w.Ex2}}) {
    QFont f = ex->font();
    // With no font name the sample keeps the family it already has, as f starts from the label's
    // current font; size and weight are still applied.
    if (!e->police.isEmpty()) f.setFamily(e->police);
    f.setPointSize(e->taille);
    f.setBold(e->gras);
    ex->setFont(f);
  }
}

}  // namespace zo::prefer
