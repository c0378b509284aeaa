#include "ciblesschema.h"

#include "litteral.h"
#include "texte.h"

namespace zo {

namespace {

QList<OptionCible> tablesIndexSuppressions() {
  return {{OptionSchema::Tables, utf8("Générer les tables"), true},
          {OptionSchema::Index, utf8("Générer les index"), true},
          {OptionSchema::Suppressions, utf8("Générer les suppressions"), false}};
}

QList<OptionCible> baseTablesIndexSuppressions() {
  return {{OptionSchema::CreationBase, utf8("Création de la base"), true},
          {OptionSchema::Tables, utf8("Générer les tables"), true},
          {OptionSchema::Index, utf8("Générer les index"), true},
          {OptionSchema::Suppressions, utf8("Générer les suppressions"), false}};
}

// The words Oracle keeps for itself in SQL.
QSet<QString> motsReservesOracle() {
  const QStringList mots = QStringLiteral(
      "ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COMMENT COMPRESS CONNECT CREATE "
      "CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE EXCLUSIVE EXISTS FILE FLOAT FOR FROM GRANT GROUP "
      "HAVING IDENTIFIED IMMEDIATE IN INCREMENT INDEX INITIAL INSERT INTEGER INTERSECT INTO IS LEVEL LIKE LOCK LONG "
      "MAXEXTENTS MINUS MLSLABEL MODE MODIFY NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER OF OFFLINE ON ONLINE OPTION OR "
      "ORDER PCTFREE PRIOR PRIVILEGES PUBLIC RAW RENAME RESOURCE REVOKE ROW ROWID ROWNUM ROWS SELECT SESSION SET SHARE "
      "SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE TABLE THEN TO TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE "
      "VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH")
                               .split(QLatin1Char(' '));
  return QSet<QString>(mots.begin(), mots.end());
}

// The words every SQL of the scripts' targets keeps for its statements:
// a column named Select or Group opens a clause where a name is awaited.
// Type names (DATE, CHAR...) are left out: several targets take them.
QSet<QString> motsReservesSql() {
  const QStringList mots = QStringLiteral(
      "ALL AND AS ASC BETWEEN BY CHECK CREATE DEFAULT DELETE DESC DISTINCT DROP EXISTS FOREIGN FROM GRANT GROUP HAVING "
      "IN INDEX INSERT INTO IS KEY LIKE NOT NULL ON OR ORDER PRIMARY REFERENCES REVOKE SELECT SET TABLE UNION UNIQUE "
      "UPDATE VALUES VIEW WHERE WITH")
                               .split(QLatin1Char(' '));
  return QSet<QString>(mots.begin(), mots.end());
}

QList<DescriptionCible> construitCiblesSchema() {
  // What each target takes as a name. Oracle reads a name between double
  // quotes as written, MySQL between backquotes; Paradox's script writes
  // every name between double quotes already. The others read bare names
  // only.
  const NomsCible nomsSql{QStringLiteral("_"), true, {}, {}, motsReservesSql()};
  const NomsCible nomsNova{QStringLiteral("_"), true, {}, {}, {}};
  const NomsCible nomsOracle{QStringLiteral("_$#"), true, QLatin1Char('"'), QStringLiteral("\""), motsReservesOracle()};
  const NomsCible nomsParadox{QStringLiteral("*"), false, {}, QStringLiteral("\"[]{}()"), {}};
  const NomsCible nomsTirets{QStringLiteral("-_"), true, {}, {}, {}};
  const NomsCible nomsMySql{QStringLiteral("_$"), false, QLatin1Char('`'), {}, {}};
  // The text widths a model's length (three digits) may pass: a Paradox
  // alpha field takes 1 to 255 characters, a dBase IV character field 1 to
  // 254 (the vendors' published table specifications).
  const LargeursTexte texteLibre;
  const LargeursTexte texteParadox{1, 255, utf8("un champ alphanumérique Paradox")};
  const LargeursTexte texteDBase4{1, 254, utf8("un champ caractère dBase IV")};
  // Oracle's, Paradox's and SuperNOVA's scripts name no database.
  constexpr bool base = true, sansBase = false;
  // Where index names must be unique: MySQL keeps them per table, the
  // other SQL targets for the whole database (dBase IV keeps eight
  // characters of them); the others name no index statement. MariaDB
  // names a table's primary key PRIMARY, and InnoDB the key it makes for a
  // table without one GEN_CLUST_INDEX: it refuses both for any other index
  // (ERROR 1280), quoted or not.
  const IndexCible indexBase{PorteeIndex::Base, 0, {}}, sansIndex{};
  const IndexCible indexMySql{PorteeIndex::Table, 0, {QStringLiteral("PRIMARY"), QStringLiteral("GEN_CLUST_INDEX")}};
  using E = EcrivainCible;
  QList<DescriptionCible> c;
  c.append({utf8("Image"), E::Image, utf8("Img"), utf8("src"), {}, false, {}, {}, nomsTirets, texteLibre, base, sansIndex});
  c.append({utf8("Oracle"), E::Oracle, utf8("Ora"), utf8("sql"), tablesIndexSuppressions(), false, {}, {}, nomsOracle,
            texteLibre, sansBase, indexBase});
  QList<OptionCible> hp = tablesIndexSuppressions();
  hp.append({OptionSchema::Environnement, utf8("Générer l'environnement"), false});
  hp.append({OptionSchema::Dbefile, utf8("Générer le DBEFILE"), false});
  c.append({utf8("HpSql"), E::HpSql, utf8("HP"), utf8("sql"), hp, false, {}, {}, nomsSql, texteLibre, base, indexBase});
  c.append({utf8("Paradox"),
            E::Paradox,
            utf8("Pdx"),
            utf8("sc"),
            {{OptionSchema::Soulignes, utf8("Transformer les '_'"), false}},
            true,
            {},
            {},
            nomsParadox,
            texteParadox,
            sansBase,
            sansIndex});
  c.append({utf8("dBase4"), E::DBase4, utf8("dB4"), utf8("prs"), baseTablesIndexSuppressions(), false, {}, {}, nomsSql,
            texteDBase4, base, {PorteeIndex::Base, 8, {}}});
  c.append({utf8("SuperNOVA"),
            E::SuperNova,
            utf8("SN"),
            utf8("lgc"),
            {},
            false,
            {utf8("C-ISAM"), utf8("Oracle"), utf8("Ingres"), utf8("HpSql"), utf8("Informix"), utf8("Sybase"),
             utf8("Ascii"), utf8("Teradata"), utf8("Memoire"), utf8("Cobol")},
            utf8("Ascii"),
            nomsNova,
            texteLibre,
            sansBase,
            sansIndex});
  c.append({utf8("PowerHouse"),
            E::PowerHouse,
            utf8("PH"),
            utf8("ph"),
            {},
            false,
            {utf8("Image"), utf8("RMS")},
            utf8("Image"),
            nomsTirets,
            texteLibre,
            base,
            sansIndex});
  c.append({utf8("Informix"), E::Informix, utf8("Infx"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}, nomsSql,
            texteLibre, base, indexBase});
  c.append({utf8("MySql"), E::MySql, utf8("Mysql"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}, nomsMySql,
            texteLibre, base, indexMySql});
  return c;
}

}  // namespace

const QList<DescriptionCible> &ciblesSchema() {
  static const QList<DescriptionCible> c = construitCiblesSchema();
  return c;
}

const QStringList &ciblesSGBD() {
  static const QStringList noms = [] {
    QStringList n;
    for (const auto &c : ciblesSchema()) n << c.nom;
    return n;
  }();
  return noms;
}

QString normaliseCible(const QString &lu) {
  const QString valeur = Trim(Left(Trim(lu), 16));
  const QString haut = majuscules(valeur);
  for (const QString &nom : ciblesSGBD())
    if (nom != QLatin1String("Informix") && haut == majuscules(nom)) return nom;
  return valeur;
}

const DescriptionCible *descriptionCible(const QString &nom) {
  for (const auto &c : ciblesSchema())
    if (c.nom == nom) return &c;
  return nullptr;
}

namespace {

bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool reserve(const QString &nom, const NomsCible &r) { return !r.reserves.isEmpty() && r.reserves.contains(majuscules(nom)); }

bool nu(const QString &nom, const NomsCible &r) {
  if (nom.isEmpty() || reserve(nom, r)) return false;
  if (r.lettreEnTete && !lettreAnsi(nom.at(0))) return false;
  if (r.nus == QLatin1String("*")) return true;
  for (const QChar c : nom)
    if (!lettreAnsi(c) && !chiffre(c) && !r.nus.contains(c)) return false;
  return true;
}

// The first character of `nom` that is not bare, or of `interdits`.
QString caractere(const QString &nom, const NomsCible &r, bool interditsSeuls) {
  for (const QChar c : nom) {
    const bool mauvais = r.interdits.contains(c) ||
                         (!interditsSeuls && r.nus != QLatin1String("*") && !lettreAnsi(c) && !chiffre(c) && !r.nus.contains(c));
    if (!mauvais) continue;
    if (c == QLatin1Char(' ')) return utf8("son nom contient un blanc");
    return utf8("son nom contient « %1 »").arg(c);
  }
  return {};
}

}  // namespace

QString nomRefuse(const QString &nom, const NomsCible &r) {
  if (nom.isEmpty()) return {};
  if (const QString c = caractere(nom, r, true); !c.isEmpty()) return c;
  if (nu(nom, r) || !r.delimiteur.isNull()) return {};
  if (const QString c = caractere(nom, r, false); !c.isEmpty()) return c;
  if (reserve(nom, r)) return utf8("son nom est un mot réservé");
  return utf8("son nom ne commence pas par une lettre");
}

QString nomIndexReserve(const QString &nom, const IndexCible &regle) {
  if (!regle.reserves.contains(majuscules(Trim(nom)))) return {};
  return utf8("son nom est réservé par le serveur");
}

QString nomPourCible(const QString &nom, const NomsCible &r) {
  if (nom.isEmpty() || nu(nom, r) || r.delimiteur.isNull()) return nom;
  QString n = nom;
  n.replace(r.delimiteur, QString(2, r.delimiteur));
  return r.delimiteur + n + r.delimiteur;
}

QString champPourCible(const QString &nomPadde, int largeur, const NomsCible &r) {
  const QString nom = Trim(nomPadde);
  const QString n = nomPourCible(nom, r);
  return n == nom ? nomPadde : aLargeur(n, std::max<int>(largeur, static_cast<int>(n.size())));
}

}  // namespace zo
