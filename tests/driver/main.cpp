// tests/driver: runs the suite's headless operations on files, so that
// integration tests and outside checks can drive the main road without a
// display. Usage: driver OPERATION ARGUMENTS...

#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <cstdio>

#include "driver.h"
#include "fichiers.h"
#include "modelemld.h"
#include "plateformescriptee.h"

namespace zo::driver {

namespace {
struct Entree {
  QString usage;
  Operation operation;
};
QMap<QString, Entree> &registre() {
  static QMap<QString, Entree> r;
  return r;
}
}  // namespace

bool enregistre(const char *nom, const char *usage, Operation operation) {
  registre().insert(QString::fromUtf8(nom), {QString::fromUtf8(usage), std::move(operation)});
  return true;
}

PlateformeScriptee *plateforme() { return dynamic_cast<PlateformeScriptee *>(&Plateforme::instance()); }

QString dernierMessage() { return plateforme() ? plateforme()->dernierMessage() : QString(); }

void afficheMessage(QTextStream &err, const QString &titre, const QString &texte) {
  err << titre << ": " << QString(texte).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
}

void afficheMessages(QTextStream &err, const QString &sauf) {
  if (PlateformeScriptee *p = plateforme()) {
    for (const auto &m : p->messages)
      if (m.texte != sauf) afficheMessage(err, m.titre, m.texte);
    p->messages.clear();
  }
}

bool chargeMLDExistant(logique::ModeleMLD &m, const QString &chemin, QTextStream &err) {
  m.CheminModele = chemin;
  if (!QFileInfo::exists(trouveFichier(chemin)) || !m.ChargeMLD()) {
    err << "Fichier illisible : " << chemin << '\n';
    return false;
  }
  return true;
}

}  // namespace zo::driver

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // No window: questions take their first answer (OK, Yes), dialogs cancel.
  zo::PlateformeScriptee plateforme;
  zo::Plateforme::installe(&plateforme);

  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList arguments = QGuiApplication::arguments().mid(1);
  const auto &registre = zo::driver::registre();
  if (arguments.isEmpty() || !registre.contains(arguments.first())) {
    err << "usage: driver OPERATION ARGUMENTS...\n";
    for (auto it = registre.begin(); it != registre.end(); ++it) err << "  " << it.key() << ' ' << it->usage << '\n';
    return 2;
  }
  const QString nom = arguments.takeFirst();
  const int code = registre[nom].operation(arguments, out, err);
  out.flush();
  err.flush();
  return code;
}
