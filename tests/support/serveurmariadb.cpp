#include "serveurmariadb.h"

#include "environnement.h"
#include "processuslie.h"
#include "texte.h"

#include <QDir>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace zo {

namespace {

QString programme(const QString &nom) {
  QString p = QStandardPaths::findExecutable(nom);
  if (p.isEmpty()) p = QStandardPaths::findExecutable(nom, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
  return p;
}

// Waits for a process with a limit, killing it when the limit passes.
bool attendFin(QProcess &p, int ms) {
  if (p.waitForFinished(ms)) return true;
  p.kill();
  p.waitForFinished(5000);
  return false;
}

// The server configuration the Debian package installs: its my.cnf and the
// files it includes (50-server.cnf sets the server's character set to
// utf8mb4), so that the server runs with a stock install's defaults.
constexpr char kConfiguration[] = "/etc/mysql/my.cnf";

}  // namespace

ServeurMariaDb::ServeurMariaDb() = default;

ServeurMariaDb::~ServeurMariaDb() { arrete(); }

QString ServeurMariaDb::programmesManquants() {
  for (const char *nom : {"mariadb-install-db", "mariadbd", "mariadb", "mariadb-admin"})
    if (programme(QString::fromLatin1(nom)).isEmpty())
      return QStringLiteral("MariaDB introuvable (mariadb-install-db, mariadbd, mariadb, mariadb-admin) : "
                            "installer les paquets mariadb-server et mariadb-client (scripts/setup.sh)");
  if (!QFileInfo(QString::fromLatin1(kConfiguration)).isReadable())
    return QStringLiteral("configuration de MariaDB introuvable (%1) : installer le paquet mariadb-server (scripts/setup.sh)")
        .arg(QString::fromLatin1(kConfiguration));
  return {};
}

QString ServeurMariaDb::demarre() {
  if (enMarche()) return {};
  const QString manque = programmesManquants();
  if (!manque.isEmpty()) return manque;
  const QString installe = programme(QStringLiteral("mariadb-install-db"));
  const QString serveur = programme(QStringLiteral("mariadbd"));
  client_ = programme(QStringLiteral("mariadb"));
  admin_ = programme(QStringLiteral("mariadb-admin"));
  if (!dossier_.isValid()) return QStringLiteral("dossier temporaire impossible");
  const QString donnees = dossier_.filePath(QStringLiteral("donnees"));
  socket_ = dossier_.filePath(QStringLiteral("s.sock"));
  // A private temporary folder: a server starting up removes the "#sql"
  // files it finds in its temporary folder, which in a shared /tmp would be
  // the work tables of another test's server being installed at that time.
  const QString temporaire = dossier_.filePath(QStringLiteral("tmp"));
  if (!QDir().mkpath(temporaire)) return QStringLiteral("dossier temporaire impossible");
  // Debian's configuration, then on the command line (which comes after it)
  // everything that would touch the system's own server: its data, socket,
  // pid file, logs and network port.
  QStringList options{QStringLiteral("--defaults-file=") + QString::fromLatin1(kConfiguration),
                      QStringLiteral("--datadir=") + donnees,
                      QStringLiteral("--tmpdir=") + temporaire,
                      QStringLiteral("--socket=") + socket_,
                      QStringLiteral("--skip-networking"),
                      QStringLiteral("--pid-file=") + dossier_.filePath(QStringLiteral("pid")),
                      QStringLiteral("--log-error=") + dossier_.filePath(QStringLiteral("erreurs.log")),
                      QStringLiteral("--general-log-file=") + dossier_.filePath(QStringLiteral("general.log")),
                      QStringLiteral("--slow-query-log-file=") + dossier_.filePath(QStringLiteral("lent.log")),
                      QStringLiteral("--skip-log-bin")};
  if (geteuid() == 0) options << QStringLiteral("--user=root");

  QProcess installation;
  lieAuTest(installation);
  installation.setProcessChannelMode(QProcess::MergedChannels);
  installation.start(installe, options + QStringList{QStringLiteral("--auth-root-authentication-method=normal"),
                                                     QStringLiteral("--skip-test-db")});
  if (!attendFin(installation, 180000) || installation.exitCode() != 0)
    return QStringLiteral("mariadb-install-db a échoué : ") + QString::fromLocal8Bit(installation.readAll()) + journal();

  lieAuTest(serveur_);
  serveur_.setProcessChannelMode(QProcess::MergedChannels);
  serveur_.start(serveur, options);
  if (!serveur_.waitForStarted(30000)) return QStringLiteral("mariadbd ne démarre pas");
  const QDeadlineTimer limite(60000);
  while (!limite.hasExpired()) {
    if (serveur_.state() == QProcess::NotRunning) return QStringLiteral("mariadbd s'est arrêté : ") + journal();
    if (execute(QByteArrayLiteral("SELECT 1;")) == 0) return {};
    serveur_.waitForFinished(200);  // a pause that notices the server's end
  }
  return QStringLiteral("mariadbd ne répond pas : ") + journal();
}

void ServeurMariaDb::arrete() {
  if (!enMarche()) return;
  QProcess arret;
  lieAuTest(arret);
  arret.start(admin_, {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket_, QStringLiteral("-uroot"),
                       QStringLiteral("shutdown")});
  attendFin(arret, 30000);
  attendFin(serveur_, 30000);
}

int ServeurMariaDb::execute(const QByteArray &sql, QString *sortie) {
  return chargeCommeUtilisateur(sql, {QStringLiteral("--default-character-set=latin1"), QStringLiteral("--batch")}, sortie);
}

int ServeurMariaDb::chargeCommeUtilisateur(const QByteArray &sql, const QStringList &options, QString *sortie) {
  QProcess client;
  lieAuTest(client);
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(client_, QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket_, QStringLiteral("-uroot")} +
                            options);
  if (!client.waitForStarted(10000)) return -1;
  client.write(sql);
  client.closeWriteChannel();
  if (!attendFin(client, 60000)) return -1;
  if (sortie) *sortie = QString::fromLatin1(client.readAll());
  return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
}

