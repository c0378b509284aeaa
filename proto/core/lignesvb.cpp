#include "lignesvb.h"

namespace zo::proto {

namespace {

// A term of a chain and the operator before it (empty for the first).
struct Terme {
  QString operateur;  // " + " or " & "
  QString texte;
};

// The terms of `expression` at its concatenation operators that stand
// outside strings and brackets.
QList<Terme> termes(const QString &expression) {
  QList<Terme> t;
  QString operateur, courant;
  bool chaine = false;
  int profondeur = 0;
  for (qsizetype i = 0; i < expression.size(); ++i) {
    const QChar c = expression.at(i);
    if (c == QLatin1Char('"')) chaine = !chaine;  // a doubled quote toggles twice
    if (!chaine && c == QLatin1Char('(')) ++profondeur;
    if (!chaine && c == QLatin1Char(')')) --profondeur;
    if (!chaine && profondeur == 0 && c == QLatin1Char(' ') && i + 2 < expression.size() &&
        (expression.at(i + 1) == QLatin1Char('+') || expression.at(i + 1) == QLatin1Char('&')) &&
        expression.at(i + 2) == QLatin1Char(' ')) {
      t << Terme{operateur, courant};
      operateur = expression.mid(i, 3);
      courant.clear();
      i += 2;
      continue;
    }
    courant += c;
  }
  t << Terme{operateur, courant};
  return t;
}

// A string literal cut into literals of at most `place` characters each
// (quotes included), a doubled quote never cut.
QList<Terme> litteralCoupe(const Terme &terme, int place) {
  const QString dedans = terme.texte.mid(1).chopped(1);
  QList<Terme> t;
  QString morceau;
  for (qsizetype i = 0; i < dedans.size(); ++i) {
    const bool double_ = dedans.at(i) == QLatin1Char('"');
    if (morceau.size() + (double_ ? 2 : 1) + 2 > place) {
      t << Terme{t.isEmpty() ? terme.operateur : QStringLiteral(" + "), QLatin1Char('"') + morceau + QLatin1Char('"')};
      morceau.clear();
    }
    morceau += dedans.at(i);
    if (double_) morceau += dedans.at(++i);
  }
  t << Terme{t.isEmpty() ? terme.operateur : QStringLiteral(" + "), QLatin1Char('"') + morceau + QLatin1Char('"')};
  return t;
}

bool estLitteral(const QString &texte) {
  return texte.size() >= 2 && texte.startsWith(QLatin1Char('"')) && texte.endsWith(QLatin1Char('"'));
}

}  // namespace

QStringList assignationVB(const QString &retrait, const QString &variable, const QString &expression) {
  const QString tete = retrait + variable + QStringLiteral(" = ");
  if (tete.size() + expression.size() <= kLongueurLigneVB) return {tete + expression};
  // What a line holds after its head and the variable it continues.
  const int place = kLongueurLigneVB - int(tete.size() + variable.size() + 3);
  QList<Terme> t;
  for (const Terme &terme : termes(expression)) {
    if (terme.texte.size() > place && estLitteral(terme.texte))
      t << litteralCoupe(terme, place);
    else
      t << terme;
  }
  QStringList lignes;
  QString ligne = tete + t.first().texte;
  for (qsizetype i = 1; i < t.size(); ++i) {
    if (ligne.size() + t[i].operateur.size() + t[i].texte.size() > kLongueurLigneVB) {
      lignes << ligne;
      ligne = tete + variable;
    }
    ligne += t[i].operateur + t[i].texte;
  }
  lignes << ligne;
  return lignes;
}

QStringList instructionVB(const QString &retrait, const QString &avant, const QString &expression, const QString &apres,
                          const QString &variable) {
  const QString entiere = retrait + avant + expression + apres;
  if (entiere.size() <= kLongueurLigneVB) return {entiere};
  return assignationVB(retrait, variable, expression) << retrait + avant + variable + apres;
}

}  // namespace zo::proto
