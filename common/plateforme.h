#pragma once
// The platform layer: everything the programs need of the desktop goes
// through one Plateforme object, the Qt one in the programs and a scripted
// one in tests (message answers, chosen files, launched programs recorded).

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

#include "sortieimpression.h"

namespace zo {

// Message box styles and answers, with the values the forms were written for.
enum : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64, vbDefaultButton2 = 256,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct Police {
  QString nom = QStringLiteral("MS Sans Serif");
  double taille = 8.25;
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
};

// A program to start: the executable and its own arguments, never a shell.
// A page range of the print dialog: the pages offered (premiere..derniere)
// and the ones chosen (de..a), preset by the caller.
struct PagesImpression {
  int premiere = 1;
  int derniere = 1;
  int de = 1;
  int a = 1;
};

struct Commande {
  QString programme;
  QStringList arguments;
  // The folder it starts in; empty: the current folder.
  QString dossier = QString();
  bool estVide() const { return programme.isEmpty(); }
};

class Plateforme {
 public:
  virtual ~Plateforme() = default;

  // A modal message box; `style` = buttons + icon. Returns vbOK, vbYes...
  virtual int message(const QString &texte, int style, const QString &titre) = 0;
  // An input box; nullopt when cancelled.
  virtual std::optional<QString> saisie(const QString &invite, const QString &titre, const QString &defaut) = 0;
  // Common dialogs; an empty result means cancelled. `filtre` is a Qt filter
  // ("Modèles (*.mcd);;Tous (*)").
  virtual QString dialogueOuvrir(const QString &titre, const QString &filtre, const QString &dossier) = 0;
  // The save dialog returns the file to write: the path typed, its name's
  // trailing blanks and dots dropped and `extension` ("mcd") added when it
  // has none, found whatever the letter case of its folders and name
  // (fichierEnregistre). Before an existing file is replaced, the dialog
  // asks about that very file; it names no file in a folder that does not
  // exist.
  virtual QString dialogueEnregistrer(const QString &titre, const QString &filtre, const QString &propose,
                                      const QString &extension) = 0;
  // Colour as a Windows colour value (red + 256 green + 65536 blue). An
  // empty title leaves the dialog's own.
  virtual std::optional<qint32> dialogueCouleur(qint32 initiale, const QString &titre = QString()) = 0;
  // Opens on `initiale` (a font this machine lacks shown through its
  // stand-in); on OK, each value the user left as shown comes back as it
  // was in `initiale`, the name included.
  virtual std::optional<Police> dialoguePolice(const Police &initiale, const QString &titre = QString()) = 0;
  // The print dialog; returns where the pages go (a printer, or a PDF file
  // chosen there, put in place by SortieImpression::termine once printed),
  // or nullptr when cancelled. `pdfPropose`, when given, names the document
  // and is the PDF file offered when no printer is installed.
  virtual std::unique_ptr<SortieImpression> dialogueImpression(const QString &titre,
                                                               const QString &pdfPropose = QString()) = 0;
  // The print dialog with a page range: `pages` comes in preset and goes out
  // with the range chosen (within premiere..derniere). Without a range of its
  // own a platform offers the plain dialog and keeps the preset.
  // `pdfPropose` as for dialogueImpression.
  virtual std::unique_ptr<SortieImpression> dialogueImpressionPages(const QString &titre, PagesImpression &pages,
                                                                    const QString &pdfPropose = QString());
  // Hourglass (true) or normal pointer.
  virtual void pointeur(bool sablier) = 0;
  // Starts a program; false when it could not be started.
  virtual bool lance(const Commande &commande) = 0;
  virtual void copieImage(const QImage &image) = 0;
  // Puts plain text on the clipboard.
  virtual void copieTexte(const QString &texte) = 0;
  // Prints the image of a window as shown, one page, where sortieImage()
  // sends it; a PDF file is put in place whole (SortieImpression::termine).
  // False when nothing was printed.
  virtual bool imprimeImage(const QImage &image, const QString &titre, const QString &pdfPropose = QString());
  // Where the image of a window is printed: the printer; with no printer, a
  // PDF file the user names, `pdfPropose` offered when given (else the
  // title in the start folder). Nullptr when cancelled.
  virtual std::unique_ptr<SortieImpression> sortieImage(const QString &titre, const QString &pdfPropose) = 0;
  // The system's warning sound.
  virtual void bip() = 0;

