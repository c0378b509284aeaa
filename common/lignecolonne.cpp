#include "lignecolonne.h"

#include <QStringView>

#include "champstexte.h"
#include "litteral.h"
#include "texte.h"

namespace zo {

namespace {

// A field of a LigneColonne that takes one of a few values: the shared text
// of that value rather than a copy of its characters.
QString partage(QStringView champ, const QStringList &valeurs) {
  for (const QString &v : valeurs)
    if (champ == v) return v;
  return champ.toString();
}

const QStringList &formatsConnus() {
  static const QStringList f = {QStringLiteral("Char"), QStringLiteral("Num "), QStringLiteral("Bool"),
                                QStringLiteral("Int "), QStringLiteral("Long"), QStringLiteral("Real"),
                                QStringLiteral("Dbl "), QStringLiteral("Date")};
  return f;
}

const QStringList &marquesConnues() {
  static const QStringList m = {QStringLiteral("**"), QStringLiteral("* "), QStringLiteral("  ")};
  return m;
}

}  // namespace

ColonneSchema ColonneSchema::depuisTexte(const QString &ligne, const ColonneSchema *precedente) {
  // Lines that hold every field up to the key marks are cut in place;
  // shorter ones go through the padding helpers.
  if (ligne.size() < 93) {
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
  const QStringView v(ligne);
  ColonneSchema c;
  const QStringView table = v.mid(0, 16);
  c.table = precedente && precedente->table == table ? precedente->table : table.toString();
  c.classe = ligne.at(16);
  c.numero = v.mid(17, 4).toString();
  c.nom = v.mid(21, 16).toString();
  c.format = partage(v.mid(37, 4), formatsConnus());
  c.description = v.mid(41, 50).toString();
  c.marques = partage(v.mid(91, 2), marquesConnues());
  QStringView longueur = v.mid(93, 3);
  while (!longueur.isEmpty() && longueur.front() == QLatin1Char(' ')) longueur = longueur.mid(1);
  while (!longueur.isEmpty() && longueur.back() == QLatin1Char(' ')) longueur.chop(1);
  c.longueur = longueur.toString();
  return c;
}

namespace {

// The index line, listed once for reading and writing.
template <class Ligne, class Visiteur>
void champsIndex(Ligne &x, Visiteur &v) {
  v(16, x.table);
  v(16, x.nom);
  for (auto &c : x.colonnes) v(16, c);
  if (x.fin == LigneIndex::Fin::Chiffres) {
    v.fin(x.unique);
    return;
  }
  v(1, x.unique);
  v.blanc(1);
}

}  // namespace

LigneIndex LigneIndex::depuisTexte(const QString &ligne, Fin fin) {
  LigneIndex x;
  x.fin = fin;
  LecteurLigne lu{ligne};
  champsIndex(x, lu);
  return x;
}

QString LigneIndex::texte() const {
  return ecritLigne(*this, [](auto &x, auto &v) { champsIndex(x, v); });
}

IndexSchema IndexSchema::depuisTexte(const QString &ligne) {
  const LigneIndex lu = LigneIndex::depuisTexte(ligne);
  IndexSchema x;
  x.table = Trim(lu.table);
  x.nom = Trim(lu.nom);
  for (size_t i = 0; i < lu.colonnes.size(); ++i) {
    const QString c = Trim(lu.colonnes[i]);
    if (i == 0 || !c.isEmpty()) x.colonnes << c;
  }
  x.unique = lu.estUnique();
  return x;
}

QList<TableSchema> tablesSchema(const ListeTriee &liste) {
  QList<TableSchema> tables;
  for (const QString &ligne : liste.lignes()) {
    const ColonneSchema *precedente =
        tables.isEmpty() || tables.last().colonnes.isEmpty() ? nullptr : &tables.last().colonnes.last();
    ColonneSchema c = ColonneSchema::depuisTexte(ligne, precedente);
    // Lines sort without regard to case, so one table's lines are
    // consecutive even when its name differs in case from line to line.
    if (tables.isEmpty() || !egalSansCasse(tables.last().nom, c.table)) tables.append({c.table, {}});
    tables.last().colonnes.append(std::move(c));
  }
  return tables;
}

QList<IndexCle> indexDesCles(const ListeTriee &liste, const std::function<bool(const ColonneSchema &)> &etrangere) {
  return indexDesCles(tablesSchema(liste), etrangere);
}

QList<IndexCle> indexDesCles(const QList<TableSchema> &tables,
                             const std::function<bool(const ColonneSchema &)> &etrangere) {
  QList<IndexCle> index;
  for (const TableSchema &t : tables) {
    int numero = 0;
    int indexCle = -1;
    for (const ColonneSchema &c : t.colonnes) {
      if (c.classe == QLatin1Char('A')) {
        if (indexCle < 0) {
          indexCle = static_cast<int>(index.size());
          index.append({Trim(t.nom), c.classe, 0, {}});
        }
        index[indexCle].colonnes << Trim(c.nom);
      } else if (etrangere ? etrangere(c) : c.classe == QLatin1Char('B')) {
        index.append({Trim(t.nom), c.classe, ++numero, {Trim(c.nom)}});
      }
    }
  }
  return index;
}

QString nomIndexCle(const IndexCle &x) {
  return x.classe == QLatin1Char('A') ? x.table + QStringLiteral("_PK") : x.table + QStringLiteral("_FK") + QString::number(x.numero);
}

QString descriptionIndexCle(const IndexCle &x) {
  return x.classe == QLatin1Char('A') ? utf8("la clé de la table %1").arg(x.table)
                                      : utf8("la clé étrangère %1 de la table %2").arg(x.colonnes.value(0), x.table);
}

QString descriptionIndexModele(const QString &nom, const QString &table) {
  return utf8("l'index %1 de la table %2").arg(Trim(nom), Trim(table));
}

QString nomIndexEcritSql(const QString &table, const QString &nom) {
  LigneIndex x;
  x.table = table;
  x.nom = nom;
  x.unique = QStringLiteral("0");
  return majuscules(Trim(LigneIndex::depuisTexte(SansAccents(x.texte())).nom));
}

}  // namespace zo
