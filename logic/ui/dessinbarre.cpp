// The toolbar strip `smart` of Dessin: its buttons st(0..15), their
// pictures and the tip `Expl`.

#include <QEvent>

#include "barreicones.h"
#include "dessin.h"
#include "imagesdessin.h"

namespace zo::logique {

void Dessin::creeBarre() {
  // A button shows its posi picture while active and its nega picture otherwise. st and Expl are
  // then shortcuts to widgets that belong to the bar.
  smart = new BarreIcones(std::vector<int>(kPositionsBoutons.begin(), kPositionsBoutons.end()),
                          [](int k, bool actif) { return actif ? posi(k) : nega(k); }, QPoint(7400, 100),
                          centralWidget());
  st = smart->st;
  Expl = smart->Expl;
  connect(smart, &BarreIcones::clic, this, &Dessin::st_Click);
  connect(smart, &BarreIcones::survol, this, &Dessin::st_MouseMove);
  connect(smart, &BarreIcones::quitte, this, &Dessin::smart_MouseMove);
}

void Dessin::montreBarre() {
  smart->montre([this](int k) { return etat.boutonActif(k); }, etat.Expl, etat.ExplVisible);
}

void Dessin::st_Click(int index) {
  // The tip is hidden before the command runs, so it does not stay up behind a modal dialog the
  // command may open.
  etat.ExplVisible = false;
  montreBarre();
  const CommandeBouton &c = kCommandesBoutons.at(index);
  // The menu character picks the handler and c.index the item: '4' with index 0 runs M4_Click(0),
  // exactly as the menu would.
  switch (c.menu) {
    case '1': M1_Click(c.index); break;
    case '2': M2_Click(c.index); break;
    case '3': m3_Click(c.index); break;
    case '4': M4_Click(c.index); break;
    default: M5_Click(c.index); break;
  }
}

void Dessin::st_MouseMove(int index) {
  etat.Expl = etat.bulle(index);
  etat.ExplVisible = true;
  montreBarre();
}

void Dessin::smart_MouseMove() {
  // Mouse moves come in streams; with no tip showing there is nothing to redraw.
  if (!etat.ExplVisible) return;
  etat.ExplVisible = false;
  montreBarre();
}

bool Dessin::eventFilter(QObject *objet, QEvent *evenement) {
  if (objet == barreH && evenement->type() == QEvent::FocusIn) {
    canevas.barreH_GotFocus();
    rafraichit();
  }
  // The event is passed on, so the scroll bar still receives its focus.
  return QMainWindow::eventFilter(objet, evenement);
}

}  // namespace zo::logique
