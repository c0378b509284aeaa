// The Qt message box of the platform layer: icon, buttons in French, the
// answer that comes back, and what Escape and the close box do; the file
// the save and open dialogs give and their questions; the PDF a print
// without printer offers and names; the file dialogs' list in French; how
// labels show the user's text ("&", paths).

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTreeView>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHeaderView>
#include <QListView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "controles.h"
#include "couleurs.h"
#include "dialoguesfichiers.h"
#include "environnement.h"
#include "fichiers.h"
#include "litteral.h"
#include "plateformeqt.h"
#include "principal.h"
#include "texte.h"
#include "trouvefichier.h"

using namespace zo;
using namespace Qt::StringLiterals;

namespace {

// Runs `geste` on the message box once it is shown, then returns MsgBox's
// answer. The box is still open after the gesture when `ouverte` is set.
int repond(int style, const std::function<void(QMessageBox *)> &geste, QStringList *boutons = nullptr,
           QMessageBox::Icon *icone = nullptr, bool *ouverte = nullptr) {
  QTimer::singleShot(0, [&] {
    auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(boite);
    if (boutons)
      for (QAbstractButton *b : boite->buttons()) *boutons << b->text();
    if (icone) *icone = boite->icon();
    geste(boite);
    if (ouverte) *ouverte = boite->isVisible();
    // A gesture the box ignored: leave it by its last button.
    if (boite->isVisible()) boite->buttons().constLast()->click();
  });
  return Plateforme::instance().message(QStringLiteral("Question ?"), style, QStringLiteral("ATTENTION !"));
}

void echap(QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); }

// The text of a box as the user copies it: selected whole in its label
// (the mouse selects it there), then Ctrl+C.
QString texteCopie(QMessageBox *boite) {
  auto *etiquette = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
  if (!etiquette || !(etiquette->textInteractionFlags() & Qt::TextSelectableByMouse)) return QStringLiteral("?");
  QGuiApplication::clipboard()->clear();
  etiquette->setSelection(0, int(etiquette->text().size()));
  etiquette->setFocus();
  QTest::keyClick(etiquette, Qt::Key_C, Qt::ControlModifier);
  return QGuiApplication::clipboard()->text();
}

std::function<void(QMessageBox *)> clique(const QString &texte) {
  return [texte](QMessageBox *b) {
    for (QAbstractButton *bouton : b->buttons())
      if (bouton->text() == texte) return bouton->click();
    QFAIL("button not found");
  };
}

// Confirms `dialogue` through `confirme` once per letter of `reponses`, each
// confirmation answered in the question box it raises (O Oui, N Non, K OK
// to a refusal, I OK to a notice the dialog closes after; "-" or no letter:
// no box), each box's text added to `questions`. True when the dialog was
// still open after a Non or a refusal's OK; a dialog left open at the end
// is cancelled.
bool confirmeEtRepond(QDialog *dialogue, const QString &reponses, QStringList &questions,
                      const std::function<void()> &confirme) {
  bool ouvert = false;
  for (const QChar reponse : reponses.isEmpty() ? u"-"_s : reponses) {
    if (reponse != u'-') {
      QTimer::singleShot(0, [&questions, reponse] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        // The question as the user copies it, without what wraps it.
        questions << texteCopie(boite);
        const auto bouton = reponse == u'O' ? QMessageBox::Yes : (reponse == u'N' ? QMessageBox::No : QMessageBox::Ok);
        QCOMPARE(boite->icon(), reponse == u'I' ? QMessageBox::Information : QMessageBox::Warning);
        QVERIFY(boite->button(bouton));
        boite->button(bouton)->click();
      });
    }
    confirme();
    if (reponse == u'N' || reponse == u'K') ouvert = dialogue->isVisible();
  }
  if (dialogue->isVisible()) dialogue->reject();
  return ouvert;
}

// Makes in `dossier` the files (and folders, "/" at the end) named, each
// file holding "avant", the first named the oldest.
void creeFichiers(const QString &dossier, const QStringList &existants) {
  QVERIFY(QDir().mkpath(dossier));
  const QDateTime maintenant = QDateTime::currentDateTime();
  for (qsizetype i = 0; i < existants.size(); ++i) {
    const QString &e = existants[i];
    QVERIFY(QDir().mkpath(QDir(dossier).filePath(e.endsWith(u'/') ? e : QFileInfo(e).path())));
    if (e.endsWith(u'/')) continue;
    QFile f(QDir(dossier).filePath(e));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write("avant"), 5);
    QVERIFY(f.setFileTime(maintenant.addSecs(60 * (i - existants.size())), QFileDevice::FileModificationTime));
  }
}

}  // namespace

