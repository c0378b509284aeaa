#include "serveurphp.h"

#include "processuslie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zo {

namespace {

// Runs ".php3" as PHP from its own folder, after the settings'
// auto_prepend_file as a web server runs it (the built-in server does not
// before a router's pages); ".htm" served as Apache serves
// it here, without a charset; anything else as the built-in server does
// (".php" runs, so the connection include is never shown as source). A
// request with the header "X-Zo-Https: on" is served as a server behind
// HTTPS serves it ($_SERVER['HTTPS'] set).
const char kRouteur[] = R"(<?php
if (isset($_SERVER['HTTP_X_ZO_HTTPS']) && $_SERVER['HTTP_X_ZO_HTTPS'] === 'on') {
  $_SERVER['HTTPS'] = 'on';
}
$zo_routeur_racine = realpath($_SERVER['DOCUMENT_ROOT']);
$zo_routeur_fichier = realpath($zo_routeur_racine . rawurldecode(parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH)));
if ($zo_routeur_fichier === false || strpos($zo_routeur_fichier, $zo_routeur_racine . DIRECTORY_SEPARATOR) !== 0 || !is_file($zo_routeur_fichier)) {
  return false;
}
$zo_routeur_extension = strtolower(pathinfo($zo_routeur_fichier, PATHINFO_EXTENSION));
if ($zo_routeur_extension === 'php3') {
  chdir(dirname($zo_routeur_fichier));
  if (ini_get('auto_prepend_file')) {
    require_once ini_get('auto_prepend_file');
  }
  require $zo_routeur_fichier;
  return true;
}
if ($zo_routeur_extension === 'htm' || $zo_routeur_extension === 'html') {
  header('Content-Type: text/html');
  readfile($zo_routeur_fichier);
  return true;
}
return false;
)";

// A TCP socket on 127.0.0.1:port; `lie` binds it (port 0: any free one),
// else connects. The port bound, or -1; with `lie` false, 0 when connected.
int socketLocal(int port, bool lie) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int r = -1;
  if (lie) {
    socklen_t longueur = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr *>(&a), &longueur) == 0)
      r = ntohs(a.sin_port);
  } else {
    r = connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 ? 0 : -1;
  }
  close(s);
  return r;
}

QString source() { return QString::fromLocal8Bit(qgetenv("ZO_FIXTURES")) + QStringLiteral("/../.."); }

// The environment of a Node script: playwright-core and the browser.
QProcessEnvironment environnementNode() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("NODE_PATH"), QDir::cleanPath(source() + QStringLiteral("/tests/navigateur/node_modules")));
  env.insert(QStringLiteral("ZO_CHROMIUM"), QStandardPaths::findExecutable(QStringLiteral("chromium")));
  env.insert(QStringLiteral("ZO_RACINE"), geteuid() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
  return env;
}

// The one Chromium of the test executable, a Playwright browser server
// (tests/support/chromium.js) started at the first scenario. It stops when
// the application ends, or with the executable (its input closes).
class NavigateurPartage {
 public:
  // Its address, or empty (with the reason in `erreur`) when it did not start.
  QString adresse(QString *erreur) {
    if (!ws_.isEmpty() || tente_) {
      *erreur = erreur_;
      return ws_;
    }
    tente_ = true;
    node_.setProcessEnvironment(environnementNode());
    // Closes the browser when its input ends, the test's end whatever it
    // is; the signal is its last resort (Playwright closes the browser on
    // SIGTERM too).
    lieAuTest(node_, SIGTERM);
    node_.start(QStringLiteral("node"), {QDir::cleanPath(source() + QStringLiteral("/tests/support/chromium.js"))});
    if (!node_.waitForStarted(10000)) {
      erreur_ = QStringLiteral("node ne démarre pas");
    } else {
      const QDeadlineTimer limite(40000);
      QByteArray lu;
      while (!lu.contains('\n') && node_.state() == QProcess::Running && !limite.hasExpired())
        if (node_.waitForReadyRead(static_cast<int>(limite.remainingTime()))) lu += node_.readAllStandardOutput();
      if (lu.startsWith("ws=") && lu.contains('\n')) ws_ = QString::fromUtf8(lu.mid(3, lu.indexOf('\n') - 3)).trimmed();
      else erreur_ = QStringLiteral("le navigateur partagé ne démarre pas : ") + QString::fromUtf8(lu + node_.readAllStandardError());
    }
    if (ws_.isEmpty()) arrete();
    *erreur = erreur_;
    return ws_;
  }
  void arrete() {
    if (node_.state() == QProcess::NotRunning) return;
    node_.closeWriteChannel();
    if (!node_.waitForFinished(10000)) {
      node_.kill();
      node_.waitForFinished(5000);
    }
  }

 private:
  QProcess node_;
  QString ws_, erreur_;
  bool tente_ = false;
};

NavigateurPartage *navigateurPartage() {
  static NavigateurPartage *n = nullptr;
  if (!n) {
    n = new NavigateurPartage;
    qAddPostRoutine([] {
      navigateurPartage()->arrete();
    });
  }
  return n;
}

}  // namespace

ServeurPhp::~ServeurPhp() { arrete(); }

