#include "formeimprime.h"

#include <QFontMetrics>
#include <algorithm>

#include "controles.h"
#include "nomaffiche.h"
#include "twips.h"

namespace zo {

FormeImprime::FormeImprime(const QString &titre, const QString &question, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Imprime"));
  setWindowTitle(titre);
  setModal(true);
  tailleForme(this, QSize(5520, 2760));
  setAutoFillBackground(true);
  QPalette gris = palette();
  gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(gris);

  Etiquette1 = panneau(this, "Etiquette1", question, {120, 120, 5280, 900});
  Etiquette1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  NomModele = panneau(Etiquette1, "NomModele", QString(), {1560, 420, 2160, 360}, true);
  NomModele->setAlignment(Qt::AlignCenter);
  Libel = panneau(this, "Libel", QString(), {120, 1140, 5280, 480});
  Libel->setIndent(pixels(120));
  page = panneau(Libel, "page", QString(), {1920, 60, 960, 360}, true);
  page->setAlignment(Qt::AlignCenter);

  Commande1 = new QPushButton(QStringLiteral("&Imprimer"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande1->setGeometry(pixels(QRect(120, 1920, 1680, 480)));
  Commande1->setDefault(true);
  connect(Commande1, &QPushButton::clicked, this, &FormeImprime::Commande1_Click);
  Commande3 = new QPushButton(QStringLiteral("&Configurer..."), this);
  Commande3->setObjectName(QStringLiteral("Commande3"));
  Commande3->setGeometry(pixels(QRect(1920, 1920, 1680, 480)));
  connect(Commande3, &QPushButton::clicked, this, &FormeImprime::Commande3_Click);
  Commande2 = new QPushButton(QStringLiteral("&Quitter"), this);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  Commande2->setGeometry(pixels(QRect(3720, 1920, 1680, 480)));
  connect(Commande2, &QPushButton::clicked, this, &FormeImprime::Commande2_Click);
}

void FormeImprime::charge() {
  if (!etat_) return;
  etat_->Form_Load();
  montreEtat();
}

void FormeImprime::prepareEtMontre() {
  if (!etat_ || !etat_->prepare()) return;
  charge();
  exec();
}

void FormeImprime::montreEtat() {
  if (!etat_) return;
  const EtatFormeImprime &etat = *etat_;
  // The model's name whole, across the question's panel where it needs it.
  afficheNom(NomModele, etat.NomModele, Etiquette1->contentsRect().width() - 2 * pixels(60));
  page->setText(etat.page);
  Libel->setText(etat.Libel);
  placePage();
  if (etat.ferme && isVisible()) accept();
}

// The page count sits in the blank gap of the caption, measured in the
// caption's own font: a font wider than the one the gap was made for would
// otherwise put the panel over the end of "comprend" or the start of "page".
void FormeImprime::placePage() {
  const QString texte = Libel->text();
  const int debutBlanc = static_cast<int>(texte.indexOf(QLatin1Char(' '), texte.indexOf(QStringLiteral("comprend"))));
  if (debutBlanc < 0) return;
  int finBlanc = debutBlanc;
  while (finBlanc < texte.size() && texte[finBlanc] == QLatin1Char(' ')) ++finBlanc;
  const QFontMetrics fm(Libel->font());
  const int origine = Libel->contentsRect().left() + Libel->indent();
  const int espace = fm.horizontalAdvance(QLatin1Char(' '));
  const int gauche = origine + fm.horizontalAdvance(texte.left(debutBlanc)) + espace;
  const int droite = origine + fm.horizontalAdvance(texte.left(finBlanc)) - espace;
  const int largeur = std::min(pixels(960), droite - gauche);
  if (largeur <= 0) return;
  page->setGeometry(gauche + (droite - gauche - largeur) / 2, page->y(), largeur, page->height());
}

void FormeImprime::Commande1_Click() {
  if (!etat_) return;
  etat_->Commande1_Click();
  montreEtat();
}

void FormeImprime::Commande2_Click() {
  if (!etat_) return;
  etat_->Commande2_Click();
  montreEtat();
}

void FormeImprime::Commande3_Click() {
  if (!etat_) return;
  etat_->Commande3_Click();
  Commande1->setFocus();
}

}  // namespace zo

#include "moc_formeimprime.cpp"
