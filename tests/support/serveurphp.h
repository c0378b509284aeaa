#pragma once
// The harness of the generated sites: PHP's built-in server on a free port
// of 127.0.0.1, started in the site folder with a router that runs ".php3"
// pages as PHP and serves ".htm" pages with no charset (as Debian's Apache
// does), mysqli pointed at a private MariaDB socket; and the headless
// Chromium scenarios, Node scripts run through playwright-core. Every wait
// has a time limit; the server stops with the object.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zo {

class ServeurPhp {
 public:
  ServeurPhp() = default;
  ~ServeurPhp();
  ServeurPhp(const ServeurPhp &) = delete;
  ServeurPhp &operator=(const ServeurPhp &) = delete;

  // Serves `dossier`; `socketMariaDb` becomes mysqli's default socket;
  // `travailleurs` processes answer at the same time. PHP runs within a
  // web server's memory limit (128M) and posted body size (8M); `options`
  // are further settings of its PHP ("-d", "name=value"...). Empty when the server answers, else
  // why it does not.
  QString demarre(const QString &dossier, const QString &socketMariaDb, int travailleurs = 1,
                  const QStringList &options = {});
  void arrete();
  // "http://127.0.0.1:PORT/".
  QString adresse() const;
  // What the server wrote (PHP errors and warnings go there).
  QString journal();

  // One request through curl, for requests the browser cannot make (from
  // another loopback address). `arguments` follow curl's; the body in
  // `corps`. False when curl failed or timed out.
  static bool curl(const QStringList &arguments, QString *corps);

 private:
  QTemporaryDir routeur_;
  QProcess php_;
  int port_ = 0;
  int travailleurs_ = 1;
};

// Runs a Node scenario under tests/ with playwright-core (from
// tests/navigateur/node_modules, see `npm ci` in scripts/test.sh) and
// Debian's chromium. One browser serves every scenario of the executable:
// started at the first one, stopped when the application ends. The scenario
// gets `arguments`, and in its environment ZO_CHROMIUM_WS (that browser),
// ZO_CHROMIUM and NODE_PATH. Returns true when it exited with 0; its output
// (both channels) in `sortie`.
struct Scenario {
  static QString prerequisManquants();  // empty when node, chromium and playwright-core are here
  static QString prerequisSite();       // the same, and php for a site served by ServeurPhp
  static bool lance(const QString &script, const QStringList &arguments, QString *sortie, int delaiMs = 120000);
};

}  // namespace zo
