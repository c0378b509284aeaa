#include "optionsboutique.h"

#include <QDir>

#include "texte.h"

namespace zo::web {

namespace {

// A table name as the look-ups compare it: lower case, then "é" and "è"
// folded, so Libels' "élève", Liste's folded "eleve" and a capital "É"
// (folded only once lower-cased) all meet.
QString cle(const QString &nom) { return SansAccents(minuscules(Trim(nom))); }

}  // namespace

QString OptionsBoutique::tableProduit() const { return Trim(TabProd); }

bool OptionsBoutique::aPort() const { return !Trim(TabPrt).isEmpty(); }

PortBoutique OptionsBoutique::typePort() const {
  if (!aPort()) return PortBoutique::Aucun;
  return TypPort == 1 ? PortBoutique::Montant : PortBoutique::Taux;
}

bool OptionsBoutique::menuVertical() const { return majuscules(preferences.Sens) == QLatin1String("VERTICAL"); }

QString RunBoutique::chemin(const QString &nom) const { return QDir(dossier).filePath(nom); }

int positionLibelsProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = cle(tableProduit);
  for (int i = 0; i < listes.Libels.nombre(); ++i)
    if (cle(Left(listes.Libels.at(i), 16)) == cherche) return i;
  return -1;
}

QString entreeTablesProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = cle(tableProduit);
  for (const QString &ligne : listes.tables)
    if (cle(Left(ligne, 16)) == cherche) return ligne;
  return {};
}

QStringList lignesProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = cle(tableProduit);
  QStringList l;
  for (const QString &ligne : listes.Liste.lignes())
    if (cle(Left(ligne, 16)) == cherche) l << ligne;
  return l;
}

}  // namespace zo::web
