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

// What each target takes as a name. Oracle reads a name between double
// quotes as written, MySQL between backquotes; Paradox's script writes
// every name between double quotes already. The others read bare names
// only.
const NomsCible kNomsSql{QStringLiteral("_"), true, {}, {}};
const NomsCible kNomsOracle{QStringLiteral("_$#"), true, QLatin1Char('"'), QStringLiteral("\"")};
const NomsCible kNomsParadox{QStringLiteral("*"), false, {}, QStringLiteral("\"[]{}()")};
const NomsCible kNomsTirets{QStringLiteral("-_"), true, {}, {}};
const NomsCible kNomsMySql{QStringLiteral("_$"), false, QLatin1Char('`'), {}};

QList<DescriptionCible> construitCiblesSchema() {
  using E = EcrivainCible;
  QList<DescriptionCible> c;
  c.append({utf8("Image"), E::Image, utf8("Img"), utf8("src"), {}, false, {}, {}, kNomsTirets});
  c.append({utf8("Oracle"), E::Oracle, utf8("Ora"), utf8("sql"), tablesIndexSuppressions(), false, {}, {}, kNomsOracle});
  QList<OptionCible> hp = tablesIndexSuppressions();
  hp.append({OptionSchema::Environnement, utf8("Générer l'environnement"), false});
  hp.append({OptionSchema::Dbefile, utf8("Générer le DBEFILE"), false});
  c.append({utf8("HpSql"), E::HpSql, utf8("HP"), utf8("sql"), hp, false, {}, {}, kNomsSql});
  c.append({utf8("Paradox"),
            E::Paradox,
            utf8("Pdx"),
            utf8("sc"),
            {{OptionSchema::Soulignes, utf8("Transformer les '_'"), false}},
            true,
            {},
            {},
            kNomsParadox});
  c.append({utf8("dBase4"), E::DBase4, utf8("dB4"), utf8("prs"), baseTablesIndexSuppressions(), false, {}, {}, kNomsSql});
  c.append({utf8("SuperNOVA"),
            E::SuperNova,
            utf8("SN"),
            utf8("lgc"),
            {},
            false,
            {utf8("C-ISAM"), utf8("Oracle"), utf8("Ingres"), utf8("HpSql"), utf8("Informix"), utf8("Sybase"),
             utf8("Ascii"), utf8("Teradata"), utf8("Memoire"), utf8("Cobol")},
            utf8("Ascii"),
            kNomsSql});
  c.append({utf8("PowerHouse"),
            E::PowerHouse,
            utf8("PH"),
            utf8("ph"),
            {},
            false,
            {utf8("Image"), utf8("RMS")},
            utf8("Image"),
            kNomsTirets});
  c.append({utf8("Informix"), E::Informix, utf8("Infx"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}, kNomsSql});
  c.append({utf8("MySql"), E::MySql, utf8("Mysql"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}, kNomsMySql});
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

// A letter of Windows-1252 (its accented letters and ligatures included).
bool lettre(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  if (u >= 0xC0 && u <= 0xFF) return u != 0xD7 && u != 0xF7;
  switch (u) {
    case 0x0192: case 0x0160: case 0x0152: case 0x017D: case 0x0161: case 0x0153: case 0x017E: case 0x0178:
      return true;
    default:
      return false;
  }
}

bool chiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool nu(const QString &nom, const NomsCible &r) {
  if (nom.isEmpty()) return false;
  if (r.lettreEnTete && !lettre(nom.at(0))) return false;
  if (r.nus == QLatin1String("*")) return true;
  for (const QChar c : nom)
    if (!lettre(c) && !chiffre(c) && !r.nus.contains(c)) return false;
  return true;
}

// The first character of `nom` that is not bare, or of `interdits`.
QString caractere(const QString &nom, const NomsCible &r, bool interditsSeuls) {
  for (const QChar c : nom) {
    const bool mauvais = r.interdits.contains(c) ||
                         (!interditsSeuls && r.nus != QLatin1String("*") && !lettre(c) && !chiffre(c) && !r.nus.contains(c));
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
  return utf8("son nom ne commence pas par une lettre");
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
