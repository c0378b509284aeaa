// Writes on a full disk: on a tiny tmpfs filled to its last byte, a picture,
// a model save and a generated site fail, say so, leave every old file
// whole and no temporary file behind. Mounting needs the right to; where it
// is refused the test is skipped.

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

// Fills the file system of `dossier` until a write is refused.
bool remplis(const QString &dossier) {
  QFile f(QDir(dossier).filePath(kRemplissage));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bloc(4096, 'x');
  for (int i = 0; i < 100000; ++i)
    if (f.write(bloc) != bloc.size()) break;
  // What is left of the last page.
  while (f.write("x", 1) == 1) {
  }
  return true;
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
    QTest::addColumn<QStringList>("arguments");  // %D: the full folder
    const QString modele = EnvironnementTest::fixture(u"logic_dossier/petit.mld"_s);
    QTest::newRow("picture") << QStringList{u"shop-picture"_s, u"select-v"_s, u"%D/select.gif"_s};
    QTest::newRow("model save") << QStringList{u"mld-resave"_s, modele, u"%D/petit.mld"_s};
    QTest::newRow("generated site") << QStringList{u"web-site"_s, modele, u"%D"_s};
  }
  void aFullDiskKeepsTheOldFiles() {
    QFETCH(QStringList, arguments);
    EnvironnementTest env;
    const QString dossier = point_.path();
    for (const QString &n : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
      QVERIFY(QFile::remove(QDir(dossier).filePath(n)));
    arguments.replaceInStrings(u"%D"_s, dossier);

    auto r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    const QMap<QString, QByteArray> avant = contenu(dossier);
    QVERIFY(!avant.isEmpty());
    for (const QByteArray &octets : avant) QVERIFY(!octets.isEmpty());

    QVERIFY(remplis(dossier));
    r = EnvironnementTest::lanceDriver(arguments);
    QVERIFY2(r.code != 0, qPrintable(r.sortie + r.erreurs));
    QMap<QString, QByteArray> apres = contenu(dossier);
    apres.remove(kRemplissage);
    QCOMPARE(apres.keys(), avant.keys());  // no temporary file left
    QVERIFY(apres == avant);
  }
};

ZO_TEST_GUILESS_MAIN(TstDisquePlein)
#include "tst_disqueplein.moc"
