/*
 * Holds the installed platform object and the helpers around it: version numbers, folders, desktop
 * entries, private work files, external commands and image printing. Message boxes, the pointer
 * and program launches go through Plateforme::instance, so installe must come before them. Work
 * files live in dossierPrive under names that carry the process number, which lets
 * retireFichiersTravailAbandonnes tell leftovers from files in use. Commands are first resolved to
 * a program and its arguments, then handed to the platform.
 */
#include "plateforme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fichiers.h"
#include "profil.h"
#include "texte.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zo {

namespace {
Plateforme *g_plateforme = nullptr;
}

// Ends the process when nothing is installed, so callers never have to test for null.
Plateforme &Plateforme::instance() {
  if (!g_plateforme) {
    std::fputs(
        "Zo Case : aucune plateforme installée. Un programme installe la plateforme Qt "
        "(installePlateformeQt) avant toute fenêtre ou question ; un essai installe PlateformeScriptee.\n",
        stderr);
    std::abort();
  }
  return *g_plateforme;
}

// Returns the platform it replaces, or null the first time, so that a caller can put it back;
// nothing is deleted here.
Plateforme *Plateforme::installe(Plateforme *plateforme) { return std::exchange(g_plateforme, plateforme); }

// This base version ignores the pages and opens the plain print dialogue; a platform that can use
// them overrides it.
std::unique_ptr<SortieImpression> Plateforme::dialogueImpressionPages(const QString &titre, PagesImpression &,
                                                                     const QString &pdfPropose) {
  return dialogueImpression(titre, pdfPropose);
}

bool Plateforme::imprimeImage(const QImage &image, const QString &titre, const QString &pdfPropose) {
  const std::unique_ptr<SortieImpression> sortie = sortieImage(titre, pdfPropose);
  // No output means nothing is printed, and the caller sees the same false as for a failed
  // painting.
  if (!sortie) return false;
  if (!peintImagePage(*sortie->appareil(), image)) return false;
  return sortie->termine();
}

int MsgBox(const QString &texte, int style, const QString &titre) {
  return Plateforme::instance().message(texte, style, titre);
}
void SourisSablier() { Plateforme::instance().pointeur(true); }
void SourisNormale() { Plateforme::instance().pointeur(false); }

double versionDepuisTexte(const QString &texte) {
  const QString t = Trim(texte);
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  // Each part is kept to its low byte, 0 to 255. "3.20" gives 3 and 20, read back as 3.2; "4" has
  // no point and gives 4.0.
  const int majeur = static_cast<int>(Val(point < 0 ? t : t.left(point))) & 0xFF;
  const int mineur = point < 0 ? 0 : static_cast<int>(Val(t.mid(point + 1))) & 0xFF;
  return QStringLiteral("%1.%2").arg(majeur).arg(mineur).toDouble();
}

double versionSysteme() {
  const QString v = Trim(LitProfil(cheminModules(), QStringLiteral("Systeme"), QStringLiteral("Version")));
  return versionDepuisTexte(v.isEmpty() ? QStringLiteral("4.0") : v);
}

// The limit changes just above 3.19: version 3.19 gets 75, version 3.2 gets 1000.
qint16 MaxObjets(double version) { return version > 3.19 ? 1000 : 75; }

QString dossierTemp() {
  const QString temp = qEnvironmentVariable("TEMP");
  return temp.isEmpty() ? QDir::tempPath() : temp;
}

QString dossierWindows() {
  const QString windir = qEnvironmentVariable("WINDIR");
  return windir.isEmpty() ? dossierParametres() : windir;
}

QString dossierApplicationsBureau() {
  QString donnees = qEnvironmentVariable("XDG_DATA_HOME");
  if (donnees.isEmpty()) donnees = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir(donnees).filePath(QStringLiteral("applications"));
}

