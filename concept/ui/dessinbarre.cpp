// The toolbar strip `smart` of Dessin: its buttons st(0..14), their
// pictures and the tip `Expl`.

#include <QMouseEvent>

#include "dessin.h"
#include "imagesdessin.h"
#include "twips.h"

namespace zo::mcd {

void Dessin::creeBarre() {
  smart = new QWidget(centralWidget());
  smart->setObjectName(QStringLiteral("smart"));
  smart->setAutoFillBackground(true);
  QPalette gris = smart->palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  smart->setPalette(gris);
  smart->setMouseTracking(true);
  smart->installEventFilter(this);
  smart->hide();
  for (int k = 0; k < kNbBoutons; ++k) {
    auto *b = new QToolButton(smart);
    b->setObjectName(QStringLiteral("st%1").arg(k));
    b->setGeometry(QRect(pixels(QPoint(kPositionsBoutons[k], 45)), pixels(QSize(420, 390))));
    b->setIconSize(b->size() - QSize(6, 6));
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, k] { st_Click(k); });
    st[k] = b;
  }
  Expl = new QLabel(smart);
  Expl->setObjectName(QStringLiteral("Expl"));
  Expl->setGeometry(QRect(pixels(QPoint(7000, 95)), pixels(QSize(1700, 245))));
  Expl->setStyleSheet(QStringLiteral("background: rgb(255,255,0); border: 1px solid black; color: black;"));
  Expl->setMouseTracking(true);
  Expl->installEventFilter(this);
  Expl->hide();
}

// A button shows its posi picture when enabled and its nega picture when
// disabled; the tip follows etat.
void Dessin::montreBarre() {
  for (int k = 0; k < kNbBoutons; ++k) {
    QToolButton *b = st[k];
    // Cut, copy and paste are off with the menu "&Editer" (the panoramic
    // view), whatever their own state.
    const bool edition = k >= 5 && k <= 7;
    const bool actif = modele.fenetre.st[k].Enabled && (!edition || modele.fenetre.Editer.Enabled);
    if (b->isEnabled() != actif || b->icon().isNull()) {
      b->setEnabled(actif);
      QIcon icone;
      const QPixmap image = actif ? posi(k) : nega(k);
      icone.addPixmap(image, QIcon::Normal);
      icone.addPixmap(image, QIcon::Disabled);
      b->setIcon(icone);
    }
  }
  Expl->setText(etat.Expl);
  Expl->setVisible(etat.ExplVisible);
  if (etat.ExplVisible) Expl->raise();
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
  if (evenement->type() == QEvent::MouseMove) {
    for (int k = 0; k < kNbBoutons; ++k)
      if (objet == st[k]) st_MouseMove(k);
    // A move a button ignores comes up to the strip: it is still over the
    // button.
    const bool surBouton =
        objet == smart &&
        qobject_cast<QToolButton *>(smart->childAt(static_cast<QMouseEvent *>(evenement)->position().toPoint()));
    if ((objet == smart && !surBouton) || objet == Expl) smart_MouseMove();
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void Dessin::BasculeBarreIcones() {
  ElementMenu &barre = modele.fenetre.M4[13];
  barre.Checked = !barre.Checked;
  smart->setVisible(barre.Checked);
  Form_Resize();
  rafraichit();
}

}  // namespace zo::mcd
