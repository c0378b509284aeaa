#pragma once
// Small builders for the controls of a form: each gets its object name (the
// control's name in the forms) and its geometry in twips.

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include "twips.h"

namespace zo {

template <typename T>
T *cree(QWidget *parent, const char *nom, QRect twips) {
  auto *w = new T(parent);
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(pixels(twips));
  return w;
}

// A font as the forms give it: name, size in points, bold, italic.
QFont police(const QString &nom, double taille, bool gras = true, bool italique = false);

// A label of a form. A mnemonic in its text ("&Répertoire:") shows as an
// underlined letter, never as "&" (lieMnemonique).
QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, QRect twips);
// As a form's label does, the label's mnemonic takes the focus to the
// control after it in the tab order: its buddy, found when the form is
// first shown (the parent stands in until then, so that the letter shows
// underlined from the start). A label without a mnemonic is left alone.
void lieMnemonique(QLabel *label);
// A 3D panel: a label in a raised frame, or a sunken one.
QLabel *panneau(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool creux = false);

}  // namespace zo