// The client speaks latin1, MariaDB's Windows-1252.
int ServeurMariaDb::execute(const QString &sql, QString *sortie) { return execute(versAnsi(sql), sortie); }

QString ServeurMariaDb::chargeScriptModele(const QString &modele, const QString &script) {
  const auto r = EnvironnementTest::lanceDriver({QStringLiteral("web-mysql"), modele, script});
  if (r.code != 0) return r.erreurs.isEmpty() ? QStringLiteral("web-mysql a échoué") : r.erreurs;
  QString sortie;
  if (chargeCommeUtilisateur(EnvironnementTest::litOctets(script), {}, &sortie) != 0)
    return sortie.isEmpty() ? QStringLiteral("le script ne se charge pas") : sortie;
  return QString();
}

QStringList ServeurMariaDb::lignes(const QString &requete) {
  QProcess client;
  lieAuTest(client);
  client.start(client_, {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket_, QStringLiteral("-uroot"),
                         QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("-N"), QStringLiteral("-B"),
                         QStringLiteral("-e"), requete});
  if (!attendFin(client, 60000)) return {QStringLiteral("(délai dépassé)")};
  QStringList l = QString::fromUtf8(client.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString &x : l) x.replace(QLatin1Char('\t'), QLatin1Char('|'));
  return l;
}

QStringList ServeurMariaDb::colonnes(const QString &base) {
  QString b = base;
  b.replace(QLatin1Char('\''), QStringLiteral("''"));
  return lignes(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE FROM information_schema.COLUMNS "
                               "WHERE TABLE_SCHEMA='%1' ORDER BY TABLE_NAME, ORDINAL_POSITION")
                    .arg(b));
}

QStringList ServeurMariaDb::index(const QString &base) {
  QString b = base;
  b.replace(QLatin1Char('\''), QStringLiteral("''"));
  return lignes(QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME FROM "
                               "information_schema.STATISTICS WHERE TABLE_SCHEMA='%1' "
                               "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX")
                    .arg(b));
}

QString ServeurMariaDb::journal() const {
  QFile f(dossier_.filePath(QStringLiteral("erreurs.log")));
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
}

}  // namespace zo
