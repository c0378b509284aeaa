#include "chemins.h"

#include "texte.h"

namespace zo::proto {

namespace {
int dernierSeparateur(const QString &chemin) {
  return int(qMax(chemin.lastIndexOf(QLatin1Char('\\')), chemin.lastIndexOf(QLatin1Char('/'))));
}
}  // namespace

QString nomFichier(const QString &chemin) { return chemin.mid(dernierSeparateur(chemin) + 1); }

void NomFichierSeul(QString &chemin) {
  const bool absolu = chemin.contains(QLatin1Char(':')) || chemin.startsWith(QLatin1Char('/')) ||
                      chemin.startsWith(QLatin1Char('\\'));
  if (absolu) chemin = nomFichier(chemin);
}

QString ExtraitNomFichier(const QString &chemin) {
  const QString nom = nomFichier(chemin);
  return nom.left(qMax(0, int(nom.size()) - 4));
}

QString cheminMPTCommande(const QString &chemin) {
  const int debutNom = dernierSeparateur(chemin) + 1;
  const int point = int(chemin.indexOf(QLatin1Char('.'), debutNom));
  return (point < 0 ? chemin : chemin.left(point)) + QStringLiteral(".mpt");
}

bool baseAvant(const QString &nom, const QString &extension, QString &base) {
  const int position = int(majuscules(nom).indexOf(majuscules(extension)));
  if (position < 0) return false;
  base = minuscules(nom.left(position));
  return true;
}

}  // namespace zo::proto
