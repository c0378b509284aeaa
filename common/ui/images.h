#pragma once
// The suite's own pictures, drawn rather than stored: the splash banner, the
// panel picture and the program icon.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zo {

// The banner: `texte` in white on a dark gradient, centred; or, when another
// text is to lie on the banner's lower part (alignment AlignTop), in navy
// along the top of a pale gradient.
QPixmap banniere(const QString &texte, QSize taille, Qt::Alignment alignement = Qt::AlignCenter);
QPixmap vignette(QSize taille);
QIcon iconeSuite();
// The two frames of a generator's busy picture: a dial whose hand turns a
// quarter between them.
QPixmap imageOccupe(bool seconde);

}  // namespace zo
