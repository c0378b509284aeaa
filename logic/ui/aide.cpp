#include "aide.h"

#include "imagesdessin.h"

namespace zo::logique {

namespace {

using Ligne = AideOutils::Ligne;

QPixmap pointeur(int cote) { return imageOutil(0, cote); }
QPixmap lasso(int cote) { return imageOutil(1, cote); }
QPixmap record(int cote) { return imageOutil(2, cote); }
QPixmap set(int cote) { return imageOutil(3, cote); }

// From top to bottom; Image1 pointer, Image2 record, Image3 lasso, Image4
// set, each left of its text.
const Ligne kAide[] = {
    {1, 0, nullptr, 120, 480,
     "Zo Case Logique doit vous permettre de dessiner un Modèle Logique de Données selon le formalisme Codasyl."},
    {2, 0, nullptr, 660, 660,
     "Vous devez choisir dans la boite à outils l'un des icônes correspondant à l'objet que vous voulez définir. (en "
     "\"Clickant\" sur l'outil)"},
    {3, 1, pointeur, 1380, 660,
     "Le pointeur vous permet de vous positionner pour sélectionner un objet afin de le déplacer ou de l'enrichir."},
    {5, 3, lasso, 2100, 660,
     "Le lasso vous permet de vous positionner pour sélectionner un ou plusieurs objets afin de couper, copier, "
     "supprimer , déplacer ..."},
    {4, 2, record, 2820, 660,
     "Vous pouvez aussi sélectionner l'icône \"Record\" afin de poser des records dans votre modèle."},
    {6, 4, set, 3540, 540, "Enfin, vous pouvez tracer des \"Sets\" entre les records."},
    {7, 0, nullptr, 4140, 660,
     "En \"Double-Clickant\" sur un objet \"Record\" vous pourrez accéder à sa description détaillée et ainsi préciser "
     "les attributs, clés ..."},
};

const Ligne kAide2[] = {
    {1, 0, nullptr, 120, 480,
     "Zo Case Logique doit vous permettre de dessiner un Modèle Logique de Données selon le formalisme Relationnel."},
    kAide[1],
    kAide[2],
    kAide[3],
    {4, 2, record, 2820, 660,
     "Vous pouvez aussi sélectionner l'icône \"Table\" afin de poser des tables dans votre modèle."},
    {6, 4, set, 3540, 540, "Enfin, vous pouvez tracer des \"Jointures\" entre les tables."},
    {7, 0, nullptr, 4140, 660,
     "En \"Double-Clickant\" sur un objet \"Table\" vous pourrez accéder à sa description détaillée et ainsi préciser "
     "les colonnes, index ..."},
};

}  // namespace

Aide::Aide(bool codasyl, QWidget *parent)
    : AideOutils({codasyl ? "Aide" : "Aide2", QStringLiteral("Aide"), QSize(5490, 6030), "a1",
                  QRect(2130, 5040, 1215, 375)},
                 codasyl ? std::span<const Ligne>(kAide) : std::span<const Ligne>(kAide2), parent) {
  a1 = bouton;
}

void Aide::montre(bool codasyl, QWidget *parent) {
  Aide aide(codasyl, parent);
  aide.exec();
}

}  // namespace zo::logique

#include "moc_aide.cpp"
