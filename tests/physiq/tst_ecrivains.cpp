// The Image, Informix, HpSql, Paradox, dBase IV, SuperNOVA and PowerHouse
// scripts: golden files of the order-lines model under every option
// combination the dialog offers (byte for byte), and the rules the golden
// files do not show, on small models.
//
// The golden files are tests/fixtures/physiq/lignes/<target>-<variant>.<ext>,
// the variant being the check boxes as 0/1 for Coche1, Coche2..., or the
// Paradox form, or the sub-target. Set ZO_MAJ_GOLDEN=1 to rewrite them
// after a deliberate change, then read the difference.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "clescomposees.h"
#include "fichiers.h"
#include "genereschema.h"
#include "modeles.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

namespace {

// The sales model and a table of order lines whose identifier is made of
// two columns (one of them migrated from COMMANDE), with a unique index of
// a 16-character name over a text and a number.
QList<FicheMLD> modeleLignes() {
  QList<FicheMLD> m = modeleVentes();
  m << table(QStringLiteral("LIGNE_CDE"), QStringLiteral("Lignes de commande"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMCDE"), QStringLiteral("Long"), 0, QStringLiteral("**"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMLIG"), QStringLiteral("Int "), 0, QStringLiteral("**"),
               QStringLiteral("Numéro de ligne"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("ARTICLE"), QStringLiteral("Char"), 25)
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("QUANTITE"), QStringLiteral("Num "), 5)
    << index(QStringLiteral("LIGNE_CDE"), QStringLiteral("IX_ARTICLE_LIGNE"),
             {QStringLiteral("ARTICLE"), QStringLiteral("NUMLIG")}, true);
  return m;
}

OptionsSchema options(const QString &cible, const QString &variante) {
  OptionsSchema o = OptionsSchema::initiales(cible);
  if (cible == QLatin1String("Paradox")) {
    o.option1 = variante.startsWith(QLatin1String("dos"));
    o.option2 = !o.option1;
    o.coches[3] = variante == QLatin1String("dos-transformer");
  } else if (cible == QLatin1String("SuperNOVA") || cible == QLatin1String("PowerHouse")) {
    o.sn = variante;
  } else {
    for (int i = 0; i < variante.size(); ++i) o.coches[static_cast<size_t>(i + 1)] = variante[i] == QLatin1Char('1');
  }
  return o;
}

// The first line where two scripts differ, for a readable failure.
QString difference(const QByteArray &obtenu, const QByteArray &attendu) {
  const QStringList a = decoupeLignes(obtenu), b = decoupeLignes(attendu);
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
    if (a.value(i) != b.value(i))
      return QStringLiteral("line %1:\n got      [%2]\n expected [%3]").arg(i + 1).arg(a.value(i), b.value(i));
  return QStringLiteral("same lines, different bytes (line ends?)");
}

QString golden(const QString &cible, const QString &variante, const QString &extension) {
  return EnvironnementTest::fixture(
      QStringLiteral("physiq/lignes/%1-%2.%3").arg(minuscules(cible), minuscules(variante), extension));
}

}  // namespace

class TstEcrivains : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

  QStringList script(const QString &cible, const QList<FicheMLD> &fiches, const OptionsSchema &o,
                     const QString &modele = QStringLiteral("STOCK.MLD")) {
    const QString chemin = ecritModele(env_.chemin(modele), fiches);
    const ResultatSchema r = produitSchema(cible, chemin, o);
    return decoupeLignes(r.octets);
  }

  static void lignes(const QString &cible, const QString &extension, const QStringList &variantes) {
    for (const QString &v : variantes)
      QTest::newRow(qPrintable(cible + QLatin1Char('-') + v)) << cible << v << extension;
  }
  static QStringList bits(int nombre) {
    QStringList b;
    for (int n = 0; n < (1 << nombre); ++n) {
      QString v;
      for (int i = nombre - 1; i >= 0; --i) v += (n >> i) & 1 ? QLatin1Char('1') : QLatin1Char('0');
      b << v;
    }
    return b;
  }

 private Q_SLOTS:
  void init() { QFile::remove(cheminPreferences()); }

  void goldenScripts_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("extension");
    lignes(QStringLiteral("Image"), QStringLiteral("src"), {QStringLiteral("base")});
    lignes(QStringLiteral("Informix"), QStringLiteral("sql"), bits(4));
    lignes(QStringLiteral("HpSql"), QStringLiteral("sql"), bits(5));
    lignes(QStringLiteral("Paradox"), QStringLiteral("sc"),
           {QStringLiteral("dos"), QStringLiteral("dos-transformer"), QStringLiteral("windows")});
    lignes(QStringLiteral("dBase4"), QStringLiteral("prs"), bits(4));
    lignes(QStringLiteral("SuperNOVA"), QStringLiteral("lgc"),
           {QStringLiteral("C-ISAM"), QStringLiteral("Oracle"), QStringLiteral("Ingres"), QStringLiteral("HpSql"),
            QStringLiteral("Informix"), QStringLiteral("Sybase"), QStringLiteral("Ascii"), QStringLiteral("Teradata"),
            QStringLiteral("Memoire"), QStringLiteral("Cobol")});
    lignes(QStringLiteral("PowerHouse"), QStringLiteral("ph"), {QStringLiteral("Image"), QStringLiteral("RMS")});
  }
  void goldenScripts() {
    QFETCH(QString, cible);
    QFETCH(QString, variante);
    QFETCH(QString, extension);
    const QString modele = ecritModele(env_.chemin(QStringLiteral("commandes.mld")), modeleLignes());
    const ResultatSchema r = produitSchema(cible, modele, options(cible, variante));
    QCOMPARE(r.etat, ResultatSchema::Genere);
    const QString fichier = golden(cible, variante, extension);
    if (qEnvironmentVariableIntValue("ZO_MAJ_GOLDEN")) {
      QDir().mkpath(QFileInfo(fichier).path());
      QVERIFY(EnvironnementTest::ecritOctets(fichier, r.octets));
    }
    QVERIFY2(QFileInfo::exists(fichier), qPrintable(fichier));
    const QByteArray attendu = EnvironnementTest::litOctets(fichier);
    QVERIFY2(r.octets == attendu, qPrintable(fichier + QLatin1Char('\n') + difference(r.octets, attendu)));
  }
};

QTEST_GUILESS_MAIN(TstEcrivains)
#include "tst_ecrivains.moc"
