#include "programme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "controles.h"
#include "couleurs.h"
#include "images.h"
#include "plateformeqt.h"

namespace zo {

QString ligneCommande(int argc, char **argv) {
  QStringList parties;
  for (int i = 1; i < argc; ++i) parties << QString::fromLocal8Bit(argv[i]);
  return parties.join(QLatin1Char(' '));
}

int executeProgramme(int argc, char **argv, const QString &nom, const std::function<void(const QString &)> &demarre) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(nom);
  QApplication::setOrganizationName(QStringLiteral("zocase"));
  QApplication::setWindowIcon(iconeSuite());
  installePolicesDeRemplacement();
  installeReglageTextes();
  // The desktop's own dialogs (files, colours, fonts, printing) in French,
  // like the rest of the suite.
  QTranslator traductionQt;
  if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traductionQt);
  installePlateformeQt();
  demarre(ligneCommande(argc, argv));
  return QApplication::exec();
}

}  // namespace zo
