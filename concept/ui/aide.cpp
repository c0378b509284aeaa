#include "aide.h"

#include "imagesdessin.h"
#include "twips.h"

namespace zo::mcd {

namespace {

struct Ligne {
  int etiquette;
  int image;   // 0: no picture
  int outil;   // tool drawn in the picture
  int haut;    // twips
  int hauteur;
  const char *texte;
};

// From top to bottom; the picture of a tool stands left of its text.
const Ligne kLignes[] = {
    {1, 0, 0, 120, 480,
     "Zo Case Conception doit vous permettre de dessiner un Modèle Conceptuel de Données selon le formalisme de la "
     "méthode Merise."},
    {2, 0, 0, 660, 480,
     "Vous devez choisir dans la boite à outils l'un des icônes correspondant à l'objet que vous voulez définir. (en "
     "\"Clickant\" sur l'outil)"},
    {3, 1, 0, 1200, 540,
     "Le pointeur vous permet de vous positionner pour sélectionner un objet  afin de le déplacer ou d'enrichir ses "
     "propriétés."},
    {8, 5, 1, 1800, 540,
     "Le lasso vous permet de vous positionner pour sélectionner un ou plusieurs objets afin de couper, copier, "
     "supprimer , déplacer ..."},
    {4, 2, 2, 2400, 540,
     "Vous pouvez aussi sélectionner l'icône \"Individu\" afin de poser des individus dans votre modèle."},
    {5, 3, 3, 3000, 540, "L'icône \"Relation\" vous permet de dessiner des relations dans votre modèle."},
    {6, 4, 4, 3600, 540, "Enfin, vous pouvez tirer les liens entre les individus et les relations."},
    {7, 0, 0, 4200, 600,
     "En \"Double-Clickant\" sur un objet (Individu, Relation, Lien) vous pourrez accéder à sa description détaillée et "
     "ainsi préciser les propriétés, identifiants, cardinalités..."},
};

}  // namespace

Aide::Aide(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Aide"));
  setWindowTitle(QStringLiteral("Aide Outils"));
  setModal(true);
  setFixedSize(pixels(QSize(7185, 5775 - 405)));  // the form's height less its title bar
  setStyleSheet(QStringLiteral("QDialog#Aide { background: rgb(192,192,192); }"));
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  police.setBold(true);

  for (const Ligne &l : kLignes) {
    const int gauche = l.image ? 840 : 120;
    auto *etiquette = new QLabel(QString::fromUtf8(l.texte), this);
    etiquette->setObjectName(QStringLiteral("Etiquette%1").arg(l.etiquette));
    etiquette->setFont(police);
    etiquette->setWordWrap(true);
    etiquette->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: rgb(192,192,192);"));
    etiquette->setGeometry(QRect(pixels(QPoint(gauche, l.haut)), pixels(QSize(7185 - 240 - gauche, l.hauteur))));
    Etiquette[l.etiquette] = etiquette;
    if (l.image) {
      auto *image = new QLabel(this);
      image->setObjectName(QStringLiteral("Image%1").arg(l.image));
      const int cote = pixels(480);
      image->setPixmap(imageOutil(l.outil, cote));
      image->setGeometry(QRect(pixels(QPoint(180, l.haut)), QSize(cote, cote)));
      Image[l.image] = image;
    }
  }

  A1 = new QPushButton(QStringLiteral("&Ok"), this);
  A1->setObjectName(QStringLiteral("A1"));
  A1->setGeometry(QRect(pixels(QPoint(2985, 4860)), pixels(QSize(1215, 375))));
  A1->setDefault(true);
  connect(A1, &QPushButton::clicked, this, &Aide::A1_Click);
}

void Aide::A1_Click() { accept(); }

void Aide::montre(QWidget *parent) {
  Aide aide(parent);
  aide.exec();
}

}  // namespace zo::mcd
