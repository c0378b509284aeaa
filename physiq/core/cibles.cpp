#include "cibles.h"

#include "texte.h"

namespace zo::physiq {

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

QList<OptionCoche> tablesIndexSuppressions() {
  return {{1, t("Générer les tables"), true}, {2, t("Générer les index"), true}, {3, t("Générer les suppressions"), false}};
}

QList<OptionCoche> baseTablesIndexSuppressions() {
  return {{1, t("Création de la base"), true},
          {2, t("Générer les tables"), true},
          {3, t("Générer les index"), true},
          {4, t("Générer les suppressions"), false}};
}

QList<DescriptionCible> construitCibles() {
  QList<DescriptionCible> c;
  c.append({t("Image"), t("Img"), t("src"), {}, false, {}, {}});
  c.append({t("Oracle"), t("Ora"), t("sql"), tablesIndexSuppressions(), false, {}, {}});
  QList<OptionCoche> hp = tablesIndexSuppressions();
  hp.append({4, t("Générer l'environnement"), false});
  hp.append({5, t("Générer le DBEFILE"), false});
  c.append({t("HpSql"), t("HP"), t("sql"), hp, false, {}, {}});
  c.append({t("Paradox"), t("Pdx"), t("sc"), {{3, t("Transformer les '_'"), false}}, true, {}, {}});
  c.append({t("dBase4"), t("dB4"), t("prs"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({t("SuperNOVA"), t("SN"), t("lgc"), {}, false,
            {t("C-ISAM"), t("Oracle"), t("Ingres"), t("HpSql"), t("Informix"), t("Sybase"), t("Ascii"), t("Teradata"),
             t("Memoire"), t("Cobol")},
            t("Ascii")});
  c.append({t("PowerHouse"), t("PH"), t("ph"), {}, false, {t("Image"), t("RMS")}, t("Image")});
  c.append({t("Informix"), t("Infx"), t("sql"), baseTablesIndexSuppressions(), false, {}, {}});
  c.append({t("MySql"), t("Mysql"), t("sql"), baseTablesIndexSuppressions(), false, {}, {}});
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
