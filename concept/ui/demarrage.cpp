#include "demarrage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTime>

#include "canevasmcd.h"
#include "dessin.h"
#include "intro.h"
#include "plateforme.h"

namespace zo::mcd {

DemarrageDessin etapesIntro(const QString &ligneCommande) {
  DemarrageDessin d;
  d.ligneCommande = ligneCommande;
  // The work file names of this run depend on the session id.
  d.idSession = QTime::currentTime().toString(QStringLiteral("hhmmss"));
  d.fichierAide = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zomanual.Hlp"));
  d.maxObjets = MaxObjets(versionSysteme());
  return d;
}

Dessin *DemarrageEditeur(const DemarrageDessin &demarrage) {
  SourisSablier();
  auto *dessin = new Dessin(demarrage);
  dessin->setAttribute(Qt::WA_DeleteOnClose);
  dessin->showMaximized();
  return dessin;
}

}  // namespace zo::mcd

void demarreZoConcept(const QString &ligneCommande) {
  zo::mcd::installePolicesDeRemplacement();
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Conception");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer");
  const zo::mcd::DemarrageDessin demarrage = zo::mcd::etapesIntro(ligneCommande);
  auto *intro = new zo::Intro(reglages, [demarrage] { zo::mcd::DemarrageEditeur(demarrage); });
  intro->demarre(ligneCommande);
}
