/*
 * Creates push buttons and labels as children of the given parent, which deletes them, and places
 * each from a twip rectangle converted to pixels.
 */
#include "controlesmld.h"

#include "twips.h"

namespace zo::logique {

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, QRect twips) {
  auto *b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setGeometry(pixels(twips));
  b->setAutoDefault(false);
  return b;
}

QLabel *etiquette(QWidget *parent, const QString &texte, QRect twips) {
  auto *l = new QLabel(texte, parent);
  l->setGeometry(pixels(twips));
  return l;
}

}  // namespace zo::logique