namespace {

// A string value of a desktop entry: backslash and the control characters
// written as escapes, other control characters dropped.
QString valeurBureau(const QString &texte) {
  // The escapes keep the value on one line, so a line break in a name cannot begin another key of
  // the entry.
  QString v;
  for (QChar c : texte) {
    switch (c.unicode()) {
      case '\\': v += QStringLiteral("\\\\"); break;
      case '\n': v += QStringLiteral("\\n"); break;
      case '\t': v += QStringLiteral("\\t"); break;
      case '\r': v += QStringLiteral("\\r"); break;
      default:
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) v += c;
    }
  }
  return v;
}

}  // namespace

QByteArray texteEntreeBureau(const QString &nom, const QString &programme) {
  // Exec: the program as one quoted argument; inside the quotes ", `, $
  // and \ take a backslash, and % is doubled (field codes).
  QString argument;
  // Two layers of escaping follow one another: a $ in the path becomes \$ here, then valeurBureau
  // doubles that backslash, giving \\$ in the file. A % becomes %%.
  for (QChar c : programme) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      argument += QLatin1Char('\\');
    if (c == QLatin1Char('%')) argument += QLatin1Char('%');
    argument += c;
  }
  QString titre = Trim(nom);
  // A blank name falls back to the program's file name, so that the entry has a title.
  if (titre.isEmpty()) titre = QFileInfo(programme).fileName();
  const QString texte = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + valeurBureau(titre) +
                        QStringLiteral("\nExec=") + valeurBureau(QLatin1Char('"') + argument + QLatin1Char('"')) +
                        QStringLiteral("\n");
  return texte.toUtf8();
}

bool Plateforme::creeEntreeBureau(const QString &fichier, const QString &nom, const QString &programme) {
  const QString dossier = dossierApplicationsBureau();
  if (!QDir().mkpath(dossier)) return false;
  return ecritFichierSur(QDir(dossier).filePath(fichier), texteEntreeBureau(nom, programme));
}

