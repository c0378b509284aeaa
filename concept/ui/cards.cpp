#include "cards.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "twips.h"

namespace zo::mcd {

cards::cards(ModeleConceptuel &modele, int lien, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), etat(modele) {
  setObjectName(QStringLiteral("cards"));
  setWindowTitle(QStringLiteral("Cardinalités"));
  setModal(true);
  tailleForme(this, QSize(3300, 2520));
  for (int k = 0; k < 5; ++k) {
    Option[k] = new QRadioButton(kLibellesCardinalites[k], this);
    Option[k]->setObjectName(QStringLiteral("Option%1").arg(k + 1));
    Option[k]->setGeometry(pixels(QRect(240, 150 + 420 * k, 1800, 330)));
    connect(Option[k], &QRadioButton::toggled, this, [this, k](bool coche) {
      if (coche) Option_Click(k);
    });
  }
  Commande1 = new QPushButton(QStringLiteral("&OK"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(pixels(QRect(2040, 900, 1095, 420)));
  Commande1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &cards::Commande1_Click);

  // Load
  etat.charge(lien);
  montreEtat();
}

void cards::montre(ModeleConceptuel &modele, int i, QWidget *parent, const std::function<void()> &apresOption) {
  if (i < 1 || i > modele.NbLiens) return;
  cards dialogue(modele, i, parent);
  dialogue.apresOption = apresOption;
  dialogue.exec();
}

void cards::montreEtat() {
  for (int k = 0; k < 5; ++k) {
    const QSignalBlocker b(Option[k]);
    // No option is chosen for a caption that is none of the five.
    Option[k]->setAutoExclusive(false);
    Option[k]->setChecked(k == etat.Option);
    Option[k]->setAutoExclusive(true);
  }
}

void cards::Option_Click(int k) {
  etat.Option_Click(k);
  montreEtat();
  if (apresOption) apresOption();
}

void cards::Commande1_Click() {
  etat.Commande1_Click();
  if (etat.ferme) accept();
}

void cards::reject() {}

void cards::closeEvent(QCloseEvent *evenement) { evenement->ignore(); }

}  // namespace zo::mcd

#include "moc_cards.cpp"
