/*
 * Writes the dBase IV script in a fixed order: database, tables, indexes drawn from the keys, then
 * the indexes of the model. The dialog's options decide which parts appear, and drops can be asked
 * for without creations. Key indexes are worked out from the column list and model indexes from
 * the key list, so each list is read before the part that uses it. Names are cut to eight
 * characters wherever they are written, so that an index refers to its table and columns as the
 * creation spelled them.
 */
#include "ecrivaindbase4.h"

#include "ecrivainsql.h"
#include "lignesschema.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kBlancDbase4 = QStringLiteral(" ");
// The characters dBase IV keeps of a name.
constexpr int kLongueurNomDBase4 = 8;

const TableTypes &typesDBase4() {
  static const TableTypes t = {{QStringLiteral("Char"), QStringLiteral("     CHAR({L})")},
                               {QStringLiteral("Num "), QStringLiteral("     DECIMAL({L})")},
                               {QStringLiteral("Bool"), QStringLiteral("     LOGICAL")},
                               {QStringLiteral("Int "), QStringLiteral("     SMALLINT")},
                               {QStringLiteral("Long"), QStringLiteral("     INTEGER")},
                               {QStringLiteral("Real"), QStringLiteral("     FLOAT(8,2)")},
                               {QStringLiteral("Dbl "), QStringLiteral("     FLOAT(8,2)")},
                               {QStringLiteral("Date"), QStringLiteral("     DATE")}};
  return t;
}

// A name trimmed, upper-cased and cut to eight characters.
QString court(const QString &nom) { return Left(majuscules(Trim(nom)), 8); }

// "A asc, B asc" with the names as they stand.
QString colonnesAscTelles(const QStringList &colonnes) {
  return listeColonnes(colonnes, QStringLiteral(" asc"), [](const QString &n) { return n; });
}

}  // namespace

QString nomIndexCleDBase4(const IndexCle &x) {
  const QString t = court(x.table);
  // Class A is the primary key: CLIENTS gives CLIENTPK. The trim closes the gap when the cut falls
  // just after a blank inside the name.
  if (x.classe == QLatin1Char('A')) return Trim(Left(t, 6)) + QStringLiteral("PK");
  // Cut to eight, COMMAFK10 would be COMMAFK1: the table gives up what the
  // number needs.
  const QString suite = QStringLiteral("FK") + QString::number(x.numero);
  // With number 3 the suffix FK3 leaves five characters, so CLIENTS gives CLIENFK3.
  return Trim(Left(t, kLongueurNomDBase4 - static_cast<int>(suite.size()))) + suite;
}

QString nomIndexDBase4(const LigneIndex &x) { return majuscules(Trim(Left(x.nom, 8))); }

void EcrivainDBase4::ecrit(ContexteSchema &ctx) const {
  const bool base = ctx.demande(OptionSchema::CreationBase), tables = ctx.demande(OptionSchema::Tables),
             index = ctx.demande(OptionSchema::Index), suppressions = ctx.demande(OptionSchema::Suppressions);
  if (base) ctx.ecrit(QStringLiteral("create database ") + ctx.nomBase() + QLatin1Char(';'));
  // Read even when no table is written, because the key indexes below are worked out from this
  // list through ctx.tables().
  ctx.LitColonnesSchema();

  // Either option opens the section; the two flags passed at its end tell which of the drops and
  // creations to write.
  if (tables || suppressions) {
    SectionTables s;
    s.suppression = [](const QString &t) { return QStringLiteral("drop table ") + Trim(Left(t, 8)) + QLatin1Char(';'); };
    s.ouverture = [](const QString &t16) {
      return QStringList{QStringLiteral("create table ") + majuscules(Left(t16, 8)), QStringLiteral("(")};
    };
    s.colonne = [](const ColonneSchema &c) {
      return QStringLiteral("     ") + majuscules(Left(c.nom, 8)) + typeColonne(c, typesDBase4());
    };
    s.fermeture = {QStringLiteral(");"), kBlancDbase4};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (!index && !suppressions) return;
  // A key of several columns makes one unique index over all of them.
  for (const IndexCle &x : indexDesCles(ctx.tables())) {
    const QString t = court(x.table);
    QStringList colonnes;
    for (const QString &c : x.colonnes) colonnes << court(c);
    const QString nom = nomIndexCleDBase4(x);
    const QString creation =
        x.classe == QLatin1Char('A') ? QStringLiteral("create unique index ") : QStringLiteral("create index ");
    // The drop comes before the creation of the same name, so with both options on the index is
    // removed and then made again.
    if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
    if (index) {
      ctx.ecrit(creation + nom + QStringLiteral(" on ") + t + QStringLiteral(" (") + colonnesAscTelles(colonnes) + QStringLiteral(");"));
      ctx.ecrit(kBlancDbase4);
    }
  }

  ctx.LitIndexSchema();
  for (const QString &ligne : ctx.cles.lignes()) {
    // dBase keeps the first 8 characters of each name.
    const LigneIndex x = LigneIndex::depuisTexte(ligne);
    const QString nom = nomIndexDBase4(x);
    QStringList colonnes;
    for (const QString &colonne : x.colonnes) {
      const QString c = majuscules(Trim(Left(colonne, 8)));
      // Blank columns are skipped, except that the first is kept even when blank, so the list
      // between the brackets has at least one entry.
      if (colonnes.isEmpty() || !c.isEmpty()) colonnes << c;
    }
    if (suppressions) ctx.ecrit(QStringLiteral("drop index ") + nom + QLatin1Char(';'));
    if (index) {
      // Uniqueness comes from the index line itself here, where the key indexes above take it from
      // their class.
      ctx.ecrit((x.estUnique() ? QStringLiteral("create unique index ") : QStringLiteral("create index ")) +
                nom + QStringLiteral(" on ") + majuscules(Trim(Left(x.table, 8))) + QStringLiteral(" (") +
                colonnesAscTelles(colonnes) + QStringLiteral(");"));
      ctx.ecrit(kBlancDbase4);
    }
  }
}

}  // namespace zo::physiq