  // Keystrokes meant for another program's window ("%F", "{ENTER}"). No
  // program here takes keystrokes from another: they are kept in order and
  // nothing is sent.
  virtual void envoieTouches(const QString &touches) { touchesEnvoyees << touches; }
  QStringList touchesEnvoyees;
  // An execute command of a DDE conversation ("ProgMan|Progman"). No
  // Program Manager exists here: the commands are kept in order; true as a
  // server that accepts them would answer.
  struct EchangeDde {
    QString sujet;
    QString commande;
  };
  virtual bool executeDde(const QString &sujet, const QString &commande) {
    echangesDde << EchangeDde{sujet, commande};
    return true;
  }
  QList<EchangeDde> echangesDde;
  // The desktop's entry for a program (the Program Manager's item): a
  // freedesktop .desktop file named `fichier` in dossierApplicationsBureau().
  // False when it could not be written.
  virtual bool creeEntreeBureau(const QString &fichier, const QString &nom, const QString &programme);

  // The program's caption ("Zo Case Logique"): the title of a message or
  // input box whose caller gives none.
  QString titreParDefaut;

  // The installed platform. A program installs the Qt one before anything
  // else (installePlateformeQt); a test program installs the scripted one.
  // With none installed, the program stops with a message on the error
  // output rather than answer its questions with a script nobody wrote.
  static Plateforme &instance();
  // Installs the platform used from now on (owned by the caller) and
  // returns the one it replaces (nullptr when there was none).
  static Plateforme *installe(Plateforme *plateforme);
};

// Paints a window's image on the page of `device`, from its top left corner,
// scaled down to the page when wider or taller; false when the device
// refuses it.
bool peintImagePage(QPagedPaintDevice &device, const QImage &image);

// The folder of the desktop's application entries:
// $XDG_DATA_HOME/applications, else ~/.local/share/applications.
QString dossierApplicationsBureau();
// A freedesktop entry of type Application: Name `nom`, Exec `programme`
// (one argument, quoted and escaped as the format asks).
QByteArray texteEntreeBureau(const QString &nom, const QString &programme);

// Shorthands the forms and cores call.
int MsgBox(const QString &texte, int style = vbOKOnly, const QString &titre = QString());
void SourisSablier();
void SourisNormale();

// The system version "major.minor" from zocase.ini [Systeme] Version
// (default "4.0"), as the decimal number major.minor: 3.10 gives 3.1.
double versionSysteme();
double versionDepuisTexte(const QString &texte);
// 75 objects, or 1000 when the version is above 3.19.
qint16 MaxObjets(double version);

// TEMP (the variable, else the system temporary directory) and WINDIR (the
// variable, else the settings directory).
QString dossierTemp();
QString dossierWindows();
// The user's private work directory under TEMP, created with mode 0700.
QString dossierPrive();

// The id of a run's work files: the time of day as hhmmss.
QString idSession(const QTime &heure = QTime::currentTime());
// A work file of this run in the private directory,
// "~<lettre><idSession>-<pid>-<numero>.tmp": the process id keeps two
// instances started in the same second apart, the number two stores of one
// process (take it from numeroTravail()).
QString cheminFichierTravail(QChar lettre, const QString &idSession, int numero);
// A number no other store of this process has had.
int numeroTravail();
// Removes from the private directory the work files (named as above) of
// processes that no longer run: what a killed or crashed program left. The
// files of running programs and the copy buffers stay. Each program does it
// at its start.
void retireFichiersTravailAbandonnes();

// Turns a command text from a settings file into a Commande: split like a
// command line, "notepad.exe", "edit.com" and "write.exe" mapped to this
// desktop's text editor. When the text is empty, the program of the suite
// `executableSuite` beside the running executable is taken.
Commande commandeDepuisTexte(const QString &texte, const QString &executableSuite = QString());
// This desktop's text editor: $VISUAL, else $EDITOR, else xdg-open.
Commande editeurTexte();
// Starts `texte` (a command from the settings) with extra arguments.
bool lanceCommande(const QString &texte, const QStringList &arguments, const QString &executableSuite = QString());

}  // namespace zo