class TstPlateformeQt : public QObject {
  Q_OBJECT
  // Where Qt keeps what its file dialogs remember (columns, folders): a
  // user's own state would change what the dialogs first show.
  QTemporaryDir reglagesQt_;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(reglagesQt_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglagesQt_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglagesQt_.path());
    // As every program starts: Qt in French, the stand-in faces.
    installeTraductionQt();
    installePolicesDeRemplacement();
    installeDialoguesFichiersEnFrancais();
    installePlateformeQt();
  }

  void buttonsAndIconsAreTheRequestedOnes_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<int>("icone");
    QTest::newRow("OK, exclamation") << int(vbOKOnly + vbExclamation) << QStringList{QStringLiteral("OK")} << int(QMessageBox::Warning);
    QTest::newRow("OK/Cancel, information") << int(vbOKCancel + vbInformation)
                                            << QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")} << int(QMessageBox::Information);
    QTest::newRow("Yes/No/Cancel, question")
        << int(vbYesNoCancel + vbQuestion) << QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non"), QStringLiteral("Annuler")}
        << int(QMessageBox::Question);
    QTest::newRow("Yes/No, stop") << int(vbYesNo + vbCritical) << QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}
                                  << int(QMessageBox::Critical);
    QTest::newRow("Abort/Retry/Ignore") << int(vbAbortRetryIgnore)
                                        << QStringList{QStringLiteral("&Abandonner"), QStringLiteral("&Réessayer"), QStringLiteral("&Ignorer")}
                                        << int(QMessageBox::NoIcon);
    QTest::newRow("Retry/Cancel") << int(vbRetryCancel) << QStringList{QStringLiteral("&Réessayer"), QStringLiteral("Annuler")}
                                  << int(QMessageBox::NoIcon);
  }
  void buttonsAndIconsAreTheRequestedOnes() {
    QFETCH(int, style);
    QFETCH(QStringList, boutons);
    QFETCH(int, icone);
    QStringList vus;
    QMessageBox::Icon vue = QMessageBox::NoIcon;
    repond(style, [](QMessageBox *) {}, &vus, &vue);
    vus.sort();
    boutons.sort();
    QCOMPARE(vus, boutons);
    QCOMPARE(int(vue), icone);
  }

  void theButtonPressedComesBack_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("reponse");
    QTest::newRow("Oui") << int(vbYesNo) << QStringLiteral("&Oui") << int(vbYes);
    QTest::newRow("Non") << int(vbYesNoCancel) << QStringLiteral("&Non") << int(vbNo);
    QTest::newRow("Annuler") << int(vbYesNoCancel) << QStringLiteral("Annuler") << int(vbCancel);
    QTest::newRow("Ignorer") << int(vbAbortRetryIgnore) << QStringLiteral("&Ignorer") << int(vbIgnore);
    QTest::newRow("OK") << int(vbOKCancel) << QStringLiteral("OK") << int(vbOK);
  }
  void theButtonPressedComesBack() {
    QFETCH(int, style);
    QFETCH(QString, bouton);
    QFETCH(int, reponse);
    QCOMPARE(repond(style, clique(bouton)), reponse);
  }

  // Escape is Cancel where the box has one, OK where OK is alone, and does
  // nothing on a Yes/No or Abort/Retry/Ignore box (nor does its close box).
  void escapeAnswersCancelOrOkOnly_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<int>("reponse");
    QTest::newRow("OK") << int(vbOKOnly) << false << int(vbOK);
    QTest::newRow("OK/Cancel") << int(vbOKCancel) << false << int(vbCancel);
    QTest::newRow("Yes/No/Cancel") << int(vbYesNoCancel) << false << int(vbCancel);
    QTest::newRow("Retry/Cancel") << int(vbRetryCancel) << false << int(vbCancel);
    QTest::newRow("Yes/No") << int(vbYesNo) << true << 0;
    QTest::newRow("Abort/Retry/Ignore") << int(vbAbortRetryIgnore) << true << 0;
  }
  void escapeAnswersCancelOrOkOnly() {
    QFETCH(int, style);
    QFETCH(bool, ignore);
    QFETCH(int, reponse);
    bool ouverte = false;
    const int obtenue = repond(style, echap, nullptr, nullptr, &ouverte);
    QCOMPARE(ouverte, ignore);
    if (!ignore) {
      QCOMPARE(obtenue, reponse);
      return;
    }
    repond(style, [](QMessageBox *b) { b->close(); }, nullptr, nullptr, &ouverte);
    QVERIFY(ouverte);
  }

  // The input box: French buttons, the text typed on OK, nothing on Annuler.
  void theInputBoxGivesTheTextOrNothing() {
    for (const bool ok : {true, false}) {
      QStringList boutons;
      QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        for (QPushButton *b : boite->findChildren<QPushButton *>()) boutons << b->text();
        boite->setTextValue(QStringLiteral("CLIENT"));
        for (QPushButton *b : boite->findChildren<QPushButton *>())
          if (b->text() == (ok ? QStringLiteral("OK") : QStringLiteral("Annuler"))) b->click();
      });
      const auto texte = Plateforme::instance().saisie(QStringLiteral("Nom ?"), QStringLiteral("Saisie"), QStringLiteral("défaut"));
      boutons.sort();
      QCOMPARE(boutons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
      QCOMPARE(texte, ok ? std::optional<QString>(QStringLiteral("CLIENT")) : std::nullopt);
    }
  }

  // The colour and font dialogs carry the title they are given.
  void colourAndFontDialogsShowTheirTitle() {
    QStringList titres;
    const auto ferme = [&titres] {
      QTimer::singleShot(0, [&titres] {
        auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialogue);
        titres << dialogue->windowTitle();
        dialogue->reject();
      });
    };
    ferme();
    QCOMPARE(Plateforme::instance().dialogueCouleur(0x00FF, QStringLiteral("Couleur de fond")), std::nullopt);
    ferme();
    QCOMPARE(Plateforme::instance().dialoguePolice(Police{}, QStringLiteral("Police")).has_value(), false);
    QCOMPARE(titres, (QStringList{QStringLiteral("Couleur de fond"), QStringLiteral("Police")}));
  }

  // The font dialog opens on the font's own style, among the styles of the
  // family that draws it (a family this machine lacks shown through its
  // stand-in, whatever names Qt gives styles in French); OK gives back every
  // value the user left as it was (the stored name included) and the one
  // changed: each of the four styles chosen is the one given back.
  void theFontDialogOpensOnTheFontsStyleAndGivesTheOneChosen_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("taille");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    for (const char *nom : {"MS Sans Serif", "Arial"})
      for (const bool gras : {false, true})
        for (const bool italique : {false, true})
          QTest::addRow("%s%s%s", nom, gras ? " bold" : "", italique ? " italic" : "")
              << utf8(nom) << (gras ? 8.25 : 10.0) << gras << italique;
  }
  void theFontDialogOpensOnTheFontsStyleAndGivesTheOneChosen() {
    QFETCH(QString, nom);
    QFETCH(double, taille);
    QFETCH(bool, gras);
    QFETCH(bool, italique);
    Police initiale;
    initiale.nom = nom;
    initiale.taille = taille;
    initiale.gras = gras;
    initiale.italique = italique;
    // Whether a style of a family is bold, italic (or oblique), as the font
    // the database gives for it is; a style with that weight and slant.
    const auto estTel = [](const QString &famille, const QString &style, bool g, bool i) {
      const QFont f = QFontDatabase::font(famille, style, 12);
      return f.bold() == g && f.italic() == i;
    };
    const auto styleAvec = [&estTel](const QString &famille, bool g, bool i) {
      for (const QString &style : QFontDatabase::styles(famille))
        if (estTel(famille, style, g, i)) return style;
      return QString();
    };
    // Opens the dialog; `choix` picks a style in its list (none: OK as
    // shown, and the size changed when `nouvelleTaille`).
    const auto ouvre = [&](const std::optional<std::pair<bool, bool>> &choix, double nouvelleTaille, QString *montre) {
      QTimer::singleShot(0, [&] {
        auto *dialogue = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialogue);
        const QString famille = dialogue->currentFont().family();
        QListView *liste = nullptr;
        for (QListView *l : dialogue->findChildren<QListView *>())
          if (l->model()->rowCount() > 0 && l->model()->rowCount() == QFontDatabase::styles(famille).size() &&
              l->model()->index(0, 0).data().toString() == QFontDatabase::styles(famille).first())
            liste = l;
        QVERIFY(liste);
        if (montre) *montre = liste->currentIndex().data().toString();
        if (choix) {
          const QString style = styleAvec(famille, choix->first, choix->second);
          for (int r = 0; r < liste->model()->rowCount(); ++r)
            if (liste->model()->index(r, 0).data().toString() == style) liste->setCurrentIndex(liste->model()->index(r, 0));
        }
        if (nouvelleTaille > 0) {
          QFont f = dialogue->currentFont();
          f.setPointSizeF(nouvelleTaille);
          dialogue->setCurrentFont(f);
        }
        dialogue->accept();
      });
      return Plateforme::instance().dialoguePolice(initiale, u"Police"_s);
    };

    // Shown: the family's own style with this weight and slant.
    const QString famille = policeAffichable(initiale).family();
    QVERIFY(!famille.isEmpty());
    QString montre;
    std::optional<Police> choisie = ouvre(std::nullopt, 0, &montre);
    if (!styleAvec(famille, gras, italique).isEmpty()) {
      QVERIFY2(estTel(famille, montre, gras, italique), qPrintable(famille + u" / "_s + montre));
    }
    QVERIFY(choisie.has_value());
    QCOMPARE(choisie->nom, nom);
    QCOMPARE(choisie->taille, taille);
    QCOMPARE(choisie->gras, gras);
    QCOMPARE(choisie->italique, italique);
    QVERIFY(!choisie->souligne && !choisie->barre);
    // The size changed, the rest kept.
    choisie = ouvre(std::nullopt, 14.0, nullptr);
    QVERIFY(choisie.has_value());
    QCOMPARE(choisie->nom, nom);
    QCOMPARE(choisie->taille, 14.0);
    QCOMPARE(choisie->gras, gras);
    QCOMPARE(choisie->italique, italique);
    // Each style the family has, chosen in the list, comes back.
    for (const bool g : {false, true}) {
      for (const bool i : {false, true}) {
        if (styleAvec(famille, g, i).isEmpty()) continue;
        choisie = ouvre(std::pair{g, i}, 0, nullptr);
        QVERIFY(choisie.has_value());
        QCOMPARE(choisie->nom, nom);
        QCOMPARE(choisie->taille, taille);
        QVERIFY2(choisie->gras == g && choisie->italique == i,
                 qPrintable(u"%1: %2 %3"_s.arg(styleAvec(famille, g, i)).arg(choisie->gras).arg(choisie->italique)));
      }
    }
  }

  // Without a printer the dialog prints to a PDF file: the one proposed.
  void thePrintDialogOffersTheProposedPdf() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    QString offert, titre;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      titre = dialogue->windowTitle();
      if (auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("filename"))) offert = nom->text();
      dialogue->reject();
    });
    const QString pdf = QDir::temp().filePath(QStringLiteral("Ventes.pdf"));
    QVERIFY(!Plateforme::instance().dialogueImpression(QStringLiteral("Impression du M.C.D."), pdf));
    QCOMPARE(titre, QStringLiteral("Impression du M.C.D."));
    QCOMPARE(offert, pdf);

    // The picture of a window, with no printer, offers the same.
    QString propose;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      propose = dialogue->selectedFiles().value(0);
      dialogue->reject();
    });
    QVERIFY(!Plateforme::instance().imprimeImage(QImage(10, 10, QImage::Format_RGB32), QStringLiteral("Création T"), pdf));
    QCOMPARE(propose, pdf);
  }

  // The save dialog gives the file the program writes: the path typed with
  // its extension added, found whatever the case of its folders and name;
  // the question before replacing is asked of that file (Non keeps the
  // dialog open, Oui gives the file).
  void theSaveDialogAsksOfTheFileWritten_data() {
    QTest::addColumn<QStringList>("existants");  // files and folders ("/" at the end) of the folder
    QTest::addColumn<QString>("saisi");          // typed in the name box
    QTest::addColumn<QString>("reponses");       // the answers to the questions asked, N (Non) or O (Oui)
    QTest::addColumn<QString>("question");       // the question asked, or ""
    QTest::addColumn<QString>("attendu");        // the file given back, "" when none
    const QStringList film{QStringLiteral("autre film.mcd")};
    QTest::newRow("name without its extension, beside the file")
        << film << QStringLiteral("autre film") << QStringLiteral("NO")
        << QStringLiteral("autre film.mcd existe déjà. Voulez-vous l'écraser ?") << QStringLiteral("autre film.mcd");
    QTest::newRow("name in another case") << film << QStringLiteral("AUTRE FILM.MCD") << QStringLiteral("O")
                                          << QStringLiteral("autre film.mcd existe déjà. Voulez-vous l'écraser ?")
                                          << QStringLiteral("autre film.mcd");
    QTest::newRow("a new name") << film << QStringLiteral("film") << QString() << QString() << QStringLiteral("film.mcd");
    QTest::newRow("another extension stays") << film << QStringLiteral("autre film.txt") << QString() << QString()
                                             << QStringLiteral("autre film.txt");
    QTest::newRow("folder typed in another case")
        << QStringList{QStringLiteral("FESTIVAL/")} << QStringLiteral("fEsTiVaL/Jury & prix") << QString() << QString()
        << QStringLiteral("FESTIVAL/Jury & prix.mcd");
    QTest::newRow("file and folder in another case")
        << QStringList{QStringLiteral("FESTIVAL/Jury & Prix.MCD")} << QStringLiteral("festival/jury & prix")
        << QStringLiteral("O") << QStringLiteral("Jury & Prix.MCD existe déjà. Voulez-vous l'écraser ?")
        << QStringLiteral("FESTIVAL/Jury & Prix.MCD");
    // A pattern names no file: the dialog stays, and is cancelled here.
    QTest::newRow("a pattern") << film << QStringLiteral("*.mcd") << QString() << QString() << QString();
    // Blanks and dots that end a name are no part of it.
    const QStringList chantier{QStringLiteral("chantier naval.mcd")};
    const QString remplacerChantier = QStringLiteral("chantier naval.mcd existe déjà. Voulez-vous l'écraser ?");
    QTest::newRow("name ending in a blank") << chantier << QStringLiteral("chantier naval ") << QStringLiteral("O")
                                            << remplacerChantier << QStringLiteral("chantier naval.mcd");
    QTest::newRow("name ending in a dot") << chantier << QStringLiteral("chantier naval.") << QStringLiteral("NO")
                                          << remplacerChantier << QStringLiteral("chantier naval.mcd");
    QTest::newRow("name ending in blanks and dots, new file")
        << QStringList() << QStringLiteral("coque . .") << QString() << QString() << QStringLiteral("coque.mcd");
    // What cannot be written keeps the dialog open, saying why (K: OK).
    QTest::newRow("a folder that does not exist")
        << film << QStringLiteral("chantiers/naval") << QStringLiteral("K")
        << QStringLiteral("Le dossier %D/chantiers n'existe pas.\nVérifiez le chemin du fichier.") << QString();
    const QString longDossier =
        u"chantiers_navals_de_l_estuaire_modeles_en_lecture_seule_versions_archivees_"_s
        u"relues_et_corrigees_par_le_bureau_d_etudes_puis_validees"_s;
    QTest::newRow("a long folder that does not exist")
        << film << longDossier + u"/naval"_s << QStringLiteral("K")
        << u"Le dossier %D/"_s + longDossier + u" n'existe pas.\nVérifiez le chemin du fichier."_s << QString();
    QTest::newRow("dots alone") << film << QStringLiteral("...") << QStringLiteral("K")
                                << QStringLiteral("« ... » ne peut pas nommer un fichier.") << QString();
  }
  void theSaveDialogAsksOfTheFileWritten() {
    QFETCH(QStringList, existants);
    QFETCH(QString, saisi);
    QFETCH(QString, reponses);
    QFETCH(QString, question);
    QFETCH(QString, attendu);
    QTemporaryDir temporaire;
    const QString dossier = temporaire.filePath(QStringLiteral("Modèles d'été"));
    for (const QString &e : existants) {
      QVERIFY(QDir().mkpath(QDir(dossier).filePath(e.endsWith(u'/') ? e : QFileInfo(e).path())));
      if (!e.endsWith(u'/')) {
        QFile f(QDir(dossier).filePath(e));
        QVERIFY(f.open(QIODevice::WriteOnly));
      }
    }
    QVERIFY(QDir().mkpath(dossier));
    QStringList questions;
    bool ouvertApresNon = false;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      auto *nom = dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
      QVERIFY(nom);
      ouvertApresNon = confirmeEtRepond(dialogue, reponses, questions, [&] {
        nom->setText(saisi);
        QTest::keyClick(nom, Qt::Key_Return);
      });
    });
    const QString choisi = Plateforme::instance().dialogueEnregistrer(
        QStringLiteral("Enregistrer MCD"), QStringLiteral("M.C.D. (*.mcd)"), QDir(dossier).filePath(QStringLiteral("m.mcd")),
        QStringLiteral("mcd"));
    QCOMPARE(choisi, attendu.isEmpty() ? QString() : QDir(dossier).filePath(attendu));
    const QString posee = QString(question).replace(u"%D"_s, dossier);
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList(reponses.size(), posee));
    QCOMPARE(ouvertApresNon, reponses.contains(u'N') || reponses.contains(u'K'));
  }

  // A file the program could not write is told before the save dialog
  // closes, naming it with the reason, and the dialog stays open on the
  // name typed: a folder, or an existing file, that refuses writing; a FIFO
  // (which the dialog does not wait on) or a folder named like the file.
  void theSaveDialogTellsAFileItCannotWriteBeforeClosing_data() {
    QTest::addColumn<QString>("verrouille");  // what refuses writing: the folder, the file typed, or what has its name
    QTest::newRow("read-only folder") << u"dossier"_s;
    QTest::newRow("read-only file") << u"fichier"_s;
    QTest::newRow("FIFO of that name") << u"tube"_s;
    QTest::newRow("folder of that name") << u"nom"_s;
  }
  void theSaveDialogTellsAFileItCannotWriteBeforeClosing() {
    QFETCH(QString, verrouille);
    QTemporaryDir temporaire;
    const QDir dossier(temporaire.filePath(u"Ruchers & miellerie d'été"_s));
    QVERIFY(QDir().mkpath(dossier.path()));
    const QString fichier = dossier.filePath(u"Coopérative apicole.mcd"_s);
    QVERIFY(EnvironnementTest::ecritOctets(fichier, "avant"));
    const QString cible = verrouille == u"fichier" ? fichier : dossier.filePath(u"rucher.mcd"_s);
    QString raison = raisonSysteme(::geteuid() == 0 ? EPERM : EACCES);
    QString verrou;
    const auto deverrouille = qScopeGuard([&verrou] {
      if (!verrou.isEmpty()) EnvironnementTest::verrouilleDossier(verrou, false);
    });
    if (verrouille == u"tube") {
      QVERIFY(::mkfifo(QFile::encodeName(cible).constData(), 0600) == 0);
      raison = u"C'est un tube nommé (FIFO), pas un fichier"_s;
    } else if (verrouille == u"nom") {
      QVERIFY(QDir().mkpath(cible));
      raison = u"C'est un dossier"_s;
    } else {
      const QString aVerrouiller = verrouille == u"dossier" ? dossier.path() : fichier;
      if (!EnvironnementTest::verrouilleDossier(aVerrouiller, true)) QSKIP("this machine cannot make a file refuse writing");
      verrou = aVerrouiller;
    }
    QStringList questions;
    bool ouvert = false;
    QString resteDansLaBoite;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      auto *nom = dialogue->findChild<QLineEdit *>(u"fileNameEdit"_s);
      QVERIFY(nom);
      ouvert = confirmeEtRepond(dialogue, u"K"_s, questions, [&] {
        nom->setText(QFileInfo(cible).completeBaseName());
        QTest::keyClick(nom, Qt::Key_Return);
        resteDansLaBoite = nom->text();
      });
    });
    const QString choisi = Plateforme::instance().dialogueEnregistrer(u"Enregistrer MCD"_s, u"M.C.D. (*.mcd)"_s, fichier,
                                                                     u"mcd"_s);
    QVERIFY(choisi.isEmpty());
    QVERIFY(ouvert);
    QCOMPARE(resteDansLaBoite, QFileInfo(cible).completeBaseName());
    QCOMPARE(questions.size(), 1);
    const QStringList lignes = questions.value(0).split(u'\n');
    QCOMPARE(lignes.value(0), u"Impossible d'écrire le fichier "_s + cible);
    // The reason, in French.
    QCOMPARE(lignes.value(1), raison);
    QCOMPARE(EnvironnementTest::litOctets(fichier), QByteArray("avant"));
    QCOMPARE(dossier.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(fichier).fileName()});
  }

  // Printing to a PDF file names it as the save dialogs name files, in the
  // print dialog and in the dialog that prints a window's picture alike:
  // ".pdf" added to any name that does not end in it (an image's name
  // included), trailing blanks and dots dropped, the question asked of that
  // file (Non keeps the dialog open and the file as it was), a file that
  // cannot be written told, naming it, with the system's reason.
  void printingToAFileNamesThePdfAsTheSaveDialogsDo_data() {
    QTest::addColumn<bool>("image");            // the window's picture (imprimeImage), else the print dialog
    QTest::addColumn<QStringList>("existants");  // the folder's files, each holding "avant"
    QTest::addColumn<QString>("saisi");          // typed in the file box, after the folder
    QTest::addColumn<QString>("reponses");       // N (Non), O (Oui), K (OK)
    QTest::addColumn<QString>("question");       // every box's text, %D the folder
    QTest::addColumn<QString>("attendu");        // the PDF file printed to, "" when cancelled
    const QStringList plan{u"plan.pdf"_s};
    const QString remplacer = u"plan.pdf existe déjà. Voulez-vous l'écraser ?"_s;
    const QStringList affiche{u"affiche.png"_s, u"affiche.png.pdf"_s};
    const QString remplacerAffiche = u"affiche.png.pdf existe déjà. Voulez-vous l'écraser ?"_s;
    const QString long_(260, u'n');
    for (const bool image : {false, true}) {
      const char *par = image ? "picture" : "print dialog";
      QTest::addRow("%s: name without .pdf beside the PDF", par) << image << plan << u"plan"_s << u"NO"_s << remplacer
                                                                  << u"plan.pdf"_s;
      QTest::addRow("%s: name ending in a dot", par) << image << plan << u"plan."_s << u"O"_s << remplacer << u"plan.pdf"_s;
      QTest::addRow("%s: .PDF in another case", par) << image << plan << u"PLAN.PDF"_s << u"O"_s << remplacer
                                                      << u"plan.pdf"_s;
      QTest::addRow("%s: a new name", par) << image << plan << u"coque"_s << QString() << QString() << u"coque.pdf"_s;
      QTest::addRow("%s: an image's name, Non", par) << image << affiche << u"affiche.png"_s << u"N"_s
                                                      << remplacerAffiche << QString();
      QTest::addRow("%s: an image's name, Oui", par) << image << affiche << u"affiche.png"_s << u"O"_s
                                                      << remplacerAffiche << u"affiche.png.pdf"_s;
      QTest::addRow("%s: a name too long", par)
          << image << plan << long_ << u"K"_s
          << u"Impossible d'écrire le fichier %D/"_s + long_ + u".pdf\nNom de fichier trop long"_s << QString();
    }
  }
  void printingToAFileNamesThePdfAsTheSaveDialogsDo() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    QFETCH(bool, image);
    QFETCH(QStringList, existants);
    QFETCH(QString, saisi);
    QFETCH(QString, reponses);
    QFETCH(QString, question);
    QFETCH(QString, attendu);
    QTemporaryDir temporaire;
    const QDir dossier(temporaire.path());
    creeFichiers(dossier.path(), existants);
    QStringList questions;
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      // The picture's dialog is confirmed by Entrée in its name box, the
      // print dialog by its OK button.
      auto *nom = dialogue->findChild<QLineEdit *>(image ? u"fileNameEdit"_s : u"filename"_s);
      auto *boutons = dialogue->findChild<QDialogButtonBox *>();
      QVERIFY(nom && boutons && (image || boutons->button(QDialogButtonBox::Ok)));
      // Typed as a user types: in the name box, which has the keyboard (the
      // file proposed, selected in the list, then no longer is).
      QVERIFY(QTest::qWaitForWindowActive(dialogue));
      nom->setFocus();
      QVERIFY(nom->hasFocus());
      ouvert = confirmeEtRepond(dialogue, reponses, questions, [&] {
        nom->setText(dossier.filePath(saisi));
        if (image) QTest::keyClick(nom, Qt::Key_Return);
        else boutons->button(QDialogButtonBox::Ok)->click();
      });
    });
    const QString propose = dossier.filePath(u"plan.pdf"_s);
    QString imprime;
    if (image) {
      if (Plateforme::instance().imprimeImage(QImage(10, 10, QImage::Format_RGB32), u"Création T"_s, propose))
        imprime = attendu.isEmpty() ? u"?"_s : dossier.filePath(attendu);
    } else {
      const auto appareil = Plateforme::instance().dialogueImpression(u"Impression du M.C.D."_s, propose);
      if (appareil) imprime = appareil->fichierPdf();
    }
    QCOMPARE(imprime, attendu.isEmpty() ? QString() : dossier.filePath(attendu));
    const QString posee = QString(question).replace(u"%D"_s, dossier.path());
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList(reponses.size(), posee));
    QCOMPARE(ouvert, reponses.contains(u'N') || reponses.contains(u'K'));
    // Nothing written under the name as typed, nothing left by the check;
    // the other files as they were; the picture printed in the file chosen.
    QStringList fichiers = existants;
    if (image && !attendu.isEmpty() && !fichiers.contains(attendu)) fichiers << attendu;
    fichiers.sort();
    QCOMPARE(dossier.entryList(QDir::Files, QDir::Name), fichiers);
    for (const QString &f : existants)
      if (f != attendu || !image) QCOMPARE(EnvironnementTest::litOctets(dossier.filePath(f)), QByteArray("avant"));
    if (image && !attendu.isEmpty()) QVERIFY(EnvironnementTest::litOctets(dossier.filePath(attendu)).startsWith("%PDF"));
  }

  // The open dialog opens the file named in its box, typed or put there by a
  // double-click in the list, whatever the list still selects (what the box
  // named while it was being typed): a name spelt as a file is that file,
  // also beside newer twins, and stays the one the program reads; else it
  // is found as every path the programs open (any letter case, the newest
  // of twins, told; the filter's extension tried first on a name without
  // one; trailing blanks and dots dropped). A name no file answers, and
  // several names, are told, the dialog staying open.
  void theOpenDialogOpensTheFileNamedInItsBox_data() {
    QTest::addColumn<QStringList>("existants");  // oldest first; folders end in "/"
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("geste");     // "tape", "selection" (typed over a stale selection), "double-clic"
    QTest::addColumn<QString>("saisi");     // typed, or double-clicked in the list
    QTest::addColumn<QString>("reponses");  // K: a refusal's OK, I: the notice's OK
    QTest::addColumn<QString>("question");  // %D the folder
    QTest::addColumn<QString>("attendu");   // the file opened, "" when none
    const QString mld = u"M.L.D. (*.mld)"_s, txt = u"Import MCD (*.txt)"_s, tape = u"tape"_s;
    const QStringList saison{u"saison.MLD"_s};
    QTest::newRow("extension in another case") << saison << mld << tape << u"saison.mld"_s << QString() << QString()
                                               << u"saison.MLD"_s;
    QTest::newRow("name without extension") << saison << mld << tape << u"saison"_s << QString() << QString()
                                            << u"saison.MLD"_s;
    QTest::newRow("name upper-cased") << saison << mld << tape << u"SAISON"_s << QString() << QString()
                                      << u"saison.MLD"_s;
    QTest::newRow("name ending in a blank and a dot")
        << saison << mld << tape << u"saison ."_s << QString() << QString() << u"saison.MLD"_s;
    QTest::newRow("twins, none spelt so: the newest, told")
        << QStringList{u"saison.MLD"_s, u"Saison.mld"_s} << mld << tape << u"saison"_s << u"I"_s
        << u"Aucun fichier ne s'appelle exactement saison.\nPlusieurs portent ce nom aux majuscules près ; "_s
           u"le plus récent est ouvert :\n%D/Saison.mld"_s
        << u"Saison.mld"_s;
    const QStringList jumeaux{u"Jumeau.txt"_s, u"jumeau.TXT"_s};
    QTest::newRow("one of twins typed as spelt, the older") << jumeaux << txt << tape << u"Jumeau.txt"_s << QString()
                                                             << QString() << u"Jumeau.txt"_s;
    QTest::newRow("one of twins double-clicked, the older")
        << jumeaux << txt << u"double-clic"_s << u"Jumeau.txt"_s << QString() << QString() << u"Jumeau.txt"_s;
    QTest::newRow("twins, neither typed as spelt")
        << jumeaux << txt << tape << u"JUMEAU.txt"_s << u"I"_s
        << u"Aucun fichier ne s'appelle exactement JUMEAU.txt.\nPlusieurs portent ce nom aux majuscules près ; "_s
           u"le plus récent est ouvert :\n%D/jumeau.TXT"_s
        << u"jumeau.TXT"_s;
    QTest::newRow("typed over a stale selection of the list")
        << QStringList{u"Orchestre/"_s, u"autre.MLD"_s, u"saison.MLD"_s} << mld << u"selection"_s << u"SAISON.MLD"_s
        << QString() << QString() << u"saison.MLD"_s;
    QTest::newRow("the filter's extension before the bare name")
        << QStringList{u"saison"_s, u"saison.MLD"_s} << mld << tape << u"saison"_s << QString() << QString()
        << u"saison.MLD"_s;
    QTest::newRow("folder in another case") << QStringList{u"Orchestre/saison.MLD"_s} << mld << tape
                                            << u"ORCHESTRE/saison"_s << QString() << QString()
                                            << u"Orchestre/saison.MLD"_s;
    QTest::newRow("every file, no extension added")
        << QStringList{u"Notes"_s} << u"Tous (*)"_s << tape << u"notes"_s << QString() << QString() << u"Notes"_s;
    QTest::newRow("a name no file answers")
        << saison << mld << tape << u"hiver"_s << u"K"_s
        << u"Le fichier %D/hiver n'existe pas.\nVérifiez le nom du fichier."_s << QString();
    QTest::newRow("several names") << QStringList{u"saison.MLD"_s, u"hiver.MLD"_s} << mld << tape
                                   << u"\"saison.MLD\" \"hiver.MLD\""_s << u"K"_s
                                   << u"Un seul fichier peut être choisi à la fois."_s << QString();
  }
  void theOpenDialogOpensTheFileNamedInItsBox() {
    QFETCH(QStringList, existants);
    QFETCH(QString, filtre);
    QFETCH(QString, geste);
    QFETCH(QString, saisi);
    QFETCH(QString, reponses);
    QFETCH(QString, question);
    QFETCH(QString, attendu);
    QTemporaryDir temporaire;
    const QDir dossier(temporaire.filePath(u"Saisons de l'orchestre & été"_s));
    creeFichiers(dossier.path(), existants);
    QStringList questions;
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      auto *nom = dialogue->findChild<QLineEdit *>(u"fileNameEdit"_s);
      auto *liste = dialogue->findChild<QTreeView *>(u"treeView"_s);
      auto *modele = liste ? qobject_cast<QFileSystemModel *>(liste->model()) : nullptr;
      QVERIFY(nom && modele);
      QVERIFY(QTest::qWaitForWindowExposed(dialogue));
      const auto ligne = [&](QString n) {
        if (n.endsWith(u'/')) n.chop(1);
        return modele->index(dossier.filePath(QFileInfo(n).fileName()));
      };
      // The list shows every name the gesture uses.
      if (geste != u"tape")
        for (const QString &n : existants) QTRY_VERIFY(liste->visualRect(ligne(n)).isValid());
      ouvert = confirmeEtRepond(dialogue, reponses, questions, [&] {
        if (geste == u"double-clic") {
          const QRect cellule = liste->visualRect(ligne(saisi));
          QVERIFY(cellule.isValid());
          QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, cellule.center());
          QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, cellule.center());
          return;
        }
        if (geste == u"selection") {
          // What the list selected while the box was being typed, the box
          // not having the keyboard yet.
          liste->setFocus();
          for (const QString &n : existants)
            if (!egalSansCasse(QFileInfo(n).fileName(), saisi))
              liste->selectionModel()->select(ligne(n), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        nom->setText(saisi);
        QTest::keyClick(nom, Qt::Key_Return);
      });
    });
    const QString choisi = Plateforme::instance().dialogueOuvrir(u"Ouvrir MLD"_s, filtre, dossier.path());
    QCOMPARE(choisi, attendu.isEmpty() ? QString() : dossier.filePath(attendu));
    const QString posee = QString(question).replace(u"%D"_s, dossier.path());
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList(reponses.size(), posee));
    QCOMPARE(ouvert, reponses.contains(u'K'));
    // What the program reads under that path is the file opened.
    if (!choisi.isEmpty()) QCOMPARE(trouveFichier(choisi), choisi);
  }

  // The file dialogs list files in French, the suite's and the ones Qt
  // opens itself: a folder's type, a file's size, type and date, each shown
  // whole at the dialog's own width, its column's title too.
  void fileDialogsListFilesInFrench() {
    QTemporaryDir temporaire;
    creeFichiers(temporaire.path(), {u"Partitions/"_s, u"saison.MLD"_s, u"notes"_s,
                                     u"compte rendu de l'assemblée générale des apiculteurs.txt"_s});
    const auto listeEntiere = [](QFileDialog *dialogue, const QString &dossier, QStringList *lignes) {
      auto *liste = dialogue->findChild<QTreeView *>(u"treeView"_s);
      QVERIFY(liste);
      auto *delegue = dynamic_cast<DelegueFichiers *>(liste->itemDelegate());
      auto *modele = qobject_cast<QFileSystemModel *>(liste->model());
      QVERIFY(delegue && modele);
      QVERIFY(QTest::qWaitForWindowExposed(dialogue));
      const QModelIndex racine = modele->index(dossier);
      QTRY_COMPARE(modele->rowCount(racine), 4);
      QHeaderView *entete = liste->header();
      for (int ligne = 0; ligne < 4; ++ligne) {
        QStringList cellules;
        for (int colonne = 0; colonne < 4; ++colonne) {
          const QModelIndex index = modele->index(ligne, colonne, racine);
          cellules << delegue->texte(index);
          if (colonne == 0) continue;
          // What the cell and its title show fit the column.
          QStyleOptionViewItem option;
          option.initFrom(liste);
          QTRY_VERIFY2(entete->sectionSize(colonne) >= delegue->sizeHint(option, index).width() &&
                           entete->sectionSize(colonne) >= entete->sectionSizeHint(colonne),
                       qPrintable(cellules.last()));
        }
        // The date, day first, as a French desktop writes it.
        QVERIFY2(QRegularExpression(u"^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"_s).match(cellules.takeLast()).hasMatch(),
                 qPrintable(cellules.join(u'|')));
        if (lignes) *lignes << cellules.join(u'|');
      }
      // Names keep a fair share of the list.
      QVERIFY(entete->sectionSize(0) >= 200);
    };
    QStringList lignes;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      listeEntiere(dialogue, temporaire.path(), &lignes);
      dialogue->reject();
    });
    Plateforme::instance().dialogueOuvrir(u"Ouvrir"_s, u"Tous (*)"_s, temporaire.path());
    lignes.sort();
    QCOMPARE(lignes, (QStringList{u"Partitions||Dossier"_s,
                                  u"compte rendu de l'assemblée générale des apiculteurs.txt|5 octets|Fichier txt"_s,
                                  u"notes|5 octets|Fichier"_s, u"saison.MLD|5 octets|Fichier MLD"_s}));

    // A dialog Qt opens itself (the print dialog's file button).
    QFileDialog autre(nullptr, u"Imprimer dans un fichier"_s, temporaire.path());
    autre.setOption(QFileDialog::DontUseNativeDialog);
    autre.show();
    QVERIFY(dynamic_cast<DelegueFichiers *>(autre.findChild<QTreeView *>(u"treeView"_s)->itemDelegate()));
    listeEntiere(&autre, temporaire.path(), nullptr);
  }

  // A pattern typed in the name box shows what it matches, and the
  // program's own types stay offered beside it.
  void aPatternTypedKeepsTheProgramsTypes() {
    QTemporaryDir temporaire;
    creeFichiers(temporaire.path(), {u"saison.MLD"_s, u"notes.txt"_s});
    QStringList filtres, vus;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialogue);
      auto *nom = dialogue->findChild<QLineEdit *>(u"fileNameEdit"_s);
      auto *liste = dialogue->findChild<QTreeView *>(u"treeView"_s);
      QVERIFY(nom && liste);
      nom->setText(u"*.txt"_s);
      QTest::keyClick(nom, Qt::Key_Return);
      QVERIFY(dialogue->isVisible());
      filtres = dialogue->nameFilters();
      QCOMPARE(dialogue->selectedNameFilter(), u"*.txt"_s);
      auto *modele = qobject_cast<QFileSystemModel *>(liste->model());
      QVERIFY(modele);
      // Shown: the text file alone, then, the program's type chosen again,
      // its models.
      const auto montres = [&] {
        QStringList noms;
        const QModelIndex racine = modele->index(temporaire.path());
        for (int r = 0; r < modele->rowCount(racine); ++r) {
          const QModelIndex index = modele->index(r, 0, racine);
          if (!liste->isRowHidden(r, racine) && modele->flags(index).testFlag(Qt::ItemIsEnabled)) noms << index.data().toString();
        }
        return noms;
      };
      QTRY_COMPARE(montres(), QStringList{u"notes.txt"_s});
      dialogue->selectNameFilter(u"M.L.D. (*.mld)"_s);
      auto *types = dialogue->findChild<QComboBox *>(u"fileTypeCombo"_s);
      QVERIFY(types);
      QCOMPARE(types->currentText(), u"M.L.D. (*.mld)"_s);
      QTRY_COMPARE(montres(), QStringList{u"saison.MLD"_s});
      vus = montres();
      dialogue->reject();
    });
    Plateforme::instance().dialogueOuvrir(u"Ouvrir MLD"_s, u"M.L.D. (*.mld)"_s, temporaire.path());
    QCOMPARE(filtres, (QStringList{u"*.txt"_s, u"M.L.D. (*.mld)"_s}));
    QCOMPARE(vus, QStringList{u"saison.MLD"_s});
  }

  // A name holding "&" shows as it is in a message box and in a panel that
  // shows the user's text; a designed caption's "&" still marks its letter.
  void anAmpersandOfTheUserShowsAsItIs() {
    installeReglageTextes();
    const QString nom = QStringLiteral("Soins & Šœurs");
    QWidget forme;
    QLabel *legende = etiquette(&forme, "legende", QStringLiteral("&Répertoire:"), {0, 0, 1500, 300});
    QLabel *panneauNom = panneau(&forme, "nom", QString(), {0, 400, 3000, 300}, true);
    panneauNom->setText(nom);
    QLabel *libre = etiquette(&forme, "libre", QString(), {0, 800, 3000, 300});
    texteLitteral(libre);
    libre->setText(QStringLiteral("<b>") + nom);
    new QLineEdit(&forme);
    forme.show();
    QCoreApplication::processEvents();
    QVERIFY(legende->buddy());
    QVERIFY(!panneauNom->buddy() && !libre->buddy());
    QCOMPARE(libre->textFormat(), Qt::PlainText);

    QString montre;
    bool marque = true;
    QTimer::singleShot(0, [&] {
      auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QVERIFY(boite);
      auto *texte = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(texte);
      montre = texte->text();
      marque = texte->buddy() != nullptr;
      boite->buttons().constLast()->click();
    });
    Plateforme::instance().message(nom + QStringLiteral(" existe déjà"), vbYesNo + vbExclamation, QStringLiteral("Contrôle fichier"));
    QCOMPARE(montre, nom + QStringLiteral(" existe déjà"));
    QVERIFY(!marque);
  }

  // A message naming long paths, with or without blanks, is drawn at the
  // box's own size, never narrowed, wrapped within the screen: every line
  // fits the box, whatever the face. Ctrl+C copies the text as given.
  void aMessageWithLongPathsWrapsWithinTheScreen_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    const QString dossier = u"/home/utilisateur/Chantiers navals de l'estuaire/modèles en lecture seule/versions"_s;
    const QString sansBlanc = u"/srv/partage/chantiers_navals_estuaire/modeles_en_lecture_seule/versions_archivees/"_s
                              u"chantier_naval_estuaire_version_definitive_relue_et_corrigee_par_le_bureau_d_etudes_"_s
                              u"puis_validee_par_la_direction_technique_du_chantier_apres_la_revue_de_conception.mcd"_s;
    QTest::newRow("read-only model") << u"Impossible d'enregistrer le modèle dans le fichier\r"_s + dossier +
                                            u"/chantier naval.mcd\nLe fichier existant "_s + dossier +
                                            u"/chantier naval.mcd n'est pas accessible en écriture"_s
                                     << u"Erreur !"_s;
    QTest::newRow("changed by another program")
        << u"Le fichier "_s + sansBlanc +
               u" a été modifié par un autre programme depuis son ouverture. Le remplacer ?"_s
        << u"Zo Case Logique"_s;
    QTest::newRow("Contrôle fichier") << sansBlanc + u" existe déjà\rVoulez-vous le remplacer ?"_s
                                      << u"Contrôle fichier"_s;
  }
  void aMessageWithLongPathsWrapsWithinTheScreen() {
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    installeReglageTextes();
    QWidget fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QRect cadre, ecran;
    QFont police, normale;
    QString montre, copie;
    bool entier = false;
    QTimer::singleShot(0, [&] {
      auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QVERIFY(boite);
      QVERIFY(QTest::qWaitForWindowExposed(boite));
      auto *etiquette = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(etiquette);
      cadre = boite->frameGeometry();
      ecran = boite->screen()->availableGeometry();
      police = etiquette->font();
      normale = boite->font();
      montre = etiquette->text();
      // Each line as drawn fits the label: wrapped text, never cut.
      entier = etiquette->wordWrap() && etiquette->heightForWidth(etiquette->width()) <= etiquette->height() &&
               etiquette->minimumSizeHint().width() <= etiquette->width();
      copie = texteCopie(boite);
      boite->buttons().constLast()->click();
    });
    Plateforme::instance().message(texte, vbExclamation, titre);
    // Copied as given: a path pasted names its file.
    QCOMPARE(copie, QString(texte).replace(u'\r', u'\n'));
    QCOMPARE(montre.remove(QChar(0x200B)), QString(texte).replace(u'\r', u'\n'));
    QCOMPARE(police.pointSizeF(), normale.pointSizeF());
    QVERIFY2(police.stretch() == 0 || police.stretch() == 100, qPrintable(QString::number(police.stretch())));
    QVERIFY(entier);
    QVERIFY2(ecran.contains(cadre), qPrintable(u"%1 x %2"_s.arg(cadre.width()).arg(cadre.height())));
  }

  // A path panel shows a short path from its start, a long one by its end,
  // the whole path on hover; its text stays the whole path.
  void aPathPanelShowsItsEnd() {
    QWidget forme;
    QLabel *p = panneau(&forme, "Repertoire", QString(), {0, 0, 1500, 300}, true);
    const QString court = QStringLiteral("/tmp");
    const QString long_ = QStringLiteral("/home/utilisateur/Mes modèles de l'école/randonnées/haute montagne/");
    afficheChemin(p, long_);
    forme.show();
    QCoreApplication::processEvents();
    QCOMPARE(p->text(), long_);
    QCOMPARE(p->toolTip(), long_);
    QVERIFY(p->alignment() & Qt::AlignRight);
    // Drawn from the right edge: the end of the path is in sight.
    const QFontMetrics fm(p->font());
    QVERIFY(fm.horizontalAdvance(long_) > p->contentsRect().width());
    QVERIFY(p->font().stretch() == 0 || p->font().stretch() >= 75);
    afficheChemin(p, court);
    QCOMPARE(p->text(), court);
    QVERIFY(p->alignment() & Qt::AlignLeft);
  }

  // What a box holds shows whole: a message box is as wide as its title, a
  // caption narrower than its panel keeps its last letter off the frame
  // (its size hint fits), and a combo box shows its text from its start
  // once the program set it or the focus left it.
  void boxesShowWhatTheyHold() {
    QFont gras = QApplication::font();
    gras.setBold(true);
    const QString titre = QStringLiteral("Génération programmes");
    int largeur = 0;
    QTimer::singleShot(0, [&] {
      auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      QVERIFY(boite);
      largeur = boite->width();
      boite->buttons().constLast()->click();
    });
    Plateforme::instance().message(QStringLiteral("Voulez-vous compiler\nA.VBP  ?"), vbYesNo + vbQuestion, titre);
    // The title bar holds the title in a bold face beside the frame's icon
    // and three buttons, each at least a line high.
    const QFontMetrics fm(gras);
    QVERIFY2(largeur >= fm.horizontalAdvance(titre) + 4 * fm.height(), qPrintable(QString::number(largeur)));

    installeReglageTextes();
    QWidget forme;
    const QStringList textes{QStringLiteral("Référence"), QStringLiteral("Descriptif"), QStringLiteral("Produits :")};
    QList<QLabel *> panneaux;
    for (const QString &t : textes) {
      QLabel *p = panneau(&forme, "p", t, {60, 400 * int(panneaux.size()), 1095, 285});
      p->setFont(gras);
      panneaux << p;
    }
    auto *liste = cree<QComboBox>(&forme, "liste", {60, 1400, 1000, 330});
    liste->setEditable(true);
    liste->addItems({QString(), QStringLiteral("CODE_SALLE_DE_COURS")});
    auto *autre = cree<QLineEdit>(&forme, "autre", {60, 1800, 1000, 330});
    forme.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forme));
    for (QLabel *p : panneaux)
      QVERIFY2(p->sizeHint().width() <= p->width(), qPrintable(p->text()));

    autre->setFocus();
    liste->setEditText(QStringLiteral("CODE_SALLE_DE_COURS"));
    forme.repaint();
    QCOMPARE(liste->lineEdit()->cursorPosition(), 0);
    liste->setFocus();
    liste->setCurrentIndex(1);
    liste->lineEdit()->end(false);
    autre->setFocus();
    QCOMPARE(liste->lineEdit()->cursorPosition(), 0);
  }
};

ZO_TEST_MAIN(TstPlateformeQt)
#include "tst_plateformeqt.moc"
