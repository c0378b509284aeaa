#include "ecrivainmysql.h"

#include <QSet>

#include "ecrivainsql.h"
#include "texte.h"

namespace zo::physiq {

namespace {

const QString kSeparateur = QStringLiteral("# ") + QString(55, QLatin1Char('='));

// The words MariaDB refuses as bare table, column, index or database names.
const QSet<QString> &motsReserves() {
  static const QSet<QString> mots = [] {
    const char *liste =
        "ACCESSIBLE ADD ALL ALTER ANALYZE AND AS ASC ASENSITIVE BEFORE BETWEEN BIGINT BINARY BLOB BOTH BY CALL "
        "CASCADE CASE CHANGE CHAR CHARACTER CHECK COLLATE COLUMN CONDITION CONSTRAINT CONTINUE CONVERT CREATE CROSS "
        "CURRENT_DATE CURRENT_ROLE CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASES DAY_HOUR "
        "DAY_MICROSECOND DAY_MINUTE DAY_SECOND DEC DECIMAL DECLARE DEFAULT DELAYED DELETE DELETE_DOMAIN_ID DESC "
        "DESCRIBE DETERMINISTIC DISTINCT DISTINCTROW DIV DOUBLE DO_DOMAIN_IDS DROP DUAL EACH ELSE ELSEIF ENCLOSED "
        "ESCAPED EXCEPT EXISTS EXIT EXPLAIN FALSE FETCH FLOAT FLOAT4 FLOAT8 FOR FORCE FOREIGN FROM FULLTEXT GRANT "
        "GROUP HAVING HIGH_PRIORITY HOUR_MICROSECOND HOUR_MINUTE HOUR_SECOND IF IGNORE IGNORE_DOMAIN_IDS INTERSECT "
        "IN INDEX INFILE INNER INOUT INSENSITIVE INSERT INT INT1 INT2 INT3 INT4 INT8 INTEGER INTERVAL INTO IS "
        "ITERATE JOIN KEY KEYS KILL LEADING LEAVE LEFT LIKE LIMIT LINEAR LINES LOAD LOCALTIME LOCALTIMESTAMP LOCK "
        "LONG LONGBLOB LONGTEXT LOOP LOW_PRIORITY MASTER_SSL_VERIFY_SERVER_CERT MASTER_DEMOTE_TO_REPLICA "
        "MASTER_DEMOTE_TO_SLAVE MATCH MAX_ROWS MAXVALUE MEDIUMBLOB MEDIUMINT MEDIUMTEXT MIDDLEINT "
        "MINUTE_MICROSECOND MINUTE_SECOND MOD MODIFIES NATURAL NOT NO_WRITE_TO_BINLOG NULL NUMERIC NVARCHAR OFFSET "
        "ON OPTIMIZE OPTIONALLY OR ORDER OUT OUTER OUTFILE OVER PAGE_CHECKSUM PARSE_VCOL_EXPR PARTIAL PARTITION "
        "PORTION PRECISION PRIMARY PROCEDURE PURGE RANGE READ READ_WRITE READS REAL RECURSIVE REFERENCES REGEXP "
        "RELEASE RENAME REPLACE REPEAT REQUIRE RESIGNAL RESTRICT RETURN RETURNING REVERSE REVOKE RIGHT RLIKE ROWS "
        "ROW_NUMBER SCHEMAS SECOND_MICROSECOND SELECT SENSITIVE SEPARATOR SET SHOW SIGNAL SMALLINT SPATIAL SPECIFIC "
        "REF_SYSTEM_ID SQL SQLEXCEPTION SQLSTATE SQLWARNING SQL_BIG_RESULT SQL_CALC_FOUND_ROWS SQL_SMALL_RESULT SSL "
        "STARTING STATS_AUTO_RECALC STATS_PERSISTENT STATS_SAMPLE_PAGES STRAIGHT_JOIN TABLE TERMINATED THEN "
        "TINYBLOB TINYINT TINYTEXT TO TRAILING TRIGGER TRUE UNDO UNION UNIQUE UNLOCK UNSIGNED UPDATE USAGE USE "
        "USING UTC_DATE UTC_TIME UTC_TIMESTAMP VALUES VARBINARY VARCHAR VARCHARACTER VARYING WHEN WHERE WHILE WITH "
        "WRITE XOR YEAR_MONTH ZEROFILL";
    const QStringList l = QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(l.begin(), l.end());
  }();
  return mots;
}

// A character MariaDB takes in a bare name (the script is read as latin1).
bool caractereNu(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$') return true;
  if (u >= 0xC0 && u <= 0xFF) return u != 0xD7 && u != 0xF7;
  switch (u) {
    case 0x0192: case 0x0160: case 0x0152: case 0x017D: case 0x0161: case 0x0153: case 0x017E: case 0x0178:
      return true;
    default:
      return false;
  }
}

// A name in its 16-character field: quoted names keep the field's width
// when they fit in it.
QString champ(const QString &nom16) {
  const QString nom = majuscules(nom16);
  const QString id = identifiantMySql(Trim(nom));
  return id == Trim(nom) ? nom : aLargeur(id, std::max<qsizetype>(16, id.size()));
}

QString nom(const QString &n) { return identifiantMySql(majuscules(Trim(n))); }

QString typeMySql(const ColonneSchema &c) {
  const int longueur = c.longueur.toInt();
  // CHAR stops at 255 and DECIMAL at 65 digits, with no more decimals than
  // digits: the server refuses anything else, so a longer text becomes a
  // VARCHAR, a longer number keeps 65 digits and a number of one digit (or
  // none) has no decimals.
  if (c.format == QLatin1String("Char") && longueur > 255) return QStringLiteral("     VARCHAR(") + c.longueur + QLatin1Char(')');
  if (c.format == QLatin1String("Num ")) {
    if (longueur > 65) return QStringLiteral("     DECIMAL(65,2)");
    if (longueur < 2) return QStringLiteral("     DECIMAL(") + c.longueur + QStringLiteral(",0)");
  }
  static const TableTypes types = {{QStringLiteral("Char"), QStringLiteral("     CHAR({L})")},
                                   {QStringLiteral("Num "), QStringLiteral("     DECIMAL({L},2)")},
                                   {QStringLiteral("Bool"), QStringLiteral("     ENUM('N','Y')")},
                                   {QStringLiteral("Int "), QStringLiteral("     INT")},
                                   {QStringLiteral("Long"), QStringLiteral("     BIGINT")},
                                   {QStringLiteral("Real"), QStringLiteral("     FLOAT")},
                                   {QStringLiteral("Dbl "), QStringLiteral("     DOUBLE")},
                                   {QStringLiteral("Date"), QStringLiteral("     DATE")}};
  return typeColonne(c, types);
}

// "A asc, B asc" with the names MariaDB accepts, blank slots skipped.
QString colonnesAscMySql(const QStringList &colonnes) {
  QStringList c;
  for (const QString &n : colonnes)
    if (!Trim(n).isEmpty()) c << nom(n) + QStringLiteral(" asc");
  return c.join(QStringLiteral(", "));
}

}  // namespace

QString identifiantMySql(const QString &n) {
  bool nu = !n.isEmpty() && !(n.at(0) >= QLatin1Char('0') && n.at(0) <= QLatin1Char('9')) &&
            !motsReserves().contains(majuscules(n));
  for (const QChar c : n) nu = nu && caractereNu(c);
  if (nu) return n;
  QString echappe = n;
  echappe.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + echappe + QLatin1Char('`');
}

void EcrivainMySql::ecrit(ContexteSchema &ctx) const {
  const bool base = ctx.Coche(1), tables = ctx.Coche(2), index = ctx.Coche(3), suppressions = ctx.Coche(4);
  const QString b = identifiantMySql(Trim(ctx.NomBaseSchema));
  ctx.ecrit(QString::fromUtf8("# Script MySQL généré par Zo Case Physique"));
  if (base) {
    ctx.ecrit(QStringLiteral(" "));
    ctx.ecrit(QStringLiteral("CREATE DATABASE ") + b + QLatin1Char(';'));
    ctx.ecrit(QStringLiteral(" "));
  }
  ctx.ecrit(QStringLiteral("USE ") + b + QLatin1Char(';'));
  ctx.ecrit(QStringLiteral(" "));
  ctx.LitColonnesSchema();

  if (tables || suppressions) {
    SectionTables s;
    s.separateur = kSeparateur;
    s.suppression = [](const QString &t) {
      return QStringLiteral("DROP TABLE IF EXISTS ") + identifiantMySql(t) + QLatin1Char(';');
    };
    s.ouverture = [](const QString &t16) { return QStringList{QStringLiteral("CREATE TABLE ") + champ(t16), QStringLiteral("(")}; };
    s.colonne = [](const ColonneSchema &c) {
      return QStringLiteral("     ") + champ(c.nom) + typeMySql(c) + (c.estCle() ? QStringLiteral("  not null") : QString());
    };
    s.fermeture = {QStringLiteral(");"), QStringLiteral(" ")};
    ecritSectionTables(ctx, s, suppressions, tables);
  }

  if (index) {
    for (const IndexCle &x : indexDesCles(ctx.Liste)) {
      const QString t = majuscules(x.table);
      ctx.ecrit(kSeparateur);
      if (x.classe == QLatin1Char('A'))
        ctx.ecrit(QStringLiteral("CREATE UNIQUE INDEX ") + identifiantMySql(t + QStringLiteral("_PK")) + QStringLiteral(" ON ") +
                  identifiantMySql(t) + QLatin1Char('(') + colonnesAscMySql(x.colonnes) + QStringLiteral(");"));
      else
        ctx.ecrit(QStringLiteral("CREATE        INDEX ") + identifiantMySql(t + QStringLiteral("_FK") + QString::number(x.numero)) +
                  QStringLiteral(" ON ") + identifiantMySql(t) + QLatin1Char('(') + colonnesAscMySql(x.colonnes) + QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(QStringLiteral("# ================== Index additionnels ================="));
    ctx.LitIndexSchema();
    for (const QString &ligne : ctx.cles.lignes()) {
      const IndexSchema x = IndexSchema::depuisLigne(ligne);
      const QString colonnes = colonnesAscMySql(x.colonnes);
      // An index without any column would be refused: it is left out.
      if (colonnes.isEmpty()) continue;
      ctx.ecrit((x.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE        INDEX ")) + nom(x.nom) +
                QStringLiteral(" on ") + nom(x.table) + QLatin1Char('(') + colonnes + QStringLiteral(");"));
      ctx.ecrit(QStringLiteral(" "));
    }
    ctx.ecrit(kSeparateur);
  }

  if (suppressions && !base && !tables && !index) ctx.ecrit(QStringLiteral("DROP DATABASE ") + b + QLatin1Char(';'));
}

}  // namespace zo::physiq
