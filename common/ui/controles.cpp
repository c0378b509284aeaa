#include "controles.h"

namespace zo {

QFont police(const QString &nom, double taille, bool gras, bool italique) {
  QFont f(nom);
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  return f;
}

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect twips) {
  auto *l = cree<QLabel>(parent, nom, twips);
  l->setText(texte);
  return l;
}

QLabel *panneau(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool creux) {
  auto *p = etiquette(parent, nom, texte, twips);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(creux ? QFrame::Sunken : QFrame::Raised);
  return p;
}

}  // namespace zo
