#include "etapesintro.h"

#include <QCoreApplication>
#include <QDir>

namespace zo {

EtapesIntro etapesDemarrage(const QString &ligneCommande) {
  EtapesIntro e;
  e.ligneCommande = ligneCommande;
  e.idSession = idSession();
  e.fichierAide = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zomanual.Hlp"));
  return e;
}

}  // namespace zo
