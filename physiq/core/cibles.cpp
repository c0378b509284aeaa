#include "cibles.h"

#include "litteral.h"
#include "texte.h"

namespace zo::physiq {

namespace {

QList<OptionCoche> tablesIndexSuppressions() {
  return {{1, utf8("Générer les tables"), true},
          {2, utf8("Générer les index"), true},
          {3, utf8("Générer les suppressions"), false}};
}

QList<OptionCoche> baseTablesIndexSuppressions() {
  return {{1, utf8("Création de la base"), true},
          {2, utf8("Générer les tables"), true},
          {3, utf8("Générer les index"), true},
          {4, utf8("Générer les suppressions"), false}};
}

QList<DescriptionCible> construitCibles() {
  QList<DescriptionCible> c;
  c.append({utf8("Image"), utf8("Img"), utf8("src"), {}, false, {}, {}});
  c.append({utf8("Oracle"), utf8("Ora"), utf8("sql"), tablesIndexSuppressions(), false, {}, {}});
  QList<OptionCoche> hp = tablesIndexSuppressions();
  hp.append({4, utf8("Générer l'environnement"), false});
  hp.append({5, utf8("Générer le DBEFILE"), false});
  c.append({utf8("HpSql"), utf8("HP"), utf8("sql"), hp, false, {}, {}});
  c.append({utf8("Paradox"), utf8("Pdx"), utf8("sc"), {{3, utf8("Transformer les '_'"), false}}, true, {}, {}});
  c.append({utf8("dBase4"), utf8("dB4"), utf8("prs"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({utf8("SuperNOVA"),
            utf8("SN"),
            utf8("lgc"),
            {},
            false,
            {utf8("C-ISAM"), utf8("Oracle"), utf8("Ingres"), utf8("HpSql"), utf8("Informix"), utf8("Sybase"),
             utf8("Ascii"), utf8("Teradata"), utf8("Memoire"), utf8("Cobol")},
            utf8("Ascii")});
  c.append({utf8("PowerHouse"), utf8("PH"), utf8("ph"), {}, false, {utf8("Image"), utf8("RMS")}, utf8("Image")});
  c.append({utf8("Informix"), utf8("Infx"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({utf8("MySql"), utf8("Mysql"), utf8("sql"), baseTablesIndexSuppressions(), false, {}, {}});
  return c;
}

const QList<DescriptionCible> &cibles() {
  static const QList<DescriptionCible> c = construitCibles();
  return c;
}

}  // namespace

const QStringList &ciblesSGBD() {
  static const QStringList noms = [] {
    QStringList n;
    for (const auto &c : cibles()) n << c.nom;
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
  for (const auto &c : cibles())
    if (c.nom == nom) return &c;
  return nullptr;
}

}  // namespace zo::physiq
