// The processes a test starts end with it, however it ends. A test
// process (serveurs_enfant) starts what the sites' tests start: a private
// MariaDB, PHP's server with three workers and the shared headless
// browser. Killed alone (SIGKILL: no destructor runs) or aborting (QTest's
// time limit on a test function calls qFatal), it leaves none of them
// running. (On its own timeout CTest stops and kills the whole tree of
// processes under the test; these are the ends it does not cover.) This
// test adopts whatever the test process leaves (a child subreaper) and
// kills it at the end, so that a failure leaves nothing behind either.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <csignal>

#include "principal.h"
#include "serveurmariadb.h"
#include "serveurphp.h"

namespace {

// A process as /proc shows it: its start time tells it from a later one
// given the same id.
struct Processus {
  pid_t pid = 0;
  pid_t parent = 0;
  char etat = '?';
  QByteArray nom, debut;
};

// /proc/<pid>/stat: "pid (name) state ppid ... starttime (field 22)".
bool litProcessus(pid_t pid, Processus *p) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray stat = f.readAll();
  const qsizetype ouvre = stat.indexOf('('), ferme = stat.lastIndexOf(')');
  if (ouvre < 0 || ferme < ouvre) return false;
  const QList<QByteArray> champs = stat.mid(ferme + 2).split(' ');
  if (champs.size() < 20) return false;
  *p = {pid, static_cast<pid_t>(champs[1].toInt()), champs[0].isEmpty() ? '?' : champs[0].at(0),
        stat.mid(ouvre + 1, ferme - ouvre - 1), champs[19]};
  return true;
}

QList<Processus> tousLesProcessus() {
  QList<Processus> r;
  for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool nombre = false;
    const int pid = nom.toInt(&nombre);
    Processus p;
    if (nombre && litProcessus(pid, &p)) r << p;
  }
  return r;
}

// Every process under `racine`, at this moment.
QList<Processus> descendants(pid_t racine) {
  const QList<Processus> tous = tousLesProcessus();
  QMultiHash<pid_t, Processus> enfants;
  for (const Processus &p : tous) enfants.insert(p.parent, p);
  QList<Processus> r;
  QList<pid_t> aVoir = {racine};
  while (!aVoir.isEmpty()) {
    for (const Processus &p : enfants.values(aVoir.takeFirst())) {
      r << p;
      aVoir << p.pid;
    }
  }
  return r;
}

// Still running: the same process (same start), not yet a zombie. An
// adopted zombie is reaped here.
bool enVie(const Processus &p) {
  Processus maintenant;
  if (!litProcessus(p.pid, &maintenant) || maintenant.debut != p.debut) return false;
  if (maintenant.etat != 'Z') return true;
  if (maintenant.parent == getpid()) waitpid(p.pid, nullptr, WNOHANG);
  return false;
}

}  // namespace

class TstServeurs : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() {
    const QString manque = zo::ServeurMariaDb::programmesManquants() + zo::Scenario::prerequisSite();
    QVERIFY2(manque.isEmpty(), qPrintable(manque));
    // What the test process leaves comes to this test, not to init.
    QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
  }
  // Whatever is left (a failure) is killed and reaped.
  void cleanup() {
    for (const Processus &p : descendants(getpid())) {
      ::kill(p.pid, SIGKILL);
      waitpid(p.pid, nullptr, 0);
    }
  }

  void serversEndWithTheirTest_data() {
    QTest::addColumn<bool>("abandon");
    QTest::newRow("tué seul") << false;
    QTest::newRow("abandon de QTest") << true;
  }
  void serversEndWithTheirTest() {
    QFETCH(bool, abandon);
    QProcess enfant;
    enfant.start(QStringLiteral(ZO_ENFANT), QStringList());
    QVERIFY(enfant.waitForStarted(10000));
    QByteArray sortie;
    // Its servers start within a few minutes on a busy machine.
    for (QDeadlineTimer limite(240000);
         !sortie.contains('\n') && enfant.state() == QProcess::Running && !limite.hasExpired();) {
      enfant.waitForReadyRead(1000);
      sortie += enfant.readAllStandardOutput();
    }
    QVERIFY2(sortie.startsWith("prêt\n"), (sortie + enfant.readAllStandardError()).constData());

    const QList<Processus> lances = descendants(static_cast<pid_t>(enfant.processId()));
    QStringList noms;
    for (const Processus &p : lances) noms << QString::fromLocal8Bit(p.nom);
    QVERIFY2(noms.contains(QStringLiteral("mariadbd")) && noms.count(QStringLiteral("php")) >= 4 &&
                 noms.contains(QStringLiteral("node")) && !noms.filter(QStringLiteral("chrom")).isEmpty(),
             qPrintable(noms.join(u' ')));

    if (abandon) {
      enfant.write("abandon\n");
    } else {
      ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
    }
    QVERIFY(enfant.waitForFinished(60000));
    QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

    // Each of them ends soon after (the browser closes itself first).
    QStringList restants;
    for (QDeadlineTimer limite(60000); !limite.hasExpired(); QThread::msleep(100)) {
      restants.clear();
      for (const Processus &p : lances)
        if (enVie(p)) restants << QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(p.nom)).arg(p.pid);
      if (restants.isEmpty()) break;
    }
    QVERIFY2(restants.isEmpty(),
             qPrintable(QStringLiteral("encore en marche : ") + restants.join(QStringLiteral(", "))));
  }
};

ZO_TEST_GUILESS_MAIN(TstServeurs)
#include "tst_serveurs.moc"
