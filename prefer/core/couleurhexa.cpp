/*
 * Converts between a colour number, with red in its low byte, and hexadecimal text with red first;
 * malformed text is never refused.
 */
#include "couleurhexa.h"

#include "texte.h"

namespace zo::prefer {

QString CouleurVersHexa(qint32 couleur) {
  // The value holds blue, green, red from its high byte down; the text
  // reads red, green, blue.
  const qint32 rvb = ((couleur & 0xFF) << 16) | (couleur & 0xFF00) | ((couleur >> 16) & 0xFF);
  // Padding restores leading zeros: 8388608 (blue 128) gives "80", then "000080".
  return QString::number(rvb, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

namespace {

int chiffre(const QString &texte, int position) {
  // Positions count from 1, so "FF8" has blue 0 and green 16 * 8 + 0 = 128.
  if (position > texte.size()) return 0;
  const QChar c = texte.at(position - 1);
  if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return 10 + (c.unicode() - 'A');
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
  return 0;
}

int composante(const QString &texte, int debut) { return 16 * chiffre(texte, debut) + chiffre(texte, debut + 1); }

}  // namespace

RVB HexaVersRVB(const QString &texte) { return {composante(texte, 1), composante(texte, 3), composante(texte, 5)}; }

QString completeCouleur(const QString &valeur) {
  if (valeur.isEmpty() || valeur.size() >= 6) return valeur;
  return QString(6 - valeur.size(), QLatin1Char('0')) + valeur;
}

}  // namespace zo::prefer
