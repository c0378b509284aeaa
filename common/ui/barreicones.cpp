#include "barreicones.h"

#include <QEvent>
#include <QMouseEvent>

#include "twips.h"

namespace zo {

BarreIcones::BarreIcones(const std::vector<int> &positions, std::function<QPixmap(int, bool)> image,
                         QPoint placeBulle, QWidget *parent)
    : QWidget(parent), image_(std::move(image)) {
  setObjectName(QStringLiteral("smart"));
  setAutoFillBackground(true);
  QPalette gris = palette();
  gris.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(gris);
  setMouseTracking(true);
  installEventFilter(this);
  hide();
  for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("st%1").arg(k));
    b->setGeometry(QRect(pixels(QPoint(positions[k], 45)), pixels(QSize(420, 390))));
    b->setIconSize(b->size() - QSize(6, 6));
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, k] { Q_EMIT clic(k); });
    st.push_back(b);
  }
  Expl = new QLabel(this);
  Expl->setObjectName(QStringLiteral("Expl"));
  Expl->setGeometry(QRect(pixels(placeBulle), pixels(QSize(1700, 245))));
  Expl->setStyleSheet(QStringLiteral("background: rgb(255,255,0); border: 1px solid black; color: black;"));
  Expl->setMouseTracking(true);
  Expl->installEventFilter(this);
  Expl->hide();
}

// A button shows its enabled picture when enabled and its greyed one when
// disabled.
void BarreIcones::montre(const std::function<bool(int)> &actif, const QString &bulle, bool bulleVisible) {
  for (int k = 0; k < static_cast<int>(st.size()); ++k) {
    QToolButton *b = st[k];
    const bool a = actif(k);
    if (b->isEnabled() != a || b->icon().isNull()) {
      b->setEnabled(a);
      QIcon icone;
      const QPixmap p = image_(k, a);
      icone.addPixmap(p, QIcon::Normal);
      icone.addPixmap(p, QIcon::Disabled);
      b->setIcon(icone);
    }
  }
  Expl->setText(bulle);
  Expl->setVisible(bulleVisible);
  if (bulleVisible) Expl->raise();
}

bool BarreIcones::eventFilter(QObject *objet, QEvent *evenement) {
  if (evenement->type() == QEvent::MouseMove) {
    for (int k = 0; k < static_cast<int>(st.size()); ++k)
      if (objet == st[k]) Q_EMIT survol(k);
    // A move a button ignores comes up to the strip: it is still over the
    // button.
    const bool surBouton =
        objet == this &&
        qobject_cast<QToolButton *>(childAt(static_cast<QMouseEvent *>(evenement)->position().toPoint()));
    if ((objet == this && !surBouton) || objet == Expl) Q_EMIT quitte();
  }
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace zo

#include "moc_barreicones.cpp"
