#include "environnement.h"


#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace zo {

EnvironnementTest::EnvironnementTest() : plateforme_(std::make_unique<PlateformeScriptee>()) {
  QDir(dir_.path()).mkpath(QStringLiteral("config"));
  QDir(dir_.path()).mkpath(QStringLiteral("temp"));
  qputenv("ZOCASE_CONFIG", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  qputenv("TEMP", QFile::encodeName(dir_.filePath(QStringLiteral("temp"))));
  qputenv("WINDIR", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  precedente_ = Plateforme::installe(plateforme_.get());
}

EnvironnementTest::~EnvironnementTest() { Plateforme::installe(precedente_); }

QString EnvironnementTest::fixture(const QString &nom) {
  // CTest names the folder; a test run by hand, from any folder, finds the
  // one of the source tree it was built from.
  QString racine = qEnvironmentVariable("ZO_FIXTURES");
  if (racine.isEmpty()) racine = QString::fromUtf8(ZO_FIXTURES_SOURCE);
  return QDir(racine).filePath(nom);
}

QByteArray EnvironnementTest::litOctets(const QString &chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool EnvironnementTest::ecritOctets(const QString &chemin, const QByteArray &octets) {
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

bool EnvironnementTest::vieillit(const QString &chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadWrite) &&
         f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

QString EnvironnementTest::dossierNeuf(const QString &nom) const {
  const QString d = chemin(nom);
  QDir(d).removeRecursively();
  QDir().mkpath(d);
  return d;
}

EnvironnementTest::ResultatDriver EnvironnementTest::lanceDriver(const QStringList &arguments) {
  QProcess p;
  p.start(qEnvironmentVariable("ZO_DRIVER"), arguments);
  if (!p.waitForFinished(60000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

bool EnvironnementTest::lanceProgramme(const QString &programme, const QStringList &arguments, QString *sortie) {
  QProcess p;
  p.start(programme, arguments);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
  if (sortie) *sortie = QString::fromUtf8(p.readAllStandardOutput());
  return true;
}

bool EnvironnementTest::verrouilleDossier(const QString &dossier, bool verrou) {
  if (geteuid() == 0) {
    if (!lanceProgramme(QStringLiteral("chattr"), {verrou ? QStringLiteral("+i") : QStringLiteral("-i"), dossier}))
      return false;
  } else {
    const auto droits = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    if (!QFile::setPermissions(dossier, verrou ? droits : droits | QFileDevice::WriteOwner)) return false;
  }
  if (!verrou) return true;
  QFile essai(QDir(dossier).filePath(QStringLiteral("essai")));
  if (essai.open(QIODevice::WriteOnly)) {
    essai.remove();
    return false;
  }
  return true;
}

}  // namespace zo
