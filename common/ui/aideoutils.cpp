#include "aideoutils.h"

#include "controles.h"
#include "twips.h"

namespace zo {

AideOutils::AideOutils(const Reglages &reglages, std::span<const Ligne> lignes, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QString::fromLatin1(reglages.nom));
  setWindowTitle(reglages.caption);
  setModal(true);
  tailleForme(this, reglages.tailleTwips);
  setStyleSheet(QStringLiteral("QDialog#%1 { background: rgb(192,192,192); }").arg(objectName()));
  const QFont police = zo::police(QStringLiteral("MS Sans Serif"), 8.25);
  const int largeur = reglages.tailleTwips.width();

  for (const Ligne &l : lignes) {
    const int gauche = l.image ? 840 : 120;
    auto *etiquette = new QLabel(QString::fromUtf8(l.texte), this);
    etiquette->setObjectName(QStringLiteral("Etiquette%1").arg(l.etiquette));
    etiquette->setFont(police);
    etiquette->setWordWrap(true);
    etiquette->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: rgb(192,192,192);"));
    etiquette->setGeometry(QRect(pixels(QPoint(gauche, l.haut)), pixels(QSize(largeur - 240 - gauche, l.hauteur))));
    if (static_cast<int>(Etiquette.size()) <= l.etiquette) Etiquette.resize(l.etiquette + 1, nullptr);
    Etiquette[l.etiquette] = etiquette;
    if (l.image) {
      auto *image = new QLabel(this);
      image->setObjectName(QStringLiteral("Image%1").arg(l.image));
      const int cote = pixels(480);
      image->setPixmap(l.picture(cote));
      image->setGeometry(QRect(pixels(QPoint(180, l.haut)), QSize(cote, cote)));
      if (static_cast<int>(Image.size()) <= l.image) Image.resize(l.image + 1, nullptr);
      Image[l.image] = image;
    }
  }

  bouton = new QPushButton(QStringLiteral("&Ok"), this);
  bouton->setObjectName(QString::fromLatin1(reglages.nomBouton));
  bouton->setGeometry(pixels(reglages.placeBouton));
  bouton->setDefault(true);
  connect(bouton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace zo

#include "moc_aideoutils.cpp"
