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

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

#include "environnement.h"
#include "principal.h"

using namespace zo;
using namespace Qt::StringLiterals;

namespace {

const QString kRemplissage = u"remplissage"_s;

// Every file of the folder by name, with its bytes.
QMap<QString, QByteArray> contenu(const QString &dossier) {
  QMap<QString, QByteArray> fichiers;
  const QStringList noms = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &n : noms) fichiers.insert(n, EnvironnementTest::litOctets(QDir(dossier).filePath(n)));
  return fichiers;
}

// Fills the file system of `dossier` until a write is refused; with
// `unePageLibre`, gives its last page back, so that the next write larger
// than a page is taken in part.
bool remplis(const QString &dossier, bool unePageLibre) {
  QFile f(QDir(dossier).filePath(kRemplissage));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bloc(4096, 'x');
  for (int i = 0; i < 100000; ++i)
    if (f.write(bloc) != bloc.size()) break;
  // What is left of the last page.
  while (f.write("x", 1) == 1) {
  }
  return !unePageLibre || f.resize(f.size() / bloc.size() * bloc.size() - bloc.size());
}

}  // namespace

class TstDisquePlein : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir point_;
  bool monte_ = false;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(point_.isValid());
    if (::mount("tmpfs", QFile::encodeName(point_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") != 0)
      QSKIP(qPrintable(u"tmpfs impossible à monter ici : "_s + QString::fromLocal8Bit(std::strerror(errno))));
    monte_ = true;
  }
  void cleanupTestCase() {
    if (monte_) ::umount2(QFile::encodeName(point_.path()).constData(), MNT_DETACH);
  }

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
    for (const QString &n : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
      QVERIFY(QFile::remove(QDir(dossier).filePath(n)));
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

    QVERIFY(remplis(dossier, unePageLibre));
    r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code != 0, qPrintable(r.sortie + r.erreurs));
    QMap<QString, QByteArray> apres = contenu(dossier);
    apres.remove(kRemplissage);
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
