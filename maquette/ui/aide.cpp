#include "aide.h"

#include "controles.h"
#include "dialogues.h"

namespace zo::maq {

Aide::Aide(QWidget *parent) : QDialog(parent) {
  prepareDialogue(this, "Aide", QStringLiteral("Aide"), {2190, 1995, 6240, 3990});
  const char *textes[] = {
      "Zo Case Maquettage doit vous permettre d'utiliser un Modèle Logique de Données afin d'obtenir des écrans "
      "standards de test.",
      "Vous devez ouvrir un modèle logique préalablement constitué par Zo Case Logique.",
      "Pour chaque table de ce modèle logique vous pourrez utiliser un écran de gestion standard (Création, "
      "Modification, Interrogation, Suppression) vous permettant d'avoir une vision plus précise de la finalité de "
      "votre modèle."};
  // Each panel as tall as its wrapped text and margins.
  const QRect places[] = {{240, 120, 5760, 870}, {240, 1050, 5760, 660}, {240, 1770, 5760, 1140}};
  for (int k = 0; k < 3; ++k) {
    Texte[k] = panneau(this, "Texte", QString::fromUtf8(textes[k]), places[k]);
    Texte[k]->setWordWrap(true);
    Texte[k]->setMargin(6);
  }
  Ok = bouton(this, "Ok", QStringLiteral("&Ok"), {2400, 3000, 1440, 420});
  Ok->setDefault(true);
  connect(Ok, &QPushButton::clicked, this, &Aide::Ok_Click);
}

void Aide::Ok_Click() { close(); }

}  // namespace zo::maq

#include "moc_aide.cpp"