QString ServeurPhp::demarre(const QString &dossier, const QString &socketMariaDb, int travailleurs,
                            const QStringList &options) {
  const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
  if (php.isEmpty()) return QStringLiteral("php introuvable : installer php8.2-cli et php8.2-mysql (scripts/setup.sh)");
  if (!routeur_.isValid()) return QStringLiteral("dossier temporaire impossible");
  const QString routeur = routeur_.filePath(QStringLiteral("routeur.php"));
  QFile f(routeur);
  if (!f.open(QIODevice::WriteOnly) || f.write(kRouteur) < 0) return QStringLiteral("routeur impossible à écrire");
  f.close();
  port_ = socketLocal(0, true);  // a free port, released just before PHP takes it
  if (port_ <= 0) return QStringLiteral("aucun port libre");
  php_.setWorkingDirectory(dossier);
  // Its output goes to a file: a pipe nobody drains fills up after some
  // thousand requests (the server logs each one) and blocks the server.
  php_.setProcessChannelMode(QProcess::MergedChannels);
  php_.setStandardOutputFile(routeur_.filePath(QStringLiteral("journal.txt")));
  // The memory a web server gives PHP (Debian's Apache and FPM settings:
  // 128M), not the command line's unlimited one, and the size of a posted
  // body it takes (the same settings: 8M).
  const QStringList arguments = options + QStringList{QStringLiteral("-d"), QStringLiteral("mysqli.default_socket=") + socketMariaDb,
                                                     QStringLiteral("-d"), QStringLiteral("memory_limit=128M"),
                                                     QStringLiteral("-d"), QStringLiteral("post_max_size=8M"),
                                                     QStringLiteral("-d"), QStringLiteral("display_errors=stderr"),
                                                     QStringLiteral("-d"), QStringLiteral("error_reporting=E_ALL"),
                                                     QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port_),
                                                     QStringLiteral("-t"), dossier, routeur};
  // Several workers answer requests at the same time; they outlive their
  // parent, so they live in a process group of their own, stopped as one,
  // also when the test dies.
  travailleurs_ = travailleurs;
  if (travailleurs > 1) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PHP_CLI_SERVER_WORKERS"), QString::number(travailleurs));
    php_.setProcessEnvironment(env);
    demarreGroupeLie(php_, php, arguments);
  } else {
    lieAuTest(php_);
    php_.start(php, arguments);
  }
  if (!php_.waitForStarted(10000)) return QStringLiteral("php -S ne démarre pas");
  // Ready when it says so on its output ("... started") and its port answers.
  const QDeadlineTimer limite(10000);
  while (!limite.hasExpired()) {
    if (php_.state() == QProcess::NotRunning) return QStringLiteral("php -S s'est arrêté : ") + journal();
    if (journal().contains(QStringLiteral("started")) && socketLocal(port_, false) == 0) return {};
    QThread::msleep(20);
  }
  return QStringLiteral("php -S ne répond pas : ") + journal();
}

void ServeurPhp::arrete() {
  if (php_.state() == QProcess::NotRunning) return;
  // The workers outlive their parent: the whole group is stopped.
  const pid_t groupe = travailleurs_ > 1 ? static_cast<pid_t>(php_.processId()) : 0;
  if (groupe > 0) ::kill(-groupe, SIGTERM);
  php_.terminate();
  if (!php_.waitForFinished(5000)) {
    php_.kill();
    php_.waitForFinished(5000);
  }
  if (groupe > 0) ::kill(-groupe, SIGKILL);
}

QString ServeurPhp::adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

QString ServeurPhp::journal() {
  QFile f(routeur_.filePath(QStringLiteral("journal.txt")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  if (f.size() > 4000) f.seek(f.size() - 4000);
  return QString::fromLocal8Bit(f.readAll());
}

bool ServeurPhp::curl(const QStringList &arguments, QString *corps) {
  QProcess c;
  lieAuTest(c);
  c.start(QStringLiteral("curl"), QStringList{QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("30")} +
                                      arguments);
  if (!c.waitForFinished(40000)) {
    c.kill();
    c.waitForFinished(5000);
    return false;
  }
  if (corps) *corps = QString::fromLatin1(c.readAllStandardOutput());
  return c.exitStatus() == QProcess::NormalExit && c.exitCode() == 0;
}

QString Scenario::prerequisManquants() {
  QStringList manque;
  if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) manque << QStringLiteral("node (nodejs)");
  if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty()) manque << QStringLiteral("chromium");
  if (!QFileInfo::exists(source() + QStringLiteral("/tests/navigateur/node_modules/playwright-core/package.json")))
    manque << QStringLiteral("playwright-core (npm ci dans tests/navigateur)");
  if (manque.isEmpty()) return {};
  return QStringLiteral("manquent : ") + manque.join(QStringLiteral(", ")) + QStringLiteral(" (scripts/setup.sh, scripts/test.sh)");
}

QString Scenario::prerequisSite() {
  QString manque = prerequisManquants();
  if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty()) manque += QStringLiteral(" php8.2-cli");
  return manque;
}

bool Scenario::lance(const QString &script, const QStringList &arguments, QString *sortie, int delaiMs) {
  QProcess node;
  QProcessEnvironment env = environnementNode();
  QString erreur;
  const QString ws = navigateurPartage()->adresse(&erreur);
  if (!ws.isEmpty()) env.insert(QStringLiteral("ZO_CHROMIUM_WS"), ws);
  node.setProcessEnvironment(env);
  node.setProcessChannelMode(QProcess::MergedChannels);
  // SIGTERM: a scenario that started a browser of its own closes it.
  lieAuTest(node, SIGTERM);
  node.start(QStringLiteral("node"), QStringList{QDir::cleanPath(source() + QStringLiteral("/tests/") + script)} + arguments);
  const bool fini = node.waitForStarted(10000) && node.waitForFinished(delaiMs);
  if (!fini) {
    node.kill();
    node.waitForFinished(5000);
  }
  if (sortie)
    *sortie = QString::fromUtf8(node.readAll()) + (fini ? QString() : QStringLiteral("\n(délai dépassé)")) +
              (erreur.isEmpty() ? QString() : QStringLiteral("\n") + erreur);
  return fini && node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0;
}

}  // namespace zo
