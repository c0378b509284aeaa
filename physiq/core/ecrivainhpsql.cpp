/*
 * Writes the HP SQL script, from the opening of the database environment to the final commit and
 * exit. Tables come before indexes, and the file set is created ahead of the tables because their
 * creation names it. The database name runs through the whole script: it is joined to the
 * environment, file and file set names and prefixes tables and indexes. The index part is shared
 * with other code through a description of its layout, and the additional indexes are written by a
 * function handed over with it.
 */
#include "ecrivainhpsql.h"

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateurHpSql = QStringLiteral("/* ") + QString(55, QLatin1Char('=')) + QStringLiteral(" */");
// Spacing lines hold one blank rather than nothing.
const QString kBlanc = QStringLiteral(" ");

const TableTypes &typesHpSql() {
  static const TableTypes t = {
      {QStringLiteral("Char"), QStringLiteral("CHAR({L})")}, {QStringLiteral("Num "), QStringLiteral("DECIMAL({L})")},
      {QStringLiteral("Bool"), QStringLiteral("DECIMAL(1)")}, {QStringLiteral("Int "), QStringLiteral("SMALLINT")},
      {QStringLiteral("Long"), QStringLiteral("INTEGER")},   {QStringLiteral("Real"), QStringLiteral("FLOAT")},
      {QStringLiteral("Dbl "), QStringLiteral("FLOAT")},     {QStringLiteral("Date"), QStringLiteral("DATE")}};
  return t;
}

QString colonnesMajuscules(const QStringList &colonnes) {
  return listeColonnes(colonnes, QString(), [](const QString &n) { return majuscules(n); });
}

// Index and table names are prefixed with the database's name.
SectionIndex sectionIndexHpSql(const QString &base) {
  // With database COMPTA the prefix is COMPTA. with its dot, the same one the table section puts
  // before table names.
  return {kSeparateurHpSql, QStringLiteral("/* =================== Index additionnels ================ */"),
          base + QLatin1Char('.'), QStringLiteral("("), colonnesMajuscules};
}

void ecritLignes(ContexteSchema &ctx, const QStringList &lignes) {
  for (const QString &l : lignes) ctx.ecrit(l);
}

}  // namespace

