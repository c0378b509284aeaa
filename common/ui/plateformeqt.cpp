#include "plateformeqt.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "cadreecran.h"
#include "cheminsmodele.h"
#include "couleurs.h"
#include "fichiers.h"
#include "texte.h"
#include "twips.h"

namespace zo {

namespace {

// A break opportunity no face draws, put in a box's text to wrap it.
constexpr QChar kCoupure(0x200B);

// The boxes and dialogs belong to the window the program is working in,
// whether or not the window manager has given it the focus yet.
QWidget *fenetreActive() { return fenetreParente(); }

// A box's title: the caller's, else the program's caption.
QString titreBoite(const QString &titre) {
  if (!titre.isEmpty()) return titre;
  const QString &legende = Plateforme::instance().titreParDefaut;
  return legende.isEmpty() ? QApplication::applicationDisplayName() : legende;
}

// A box without a Cancel button and with more than one button (Yes/No,
// Abort/Retry/Ignore) ignores Escape and its close box: the answer is always
// a button the user pressed. Qt would otherwise take No (or Abort) for Escape.
class SansEchappement : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Escape)
      return true;
    if (evenement->type() == QEvent::Close) {
      evenement->ignore();
      return true;
    }
    return QObject::eventFilter(objet, evenement);
  }
};

}  // namespace

QString texteCoupable(const QString &texte, const QFontMetrics &fm, int largeur) {
  QString sortie;
  sortie.reserve(texte.size());
  qsizetype debut = 0;
  while (debut < texte.size()) {
    qsizetype fin = debut;
    while (fin < texte.size() && !texte[fin].isSpace()) ++fin;
    const QString mot = texte.mid(debut, fin - debut);
    if (fm.horizontalAdvance(mot) <= largeur) {
      sortie += mot;
    } else {
      // Cut into pieces that fit: after the last "/" that fits, else
      // after the last character that does.
      QString piece;
      for (const QChar c : mot) {
        if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > largeur) {
          const qsizetype barre = piece.lastIndexOf(QLatin1Char('/'));
          const qsizetype coupe = barre >= 0 && barre + 1 < piece.size() ? barre + 1 : piece.size();
          sortie += piece.left(coupe) + kCoupure;
          piece = piece.mid(coupe);
        }
        piece += c;
      }
      sortie += piece;
    }
    while (fin < texte.size() && texte[fin].isSpace()) sortie += texte[fin++];
    debut = fin;
  }
  return sortie;
}

namespace {

// The text of a box on `parent`'s screen: wrapped at the width a message
// box wraps at (half the screen, 500 pixels at most).
QString texteBoite(const QString &texte, const QWidget *parent) {
  const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int largeur = std::min(ecran ? ecran->availableGeometry().width() / 2 : 500, 500);
  return texteCoupable(texte, QFontMetrics(QApplication::font("QMessageBox")), std::max(largeur, 100));
}

// A message box whose text wraps within the screen (texteBoite) and is
// copied as it was given. Its text can be selected with the mouse and copied
// (Ctrl+C, the label's menu, the X selection): what it puts on the clipboard
// loses the break opportunities texteBoite put in, so that a path pasted
// names its file.
class BoiteMessage : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  void metTexte(const QString &texte) {
    setText(texteBoite(texte, parentWidget()));
    // A text that held such characters of its own is copied as shown.
    if (texte.contains(kCoupure) || text() == texte) return;
    QClipboard *presse = QGuiApplication::clipboard();
    // Copied as plain text, no-break spaces become blanks.
    const QString donne = QString(texte).replace(QChar::Nbsp, QLatin1Char(' '));
    const auto nettoie = [presse, donne](QClipboard::Mode mode) {
      const QString copie = presse->text(mode);
      if (!copie.contains(kCoupure)) return;
      // Only a part of this box's text: another program's copy stays as
      // it is.
      const QString sans = QString(copie).remove(kCoupure);
      if (donne.contains(QString(sans).replace(QChar::Nbsp, QLatin1Char(' ')))) presse->setText(sans, mode);
    };
    connect(presse, &QClipboard::dataChanged, this, [nettoie] { nettoie(QClipboard::Clipboard); });
    connect(presse, &QClipboard::selectionChanged, this, [nettoie] { nettoie(QClipboard::Selection); });
  }
};

}  // namespace

