// The toolbar strip `smart` of Dessin: its buttons st(0..14), their
// pictures and the tip `Expl`.

#include <QEvent>
#include <algorithm>

#include "barreicones.h"
#include "dessin.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::mcd {

void Dessin::creeBarre() {
  smart = new BarreIcones(std::vector<int>(kPositionsBoutons.begin(), kPositionsBoutons.end()),
                          [](int k, bool actif) { return actif ? posi(k) : nega(k); }, QPoint(7000, 95),
                          centralWidget());
  for (int k = 0; k < kNbBoutons; ++k) st[k] = smart->st[k];
  Expl = smart->Expl;
  connect(smart, &BarreIcones::clic, this, &Dessin::st_Click);
  connect(smart, &BarreIcones::survol, this, &Dessin::st_MouseMove);
  connect(smart, &BarreIcones::quitte, this, &Dessin::smart_MouseMove);
}

// A button shows its posi picture when enabled and its nega picture when
// disabled; the tip follows etat.
void Dessin::montreBarre() {
  // Cut, copy and paste are off with the menu "&Editer" (the panoramic
  // view), whatever their own state.
  smart->montre(
      [this](int k) {
        const bool edition = std::ranges::find(kBoutonsPressePapiers, k) != kBoutonsPressePapiers.end();
        return modele.fenetre.st[k].Enabled && (!edition || modele.fenetre.Editer.Enabled);
      },
      etat.Expl, etat.ExplVisible);
}

void Dessin::st_Click(int index) {
  etat.ExplVisible = false;
  montreBarre();
  const CommandeBouton &c = kCommandesBoutons.at(index);
  switch (c.menu) {
    case '1': M1_Click(c.index); break;
    case '2': M2_Click(c.index); break;
    case '4': M4_Click(c.index); break;
    default: M5_Click(c.index); break;
  }
}

void Dessin::st_MouseMove(int index) {
  etat.Expl = bulle(modele.fenetre, index);
  etat.ExplVisible = true;
  montreBarre();
}

void Dessin::smart_MouseMove() {
  if (!etat.ExplVisible) return;
  etat.ExplVisible = false;
  montreBarre();
}

bool Dessin::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == barreH && evenement->type() == QEvent::FocusIn) {
    canevas.barreH_GotFocus();
    rafraichit();
  }
  return QMainWindow::eventFilter(objet, evenement);
}

}  // namespace zo::mcd
