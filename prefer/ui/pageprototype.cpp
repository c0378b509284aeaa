// Page 4 "Prototype" of the window Prefer: the nested tab set SSTab2 with one
// page per Visual Basic version.

#include <QGroupBox>

#include "controles.h"
#include "prefer.h"
#include "texte.h"

namespace zo::prefer {

namespace {

// Builds the name of one member of a control array: "ProED" and 1 give "ProED(1)". The result is a
// temporary, so its constData() may be used only within the same full expression, as the calls
// below do.
QByteArray nomIndexe(const char *nom, int p) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(p).toLatin1(); }

}  // namespace

void Prefer::creePagePrototype(QWidget *page) {
  SSTab2 = cree<QTabWidget>(page, "SSTab2", {90, 0, 6870, 4000});
  SSTab2->tabBar()->setFont(policePages(9.75));
  SSTab2->setUsesScrollButtons(false);  // the three captions share the row
  const QStringList captions = {QStringLiteral("Visual Basic 3"), QStringLiteral("Visual Basic 4 (16 bits)"),
                                QStringLiteral("Visual Basic 4 (32 bits)")};
  for (int v = 0; v < 3; ++v) {
    auto *sousPage = new QWidget;
    SSTab2->addTab(sousPage, captions[v]);
    creeSousPageVB(sousPage, v);
  }
  // Set once the three tabs exist, as an index without a page would have no effect. It agrees with
  // the starting value 2 of ModelePrefer::SSTab2.
  SSTab2->setCurrentIndex(2);
}

