#include "lignesschema.h"

#include "texte.h"

namespace zo::physiq {

namespace {

QString nettoieNom(const QString &nom, const QString &cible) {
  QString n = SansAccents(nom);
  if (cibleSansSoulignes(cible)) n = SoulignesEnTirets(n);
  return n;
}

}  // namespace

QString SoulignesEnTirets(const QString &texte) { return remplaceDix(texte, QLatin1Char('_'), QLatin1Char('-')); }

void TiretsEnEspaces(QString &nomTravail) { nomTravail = remplaceDix(nomTravail, QLatin1Char('-'), QLatin1Char(' ')); }

void SoulignesEnEspaces(QString &nomTravail) {
  nomTravail = remplaceDix(nomTravail, QLatin1Char('_'), QLatin1Char(' '));
}

bool cibleSansSoulignes(const QString &cible) {
  return cible == QLatin1String("Image") || cible == QLatin1String("PowerHouse");
}

QString ligneColonne(const FicheMLD &f, int numero, const QString &cible) {
  const QString marques = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
  QChar classe = QLatin1Char('D');
  if (marques == QLatin1String("**")) classe = QLatin1Char('A');
  else if (marques == QLatin1String("* ")) classe = QLatin1Char('B');
  return aLargeur(nettoieNom(f.nomRecord, cible), 16) + classe + QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0')) +
         aLargeur(nettoieNom(f.nomAttribut, cible), 16) + formatCanonique(f.format) + aLargeur(f.description, 50) + marques +
         QString::number(f.taille);
}

QString ligneIndex(const FicheMLD &f, const QString &cible) {
  QString ligne = aLargeur(f.nomRecord, 16) + aLargeur(f.nomIndex, 16);
  for (const QString &c : f.colonnes) ligne += aLargeur(c, 16);
  ligne += QString::number(f.unique);
  return nettoieNom(ligne, cible);
}

void litColonnes(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &liste,
                 const std::function<void()> &progression) {
  liste.vide();
  int compteur = 0;
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type != FicheAttribut) continue;
    ++compteur;
    const QString ligne = ligneColonne(f, compteur, cible);
    if (ligne.at(16) == QLatin1Char('A') && progression) progression();
    liste.ajoute(ligne);
  }
}

void litIndex(const QList<FicheMLD> &fiches, const QString &cible, ListeTriee &cles) {
  cles.vide();
  for (const FicheMLD &f : fiches) {
    if (f.type < FicheRecord || f.type > FicheIndex) break;
    if (f.type == FicheIndex) cles.ajoute(ligneIndex(f, cible));
  }
}

ColonneSchema ColonneSchema::depuisLigne(const QString &ligne) {
  ColonneSchema c;
  c.table = Champ(ligne, 1, 16);
  c.classe = ligne.size() >= 17 ? ligne.at(16) : QLatin1Char(' ');
  c.numero = Mid(ligne, 18, 4);
  c.nom = Champ(ligne, 22, 16);
  c.format = Champ(ligne, 38, 4);
  c.description = Champ(ligne, 42, 50);
  c.marques = Champ(ligne, 92, 2);
  c.longueur = Trim(Mid(ligne, 94, 3));
  return c;
}

IndexSchema IndexSchema::depuisLigne(const QString &ligne) {
  IndexSchema x;
  x.table = Trim(Mid(ligne, 1, 16));
  x.nom = Trim(Mid(ligne, 17, 16));
  for (int i = 0; i < 7; ++i) {
    const QString c = Trim(Mid(ligne, 33 + 16 * i, 16));
    if (i == 0 || !c.isEmpty()) x.colonnes << c;
  }
  x.unique = Mid(ligne, 145, 1) == QLatin1String("1");
  return x;
}

QList<TableSchema> tablesSchema(const ListeTriee &liste) {
  QList<TableSchema> tables;
  for (const QString &ligne : liste.lignes()) {
    const ColonneSchema c = ColonneSchema::depuisLigne(ligne);
    // Lines sort without regard to case, so one table's lines are
    // consecutive even when its name differs in case from line to line.
    if (tables.isEmpty() || !egalSansCasse(tables.last().nom, c.table)) tables.append({c.table, {}});
    tables.last().colonnes.append(c);
  }
  return tables;
}

QList<IndexCle> indexDesCles(const ListeTriee &liste) {
  QList<IndexCle> index;
  for (const TableSchema &t : tablesSchema(liste)) {
    int numero = 0;
    int indexCle = -1;
    for (const ColonneSchema &c : t.colonnes) {
      if (c.classe == QLatin1Char('A')) {
        if (indexCle < 0) {
          indexCle = static_cast<int>(index.size());
          index.append({Trim(t.nom), c.classe, 0, {}});
        }
        index[indexCle].colonnes << Trim(c.nom);
      } else if (c.classe == QLatin1Char('B')) {
        index.append({Trim(t.nom), c.classe, ++numero, {Trim(c.nom)}});
      }
    }
  }
  return index;
}

}  // namespace zo::physiq
