#include "programme.h"

#include <QApplication>
#include <QStringList>

#include "cadreecran.h"
#include "controles.h"
#include "couleurs.h"
#include "dialoguesfichiers.h"
#include "fichiers.h"
#include "images.h"
#include "lettresfenetres.h"
#include "plateforme.h"
#include "plateformeqt.h"

namespace zo {

namespace {

// Each program's caption, the title of the boxes that name none.
QString legende(const QString &executable) {
  static const struct {
    const char *executable;
    const char *legende;
  } table[] = {{"zocase", "Zo Case"},
               {"zoconcept", "Zo Case Conception"},
               {"zologic", "Zo Case Logique"},
               {"zophysiq", "Zo Case Physique"},
               {"zomaq", "Zo Case Maquette"},
               {"zoproto", "Zo Case Prototype"},
               {"zoweb", "Zo Case Web"},
               {"zoprefer", "Zo Case Préférences"}};
  for (const auto &l : table)
    if (executable == QLatin1String(l.executable)) return QString::fromUtf8(l.legende);
  return executable;
}

}  // namespace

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
  installeTraductionQt();
  installeDialoguesFichiersEnFrancais();
  installePlateformeQt();
  // Work files a killed or crashed run left in the private folder.
  retireFichiersTravailAbandonnes();
  gardeCadresSurEcran();
  installeLettresFenetres();
  Plateforme::instance().titreParDefaut = legende(nom);
  demarre(ligneCommande(argc, argv));
  return QApplication::exec();
}

}  // namespace zo