void EcrivainHpSql::ecrit(ContexteSchema &ctx) const {
  const bool tables = ctx.demande(OptionSchema::Tables), index = ctx.demande(OptionSchema::Index),
             suppressions = ctx.demande(OptionSchema::Suppressions),
             environnement = ctx.demande(OptionSchema::Environnement), dbefile = ctx.demande(OptionSchema::Dbefile);
  const QString n = ctx.nomBase();
  ctx.ecrit(QStringLiteral("SET ECHO ON;"));
  ctx.ecrit(QString::fromUtf8("/* Script HpSql généré par Zo Case Physique */"));
  // The script either connects to an existing environment or starts a new one, never both. Both
  // forms must name it alike: for COMPTA it is DBCOMPTA.
  if (!environnement) {
    ctx.ecrit(kBlanc);
    ctx.ecrit(QStringLiteral("CONNECT TO 'DB") + n + QStringLiteral("';"));
  } else {
    ecritLignes(ctx, {kBlanc,
                      QStringLiteral("START DBE 'DB") + n + QStringLiteral("' MULTI NEW"),
                      QStringLiteral("      BUFFER = (240,120),"),
                      QStringLiteral("      TRANSACTION = 150,"),
                      QStringLiteral("      DUAL LOG,"),
                      QStringLiteral("      DBEFILE0 DBEFILE DF") + n,
                      QStringLiteral("               WITH PAGES = 2400,"),
                      QStringLiteral("               NAME = 'DF") + n + QStringLiteral("',"),
                      QStringLiteral("      LOG DBEFILE L1") + n + QStringLiteral(" AND L2") + n,
                      QStringLiteral("               WITH PAGES = 1200,"),
                      QStringLiteral("               NAME 'L1") + n + QStringLiteral("' AND 'L2") + n + QStringLiteral("';"),
                      kBlanc});
  }
  // Tables must be asked for as well, since the set serves only to hold them. For COMPTA this
  // makes the set COMPTA_FS and its file COMPTA_DBE, the names used again by the table endings and
  // by the removal at the end.
  if (tables && dbefile) {
    ecritLignes(ctx, {kBlanc,
                      QStringLiteral("CREATE DBEFILESET ") + n + QStringLiteral("_FS;"),
                      kBlanc,
                      QStringLiteral("       CREATE DBEFILE ") + n + QStringLiteral("_DBE"),
                      QStringLiteral("              WITH PAGES = 150,"),
                      QStringLiteral("              NAME = 'FS") + n + QStringLiteral("',"),
                      QStringLiteral("              TYPE = MIXED;"),
                      kBlanc,
                      QStringLiteral("       ADD DBEFILE ") + n + QStringLiteral("_DBE"),
                      QStringLiteral("       TO DBEFILESET ") + n + QStringLiteral("_FS;"),
                      kBlanc});
  }
  // Read whatever the options, ahead of both the table and the index sections.
  ctx.LitColonnesSchema();

  if (tables || suppressions) {
    SectionTables s;
    s.separateur = kSeparateurHpSql;
    // The name is captured by value, so the function holds its own copy of it.
    s.suppression = [n](const QString &t) { return QStringLiteral("drop table ") + n + QLatin1Char('.') + t + QLatin1Char(';'); };
    s.ouverture = [n](const QString &t16) {
      return QStringList{QStringLiteral("create public table ") + n + QLatin1Char('.') + majuscules(t16), QStringLiteral("(")};
    };
    s.colonne = [](const ColonneSchema &c) { return colonneTypee(c, typesHpSql()); };
    // With the file set option each creation ends by placing its table in the set, as in ) IN
    // COMPTA_FS; and otherwise it just closes the bracket. The _FS name must match the one created
    // above.
    s.fermeture = {dbefile ? QStringLiteral(") IN ") + n + QStringLiteral("_FS;") : QStringLiteral(");"), kBlanc};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  // Called even when neither option is on; both flags are passed along with the function that
  // writes the additional indexes.
  ecritSectionIndex(ctx, sectionIndexHpSql(n), index, suppressions, GenereIndexHpSql);

  // A script that only drops removes the file set as well.
  if (!tables && suppressions && dbefile) {
    // This undoes the creation in reverse: the file is detached from the set, then dropped, and
    // the set goes last. A commit stands before each step, so the table and index drops above are
    // committed before the file is detached.
    ecritLignes(ctx, {QStringLiteral("COMMIT WORK;"), kBlanc,
                      QStringLiteral("REMOVE DBEFILE ") + n + QStringLiteral("_DBE FROM DBEFILESET ") + n + QStringLiteral("_FS;"),
                      kBlanc, QStringLiteral("COMMIT WORK;"), kBlanc, QStringLiteral("DROP DBEFILE ") + n + QStringLiteral("_DBE;"),
                      kBlanc, QStringLiteral("COMMIT WORK;"), kBlanc, QStringLiteral("DROP DBEFILESET ") + n + QStringLiteral("_FS;"),
                      kBlanc});
  }
  // Written for any choice of options, and it also commits the last drop of the file set.
  ctx.ecrit(QStringLiteral("COMMIT WORK;"));
  ctx.ecrit(QStringLiteral("EXIT;"));
}

// Being handed over as a plain function, it receives the context alone, so it builds the section
// description and reads the two options again. Both come from the same context as in ecrit and
// therefore agree with it.
void EcrivainHpSql::GenereIndexHpSql(ContexteSchema &ctx) {
  ecritIndexAdditionnels(ctx, sectionIndexHpSql(ctx.nomBase()), ctx.demande(OptionSchema::Index),
                         ctx.demande(OptionSchema::Suppressions));
}

}  // namespace zo::physiq
