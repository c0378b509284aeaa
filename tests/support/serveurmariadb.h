#pragma once
// A private MariaDB server for the tests of generated scripts and sites,
// started from the configuration the Debian package installs, so that its
// defaults (a utf8mb4 server character set) are those of a stock install:
// its data directory, socket, pid file and logs live in a temporary folder,
// it listens on no network port, and every wait has a time limit. The server
// is stopped by arrete() or by the destructor.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zo {

class ServeurMariaDb {
 public:
  ServeurMariaDb();
  ~ServeurMariaDb();
  ServeurMariaDb(const ServeurMariaDb &) = delete;
  ServeurMariaDb &operator=(const ServeurMariaDb &) = delete;

  // Makes a fresh data directory and starts the server: empty when it
  // answers, else why it does not (missing packages, failed start...).
  QString demarre();
  // Shuts the server down (mariadb-admin, then kill after a delay).
  void arrete();
  bool enMarche() const { return serveur_.state() != QProcess::NotRunning; }

  // Runs SQL (a script's bytes, or a text sent in Windows-1252) as root
  // with the client in latin1, as a user would load a generated script; the exit code, -1 when the client did not
  // start or timed out. The client's output (errors included) in `sortie`.
  int execute(const QByteArray &sql, QString *sortie = nullptr);
  int execute(const QString &sql, QString *sortie = nullptr);
  int execute(const char *sql, QString *sortie = nullptr) { return execute(QByteArray(sql), sortie); }
  // Runs SQL as a user types `mariadb < script.sql`: the client reads no
  // option file and gets none but the connection (socket, root) and
  // `options`, so it keeps its own character set. Same results as execute.
  int chargeCommeUtilisateur(const QByteArray &sql, const QStringList &options = {}, QString *sortie = nullptr);
  // Writes the model's MySQL script with the driver's web-mysql into
  // `script` and loads it as a user does, with no client option: empty
  // when loaded, else the driver's or the client's errors.
  QString chargeScriptModele(const QString &modele, const QString &script);

  // The rows of one query, one line each, fields joined by "|" (read in UTF-8).
  QStringList lignes(const QString &requete);

  // What information_schema shows of a database, in a stable order:
  // "table|column|type|nullable" and "table|index|non_unique|seq|column".
  QStringList colonnes(const QString &base);
  QStringList index(const QString &base);

  // For a site under test: the socket to connect to (user root, no password).
  QString socket() const { return socket_; }
  // The folder holding the server's files.
  QString dossier() const { return dossier_.path(); }
  // The end of the server's error log.
  QString journal() const;

  // The installed server programs, or why they are missing (empty when all
  // are here): lets a test skip or fail with a clear message before starting.
  static QString programmesManquants();

 private:
  QTemporaryDir dossier_;
  QProcess serveur_;
  QString socket_, client_, admin_;
};

}  // namespace zo