// Builds sub-page p, from 0 to 2, on the fields of modele.pro[p]. The helpers receive pointers
// into that array, so the controls of each version are tied to their own PageVB. The top rows are
// common to the three versions; the lower part differs between page 0 and the others.
void Prefer::creeSousPageVB(QWidget *page, int p) {
  PageVB &v = modele.pro[p];
  const auto panneauP = [&](const char *nom, const QString &texte, QRect twips) {
    panneau(page, nomIndexe(nom, p).constData(), texte, twips);
  };
  const auto boiteP = [&](QWidget *parent, const char *nom, QRect twips, QString *valeur, int longueur = 0) {
    return boite(parent, nomIndexe(nom, p).constData(), twips, valeur, longueur);
  };
  panneauP("Panel3D10", QStringLiteral("Chemin module Editeur :"), {165, 120, 2520, 240});
  ProED[p] = boiteP(page, "ProED", {2745, 90, 3750, 285}, &v.ProED);
  // Each version takes three consecutive browse numbers, for editor, compiler and report: 5 to 7
  // for p = 0, 8 to 10 for p = 1, 11 to 13 for p = 2. They must agree with tableParcours and
  // boiteParc; number 14 is the Web page's editor.
  parcours(page, 5 + 3 * p, {6520, 80, 300, 300});
  panneauP("Panel3D11", QStringLiteral("Chemin module Compilateur :"), {165, 450, 2520, 240});
  ProComp[p] = boiteP(page, "ProComp", {2745, 420, 3750, 285}, &v.ProComp);
  parcours(page, 6 + 3 * p, {6520, 400, 300, 300});
  panneauP("Panel3D12", QStringLiteral("Chemin module Report :"), {165, 780, 2505, 240});
  ProRep[p] = boiteP(page, "ProRep", {2745, 750, 3750, 285}, &v.ProRep);
  parcours(page, 7 + 3 * p, {6520, 750, 300, 300});
  panneauP("Panel3D13", QStringLiteral("Racine \"Gestion\" :"), {165, 1125, 1890, 240});
  ProR1[p] = boiteP(page, "ProR1", {2145, 1110, 345, 285}, &v.ProR1, 1);
  panneauP("Panel3D14", QStringLiteral("Racine \"Requête\" :"), {3285, 1125, 1875, 240});
  ProR2[p] = boiteP(page, "ProR2", {5205, 1110, 345, 285}, &v.ProR2, 1);
  panneauP("Panel3D15", QStringLiteral("Racine \"Spécifique\" :"), {165, 1440, 1920, 240});
  ProR3[p] = boiteP(page, "ProR3", {2145, 1440, 345, 285}, &v.ProR3, 1);
  panneauP("Panel3D16", QStringLiteral("Racine \"Edition\" :"), {3285, 1440, 1860, 240});
  ProR4[p] = boiteP(page, "ProR4", {5205, 1440, 345, 285}, &v.ProR4, 1);

  // The language panel (page 0) or the frame "Extensions OCX" (pages 1 and
  // 2), then the five control-file rows.
  const QString graphique = QStringLiteral("Affichage graphique :") + Space(12);
  // The two branches below only choose the parent, captions, widths and first-row rectangles; the
  // loop at the end then builds the five rows the same way for each version.
  QWidget *parent = page;
  QStringList labels;
  std::array<int, 5> largeurs{};
  QRect premierLabel, premiereBoite;  // the first row; each next one 330 twips lower
  if (p == 0) {
    QFrame *SSPanel1 = cadreRelief(page, "SSPanel1", {165, 1800, 6300, 360});
    panneau(SSPanel1, "SSPanel3", QStringLiteral("Visual Basic"), {60, 60, 1365, 285});
    ProVBF = option(SSPanel1, "ProVBF", QStringLiteral("\"Français\" : "), {1480, 75, 1590, 225});
    ProVBE = option(SSPanel1, "ProVBE", QStringLiteral("\"Anglais\" : "), {3480, 75, 1860, 225});
    // The order in the list gives the stored value: ProVBF is 0 and ProVBE is 1, as PageVB::Langue
    // expects.
    groupe({ProVBF, ProVBE}, &v.Langue);
    ProGraph[p] = coche(page, "ProGraph(0)", graphique, {165, 2220, 2835, 225}, &v.ProGraph);
    labels = {QStringLiteral("Extension Dialog :"), QStringLiteral("Extension Crystal :"),
              QStringLiteral("Extension 3D :"), QStringLiteral("Extension Mask :"), QStringLiteral("Extension Grille :")};
    largeurs = {2460, 2520, 2505, 2520, 2520};
    // The width is left at 0 because the loop adds largeurs[k] to the right edge. On page 0 the
    // third row (k = 2) thus starts at 2550 + 660 = 3210 and is 2505 wide.
    premierLabel = {165, 2550, 0, 240};
    premiereBoite = {2745, 2520, 3795, 285};
  } else {
    ProGraph[p] = coche(page, nomIndexe("ProGraph", p).constData(), graphique, {165, 1800, 2835, 225}, &v.ProGraph);
    // The frame exists only on pages 1 and 2, so its own index starts one lower: SSFrame1(0) and
    // SSFrame1(1).
    auto *cadre = cree<QGroupBox>(page, nomIndexe("SSFrame1", p - 1).constData(), {75, 2085, 6705, 2070});
    cadre->setTitle(QStringLiteral("Extensions OCX"));
    // From here the rows are children of the frame, so their rectangles count from its corner and
    // not from the sub-page's.
    parent = cadre;
    labels = {QStringLiteral("Dialog :"), QStringLiteral("Crystal :"), QStringLiteral("3D :"), QStringLiteral("Mask :"),
              QStringLiteral("Grille :")};
    // Widened from 375-705 twips so that the captions show whole in the
    // substitute font.
    largeurs = {780, 780, 780, 780, 780};
    premierLabel = {75, 345, 0, 240};
    premiereBoite = {900, 315, 5710, 285};
  }
  // These three arrays run in step with labels and largeurs: entry k of each describes the same
  // row. Reordering one alone would put a path under the wrong caption or into the wrong setting.
  const char *boites[] = {"ProDial", "ProCryst", "Pro3D", "ProMask", "ProGrid"};
  QString *valeurs[] = {&v.ProDial, &v.ProCryst, &v.Pro3D, &v.ProMask, &v.ProGrid};
  std::array<QLineEdit *, 3> *controles[] = {&ProDial, &ProCryst, &Pro3D, &ProMask, &ProGrid};
  for (int k = 0; k < 5; ++k) {
    // The panel numbers run from 17 to 21; for p = 2 and k = 3 the name is Panel3D20(2).
    panneau(parent, nomIndexe(qPrintable(QStringLiteral("Panel3D%1").arg(17 + k)), p).constData(), labels[k],
            premierLabel.adjusted(0, 330 * k, largeurs[k], 330 * k));
    (*controles[k])[p] = boiteP(parent, boites[k], premiereBoite.translated(0, 330 * k), valeurs[k]);
  }
}

}  // namespace zo::prefer
