#include "listesmodele.h"

#include <QHash>
#include <QSet>

#include "clesetrangeres.h"
#include "rangscolonnes.h"
#include "texte.h"

namespace zo::web {

namespace {

// The reading shared by both generators; `compteurs` adds the zocase_cpt
// line of every table.
void litListes(const QList<FicheMLD> &fiches, ListesModele &listes, const std::function<void()> &progression,
               bool compteurs) {
  listes.Liste.vide();
  listes.Libels.vide();
  // Table name as stored -> first table record, for the key lines.
  QStringList nomsStockes;
  listes.refus.clear();
  RangsColonnes rangs;
  // A table of more lines than a rank can number empties the lists.
  const auto refuse = [&] {
    listes.Liste.vide();
    listes.Libels.vide();
    listes.refus = RangsColonnes::messageTropLarge(rangs.tableTropLarge());
  };
  for (const FicheMLD &f : fiches) {
    if (f.type == FicheRecord) {
      const QString nom = Trim(f.nomRecord);
      listes.Libels.ajoute(aLargeur(minuscules(nom), 16) + aLargeur(f.description, 50));
      nomsStockes << nom;
    } else if (f.type == FicheAttribut) {
      const QString drapeaux = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
      QChar classe = QLatin1Char('D');
      if (drapeaux == QLatin1String("**")) classe = QLatin1Char('A');
      else if (drapeaux == QLatin1String("* ")) classe = QLatin1Char('C');
      const QString table = aLargeur(NormaliseNom(Trim(f.nomRecord)), 16);
      const QString rang = rangs.suivant(table);
      if (rang.isEmpty()) return refuse();
      // Formats are compared without regard to case: "DATE" is a date.
      listes.Liste.ajoute(table + classe + rang + aLargeur(NormaliseNom(Trim(f.nomAttribut)), 16) +
                          formatCanonique(f.format) + drapeaux + QString::number(f.taille));
      if (classe == QLatin1Char('A') && progression) progression();
    } else if (f.type != FicheSet && f.type != FicheIndex) {
      break;
    }
  }
  if (!compteurs) return;
  // One zocase_cpt line per table, in the order of Libels; the name is the
  // table record's own, folded like its column lines.
  QHash<QString, QString> stockes;  // lower-cased -> the first stored name
  for (const QString &n : nomsStockes) {
    const QString cle = minuscules(n);
    if (!stockes.contains(cle)) stockes.insert(cle, n);
  }
  for (const QString &ligne : listes.Libels.lignes()) {
    const QString minuscule = Trim(Left(ligne, 16));
    const QString stocke = stockes.value(minuscule, minuscule);
    const QString table = aLargeur(NormaliseNom(stocke), 16);
    const QString rang = rangs.suivant(table);
    if (rang.isEmpty()) return refuse();
    listes.Liste.ajoute(table + QLatin1Char('D') + rang + aLargeur(QStringLiteral("zocase_cpt"), 16) +
                        QStringLiteral("Int   8    "));
  }
}

bool litListes(const QString &chemin, ListesModele &listes, const std::function<void()> &progression, bool compteurs) {
  bool ok = false;
  const QList<FicheMLD> fiches = litFichesMLD(chemin, &ok);
  litListes(ok ? fiches : QList<FicheMLD>{}, listes, progression, compteurs);
  return ok;
}

}  // namespace

QString nomReplie(const QString &nom) { return SansAccents(minuscules(Trim(nom))); }

QString NormaliseNom(const QString &nom) { return minuscules(SansAccents(nom)); }

void LitModeleMLD(const QList<FicheMLD> &fiches, ListesModele &listes, const std::function<void()> &progression) {
  litListes(fiches, listes, progression, true);
}

bool LitModeleMLD(const QString &chemin, ListesModele &listes, const std::function<void()> &progression) {
  return litListes(chemin, listes, progression, true);
}

void LitModeleRequetes(const QList<FicheMLD> &fiches, ListesModele &listes, const std::function<void()> &progression) {
  litListes(fiches, listes, progression, false);
}

bool LitModeleRequetes(const QString &chemin, ListesModele &listes, const std::function<void()> &progression) {
  return litListes(chemin, listes, progression, false);
}

IndexListes::IndexListes(const ListesModele &listes) : listes_(listes) {
  const QStringList &lignes = listes.Liste.lignes();
  for (int i = 0; i < lignes.size(); ++i) {
    const QString &ligne = lignes[i];
    const QString table = vueTrim(QStringView(ligne).left(16)).toString();
    lignes_[table] << i;
    if (ligne.size() >= 17 && ligne.at(16) == QLatin1Char('A')) {
      const QString colonne = vueTrim(QStringView(ligne).mid(21, 16)).toString();
      if (!identifiants_.contains(colonne)) identifiants_.insert(colonne, table);
    }
  }
  for (const QString &ligne : listes.Libels.lignes()) {
    const QString nom = nomReplie(Left(ligne, 16));
    if (!libelles_.contains(nom)) libelles_.insert(nom, Champ(ligne, 17, 50));
  }
}

const QList<int> &IndexListes::lignesTable(const QString &table) const {
  static const QList<int> aucune;
  const auto i = lignes_.constFind(table);
  return i == lignes_.cend() ? aucune : *i;
}

QString IndexListes::tableIdentifiee(const QString &colonne) const { return identifiants_.value(colonne); }

QString IndexListes::libelle(const QString &nomTable) const {
  const auto i = libelles_.constFind(nomReplie(nomTable));
  return i == libelles_.cend() ? Space(50) : *i;
}

ListeTriee SelectColonnesTable(const IndexListes &index, int IndexTable) {
  ListeTriee items;
  const ListesModele &listes = index.listes();
  if (IndexTable < 0 || IndexTable >= listes.tables.size()) return items;
  const QString table = Left(listes.tables.at(IndexTable), 16);
  // The lines of the trimmed name hold those of the exact 16 columns.
  for (int i : index.lignesTable(Trim(table)))
    if (Left(listes.Liste.at(i), 16) == table) items.ajoute(listes.Liste.at(i));
  return items;
}

void ClasseCles(ListesModele &listes) {
  RemplitTables(listes);
  QSet<QString> cles;
  for (const QString &t : listes.tables) cles.insert(Champ(t, 17, 16).remove(QLatin1Char(' ')));
  // A replaced line moves to its place; the walk goes on with the line now
  // at the old place, so none is skipped (one seen again is no longer "C").
  int i = 0;
  while (i < listes.Liste.nombre()) {
    const QString ligne = listes.Liste.at(i);
    if (Champ(ligne, 17, 1) != QLatin1String("C")) {
      ++i;
      continue;
    }
    const QString colonne = Champ(ligne, 22, 16).remove(QLatin1Char(' '));
    const QChar classe = cles.contains(colonne) ? QLatin1Char('B') : QLatin1Char('D');
    const int nouvelle = listes.Liste.remplace(i, Left(ligne, 16) + classe + ligne.mid(17));
    if (nouvelle == i) ++i;
  }
}

QString libelleTable(const ListesModele &listes, const QString &nomTable) {
  return IndexListes(listes).libelle(nomTable);
}

void CumuleLargeur(const ListeTriee &Liste, int IndexLigne, double &LargeurLigne) {
  if (IndexLigne < 0 || IndexLigne >= Liste.nombre()) return;
  const QString &ligne = Liste.at(IndexLigne);
  double largeur = Val(ligne.mid(43).remove(QLatin1Char(' ')));
  const QString format = formatCanonique(Champ(ligne, 38, 4));
  if (format == QLatin1String("Num ")) largeur += 2;
  else if (format == QLatin1String("Date")) largeur += 10;
  LargeurLigne += largeur;
}

}  // namespace zo::web
