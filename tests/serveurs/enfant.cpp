// A test process as the sites' tests are: it starts a private MariaDB,
// PHP's server with several workers and the shared headless browser, then
// prints "prêt" and waits. Told "abandon" on its input, it aborts as QTest
// does when a test function passes its time limit; killed, it dies as a
// test that CTest or a user kills alone. It writes no core file.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <string>

#include "serveurmariadb.h"
#include "serveurphp.h"

int main(int argc, char *argv[]) {
  const rlimit aucun{0, 0};
  setrlimit(RLIMIT_CORE, &aucun);
  prctl(PR_SET_DUMPABLE, 0);
  QCoreApplication application(argc, argv);
  zo::ServeurMariaDb base;
  QString erreur = base.demarre();
  QTemporaryDir site;
  zo::ServeurPhp php;
  if (erreur.isEmpty()) erreur = php.demarre(site.path(), base.socket(), 3);
  QString sortie;
  if (erreur.isEmpty() && !zo::Scenario::lance(QStringLiteral("serveurs/navigateur.js"), {php.adresse()}, &sortie))
    erreur = QStringLiteral("scénario : ") + sortie;
  if (!erreur.isEmpty()) {
    std::printf("erreur : %s\n", qPrintable(erreur));
    return 1;
  }
  std::printf("prêt\n");
  std::fflush(stdout);
  std::string ordre;
  if (std::getline(std::cin, ordre) && ordre == "abandon") qFatal("abandon");
  return 0;
}
