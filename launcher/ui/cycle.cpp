#include "cycle.h"

#include "introlanceur.h"
#include "plateforme.h"
#include "quelcase.h"
#include "zocase.h"

namespace zo::lanceur {

QWidget *montreIntro() {
  auto *intro = new Intro;
  intro->montre();
  return intro;
}

QWidget *ouvreZocase() {
  SourisSablier();
  auto *barre = new Zocase;
  barre->Form_Load();
  barre->show();
  return barre;
}

QWidget *ouvreQuelCase(QWidget *barre) {
  auto *dialogue = new QuelCase;
  dialogue->show();
  if (barre) barre->close();
  SourisNormale();
  return dialogue;
}

}  // namespace zo::lanceur