namespace {

bool estDossierAMoi(const QByteArray &chemin) {
  struct stat st {};
  // lstat does not follow links, so a link to one of our own directories is refused too.
  return lstat(chemin.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

}  // namespace

QString dossierPrive() {
  const QString temp = dossierTemp();
  const QString chemin = QDir(temp).filePath(QStringLiteral("zocase-%1").arg(getuid()));
  const QByteArray local = QFile::encodeName(chemin);
  QDir().mkpath(temp);
  // Create first, then look at what is there: a name planted by someone else
  // between a look and a creation is never taken for ours.
  mkdir(local.constData(), 0700);
  // The result of mkdir is not needed: it fails when the directory already exists, and this test
  // covers both the new and the old one.
  if (estDossierAMoi(local)) {
    // Restores owner-only access on a directory that already existed with wider rights.
    chmod(local.constData(), 0700);
    return chemin;
  }
  // Someone else's file, folder or link under that name: a fresh directory
  // of our own instead, one for the run.
  static QString tempRepli, repli;
  // The fallback is kept from call to call while the temporary folder is the same and the
  // directory is still ours; otherwise another is made.
  if (repli.isEmpty() || tempRepli != temp || !estDossierAMoi(QFile::encodeName(repli))) {
    repli.clear();
    tempRepli = temp;
    QByteArray modele = QFile::encodeName(QDir(temp).filePath(QStringLiteral("zocase-XXXXXX")));
    // mkdtemp writes the chosen name into modele. If it fails, repli stays empty, the caller gets
    // an empty path and the next call tries again.
    if (mkdtemp(modele.data())) repli = QFile::decodeName(modele);
  }
  return repli;
}

QString idSession(const QTime &heure) { return heure.toString(QStringLiteral("hhmmss")); }

// Letter A, session 101500, process 1234 and number 7 give "~A101500-1234-7.tmp". The pattern in
// retireFichiersTravailAbandonnes must follow any change to this form.
QString cheminFichierTravail(QChar lettre, const QString &idSession, int numero) {
  return QDir(dossierPrive())
      .filePath(QStringLiteral("~%1%2-%3-%4.tmp")
                    .arg(lettre)
                    .arg(idSession)
                    .arg(QCoreApplication::applicationPid())
                    .arg(numero));
}

int numeroTravail() {
  static std::atomic<int> compteur{0};
  // Atomic, so two threads cannot draw the same number; the first one is 1.
  return ++compteur;
}

void retireFichiersTravailAbandonnes() {
  // Capture 1 is the process number; the six digits before it are the hhmmss of idSession.
  static const QRegularExpression travail(QStringLiteral("^~[A-Za-z][0-9]{6}-([1-9][0-9]{0,9})-[0-9]+\\.tmp$"));
  const QDir dossier(dossierPrive());
  const QFileInfoList fichiers = dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo &f : fichiers) {
    const QRegularExpressionMatch m = travail.match(f.fileName());
    // A file stays while its process number is in use, so another running instance keeps its own.
    if (!m.hasMatch() || f.isSymLink() || processusEnCours(m.captured(1).toLongLong())) continue;
    QFile::remove(f.filePath());
  }
}

Commande editeurTexte() {
  for (const char *variable : {"VISUAL", "EDITOR"}) {
    const QString valeur = qEnvironmentVariable(variable);
    if (!valeur.trimmed().isEmpty()) {
      // The variable may hold arguments as well: "vi -R" gives the program vi and the argument -R.
      // VISUAL is tried before EDITOR.
      const QStringList parties = QProcess::splitCommand(valeur);
      if (!parties.isEmpty()) return {parties.first(), parties.mid(1)};
    }
  }
  return {QStringLiteral("xdg-open"), {}};
}

Commande commandeDepuisTexte(const QString &texte, const QString &executableSuite) {
  // A setting that names an existing file whole is that program, blanks and
  // all (a path chosen in a file dialog is stored unquoted); any other text
  // is split like a command line.
  const QString commande = Trim(texte);
  QStringList parties = !commande.isEmpty() && QFileInfo(commande).isFile() ? QStringList{commande} : QProcess::splitCommand(commande);
  // With no setting, the suite's own program is looked for beside the running one; without that
  // name either, the command is empty and lanceCommande returns false.
  if (parties.isEmpty()) {
    if (executableSuite.isEmpty()) return {};
    return {QDir(QCoreApplication::applicationDirPath()).filePath(executableSuite), {}};
  }
  // The Windows editors named here are replaced by the user's text editor, and the setting's
  // arguments follow the editor's own: "notepad a.txt" with "vi -R" gives vi -R a.txt.
  const QString nom = minuscules(QFileInfo(parties.first()).fileName());
  if (nom == QLatin1String("notepad.exe") || nom == QLatin1String("notepad") || nom == QLatin1String("edit.com") ||
      nom == QLatin1String("edit") || nom == QLatin1String("write.exe") || nom == QLatin1String("write")) {
    Commande c = editeurTexte();
    c.arguments += parties.mid(1);
    return c;
  }
  return {parties.first(), parties.mid(1)};
}

bool lanceCommande(const QString &texte, const QStringList &arguments, const QString &executableSuite) {
  Commande c = commandeDepuisTexte(texte, executableSuite);
  if (c.estVide()) return false;
  // The caller's arguments come last, after those of the setting.
  c.arguments += arguments;
  return Plateforme::instance().lance(c);
}

bool peintImagePage(QPagedPaintDevice &device, const QImage &image) {
  QPainter peintre;
  if (!peintre.begin(&device)) return false;
  const QRect page = peintre.viewport();
  // The image keeps its size on paper at 96 pixels to the inch.
  const double echelle = device.logicalDpiX() / 96.0;
  // At 1200 dots to the inch the scale is 12.5, so an image of 960 by 480 takes 12000 by 6000
  // dots. On a page 9600 wide and tall enough, it shrinks to 9600 by 4800; a smaller image is
  // never enlarged.
  QSizeF taille(image.width() * echelle, image.height() * device.logicalDpiY() / 96.0);
  if (taille.width() > page.width() || taille.height() > page.height())
    taille.scale(page.size(), Qt::KeepAspectRatio);
  peintre.drawImage(QRectF(QPointF(0, 0), taille), image);
  return peintre.end();
}

}  // namespace zo
