#include "listesmodele.h"

#include <QHash>
#include <QSet>

#include "clesetrangeres.h"
#include "lignesweb.h"
#include "motdepasse.h"
#include "rangscolonnes.h"
#include "texte.h"

namespace zo::web {

namespace {

// The reading shared by both generators; `compteurs` adds the zocase_cpt
// line of every table, and without it (the query site) the users table
// zocase_users is left out: no page, no menu entry, no chooser lists it.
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
      listes.Libels.ajoute(LigneLibelleTable{minuscules(nom), f.description}.texte());
      nomsStockes << nom;
    } else if (f.type == FicheAttribut) {
      if (!compteurs && tableUtilisateurs(f.nomRecord)) continue;
      LigneColonneWeb l = ligneColonneDeFiche(f, rangs);
      if (l.numero.isEmpty()) return refuse();
      // Formats are compared without regard to case: "DATE" is a date.
      l.format = formatCanonique(f.format);
      listes.Liste.ajoute(l.texte());
      if (l.classe == QLatin1Char('A') && progression) progression();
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
    const QString minuscule = Trim(LigneLibelleTable::depuisTexte(ligne).table);
    const QString stocke = stockes.value(minuscule, minuscule);
    LigneColonneWeb l;
    l.table = aLargeur(NormaliseNom(stocke), 16);
    l.classe = QLatin1Char('D');
    l.numero = rangs.suivant(l.table);
    if (l.numero.isEmpty()) return refuse();
    l.colonne = QStringLiteral("zocase_cpt");
    l.format = QStringLiteral("Int ");
    l.taille = QStringLiteral("8    ");
    listes.Liste.ajoute(l.texte());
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

LigneColonneWeb ligneColonneDeFiche(const FicheMLD &f, RangsColonnes &rangs) {
  LigneColonneWeb l;
  l.drapeaux = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
  l.classe = QLatin1Char('D');
  if (l.drapeaux == QLatin1String("**")) l.classe = QLatin1Char('A');
  else if (l.drapeaux == QLatin1String("* ")) l.classe = QLatin1Char('C');
  l.table = aLargeur(NormaliseNom(Trim(f.nomRecord)), 16);
  l.numero = rangs.suivant(l.table);
  if (l.numero.isEmpty()) return l;
  l.colonne = NormaliseNom(Trim(f.nomAttribut));
  l.format = f.format;
  l.taille = QString::number(f.taille);
  return l;
}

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
    const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(lignes[i]);
    const QString table = Trim(ligne.table);
    lignes_[table] << i;
    if (ligne.classe == QLatin1Char('A')) identifiants_.ajoute(table, Trim(ligne.colonne));
  }
  for (const QString &texte : listes.Libels.lignes()) {
    const LigneLibelleTable ligne = LigneLibelleTable::depuisTexte(texte);
    const QString nom = nomReplie(ligne.table);
    if (!libelles_.contains(nom)) libelles_.insert(nom, ligne.description);
  }
}

const QList<int> &IndexListes::lignesTable(const QString &table) const {
  static const QList<int> aucune;
  const auto i = lignes_.constFind(table);
  return i == lignes_.cend() ? aucune : *i;
}

QString IndexListes::libelle(const QString &nomTable) const {
  const auto i = libelles_.constFind(nomReplie(nomTable));
  return i == libelles_.cend() ? Space(50) : *i;
}

ListeTriee SelectColonnesTable(const IndexListes &index, int IndexTable) {
  ListeTriee items;
  const ListesModele &listes = index.listes();
  if (IndexTable < 0 || IndexTable >= listes.tables.size()) return items;
  const QString table = LigneIdentifiant::depuisTexte(listes.tables.at(IndexTable)).table;
  // The lines of the trimmed name hold those of the exact 16 columns.
  for (int i : index.lignesTable(Trim(table)))
    if (LigneColonneWeb::depuisTexte(listes.Liste.at(i)).table == table) items.ajoute(listes.Liste.at(i));
  return items;
}

void ClasseCles(ListesModele &listes) {
  RemplitTables(listes);
  QSet<QString> cles;
  for (const QString &t : listes.tables) cles.insert(LigneIdentifiant::depuisTexte(t).cle.remove(QLatin1Char(' ')));
  // A replaced line moves to its place; the walk goes on with the line now
  // at the old place, so none is skipped (one seen again is no longer "C").
  int i = 0;
  while (i < listes.Liste.nombre()) {
    LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(listes.Liste.at(i));
    if (ligne.classe != QLatin1Char('C')) {
      ++i;
      continue;
    }
    const QString colonne = QString(ligne.colonne).remove(QLatin1Char(' '));
    ligne.classe = cles.contains(colonne) ? QLatin1Char('B') : QLatin1Char('D');
    const int nouvelle = listes.Liste.remplace(i, ligne.texte());
    if (nouvelle == i) ++i;
  }
}

QString libelleTable(const ListesModele &listes, const QString &nomTable) {
  return IndexListes(listes).libelle(nomTable);
}

void CumuleLargeur(const ListeTriee &Liste, int IndexLigne, double &LargeurLigne) {
  if (IndexLigne < 0 || IndexLigne >= Liste.nombre()) return;
  const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(Liste.at(IndexLigne));
  double largeur = Val(QString(ligne.taille).remove(QLatin1Char(' ')));
  const QString format = formatCanonique(ligne.format);
  if (format == QLatin1String("Num ")) largeur += 2;
  else if (format == QLatin1String("Date")) largeur += 10;
  LargeurLigne += largeur;
}

}  // namespace zo::web
