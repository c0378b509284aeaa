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
// How the forms' texts show, for every form of the program, from the first
// form made (every program also installs it at its start): a label, check
// box or radio button whose caption is wider than the control draws it in
// its face narrowed to fit, never cut; a label's mnemonic ("&Répertoire:")
// shows as an underlined letter, never as "&", and takes the focus to the
// control after the label in the tab order; a text box whose text the
// program changed while it had no focus, or a combo box the focus leaves,
// shows its text from its start; a combo box's list opens on the entry its
// box shows.
void installeReglageTextes();
// A label whose text keeps its face whatever its length: drawn in it as far
// as the label reaches, never narrowed.
void gardePolice(QLabel *label);
// A panel showing the path of a folder or a file: whole when it fits, if
// need be in its face a little narrowed; longer, its end, the part that
// names the folder or the file. The whole path shows on hover.
void afficheChemin(QLabel *panneau, const QString &chemin);
// Gives a label with a mnemonic its parent as buddy until the form is
// shown, so that the letter shows underlined from the start.
void lieMnemonique(QLabel *label);
// A label that shows the user's text (a name, a path, a value): an "&" in
// it shows as it is, never as a shortcut marker. Sunken panels are such
// labels, and so are the labels of Qt's message and input boxes.
void texteLitteral(QLabel *label);
// A 3D panel: a label in a raised frame, or a sunken one (texteLitteral).
QLabel *panneau(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool creux = false);

}  // namespace zo
