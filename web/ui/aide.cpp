/*
 * Stacks three word-wrapped text panels and an Ok button in a plain widget, with positions given
 * in twips and converted by pixels(). A click on the button goes through SSCommand1_Click to the
 * fermeture signal. The form does not close itself, so whoever opens it has to connect that
 * signal.
 */
#include "aide.h"

#include "twips.h"

namespace zo::web {

const std::array<QString, 3> &Aide::textes() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::array<QString, 3> t = {
      QString::fromUtf8("Zo Case Web permet de générer une application Web : base de données MySql et pages en PHP."),
      QString::fromUtf8("Le modèle physique de traitement est construit à l'origine à partir d'un MLD créé par Zo "
                        "Case Logique."),
      QString::fromUtf8("Ce modèle permet de générer les pages de l'application de gestion des tables, les pages de "
                        "consultations multi-critères ainsi qu'une boutique en ligne. A vous d'ajouter une ergonomie "
                        "conviviale et attractive vous garantissant de nombreux visiteurs..."),
  };
  return t;
}

Aide::Aide(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Aide"));
  setWindowTitle(QStringLiteral("Aide"));
  tailleForme(this, QSize(6300, 4500));
  const int hauts[3] = {900, 900, 1500};
  int haut = 150;
  for (int i = 0; i < 3; ++i) {
    Panneau[i] = new QLabel(textes()[static_cast<size_t>(i)], this);
    Panneau[i]->setObjectName(QStringLiteral("Panneau%1").arg(i + 1));
    Panneau[i]->setFrameShape(QFrame::Panel);
    Panneau[i]->setFrameShadow(QFrame::Raised);
    Panneau[i]->setWordWrap(true);
    Panneau[i]->setMargin(pixels(60));
    Panneau[i]->setGeometry(pixels(QRect(150, haut, 6000, hauts[i])));
    // The tops come out at 150, 1200 and 2250; after the third panel haut is 3900, which places
    // the button.
    haut += hauts[i] + 150;
  }
  SSCommand1 = new QPushButton(QStringLiteral("&Ok"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand1->setGeometry(pixels(QRect(2550, haut, 1200, 420)));
  SSCommand1->setDefault(true);
  connect(SSCommand1, &QPushButton::clicked, this, &Aide::SSCommand1_Click);
}

}  // namespace zo::web

#include "moc_aide.cpp"
