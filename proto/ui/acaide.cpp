/*
 * Shows a modal help window with three fixed texts stacked above a single Ok button. The
 * constructor builds the whole window, and a click on the button closes it through accept().
 */
#include "acaide.h"

#include "controles.h"

namespace zo::proto {

const std::array<QString, 3> AcAide::kTextes = {
    QStringLiteral("Zo Case Prototype permet de définir un modèle physique de traitement afin de générer une "
                   "application Visual Basic Microsoft."),
    QStringLiteral("Le modèle physique de traitement est construit à l'origine à partir d'un MLD créé par Zo Case "
                   "Logique."),
    QStringLiteral("Ce modèle permet de décrire les différentes composantes de l'application au travers d'une "
                   "structure de menu (barre) et sous menus (options)."),
};

AcAide::AcAide(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AcAide"));
  setWindowTitle(QStringLiteral("Aide"));
  setModal(true);
  tailleForme(this, QSize(6600, 4500));
  // Panels are 1020 high and step down by 1200, so their tops are 240, 1440 and 2640. The last
  // ends at 3660, just above the button at 3900, so a fourth text would need a new layout as well
  // as a larger array.
  for (int i = 0; i < 3; ++i) {
    Panneau[size_t(i)] = panneau(this, "Panneau", kTextes[size_t(i)], QRect(240, 240 + i * 1200, 6120, 1020));
    Panneau[size_t(i)]->setObjectName(QStringLiteral("Panneau%1").arg(i));
    Panneau[size_t(i)]->setWordWrap(true);
    Panneau[size_t(i)]->setMargin(pixels(90));
  }
  Commande1 = cree<QPushButton>(this, "Commande1", QRect(2400, 3900, 1800, 420));
  Commande1->setText(QStringLiteral("&Ok"));
  Commande1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &AcAide::Commande1_Click);
}

void AcAide::Commande1_Click() { accept(); }

}  // namespace zo::proto

#include "moc_acaide.cpp"
