// Writes on a full disk: on a tiny tmpfs filled to its last byte, or to
// its last page so that a write goes out in part, every writer (a picture,
// a model save, a schema script, a generated site, a Visual Basic project,
// the Access base, a settings file, the printed dictionary) fails, says so with the
// system's reason, and leaves every old file whole and no temporary file
// behind. Mounting needs the right to; where it is refused the test is
// skipped.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <cerrno>

#include "disqueplein.h"
#include "environnement.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using namespace Qt::StringLiterals;

namespace {

// Every file of the folder by name, with its bytes.
QMap<QString, QByteArray> contenu(const QString &dossier) {
  QMap<QString, QByteArray> fichiers;
  const QStringList noms = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &n : noms) fichiers.insert(n, EnvironnementTest::litOctets(QDir(dossier).filePath(n)));
  return fichiers;
}

}  // namespace

class TstDisquePlein : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir point_;
  std::unique_ptr<DisquePlein> disque_;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(point_.isValid());
    disque_ = std::make_unique<DisquePlein>(point_.path());
    if (!disque_->monte()) QSKIP(qPrintable(disque_->raison()));
  }
  void cleanupTestCase() { disque_.reset(); }

  void aFullDiskKeepsTheOldFiles_data() {
    // %D: the full folder; %M: a folder beside it holding the models.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("unePageLibre");  // a write larger than a page goes out in part
    QTest::addColumn<bool>("raison");        // the system's reason is told
    const QString modele = EnvironnementTest::fixture(u"logic_dossier/petit.mld"_s);
    const QStringList vbgen{u"vbgen"_s, u"%M/petit.mpt"_s, u"%D"_s,          u"--windir"_s,
                            u"%D"_s,    u"--regenerer"_s,   u"--reponses"_s, u"n,n"_s};
    const QStringList dictionnaire{u"mpt-dictionnaire"_s, u"%M/dictionnaire.mpt"_s, u"%D/dictionnaire.txt"_s,
                                   u"--date"_s, u"14/12/2026"_s};
    QTest::newRow("picture") << QStringList{u"shop-picture"_s, u"select-v"_s, u"%D/select.gif"_s} << false << false;
    QTest::newRow("model save") << QStringList{u"mld-resave"_s, modele, u"%D/petit.mld"_s} << false << true;
    QTest::newRow("schema script") << QStringList{u"script"_s, u"MySql"_s, modele, u"%D/petit.sql"_s} << false << true;
    // The Access base is built aside: the old one stays, no temporary left.
    QTest::newRow("Access base") << QStringList{u"vbbase"_s, u"%M/lignes.mld"_s, u"--dossier"_s, u"%D"_s, u"--reponses"_s, u"o"_s}
                                 << false << true;
    QTest::newRow("settings") << QStringList{u"ini-set"_s, u"%D/zoc.ini"_s, u"Web"_s, u"NomBase"_s, u"stock"_s} << false
                              << true;
    // Files larger than a page, also when the disk takes part of them.
    for (const bool page : {false, true}) {
      const char *suffixe = page ? " (in part)" : "";
      QTest::addRow("generated site%s", suffixe) << QStringList{u"web-site"_s, modele, u"%D"_s} << page << true;
      QTest::addRow("Visual Basic project%s", suffixe) << vbgen << page << true;
      QTest::addRow("dictionary%s", suffixe) << dictionnaire << page << true;
    }
  }
  void aFullDiskKeepsTheOldFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, unePageLibre);
    QFETCH(bool, raison);
    EnvironnementTest env;
    const QString dossier = point_.path();
    QVERIFY(disque_->vide());
    // The models: a processing model over the small logical one, and the
    // dictionary's (its logical model under the name it gives).
    const QString modeles = env.dossierNeuf(u"modèles à part"_s);
    const QString mld = EnvironnementTest::fixture(u"logic_dossier/petit.mld"_s);
    QVERIFY(QFile::copy(mld, QDir(modeles).filePath(u"petit.mld"_s)));
    QVERIFY(QFile::copy(mld, QDir(modeles).filePath(u"stock.mld"_s)));
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_generation/lignes/expected.mld"_s),
                        QDir(modeles).filePath(u"lignes.mld"_s)));
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"proto/dictionnaire.mpt"_s), QDir(modeles).filePath(u"dictionnaire.mpt"_s)));
    auto r = EnvironnementTest::lanceDriver({u"mld2mpt"_s, QDir(modeles).filePath(u"petit.mld"_s), QDir(modeles).filePath(u"petit.mpt"_s)});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    arguments.replaceInStrings(u"%D"_s, dossier);
    arguments.replaceInStrings(u"%M"_s, modeles);

    r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    const QMap<QString, QByteArray> avant = contenu(dossier);
    QVERIFY(!avant.isEmpty());
    for (const QByteArray &octets : avant) QVERIFY(!octets.isEmpty());

    QVERIFY(disque_->remplis(unePageLibre));
    r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code != 0, qPrintable(r.sortie + r.erreurs));
    QMap<QString, QByteArray> apres = contenu(dossier);
    apres.remove(DisquePlein::kRemplissage);
    QCOMPARE(apres.keys(), avant.keys());  // no temporary file left
    QVERIFY(apres == avant);
    // The system's reason, never a write Qt could not explain.
    const QString message = r.sortie + r.erreurs;
    if (raison) QVERIFY2(message.contains(qt_error_string(ENOSPC)), qPrintable(message));
    QVERIFY2(!message.contains(u"Unknown error"_s), qPrintable(message));
  }
};

ZO_TEST_GUILESS_MAIN(TstDisquePlein)
#include "tst_disqueplein.moc"
