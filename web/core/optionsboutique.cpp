#include "optionsboutique.h"

#include <QDir>

#include "lignesweb.h"
#include "texte.h"

namespace zo::web {

QString OptionsBoutique::tableProduit() const { return Trim(TabProd); }

bool OptionsBoutique::aPort() const { return !Trim(TabPrt).isEmpty(); }

PortBoutique OptionsBoutique::typePort() const {
  if (!aPort()) return PortBoutique::Aucun;
  return TypPort == 1 ? PortBoutique::Montant : PortBoutique::Taux;
}

bool OptionsBoutique::menuVertical() const { return majuscules(preferences.Sens) == QLatin1String("VERTICAL"); }

QString RunBoutique::chemin(const QString &nom) const { return QDir(dossier).filePath(nom); }

int positionLibelsProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = nomReplie(tableProduit);
  for (int i = 0; i < listes.Libels.nombre(); ++i)
    if (nomReplie(LigneLibelleTable::depuisTexte(listes.Libels.at(i)).table) == cherche) return i;
  return -1;
}

QString entreeTablesProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = nomReplie(tableProduit);
  for (const QString &ligne : listes.tables)
    if (nomReplie(LigneIdentifiant::depuisTexte(ligne).table) == cherche) return ligne;
  return {};
}

QStringList lignesProduit(const ListesModele &listes, const QString &tableProduit) {
  const QString cherche = nomReplie(tableProduit);
  QStringList l;
  for (const QString &ligne : listes.Liste.lignes())
    if (nomReplie(LigneColonneWeb::depuisTexte(ligne).table) == cherche) l << ligne;
  return l;
}

}  // namespace zo::web
