#include "environnement.h"

#include <QDir>
#include <QFile>

namespace zo {

EnvironnementTest::EnvironnementTest() : plateforme_(std::make_unique<PlateformeScriptee>()) {
  QDir(dir_.path()).mkpath(QStringLiteral("config"));
  QDir(dir_.path()).mkpath(QStringLiteral("temp"));
  qputenv("ZOCASE_CONFIG", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  qputenv("TEMP", QFile::encodeName(dir_.filePath(QStringLiteral("temp"))));
  qputenv("WINDIR", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  Plateforme::installe(plateforme_.get());
}

EnvironnementTest::~EnvironnementTest() { Plateforme::installe(nullptr); }

QString EnvironnementTest::fixture(const QString &nom) {
  const QString racine = qEnvironmentVariable("ZO_FIXTURES");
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

}  // namespace zo
