#include "mysql.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "ciblesschema.h"
#include "colonnesdoubles.h"
#include "litteral.h"
#include "texte.h"

namespace zo {

namespace {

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
  return lettreAnsi(c) || (u >= '0' && u <= '9') || u == '_' || u == '$';
}

}  // namespace

QString jeuCaracteresMySql() { return QStringLiteral("SET NAMES latin1;"); }

QString creationBaseMySql(const QString &base) {
  return QStringLiteral("CREATE DATABASE ") + base + QStringLiteral(" CHARACTER SET latin1;");
}

QString fermetureTableMySql() { return QStringLiteral(") CHARACTER SET latin1;"); }

QString identifiantMySql(const QString &n) {
  bool nu = !n.isEmpty() && !(n.at(0) >= QLatin1Char('0') && n.at(0) <= QLatin1Char('9')) &&
            !motsReserves().contains(majuscules(n));
  for (const QChar c : n) nu = nu && caractereNu(c);
  if (nu) return n;
  QString echappe = n;
  echappe.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + echappe + QLatin1Char('`');
}

QString champMySql(const QString &nom16) {
  const QString nom = Trim(nom16);
  const QString id = identifiantMySql(nom);
  return id == nom ? nom16 : aLargeur(id, std::max<int>(16, static_cast<int>(id.size())));
}

