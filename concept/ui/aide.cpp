#include "aide.h"

#include "imagesdessin.h"

namespace zo::mcd {

namespace {

using LigneAide = AideOutils::Ligne;

QPixmap pointeur(int cote) { return imageOutil(0, cote); }
QPixmap lasso(int cote) { return imageOutil(1, cote); }
QPixmap individu(int cote) { return imageOutil(2, cote); }
QPixmap relation(int cote) { return imageOutil(3, cote); }
QPixmap lien(int cote) { return imageOutil(4, cote); }

// From top to bottom; the picture of a tool stands left of its text.
const LigneAide kLignes[] = {
    {1, 0, nullptr, 120, 480,
     "Zo Case Conception doit vous permettre de dessiner un Modèle Conceptuel de Données selon le formalisme de la "
     "méthode Merise."},
    {2, 0, nullptr, 660, 480,
     "Vous devez choisir dans la boite à outils l'un des icônes correspondant à l'objet que vous voulez définir. (en "
     "\"Clickant\" sur l'outil)"},
    {3, 1, pointeur, 1200, 540,
     "Le pointeur vous permet de vous positionner pour sélectionner un objet  afin de le déplacer ou d'enrichir ses "
     "propriétés."},
    {8, 5, lasso, 1800, 540,
     "Le lasso vous permet de vous positionner pour sélectionner un ou plusieurs objets afin de couper, copier, "
     "supprimer , déplacer ..."},
    {4, 2, individu, 2400, 540,
     "Vous pouvez aussi sélectionner l'icône \"Individu\" afin de poser des individus dans votre modèle."},
    {5, 3, relation, 3000, 540, "L'icône \"Relation\" vous permet de dessiner des relations dans votre modèle."},
    {6, 4, lien, 3600, 540, "Enfin, vous pouvez tirer les liens entre les individus et les relations."},
    {7, 0, nullptr, 4200, 600,
     "En \"Double-Clickant\" sur un objet (Individu, Relation, Lien) vous pourrez accéder à sa description détaillée et "
     "ainsi préciser les propriétés, identifiants, cardinalités..."},
};

}  // namespace

Aide::Aide(QWidget *parent)
    : AideOutils({"Aide", QStringLiteral("Aide Outils"), QSize(7185, 5775), "A1", QRect(2985, 4860, 1215, 375)}, kLignes,
                 parent) {
  A1 = bouton;
}

void Aide::A1_Click() { accept(); }

void Aide::montre(QWidget *parent) {
  Aide aide(parent);
  aide.exec();
}

}  // namespace zo::mcd

#include "moc_aide.cpp"
