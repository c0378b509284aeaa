#include "ecrivainimage.h"

#include <QHash>

#include "clescomposees.h"
#include "lignesschema.h"
#include "preferencesphysique.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kCapacite = QStringLiteral("CAPACITY: 101;");

// "A-" and the first 14 characters of a name, trimmed and upper-cased: the
// master set of a search item or of an index.
QString nomMaitre(const QString &nom) { return QStringLiteral("A-") + majuscules(Trim(Left(Trim(nom), 14))); }

}  // namespace

QString typeImage(const QString &format, const QString &longueur) {
  const auto ajuste = [&](const QChar lettre) {
    int n = static_cast<int>(Val(longueur));
    if (n % 2 != 0) ++n;
    return lettre + QString::number(std::min(n, 128));
  };
  if (format == QLatin1String("Char")) return ajuste(QLatin1Char('X'));
  if (format == QLatin1String("Num ")) return ajuste(QLatin1Char('Z'));
  if (format == QLatin1String("Bool")) return QStringLiteral("X2");
  if (format == QLatin1String("Int ")) return QStringLiteral("I1");
  if (format == QLatin1String("Long")) return QStringLiteral("I2");
  if (format == QLatin1String("Real")) return QStringLiteral("R2");
  if (format == QLatin1String("Dbl ")) return QStringLiteral("R4");
  if (format == QLatin1String("Date")) return QStringLiteral("X8");
  return {};
}

void EcrivainImage::ecrit(ContexteSchema &ctx) const {
  const QString tirets = QStringLiteral("<<") + QString(61, QLatin1Char('-')) + QStringLiteral(">>");
  ctx.ecrit(QStringLiteral("$CONTROL BLOCKMAX=1024,ROOT,LIST,LINES=60,TABLE,ERRORS=10"));
  ctx.ecrit(QStringLiteral("BEGIN DATA BASE ") + ctx.nomBase() + QLatin1Char(';'));
  ctx.ecrit(QStringLiteral("PASSWORDS:"));
  ctx.ecrit(QStringLiteral("1   ") + LitMotPasseImage() + QLatin1Char(';'));
  ctx.ecrit(tirets);
  ctx.ecrit(QString::fromUtf8("<<Schéma IMAGE généré par Zo Case Physique>>"));
  ctx.ecrit(tirets);
  ctx.ecrit(QStringLiteral("$PAGE"));
  ctx.ecrit(QStringLiteral("ITEMS:"));

  // Items: one per distinct attribute name, in order of name.
  passeItems(ctx);
  for (const QString &l : ctx.Liste.lignes()) {
    const LigneItem item = LigneItem::depuisTexte(l);
    ctx.ecrit(item.nom + QStringLiteral(",     ") + typeImage(item.format, Trim(item.longueur)) + QStringLiteral("; <<") +
              Trim(item.description) + QStringLiteral(">>"));
  }
  ctx.LitIndexSchema();
  ctx.LitColonnesSchema();
  GenereItemsComposes(ctx);

  ctx.ecrit(QStringLiteral(" "));
  ctx.ecrit(QStringLiteral("$PAGE"));
  ctx.ecrit(QStringLiteral("SETS:"));

  // Masters of the search items, then of the compound keys.
  for (const ItemCle &item : ctx.ItemsCles) {
    ctx.ecrit(QStringLiteral("NAME:") + nomMaitre(item.nom) + QStringLiteral(",A(1/1);"));
    ctx.ecrit(QStringLiteral("ENTRY:") + Trim(item.nom) + QLatin1Char('(') + QString::number(item.chemins) + QStringLiteral(");"));
    ctx.ecrit(kCapacite);
    ctx.ecrit(QStringLiteral(" "));
  }
  for (const QString &l : ctx.cles.lignes()) {
    const QString index = LigneIndex::depuisTexte(l).nom;
    ctx.ecrit(QStringLiteral("NAME:") + nomMaitre(index) + QStringLiteral(",A(1/1);"));
    ctx.ecrit(QStringLiteral("ENTRY:") + Trim(index) + QStringLiteral("(1);"));
    ctx.ecrit(kCapacite);
    ctx.ecrit(QStringLiteral(" "));
  }

  // Detail sets: one a table, its columns with the paths of its keys; the
  // paths of its compound keys stand before its first plain column (after
  // its last entry when it has none), so that every entry is one item of
  // the list, the first opened by "ENTRY:" and the last closed by ";".
  ctx.LitColonnesSchema();
  // The paths of each table, in the order of the key lines, by upper-cased
  // table name.
  QHash<QString, QStringList> cheminsTables;
  for (const QString &l : ctx.cles.lignes()) {
    const LigneIndex x = LigneIndex::depuisTexte(l);
    cheminsTables[majuscules(Trim(x.table))] << Trim(x.nom) + QStringLiteral("(") + nomMaitre(x.nom) + QLatin1Char(')');
  }
  for (const TableSchema &t : ctx.tables()) {
    ctx.ecrit(QStringLiteral("NAME:") + majuscules(Trim(t.nom)) + QStringLiteral(",D(1/1);"));
    ctx.AnimeProgression();
    QStringList chemins = cheminsTables.value(majuscules(Trim(t.nom)));
    QStringList entrees;
    for (const ColonneSchema &c : t.colonnes) {
      if (c.classe == QLatin1Char('D') && !chemins.isEmpty()) {
        entrees += chemins;
        chemins.clear();
      }
      QString e = Trim(c.nom);
      if (c.classe == QLatin1Char('A') || c.classe == QLatin1Char('B')) e += QLatin1Char('(') + nomMaitre(c.nom) + QLatin1Char(')');
      entrees << e;
    }
    entrees += chemins;
    for (qsizetype i = 0; i < entrees.size(); ++i) {
      const bool derniere = i + 1 == entrees.size();
      ctx.ecrit((i == 0 ? QStringLiteral("ENTRY:") : QStringLiteral("      ")) + entrees[i] +
                (derniere ? QLatin1Char(';') : QLatin1Char(',')));
    }
    ctx.ecrit(kCapacite);
    ctx.ecrit(QStringLiteral(" "));
  }
  ctx.ecrit(QStringLiteral("END."));
}

void EcrivainImage::GenereItemsComposes(ContexteSchema &ctx) {
  if (ctx.cles.nombre() == 0) return;
  const PremieresLignes colonnes = colonnesParNom(ctx.Liste);
  for (const QString &l : ctx.cles.lignes()) {
    const LigneIndex index = LigneIndex::depuisTexte(l);
    const QString &table = index.table;
    const QStringList parties = partiesIndex(l);
    const int total =
        LongueurCleComposee(parties, [&](const QString &p) { return partieDansTable(colonnes, table, p); });
    ctx.ecrit(index.nom + QStringLiteral(",     X") + QString::number(total) + QStringLiteral("; <<") +
              Trim(table) + QStringLiteral(": ") + partiesJointes(parties) + QStringLiteral(">>"));
  }
}

}  // namespace zo::physiq