namespace {

// The bytes of a DECIMAL's digits on one side of the point: four for each
// nine, and one to four for those left.
int octetsChiffres(int chiffres) {
  static constexpr int reste[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
  return chiffres / 9 * 4 + reste[chiffres % 9];
}

// What the server keeps of a row besides its columns in a page: the
// record's header and the three columns InnoDB adds (row id, transaction
// id, undo pointer). The row id stays while a table has no primary key, as
// the scripts create every table.
constexpr int kEnTeteLignePage = 5 + 6 + 6 + 7;
// A VARCHAR longer than 255 bytes in its page: a reference to its pages
// and one byte of length.
constexpr int kVarcharLongPage = 21;

int octetsNuls(int colonnes) { return (colonnes + 7) / 8; }

struct TailleLigne {
  int ligne = 0, page = 0;
};

TailleLigne tailleLigne(const TableMySql &t) {
  TailleLigne r;
  int nulles = 0;
  for (const ColonneMySql &c : t.colonnes) {
    nulles += !c.nonNul;
    const int longueurStockee = c.type.variable ? (c.type.octets > 255 ? 2 : 1) : 0;
    r.ligne += c.type.octets + longueurStockee;
    r.page += c.type.variable && c.type.octets > 255 ? kVarcharLongPage : c.type.octets + longueurStockee;
  }
  r.ligne += octetsNuls(nulles);
  r.page += octetsNuls(nulles) + kEnTeteLignePage;
  return r;
}

}  // namespace

TypeMySql varcharMySql(int longueur) {
  return {QStringLiteral("     VARCHAR(%1)").arg(longueur), longueur, true};
}

TypeMySql typeColonneMySql(const QString &format, const QString &longueur) {
  const int l = longueur.toInt();
  if (format == QLatin1String("Char")) {
    if (l > 255) return {QStringLiteral("     VARCHAR(") + longueur + QLatin1Char(')'), l, true};
    return {QStringLiteral("     CHAR(") + longueur + QLatin1Char(')'), std::max(l, 0), false};
  }
  // A number of n digits keeps its n digits before the point and gets the
  // two decimals after it, within the server's 65 digits.
  if (format == QLatin1String("Num ")) {
    const int chiffres = std::clamp(l, 0, 63);
    return {QStringLiteral("     DECIMAL(%1,2)").arg(chiffres + 2), octetsChiffres(chiffres) + octetsChiffres(2), false};
  }
  struct Fixe {
    const char *format, *type;
    int octets;
  };
  static constexpr Fixe fixes[] = {{"Bool", "     ENUM('N','Y')", 1}, {"Int ", "     INT", 4}, {"Long", "     BIGINT", 8},
                                   {"Real", "     FLOAT", 4},         {"Dbl ", "     DOUBLE", 8}, {"Date", "     DATE", 3}};
  for (const Fixe &f : fixes)
    if (format == QLatin1String(f.format)) return {QLatin1String(f.type), f.octets, false};
  return {};
}

namespace {

// The MySQL row of the table of targets.
const DescriptionCible &cibleMySql() {
  static const DescriptionCible *const d = [] {
    for (const DescriptionCible &c : ciblesSchema())
      if (c.ecrivain == EcrivainCible::MySql) return &c;
    return static_cast<const DescriptionCible *>(nullptr);
  }();
  return *d;
}

// "la clé..." as a sentence begins: "La clé...".
QString enTete(const QString &texte) { return majuscules(Left(texte, 1)) + Mid(texte, 2); }

}  // namespace

QString refusSchemaMySql(const SchemaMySql &schema) {
  QStringList refus;
  // A name the server keeps for an index of its own stops the script at
  // that index, quoted or not.
  for (const IndexMySql &i : schema.index)
    if (const QString raison = nomIndexReserve(i.nom, cibleMySql().index); !raison.isEmpty())
      refus << utf8("%1 ne peut pas s'écrire dans un script %2 : %3.").arg(enTete(i.quoi), cibleMySql().nom, raison);
  QHash<QString, int> nombres;
  QStringList ordre;
  for (const IndexMySql &i : schema.index)
    if (++nombres[i.table] == 1) ordre << i.table;
  for (const QString &t : std::as_const(ordre))
    if (nombres.value(t) > kMaxIndexMySql)
      refus << utf8("La table %1 aurait %2 index : une table en compte au plus %3.")
                   .arg(t, QString::number(nombres.value(t)), QString::number(kMaxIndexMySql));
  // The server keeps index names per table, whatever their case.
  QList<IndexNomme> nommes;
  for (const IndexMySql &i : schema.index) nommes.append({i.table, i.nom, i.quoi});
  for (const IndexEnDouble &d : indexEnDouble(nommes))
    refus << utf8("La table %1 aurait %2 index nommés %3 (%4) : une table ne donne un nom qu'à un index.")
                 .arg(d.portee, QString::number(d.quoi.size()), d.nom, d.quoi.join(utf8(" et ")));

  // The bytes of each column in a key, by table and column, named as the
  // server finds them.
  QHash<QString, QHash<QString, int>> octetsColonnes;
  for (const TableMySql &t : schema.tables) {
    QHash<QString, int> &colonnes = octetsColonnes[majuscules(t.nom)];
    for (const ColonneMySql &c : t.colonnes) colonnes.insert(majuscules(c.nom), c.type.octets);
  }
  if (schema.tablesCreees)
    for (const TableMySql &t : schema.tables) {
      for (const ColonneMySql &c : t.colonnes)
        if (c.type.variable && c.type.octets > kMaxVarcharMySql)
          refus << utf8("La colonne %1 de la table %2 aurait %3 caractères : une colonne VARCHAR en compte au plus %4.")
                       .arg(c.nom, t.nom, QString::number(c.type.octets), QString::number(kMaxVarcharMySql));
      const TailleLigne taille = tailleLigne(t);
      if (t.colonnes.size() > kMaxColonnesMySql)
        refus << utf8("La table %1 aurait %2 colonnes : une table en compte au plus %3.")
                     .arg(t.nom, QString::number(t.colonnes.size()), QString::number(kMaxColonnesMySql));
      else if (taille.ligne > kMaxLigneMySql)
        refus << utf8("Une ligne de la table %1 occuperait %2 octets : une ligne en occupe au plus %3.")
                     .arg(t.nom, QString::number(taille.ligne), QString::number(kMaxLigneMySql));
      else if (taille.page > kMaxLignePageMySql)
        refus << utf8("Une ligne de la table %1 occuperait %2 octets dans sa page : une ligne y occupe au plus %3 "
                      "(un texte de plus de 255 caractères n'y compte que pour %4).")
                     .arg(t.nom, QString::number(taille.page), QString::number(kMaxLignePageMySql),
                          QString::number(kVarcharLongPage));
    }
  for (const IndexMySql &i : schema.index) {
    if (i.colonnes.size() > kMaxPartiesCleMySql) {
      refus << utf8("L'index %1 de la table %2 aurait une clé de %3 colonnes : une clé en compte au plus %4.")
                   .arg(i.nom, i.table, QString::number(i.colonnes.size()), QString::number(kMaxPartiesCleMySql));
      continue;
    }
    const auto t = octetsColonnes.constFind(majuscules(i.table));
    if (t == octetsColonnes.cend()) continue;
    int octets = 0;
    for (const QString &nom : i.colonnes) octets += t->value(majuscules(nom));
    if (octets > kMaxCleMySql)
      refus << utf8("L'index %1 de la table %2 aurait une clé de %3 octets : une clé en compte au plus %4.")
                   .arg(i.nom, i.table, QString::number(octets), QString::number(kMaxCleMySql));
  }
  return refus.join(QLatin1Char('\n'));
}

}  // namespace zo
