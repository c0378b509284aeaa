/*
 * Installs the dialogs, preview, base windows and generation hooks, then runs the splash, whose
 * callback opens the workbench.
 */
#include "demarrage.h"

#include <QCoreApplication>

#include "acgraph.h"
#include "acmaq.h"
#include "acrep.h"
#include "dialoguesatelier.h"
#include "fenetresbase.h"
#include "intro.h"
#include "plateforme.h"

void demarreZoProto(const QString &ligneCommande) {
  zo::proto::installeDialoguesDefinition();
  zo::proto::installeApercu();
  zo::proto::brancheFenetresBase();
  zo::proto::brancheGeneration();
  zo::Intro::Reglages reglages;
  reglages.caption = QStringLiteral("Zo Case Prototype");
  reglages.tailleTwips = QSize(6585, 4770);
  reglages.bouton = QStringLiteral("Appuyez pour &continuer...");
  // The command line is captured by value, so it stays valid whenever the callback runs. The quit
  // is queued to take effect in the event loop, even if requested before it starts.
  zo::Intro::lance(reglages, [ligneCommande] {
    zo::SourisSablier();
    // No model found: the message has been shown, the program ends without
    // a window.
    if (!zo::proto::DemarrageAtelier(ligneCommande))
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  }, ligneCommande);
}
