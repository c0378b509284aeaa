#include "principal.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace zo {

namespace {

QtMessageHandler gestionnaireQTest = nullptr;

// What a platform without a window system says of the calls a form makes
// as it would on a display (size hints, raise, keyboard grab): the
// offscreen platform the tests run on, not a fault of the program.
bool avertissementDePlateforme(const QString &message) {
  return message.startsWith(QLatin1String("This plugin does not support "));
}

// Runs before QTest's own handler: a warning during a test function adds a
// pattern that matches every text to that function's fail-on-warning list
// (QTest empties it when the function ends); QTest's handler then lets a
// warning the test ignores pass, and fails on any other.
void gardeAvertissements(QtMsgType type, const QMessageLogContext &contexte, const QString &message) {
  if (type == QtWarningMsg && QTest::currentTestFunction() && !avertissementDePlateforme(message))
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^")));
  gestionnaireQTest(type, contexte, message);
}

}  // namespace

int executeEssais(QObject *test, int argc, char **argv) {
  // qInit installs QTest's message handler; ours goes over it until the
  // run ends.
  QTest::qInit(test, argc, argv);
  gestionnaireQTest = qInstallMessageHandler(gardeAvertissements);
  const int resultat = QTest::qRun();
  qInstallMessageHandler(gestionnaireQTest);
  QTest::qCleanup();
  return resultat;
}

}  // namespace zo
