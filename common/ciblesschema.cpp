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

QList<DescriptionCible> construitCiblesSchema() {
  using E = EcrivainCible;
  QList<DescriptionCible> c;
  c.append({utf8("Image"), E::Image, utf8("Img"), utf8("src"), {}, false, {}, {}});
  c.append({utf8("Oracle"), E::Oracle, utf8("Ora"), utf8("sql"), tablesIndexSuppressions(), false, {}, {}});
  QList<OptionCible> hp = tablesIndexSuppressions();
  hp.append({OptionSchema::Environnement, utf8("Générer l'environnement"), false});
  hp.append({OptionSchema::Dbefile, utf8("Générer le DBEFILE"), false});
  c.append({utf8("HpSql"), E::HpSql, utf8("HP"), utf8("sql"), hp, false, {}, {}});
  c.append({utf8("Paradox"),
            E::Paradox,
            utf8("Pdx"),
            utf8("sc"),
            {{OptionSchema::Soulignes, utf8("Transformer les '_'"), false}},
            true,
            {},
            {}});
  c.append({utf8("dBase4"), E::DBase4, utf8("dB4"), utf8("prs"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({utf8("SuperNOVA"),
            E::SuperNova,
            utf8("SN"),
            utf8("lgc"),
            {},
            false,
            {utf8("C-ISAM"), utf8("Oracle"), utf8("Ingres"), utf8("HpSql"), utf8("Informix"), utf8("Sybase"),
             utf8("Ascii"), utf8("Teradata"), utf8("Memoire"), utf8("Cobol")},
            utf8("Ascii")});
  c.append({utf8("PowerHouse"),
            E::PowerHouse,
            utf8("PH"),
            utf8("ph"),
            {},
            false,
            {utf8("Image"), utf8("RMS")},
            utf8("Image")});
  c.append({utf8("Informix"), E::Informix, utf8("Infx"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({utf8("MySql"), E::MySql, utf8("Mysql"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}});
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

}  // namespace zo