int PlateformeQt::message(const QString &texte, int style, const QString &titre) {
  BoiteMessage boite(fenetreActive());
  boite.setWindowTitle(titreBoite(titre));
  // The messages break their lines with a lone CR, as the original forms did.
  QString affiche = texte;
  affiche.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  boite.metTexte(affiche);
  switch (style & 0x70) {
    case vbCritical: boite.setIcon(QMessageBox::Critical); break;
    case vbQuestion: boite.setIcon(QMessageBox::Question); break;
    case vbExclamation: boite.setIcon(QMessageBox::Warning); break;
    case vbInformation: boite.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct Bouton {
    int reponse;
    const char *texte;
    QMessageBox::ButtonRole role;
  };
  QList<Bouton> boutons;
  switch (style & 7) {
    case vbOKCancel: boutons = {{vbOK, "OK", QMessageBox::AcceptRole}, {vbCancel, "Annuler", QMessageBox::RejectRole}}; break;
    case vbAbortRetryIgnore:
      boutons = {{vbAbort, "&Abandonner", QMessageBox::RejectRole}, {vbRetry, "&Réessayer", QMessageBox::AcceptRole},
                 {vbIgnore, "&Ignorer", QMessageBox::AcceptRole}};
      break;
    case vbYesNoCancel:
      boutons = {{vbYes, "&Oui", QMessageBox::YesRole}, {vbNo, "&Non", QMessageBox::NoRole},
                 {vbCancel, "Annuler", QMessageBox::RejectRole}};
      break;
    case vbYesNo: boutons = {{vbYes, "&Oui", QMessageBox::YesRole}, {vbNo, "&Non", QMessageBox::NoRole}}; break;
    case vbRetryCancel: boutons = {{vbRetry, "&Réessayer", QMessageBox::AcceptRole}, {vbCancel, "Annuler", QMessageBox::RejectRole}}; break;
    default: boutons = {{vbOK, "OK", QMessageBox::AcceptRole}}; break;
  }
  QList<QAbstractButton *> crees;
  for (const Bouton &b : boutons) crees << boite.addButton(QString::fromUtf8(b.texte), b.role);
  boite.setDefaultButton(qobject_cast<QPushButton *>((style & vbDefaultButton2) && crees.size() > 1 ? crees[1] : crees.first()));
  // Escape answers Cancel where there is one, and OK in a box with OK alone.
  SansEchappement sansEchappement;
  if (boutons.last().reponse == vbCancel || boutons.size() == 1) boite.setEscapeButton(crees.last());
  else boite.installEventFilter(&sansEchappement);
  // The box sizes itself to its layout whenever it lays out again: a strut
  // as wide as its title keeps the title whole in the title bar.
  if (auto *grille = qobject_cast<QGridLayout *>(boite.layout())) {
    const QMargins marges = grille->contentsMargins();
    grille->addItem(new QSpacerItem(largeurPourTitre(boite.windowTitle()) - marges.left() - marges.right(), 0),
                    grille->rowCount(), 0, 1, grille->columnCount());
  }
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  boite.exec();
  QApplication::restoreOverrideCursor();
  const int index = static_cast<int>(crees.indexOf(boite.clickedButton()));
  return index < 0 ? boutons.last().reponse : boutons[index].reponse;
}

std::optional<QString> PlateformeQt::saisie(const QString &invite, const QString &titre, const QString &defaut) {
  QInputDialog boite(fenetreActive());
  boite.setWindowTitle(titreBoite(titre));
  boite.setLabelText(invite);
  boite.setTextValue(defaut);
  boite.setOkButtonText(QStringLiteral("OK"));
  boite.setCancelButtonText(QStringLiteral("Annuler"));
  if (boite.exec() != QDialog::Accepted) return std::nullopt;
  return boite.textValue();
}

namespace {

// A warning or question of a file dialog, Non by default.
int avertit(QWidget *dialogue, const QString &texte, QMessageBox::StandardButtons boutons = QMessageBox::Ok,
            QMessageBox::Icon icone = QMessageBox::Warning) {
  BoiteMessage boite(icone, dialogue->windowTitle(), QString(), boutons, dialogue);
  boite.metTexte(texte);
  boite.setDefaultButton(boutons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
  return boite.exec();
}

// The file a name typed in a file dialog writes (fichierEnregistre), or
// empty, the dialog saying why, when the name names no file or the file's
// folder does not exist.
QString cibleEcrivable(QWidget *dialogue, const QString &saisi, const QString &extension,
                       AjoutExtension ajout = AjoutExtension::siAucune) {
  const QString cible = fichierEnregistre(saisi, extension, ajout);
  if (cible.isEmpty()) {
    avertit(dialogue, nomIncorrect(QFileInfo(saisi).fileName()));
    return {};
  }
  if (const QString dossier = QFileInfo(cible).path(); !QFileInfo(dossier).isDir()) {
    avertit(dialogue, dossierAbsent(dossier));
    return {};
  }
  return cible;
}

// False when `cible` exists and the user keeps it (Non, the default).
bool remplacementAccepte(QWidget *dialogue, const QString &cible) {
  return !QFileInfo::exists(cible) || avertit(dialogue, questionRemplacement(QFileInfo(cible).fileName()),
                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Whether the program will be able to write `cible` (a read-only folder or
// file would refuse it only once the dialog is gone, the name to be typed
// again): the dialog says why not, naming the file and giving the system's
// reason, and stays open.
bool ecrivable(QWidget *dialogue, const QString &cible) {
  const QString raison = raisonNonEcrivable(cible);
  if (raison.isEmpty()) return true;
  avertit(dialogue, fichierNonEcrivable(cible, raison));
  return false;
}

// A name typed in a file dialog that names no file yet: a folder in any
// letter case opens it, a pattern ("*.mpt") shows what it matches, the
// program's own types still offered after it. True when it did either,
// the dialog staying open.
bool suitDossierOuMotif(QFileDialog *dialogue, const QString &saisi) {
  auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  if (const QString motif = QFileInfo(saisi).fileName(); motif.contains(QLatin1Char('*'))) {
    dialogue->setDirectory(trouveDossier(QFileInfo(saisi).path()));
    QStringList filtres = dialogue->nameFilters();
    filtres.removeAll(motif);
    dialogue->setNameFilters(QStringList{motif} + filtres);
    dialogue->selectNameFilter(motif);
    if (nom) nom->setText(motif);
    return true;
  }
  const QString dossier = trouveDossier(saisi);
  if (!QFileInfo(dossier).isDir()) return false;
  dialogue->setDirectory(dossier);
  if (nom) nom->clear();
  return true;
}

// The names of a box that holds several, each between double quotes, as
// the file dialogs write a choice of several files.
QStringList nomsEntreGuillemets(const QString &texte) {
  static const QRegularExpression nom(QStringLiteral("\"([^\"]*)\""));
  QStringList noms;
  for (auto m = nom.globalMatch(texte); m.hasNext();) noms << m.next().captured(1);
  return noms;
}

// What the suite's file dialogs share: the name taken is the one in the
// name box, as typed or as a click in the list put it there; the list's
// selection may still hold what the box named while it was being typed. A
// folder or a pattern is followed; several names, or none, are told.
class DialogueFichier : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  // The one path the box names, relative names taken in the folder shown;
  // empty once the dialog has followed a folder or a pattern, or said why
  // it takes no name.
  QString nomUniqueSaisi() {
    const auto *boite = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QString texte = boite ? boite->text() : QString();
    if (texte.isEmpty()) {
      // Nothing in the box: a folder picked in the list is entered.
      QFileDialog::accept();
      return QString();
    }
    if (texte.contains(QLatin1Char('"'))) {
      const QStringList noms = nomsEntreGuillemets(texte);
      if (noms.size() != 1) {
        avertit(this, unSeulFichier());
        return QString();
      }
      texte = noms.first();
    }
    if (texte == QLatin1String("~") || texte.startsWith(QLatin1String("~/")))
      texte = QDir::homePath() + texte.mid(1);
    const QString saisi = QDir::isAbsolutePath(texte) ? texte : directory().absoluteFilePath(texte);
    return suitDossierOuMotif(this, saisi) ? QString() : saisi;
  }
};

// The save dialog. The path typed is looked up as the program will write
// it (fichierEnregistre: trailing blanks and dots dropped, extension added,
// folders and name found whatever their letter case), and the question
// before replacing a file is asked of that file, not of the bare name
// typed; a folder that does not exist, or one the file cannot be written
// in, is told, the dialog staying open. A name that is an existing folder
// in another case opens it, as one spelt exactly does.
// For a print to a file (`ajout` saufPresente), ".pdf" is added to any
// name that does not end in it.
class DialogueEnregistrement : public DialogueFichier {
 public:
  DialogueEnregistrement(QWidget *parent, const QString &titre, const QString &propose, const QString &filtre,
                         const QString &extension, AjoutExtension ajout = AjoutExtension::siAucune)
      : DialogueFichier(parent, titre, propose, filtre), extension_(extension), ajout_(ajout) {
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    // The desktop's own dialog would ask its question of the bare name.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
  }

  // The file to write, once accepted.
  const QString &choisi() const { return choisi_; }

  void accept() override {
    // Several names, a folder (or ".."), a pattern (the name proposed for
    // a new file may be "*.mpt"): the dialog follows them or says why.
    const QString saisi = nomUniqueSaisi();
    if (saisi.isEmpty()) return;
    // The dialog stays open on a name that cannot be written (a folder, a
    // FIFO or a device of that name among them), and says why.
    const QString cible = cibleEcrivable(this, saisi, extension_, ajout_);
    if (cible.isEmpty()) return;
    if (!ecrivable(this, cible) || !remplacementAccepte(this, cible)) return;
    choisi_ = cible;
    QDialog::accept();
  }

 private:
  QString extension_;
  AjoutExtension ajout_;
  QString choisi_;
};

// The open dialog. The name typed is looked up as every path the programs
// open (fichierOuvert): "saison.mld" or "saison" opens "saison.MLD". A name
// spelt as a file is that file; of files named alike but for case, none
// spelt as typed, the newest is opened and the user told which. A folder
// in another case opens it; a name that no file answers is told, the
// dialog staying open.
class DialogueOuverture : public DialogueFichier {
 public:
  DialogueOuverture(QWidget *parent, const QString &titre, const QString &dossier, const QString &filtre)
      : DialogueFichier(parent, titre, dossier, filtre) {
    setAcceptMode(AcceptOpen);
    // Qt's own check would refuse a name spelt in another case before
    // accept() could look it up.
    setFileMode(AnyFile);
    setOptions(DontUseNativeDialog);
  }

  const QString &choisi() const { return choisi_; }

  void accept() override {
    const QString saisi = nomUniqueSaisi();
    if (saisi.isEmpty()) return;
    QStringList jumeaux;
    const QString fichier = fichierOuvert(saisi, extensionDuFiltre(selectedNameFilter()), &jumeaux);
    if (fichier.isEmpty()) {
      avertit(this, fichierAbsent(saisi));
      return;
    }
    if (!jumeaux.isEmpty()) avertit(this, fichierJumeauOuvert(saisi, fichier), QMessageBox::Ok, QMessageBox::Information);
    choisi_ = fichier;
    QDialog::accept();
  }

 private:
  QString choisi_;
};

}  // namespace

QString questionRemplacement(const QString &nom) {
  return QStringLiteral("%1 existe déjà. Voulez-vous l'écraser ?").arg(nom);
}

QString dossierAbsent(const QString &dossier) {
  return QStringLiteral("Le dossier %1 n'existe pas.\nVérifiez le chemin du fichier.").arg(dossier);
}

QString nomIncorrect(const QString &nom) { return QStringLiteral("« %1 » ne peut pas nommer un fichier.").arg(nom); }

QString fichierAbsent(const QString &chemin) {
  return QStringLiteral("Le fichier %1 n'existe pas.\nVérifiez le nom du fichier.").arg(chemin);
}

QString unSeulFichier() { return QStringLiteral("Un seul fichier peut être choisi à la fois."); }

QString PlateformeQt::dialogueOuvrir(const QString &titre, const QString &filtre, const QString &dossier) {
  DialogueOuverture dialogue(fenetreActive(), titre, dossier, filtre);
  if (dialogue.exec() != QDialog::Accepted) return QString();
  return dialogue.choisi();
}

QString PlateformeQt::dialogueEnregistrer(const QString &titre, const QString &filtre, const QString &propose,
                                          const QString &extension) {
  DialogueEnregistrement dialogue(fenetreActive(), titre, propose, filtre, extension);
  if (dialogue.exec() != QDialog::Accepted) return QString();
  return dialogue.choisi();
}

std::optional<qint32> PlateformeQt::dialogueCouleur(qint32 initiale, const QString &titre) {
  const QColor c = QColorDialog::getColor(couleurWindows(initiale), fenetreActive(), titre);
  if (!c.isValid()) return std::nullopt;
  return valeurWindows(c);
}

std::optional<Police> PlateformeQt::dialoguePolice(const Police &initiale, const QString &titre) {
  QFontDialog dialogue(fenetreActive());
  if (!titre.isEmpty()) dialogue.setWindowTitle(titre);
  dialogue.setCurrentFont(policeAffichable(initiale));
  // What the dialog shows once it has matched the font to its lists: the
  // values the user leaves as shown are taken back from `initiale`.
  const QFont montree = dialogue.currentFont();
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  return policeChoisie(initiale, montree, dialogue.selectedFont());
}

namespace {

// A printer for the document `titre` whose print dialog offers the PDF file
// `pdfPropose`, when given.
std::unique_ptr<QPrinter> imprimantePour(const QString &titre, const QString &pdfPropose) {
  auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
  imprimante->setDocName(titre);
  if (!pdfPropose.isEmpty()) {
    imprimante->setDocName(QFileInfo(pdfPropose).completeBaseName());
    // The dialog's file box shows the printer's output file (else Qt would
    // derive one from the document name, cut at a dot, in the home folder).
    // Setting it chooses the PDF output; with a printer on the machine the
    // output goes back to the printer and the file stays proposed (printing
    // on the printer clears it).
    imprimante->setOutputFileName(pdfPropose);
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) imprimante->setOutputFormat(QPrinter::NativeFormat);
  }
  return imprimante;
}

// The print dialog. A PDF file is named as the save dialogs name files:
// the name's trailing blanks and dots dropped, ".pdf" added to any name
// that does not end in it, the question before replacing it asked of that
// file, Non by default, and a file that could not be written told with the
// system's reason. Qt's own checks would look at the name as typed, in
// English for a refusal: OK comes here first, and Qt's checks stay for a
// printer only.
class DialogueImpression : public QPrintDialog {
 public:
  DialogueImpression(QPrinter *imprimante, QWidget *parent) : QPrintDialog(imprimante, parent) {
    auto *boutons = findChild<QDialogButtonBox *>();
    if (boutons && disconnect(boutons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
      connect(boutons, &QDialogButtonBox::accepted, this, &DialogueImpression::verifie);
  }

 private:
  void verifie() {
    auto *nom = findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!nom || !nom->isEnabled() || nom->text().isEmpty()) {
      QMetaObject::invokeMethod(this, "_q_checkFields");
      return;
    }
    const QString cible = cibleEcrivable(this, nom->text(), QStringLiteral("pdf"), AjoutExtension::saufPresente);
    if (cible.isEmpty() || !ecrivable(this, cible) || !remplacementAccepte(this, cible)) return;
    nom->setText(cible);
    accept();
    if (printer() && printer()->outputFormat() == QPrinter::PdfFormat) printer()->setOutputFileName(cible);
  }
};

// Where the printer chosen in the print dialog sends the pages: a PDF file
// is painted by a writer of its own with the page layout, resolution and
// name chosen, and put in place once printed (SortieImpression::termine).
std::unique_ptr<SortieImpression> sortiePour(std::unique_ptr<QPrinter> imprimante) {
  if (imprimante->outputFormat() != QPrinter::PdfFormat || imprimante->outputFileName().isEmpty())
    return std::make_unique<SortieImpression>(std::move(imprimante));
  auto sortie = std::make_unique<SortieImpression>(imprimante->outputFileName());
  QPdfWriter *pdf = sortie->pdf();
  pdf->setResolution(imprimante->resolution());
  pdf->setPageLayout(imprimante->pageLayout());
  pdf->setTitle(imprimante->docName());
  return sortie;
}

}  // namespace

std::unique_ptr<SortieImpression> PlateformeQt::dialogueImpression(const QString &titre, const QString &pdfPropose) {
  auto imprimante = imprimantePour(titre, pdfPropose);
  DialogueImpression dialogue(imprimante.get(), fenetreActive());
  dialogue.setWindowTitle(titre);
  if (dialogue.exec() != QDialog::Accepted) return nullptr;
  return sortiePour(std::move(imprimante));
}

std::unique_ptr<SortieImpression> PlateformeQt::dialogueImpressionPages(const QString &titre, PagesImpression &pages,
                                                                        const QString &pdfPropose) {
  auto imprimante = imprimantePour(titre, pdfPropose);
  imprimante->setFromTo(pages.de, pages.a);
  DialogueImpression dialogue(imprimante.get(), fenetreActive());
  dialogue.setWindowTitle(titre);
  dialogue.setMinMax(pages.premiere, pages.derniere);
  dialogue.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialogue.exec() != QDialog::Accepted) return nullptr;
  if (imprimante->printRange() == QPrinter::PageRange) {
    pages.de = qBound(pages.premiere, imprimante->fromPage(), pages.derniere);
    pages.a = qBound(pages.de, imprimante->toPage(), pages.derniere);
  } else {
    pages.de = pages.premiere;
    pages.a = pages.derniere;
  }
  return sortiePour(std::move(imprimante));
}

void PlateformeQt::pointeur(bool sablier) {
  if (sablier && !sablier_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!sablier && sablier_) QApplication::restoreOverrideCursor();
  sablier_ = sablier;
}

bool PlateformeQt::lance(const Commande &commande) {
  if (commande.estVide()) return false;
  return QProcess::startDetached(commande.programme, commande.arguments, commande.dossier);
}

void PlateformeQt::copieImage(const QImage &image) { QApplication::clipboard()->setImage(image); }

void PlateformeQt::copieTexte(const QString &texte) { QGuiApplication::clipboard()->setText(texte); }

std::unique_ptr<SortieImpression> PlateformeQt::sortieImage(const QString &titre, const QString &pdfPropose) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setDocName(titre);
    return std::make_unique<SortieImpression>(std::move(imprimante));
  }
  // No printer on this machine: the page goes to a PDF file, ".pdf" added
  // to the name before the dialog looks for the file.
  const QString propose = pdfPropose.isEmpty() ? Trim(titre) + QStringLiteral(".pdf") : pdfPropose;
  DialogueEnregistrement dialogue(fenetreActive(), titre, propose, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                                  AjoutExtension::saufPresente);
  if (dialogue.exec() != QDialog::Accepted) return nullptr;
  auto sortie = std::make_unique<SortieImpression>(dialogue.choisi());
  sortie->pdf()->setResolution(300);
  sortie->pdf()->setTitle(titre);
  return sortie;
}

void PlateformeQt::bip() { QApplication::beep(); }

namespace {

// When a dialog or box of this layer closes, the window it belongs to gets
// the keyboard back. The window manager gives the focus to some window when
// the one that had it goes; when a question closes and then the dialog that
// asked it, openbox may give it to none, and the user's keys go nowhere
// until a click. These are Qt's standard dialogs, which only this layer
// opens.
class RetourClavier : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *objet, QEvent *evenement) override {
    if (evenement->type() != QEvent::Hide || evenement->spontaneous()) return false;
    const auto *dialogue = qobject_cast<QDialog *>(objet);
    if (!dialogue || !dialogue->isWindow() || !dialogue->parentWidget() || !estDeLaCouche(dialogue)) return false;
    QWidget *fenetre = dialogue->parentWidget()->window();
    if (fenetre->isVisible() && !fenetre->isMinimized()) {
      fenetre->raise();
      fenetre->activateWindow();
    }
    return false;
  }

 private:
  static bool estDeLaCouche(const QDialog *dialogue) {
    for (const char *classe :
         {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog", "QFontDialog", "QAbstractPrintDialog"})
      if (dialogue->inherits(classe)) return true;
    return false;
  }
};

}  // namespace

void installePlateformeQt() {
  static PlateformeQt plateforme;
  Plateforme::installe(&plateforme);
  static QPointer<RetourClavier> retour;
  if (!retour && qApp) {
    retour = new RetourClavier(qApp);
    qApp->installEventFilter(retour);
  }
}

}  // namespace zo
