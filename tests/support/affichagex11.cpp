#include "affichagex11.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "processuslie.h"

namespace zo::test {

AffichageX11::~AffichageX11() { ferme(); }

QString AffichageX11::manque() {
  for (const char *programme : {"Xvfb", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(programme)).isEmpty())
      return QString::fromLatin1(programme) + QStringLiteral(" is not installed");
  if (qEnvironmentVariable("ZO_BIN").isEmpty()) return QStringLiteral("ZO_BIN is not set");
  return QString();
}

bool AffichageX11::ouvre(const QString &taille, const QString &reglages) {
  reglages_ = reglages;
  for (const char *d : {"config", "temp", "qt"}) QDir(reglages_).mkpath(QString::fromLatin1(d));
  // Xvfb picks a free display and writes its number on standard output.
  lieAuTest(xvfb_);
  xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                       QStringLiteral("0"), taille + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                       QStringLiteral("tcp")});
  if (!xvfb_.waitForStarted(kAttenteCommande)) return false;
  QElapsedTimer t;
  t.start();
  while (!xvfb_.canReadLine() && t.elapsed() < kAttente && xvfb_.state() == QProcess::Running) xvfb_.waitForReadyRead(500);
  const QString numero = QString::fromLatin1(xvfb_.readLine()).trimmed();
  if (numero.isEmpty()) {
    arreteProcessus(xvfb_);
    return false;
  }
  affichage_ = QLatin1Char(':') + numero;
  if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() &&
      !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
    gestionnaire_.setProcessEnvironment(environnement());
    lieAuTest(gestionnaire_);
    gestionnaire_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    gestionnaire_.waitForStarted(kAttenteCommande);
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < kAttente && gestionnaire_.state() == QProcess::Running &&
           !utilitaire(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
      QTest::qWait(100);
  }
  return true;
}

void AffichageX11::ferme() {
  for (QProcess *p : programmes_) arreteProcessus(*p);
  qDeleteAll(programmes_);
  programmes_.clear();
  arreteProcessus(gestionnaire_);
  arreteProcessus(xvfb_);
}

QProcessEnvironment AffichageX11::environnement() const {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("DISPLAY"), affichage_);
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  e.insert(QStringLiteral("ZOCASE_CONFIG"), QDir(reglages_).filePath(QStringLiteral("config")));
  e.insert(QStringLiteral("TEMP"), QDir(reglages_).filePath(QStringLiteral("temp")));
  // Qt's own settings (what its file dialogs remember) start afresh.
  e.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(reglages_).filePath(QStringLiteral("qt")));
  e.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
  e.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return e;
}

bool AffichageX11::clavierFrancais() {
  QProcess p;
  p.setProcessEnvironment(environnement());
  p.start(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("fr")});
  return p.waitForFinished(kAttenteCommande) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString AffichageX11::xdotool(const QStringList &arguments, bool *ok) const {
  QProcess p;
  p.setProcessEnvironment(environnement());
  p.start(QStringLiteral("xdotool"), arguments);
  const bool fini = p.waitForFinished(kAttenteCommande);
  if (!fini) {
    p.kill();
    p.waitForFinished(1000);
  }
  if (ok) *ok = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString AffichageX11::utilitaire(const QString &programme, const QStringList &arguments) const {
  QProcess p;
  p.setProcessEnvironment(environnement());
  p.start(programme, arguments);
  if (!p.waitForFinished(kAttenteCommande)) {
    p.kill();
    p.waitForFinished(1000);
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList AffichageX11::fenetres(const QString &motif) const {
  return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), motif})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString AffichageX11::attendFenetre(const QString &motif, const QStringList &sauf, int ms) const {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    for (const QString &f : fenetres(motif))
      if (!sauf.contains(f)) return f;
    QTest::qWait(100);
  }
  return QString();
}

QString AffichageX11::attendFenetreDe(qint64 pid, const QString &nom, const QString &motif, const QStringList &sauf,
                                      int ms) const {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QStringList recherche{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    if (pid > 0) recherche << QStringLiteral("--pid") << QString::number(pid);
    recherche << QStringLiteral("--name") << (nom.isEmpty() ? motif : QStringLiteral("."));
    const QStringList siennes = xdotool(recherche).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &f : siennes)
      if (!sauf.contains(f) && (nom.isEmpty() || xdotool({QStringLiteral("getwindowname"), f}) == nom)) return f;
    QTest::qWait(100);
  }
  return QString();
}

qint64 AffichageX11::processusDe(const QString &fenetre) const {
  return xdotool({QStringLiteral("getwindowpid"), fenetre}).toLongLong();
}

bool AffichageX11::attendDisparition(const QString &fenetre, int ms) const {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    bool ok = false;
    xdotool({QStringLiteral("getwindowname"), fenetre}, &ok);
    if (!ok || !fenetres(QStringLiteral(".")).contains(fenetre)) return true;
    QTest::qWait(100);
  }
  return false;
}

bool AffichageX11::devientActive(const QString &fenetre) const {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < kAttente) {
    if (xdotool({QStringLiteral("getactivewindow")}) == fenetre) return true;
    QTest::qWait(50);
  }
  return false;
}

bool AffichageX11::recoitClavier(const QString &fenetre) const {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < kAttente) {
    if (xdotool({QStringLiteral("getwindowfocus")}) == fenetre) return true;
    QTest::qWait(10);
  }
  return false;
}

void AffichageX11::touches(const QStringList &cles) const {
  for (const QString &c : cles) xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), c});
}

void AffichageX11::tape(const QString &texte, int delai) const {
  xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delai), texte});
}

QRect AffichageX11::cadre(const QString &fenetre) const {
  const QString infos = utilitaire(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenetre});
  const auto valeur = [&](const QString &cle) {
    const QRegularExpressionMatch m = QRegularExpression(cle + QStringLiteral(":\\s*(-?\\d+)")).match(infos);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  const QRect client(valeur(QStringLiteral("Absolute upper-left X")), valeur(QStringLiteral("Absolute upper-left Y")),
                     valeur(QStringLiteral("Width")), valeur(QStringLiteral("Height")));
  const QString extents =
      utilitaire(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre, QStringLiteral("_NET_FRAME_EXTENTS")});
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
  if (!m.hasMatch() || client.isEmpty()) return {};
  return client.marginsAdded(
      QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt()));
}

QProcess *AffichageX11::lance(const QString &programme, const QStringList &arguments, const QString &dossier) {
  auto *p = new QProcess;
  p->setProcessEnvironment(environnement());
  p->setWorkingDirectory(dossier);
  // What it writes goes to the test's own output, and so does what the
  // programs it starts write: none of them writes into a pipe that closes
  // when its starter ends (a broken pipe would end it).
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  p->setStandardInputFile(QProcess::nullDevice());
  lieAuTest(*p);
  p->start(QDir(qEnvironmentVariable("ZO_BIN")).filePath(programme), arguments);
  programmes_ << p;
  return p;
}

void AffichageX11::arrete(QProcess *p) {
  if (!p) return;
  p->kill();
  p->waitForFinished(3000);
}

void AffichageX11::arreteProcessus(QProcess &p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(3000)) {
    p.kill();
    p.waitForFinished(3000);
  }
}

}  // namespace zo::test
