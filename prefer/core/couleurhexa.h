#pragma once
// The colours of the Web page: a colour value (red + 256 green + 65536 blue)
// and the six hexadecimal digits, red, green, blue, that zoc.ini keeps.

#include <QString>

namespace zo::prefer {

struct RVB {
  int rouge = 0;
  int vert = 0;
  int bleu = 0;
  qint32 valeur() const { return rouge + 256 * vert + 65536 * bleu; }
  bool operator==(const RVB &) const = default;
};

// Six upper-case hexadecimal digits, red first ("800000" for 128).
QString CouleurVersHexa(qint32 couleur);
// Red, green and blue of the first six characters; a character that is not
// "0"-"9" or "A"-"F" (lower-case letters included), or a missing one, counts 0.
RVB HexaVersRVB(const QString &texte);
// A colour read from the file: one to five characters get "0" in front to
// make six; an empty value and one of six or more stay as they are.
QString completeCouleur(const QString &valeur);

}  // namespace zo::prefer
