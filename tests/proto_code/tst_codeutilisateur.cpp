// Specific code without a window: the .spc text kept byte for byte through
// the editor, the context list, the events with their explanations, the
// attachments moved out of the model and back, the preview's menus and the
// preview's transaction dialog; the driver operations over them.

#include <QDir>
#include <QFile>
#include <QTest>
#include <unistd.h>

#include "apercu.h"
#include "attachements.h"
#include "chemins.h"
#include "codeutilisateur.h"
#include "contexte.h"
#include "etatacgraph2.h"
#include "etatfenetrecode.h"
#include "golden.h"
#include "outilscode.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

using Resultat = EnvironnementTest::ResultatDriver;

// Writes the header with a blank before "()". The editor takes a name up to the "(", so the sub
// "A" is listed as "A ", and many expectations below end in a blank for that reason.
QByteArray bloc(const char *nom, const char *corps) {
  return QByteArray("Sub ") + nom + " ()\r\n" + corps + "\r\nEnd Sub\r\n";
}

// The first entry that starts with `debut`.
int entreeDe(const QStringList &entrees, const QString &debut) {
  // Compares the start alone, since entries carry a padded title followed by a caption. Callers
  // add a blank to the title when a longer one could begin the same way.
  for (int i = 0; i < entrees.size(); ++i)
    if (entrees[i].startsWith(debut)) return i;
  return -1;
}

// Empty parts are dropped, so the line end after the last line adds no entry.
QStringList lignesSortie(const Resultat &r) { return r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// The model of commandes.mpt, read as "&Ouvrir MPT..." does, with the
// screen prefix X (the code editor reads it from the settings). The tests
// name the files of the model's folder by bare names.
void charge(EnvironnementTest &env, ModeleTraitement &m, const QByteArray &racine1 = "X") {
  // Written before the windows are created because they take the prefix from this file. With X,
  // the transaction COMMANDES gets the code file XCOMMAND.spc.
  ecritPrefixes(racine1, "R", "S", "E");
  QDir::setCurrent(env.dossier());
  m.CheminMPT = m.entreDansDossier(prepareCommandes(env));
  QVERIFY(m.ChargeMPT());
}

// Builds the fixed-width line that the model stores. Lines loaded from the .mpt have lost their
// trailing blanks, so expectations for those are trimmed, while lines written back by the dialog
// are compared at full width.
QString attache(const char *titre, const char *sub, const char *evenement) {
  return LigneAttache{QString::fromUtf8(titre), QString::fromUtf8(sub), QString::fromUtf8(evenement)}.texte();
}

}  // namespace

// Most tests call the handlers of the window states directly, in the order a user's clicks would.
// The others run the driver on the same files and compare its output or the file it rewrites.
class TstSpecifique : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void openedSubsMoveToTheEndInTheOrderOpened() {
    EnvironnementTest env;
    const QString fichier = env.chemin(QStringLiteral("XCOMMAND.spc"));
    // The byte E9 followed by a line end is not valid UTF-8, so this body survives only if bytes
    // are carried over one for one.
    QVERIFY(EnvironnementTest::ecritOctets(fichier, bloc("A", "  a = 1\r\n  b = \xe9") + bloc("B", "b") + "\r\n" +
                                                         bloc("C", "c")));
    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("spc-ouvre"), fichier, QStringLiteral("A"),
                                                       QStringLiteral("B")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // Opening a sub takes its block out of the text, and leaving it appends the block at the end.
    // A is opened first, so C comes first, then A, then B. The empty line that stood between B and
    // C keeps its place before C, and saving adds one line end.
    QCOMPARE(EnvironnementTest::litOctets(fichier), "\r\n" + bloc("C", "c") + bloc("A", "  a = 1\r\n  b = \xe9") +
                                                        bloc("B", "b") + "\r\n");
  }

  void subsAreFoundListedAndKeptAsWritten() {
    struct Cas {
      const char *nom;
      QByteArray texte;
      QStringList subs;     // the combo after "<Nouveau>"
      // The exact entry of the combo, with its trailing blank where the header has one. Without
      // that blank another sub, or none, would be meant.
      const char *ouvre;    // the entry chosen
      QString corps;        // the body it shows
      QByteArray apres;     // the file after quitting
    };
    // Every row is opened, given the body "nouveau" and saved. The text after saving therefore
    // shows both what was recognised as the sub's block and what was left alone around it.
    const Cas cas[] = {
        // A header without the blank before "()" is listed but opens empty;
        // filling it appends a second block of that name.
        {"no blank before ()", "Sub X()\r\nx\r\nEnd Sub\r\n", {QStringLiteral("X")}, "X", QString(),
         "Sub X()\r\nx\r\nEnd Sub\r\nSub X ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // No "End Sub": the body runs to the end of the text.
        {"no End Sub", "Sub P ()\r\np1\r\np2", {QStringLiteral("P ")}, "P ", QStringLiteral("p1\r\np2"),
         "Sub P ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // An empty body, lines ending in LF alone, a name in lower case.
        {"LF and empty body", "sub q ()\nEnd Sub\n", {QStringLiteral("q ")}, "q ", QString(),
         "Sub q ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // A last line without a line end is ended before the block comes
        // back after it.
        {"last line unended", "Sub Calcul ()\r\nx\r\nEnd Sub\r\n    MsgBox", {QStringLiteral("Calcul ")}, "Calcul ",
         QStringLiteral("x"), "    MsgBox\r\nSub Calcul ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // A header without "(" names the rest of its line, not the text up
        // to a "(" further down.
        {"no ( on the header line", "Sub A\r\nSub B ()\r\nb = f(1)\r\nEnd Sub\r\n",
         {QStringLiteral("A"), QStringLiteral("B ")}, "B ", QStringLiteral("b = f(1)"),
         "Sub A\r\nSub B ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // A "Sub " inside a name starts a name of its own, to the same "(".
        {"Sub inside a name", "Sub Sub Sub X ()\r\nx\r\nEnd Sub\r\n",
         {QStringLiteral("Sub Sub X "), QStringLiteral("Sub X "), QStringLiteral("X ")}, "Sub Sub X ", QStringLiteral("x"),
         "Sub Sub Sub X ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // A text longer than any Visual Basic name names no sub, and stays.
        {"name too long", "Sub " + QByteArray(300, 'N') + " ()\r\nEnd Sub\r\nSub B ()\r\nb\r\nEnd Sub\r\n",
         {QStringLiteral("B ")}, "B ", QStringLiteral("b"),
         "Sub " + QByteArray(300, 'N') + " ()\r\nEnd Sub\r\nSub B ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
        // Headers in a comment or a string after code on one line.
        {"Sub in a comment and a string", "Sub Z () ' Sub W ()\r\n    s = \"Sub V ()\" & \"Sub U (\"\r\nEnd Sub\r\n",
         {QStringLiteral("Z ")}, "Z ", QStringLiteral("    s = \"Sub V ()\" & \"Sub U (\""),
         "Sub Z ()\r\nnouveau\r\nEnd Sub\r\n\r\n"},
    };
    for (const Cas &c : cas) {
      EnvironnementTest env;
      GardeDossier garde;
      QDir::setCurrent(env.dossier());
      // A bare name, which lands in the test's folder because the current folder was changed just
      // before.
      QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("XT.spc"), c.texte));
      ModeleTraitement m;
      m.FichierSpecCourant = QStringLiteral("XT.spc");
      EtatAcImpl e(m);
      QVERIFY(e.Form_Load());
      // The entry for a new sub comes first, then the names in the order of the text, not sorted.
      QCOMPARE(e.subs, QStringList{kNouveau} + c.subs);
      e.subs_Click(QString::fromUtf8(c.ouvre));
      QVERIFY2(e.Texte == c.corps, c.nom);
      e.Texte = QStringLiteral("nouveau");
      // Saving writes the open sub back too, so there is no need to choose another one first.
      QVERIFY(e.Cde_Quit_Click());
      QVERIFY2(EnvironnementTest::litOctets(QStringLiteral("XT.spc")) == c.apres, c.nom);
    }
  }

  // A body ends at a line that is an "End Sub" statement: "End Sub" in a
  // comment or a string is part of the body, and a sub opened and closed
  // through the driver keeps every line.
  void endSubInACommentOrAStringStaysInTheBody() {
    // Each line sets one trap: a comment, a string with doubled quotes, Rem in two spellings, a
    // lone quote inside a comment that opens no string, and a variable whose name begins with
    // EndSub.
    const QByteArray corps =
        "    Montant = 1.5 * 2 ' calcul, pas de End Sub ici\r\n"
        "    MsgBox \"End Sub\" & \"\"\"End Sub\"\"\"\r\n"
        "    Rem End Sub\r\n"
        "    REM  end   sub\r\n"
        "    x = 1 ' \"\r\n"
        "    EndSubs = 2";
    EnvironnementTest env;
    const QString fichier = env.chemin(QStringLiteral("XCOMMAND.spc"));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, bloc("Calcul", corps) + bloc("Autre", "a")));
    ModeleTraitement m;
    m.FichierSpecCourant = fichier;
    EtatAcImpl e(m);
    QVERIFY(e.Form_Load());
    // The "Sub" of a comment names no sub.
    QCOMPARE(e.subs.join(u'|'), (QStringList{kNouveau, QStringLiteral("Calcul "), QStringLiteral("Autre ")}).join(u'|'));
    e.subs_Click(QStringLiteral("Calcul "));
    QCOMPARE(e.Texte, QString::fromLatin1(corps));
    // Opening takes the block out of the text, but this alone must not count as a change, or
    // closing would ask for nothing.
    QVERIFY(!e.modifie());

    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("spc-ouvre"), fichier, QStringLiteral("Calcul")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // Calcul moved behind Autre with its six lines intact. A body cut at the first "End Sub" would
    // have left the rest of the lines outside the block.
    QCOMPARE(EnvironnementTest::litOctets(fichier), bloc("Autre", "a") + bloc("Calcul", corps) + "\r\n");
    // An "End Sub" statement, blanks and a comment around it, ends a body.
    const BlocSub autre = chercheSub(QString::fromLatin1(bloc("Autre", "a\r\n  end  sub ' fin\r\nb")), QStringLiteral("Autre"));
    // The statement is recognised in small letters, with extra blanks and a comment after it. The
    // "b" behind it no longer belongs to the body.
    QCOMPARE(autre.corps, QStringLiteral("a"));
  }

  // The close box asks before typed code is dropped: Cancel keeps the
  // window, No drops the edits (the attachments of an emptied sub come
  // back), Yes writes as "&Quitter"; nothing typed closes without a word.
  void closingOtherwiseAsksBeforeTypedCodeIsDropped() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    // Set by hand here, as the code window would do it. Attachments are kept per transaction, so
    // deleting a sub needs this title to find the right ones.
    m.TitreTransactionCourante = QStringLiteral("COMMANDES");
    m.FichierSpecCourant = QStringLiteral("XCOMMAND.spc");
    const QByteArray texte = bloc("Calcul", "x") + bloc("Aaa", "y");
    QVERIFY(EnvironnementTest::ecritOctets(m.FichierSpecCourant, texte));
    // The state to return to when the edits are dropped: three attachments, two of them on
    // COMMANDES.
    const QStringList att = m.att.lignes();
    auto &p = env.plateforme();
    {
      EtatAcImpl e(m);
      QVERIFY(e.Form_Load());
      e.subs_Click(QStringLiteral("Aaa "));
      // The sub was opened but not changed, so closing is allowed without a question.
      QVERIFY(e.Form_QueryUnload());
      QVERIFY(p.messages.isEmpty());
    }
    {
      EtatAcImpl e(m);
      QVERIFY(e.Form_Load());
      e.subs_Click(QStringLiteral("Calcul "));
      // A body of blanks counts as empty, and the sub is deleted when another one is chosen.
      e.Texte = QStringLiteral(" ");
      e.subs_Click(QStringLiteral("Aaa "));  // Calcul deleted, with its attachment
      // The deletion reaches the model at once, before anything is saved. Dropping the edits
      // therefore has to restore the attachments as well as leave the file alone.
      QCOMPARE(m.att.nombre(), 2);
      p.reponses << vbCancel << vbNo;
      // False means that the window stays open. The same editor is asked again below, where No
      // lets it close.
      QVERIFY(!e.Form_QueryUnload());
      QCOMPARE(p.messages.size(), 1);
      QCOMPARE(p.messages[0].texte, QStringLiteral("Enregistrer maintenant ?"));
      QCOMPARE(p.messages[0].style, int(vbYesNoCancel + vbQuestion));
      QCOMPARE(p.messages[0].titre, QStringLiteral("Implémentation de code"));
      QVERIFY(e.Form_QueryUnload());
      QCOMPARE(EnvironnementTest::litOctets(m.FichierSpecCourant), texte);
      // Compares the lines with their order, so a restored attachment must also return to its
      // former place.
      QCOMPARE(m.att.lignes(), att);
    }
    {
      EtatAcImpl e(m);
      QVERIFY(e.Form_Load());
      e.subs_Click(QStringLiteral("Aaa "));
      e.Texte = QStringLiteral("y = 2");
      p.reponses << vbYes;
      QVERIFY(e.Form_QueryUnload());
      // Yes writes like the quit button, including the extra line end. Aaa was last already, so
      // the order of the two subs does not change.
      QCOMPARE(EnvironnementTest::litOctets(m.FichierSpecCourant), bloc("Calcul", "x") + bloc("Aaa", "y = 2") + "\r\n");
    }
  }

  void newSubsAndAFailedWrite() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("XT.spc"), bloc("A", "a")));
    ModeleTraitement m;
    m.FichierSpecCourant = QStringLiteral("XT.spc");
    EtatAcImpl e(m);
    QVERIFY(e.Form_Load());
    // A blank name first, then a usable one, taken one per question.
    QStringList reponses{QStringLiteral("  "), QStringLiteral("Nouvelle")};
    // Stands in for the dialog that asks for the name of a new sub, so the test runs without a
    // window. takeFirst needs an entry, so a third question would need a third name.
    e.acModule = [&reponses]() -> std::optional<QString> { return reponses.takeFirst(); };
    // A blank name creates nothing.
    e.subs_Click(kNouveau);
    QVERIFY(!e.enEdition);
    e.subs_Click(kNouveau);
    QVERIFY(e.enEdition);
    // The new name ends without a blank because it was typed, while "A " was read from a header.
    QCOMPARE(e.subs, (QStringList{kNouveau, QStringLiteral("A "), QStringLiteral("Nouvelle")}));
    QCOMPARE(e.subsTexte, QStringLiteral("Nouvelle"));
    e.Texte = QStringLiteral("n = 1");
    // The file cannot be replaced: told, and the editor keeps its text.
    QVERIFY(QFile::remove(QStringLiteral("XT.spc")));
    // A folder in the file's place makes the write fail whatever rights the user running the test
    // has.
    QVERIFY(QDir().mkdir(QStringLiteral("XT.spc")));
    QVERIFY(!e.Cde_Quit_Click());
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Impossible d'enregistrer le fichier\nXT.spc"));  // a folder: no system reason
    // After the failure the sub must still be open, so that a second attempt can write the same
    // text.
    QVERIFY(e.enEdition);
    QVERIFY(QDir().rmdir(QStringLiteral("XT.spc")));
    // The first file is gone by now, so the sub A can come back only from the text held by the
    // editor.
    QVERIFY(e.Cde_Quit_Click());
    QCOMPARE(EnvironnementTest::litOctets(QStringLiteral("XT.spc")), bloc("A", "a") + bloc("Nouvelle", "n = 1") + "\r\n");
  }

  void emptiedBodyDeletesTheSubAndItsAttachments() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("XCOMMAND.spc"), bloc("Calcul", "x") + bloc("Aaa", "y")));
    EtatAcSpecif s(m);
    // The blank after the title keeps a longer title with the same beginning from matching.
    const int commandes = entreeDe(s.trans, QStringLiteral("COMMANDES "));
    s.trans_Click(commandes);
    QCOMPARE(m.FichierSpecCourant, QStringLiteral("XCOMMAND.spc"));
    // The code file exists already, which is the condition for attaching subs to events.
    QVERIFY(s.Cde_AttachEnabled);
    QVERIFY(s.Cde_Spec_Click());
    EtatAcImpl e(m);
    QVERIFY(e.Form_Load());
    e.subs_Click(QStringLiteral("Calcul "));
    // Only blanks remain. The sub is not removed by this assignment but by choosing Aaa on the
    // next line.
    e.Texte = QStringLiteral("   ");
    e.subs_Click(QStringLiteral("Aaa "));
    QCOMPARE(e.subs, (QStringList{kNouveau, QStringLiteral("Aaa ")}));
    QVERIFY(e.Cde_Quit_Click());
    // Aaa alone is left, with the line end that saving adds.
    QCOMPARE(EnvironnementTest::litOctets(QStringLiteral("XCOMMAND.spc")), bloc("Aaa", "y") + "\r\n");
    // Calcul's attachment is gone, LIGNES' and Aaa's stay.
    QCOMPARE(m.att.lignes(), (QStringList{attache("LIGNES", "Verif", "Ctrl_Saisie").trimmed(),
                                          attache("COMMANDES", "Aaa", "Cde_Maj_Click").trimmed()}));
  }

  void largeFilesAreWrittenBackWhole() {
    EnvironnementTest env;
    GardeDossier garde;
    QDir::setCurrent(env.dossier());
    QByteArray grand;
    // The loop runs until the text passes 70000 bytes, more than a 16-bit length can count
    // (65535). The bytes 80 and FF check once more that nothing is converted on the way.
    for (int i = 0; grand.size() < 70000; ++i)
      grand += bloc(QByteArray("S" + QByteArray::number(i)).constData(), "  x = \"\x80\xff\" ' une ligne de code");
    QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("XGRAND.spc"), grand));
    ModeleTraitement m;
    m.FichierSpecCourant = QStringLiteral("XGRAND.spc");
    EtatAcImpl e(m);
    QVERIFY(e.Form_Load());
    // The full name with its blank, so S0 is meant among many names that start with S.
    e.subs_Click(QStringLiteral("S0 "));
    QVERIFY(e.Cde_Quit_Click());
    const QByteArray premier = bloc("S0", "  x = \"\x80\xff\" ' une ligne de code");
    // S0 was the first block, so the expected file is the text without its first block, then that
    // block, then the added line end. premier must equal the block built for i = 0 in the loop.
    QCOMPARE(EnvironnementTest::litOctets(QStringLiteral("XGRAND.spc")), grand.mid(premier.size()) + premier + "\r\n");

    // The declarations file: the whole text, trimmed of blanks.
    QByteArray declarations = "  ";
    while (declarations.size() < 70000) declarations += "Global Compteur\xe9 As Integer\r\n";
    QVERIFY(EnvironnementTest::ecritOctets(kFichierGlobales, declarations));
    // This file name alone switches the editor to the declarations, which are shown as one text
    // and not split into subs.
    m.FichierSpecCourant = kFichierGlobales;
    EtatAcImpl d(m);
    QVERIFY(d.Form_Load());
    // There is a single fixed entry and no way to add a sub, hence the disabled combo.
    QCOMPARE(d.subs, QStringList{kDeclarations});
    QVERIFY(!d.subsEnabled);
    QVERIFY(d.Cde_Quit_Click());
    // mid(2) removes the two blanks put in front above. The line end of the last declaration is
    // kept, and saving adds another.
    QCOMPARE(EnvironnementTest::litOctets(kFichierGlobales), declarations.mid(2) + "\r\n");
  }

  void unreadableFileIsToldAndLeftAsItWas() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    // A folder of the file's name cannot be read whoever runs the test;
    // a file without read rights only when not run as root.
    QVERIFY(QDir().mkdir(QStringLiteral("XCOMMAND.spc")));
    EtatAcSpecif s(m);
    // Entry 0 is the general declarations, so the transactions start at 1.
    s.trans_Click(1);
    QCOMPARE(m.TitreTransactionCourante, QStringLiteral("COMMANDES"));
    // The refusal must come here, before an editor opens. An empty editor over an unreadable file
    // could later replace its contents.
    QVERIFY(!s.Cde_Spec_Click());
    auto &messages = env.plateforme().messages;
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].texte, QStringLiteral("Impossible de lire le fichier\nXCOMMAND.spc"));
    QCOMPARE(messages[0].style, int(vbExclamation));
    QCOMPARE(messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(QFileInfo(QStringLiteral("XCOMMAND.spc")).isDir());
    EtatAcImpl e(m);
    // The editor refuses by itself as well, and does not rely on the window before it having
    // checked.
    QVERIFY(!e.Form_Load());
    // A write that fails is told and reports failure.
    QVERIFY(!ecritFichierSpec(m, QStringLiteral("XCOMMAND.spc"), QStringLiteral("x")));
    QCOMPARE(messages.last().texte, QStringLiteral("Impossible d'enregistrer le fichier\nXCOMMAND.spc"));

    // Root reads a file whatever its rights, so this part would prove nothing when run as root.
    if (geteuid() != 0) {
      const QByteArray contenu = bloc("Garde", "ne pas perdre");
      QVERIFY(EnvironnementTest::ecritOctets(QStringLiteral("XLIGNES.spc"), contenu));
      // Writable but not readable: a program that ignored the failed reading could still overwrite
      // the file.
      QFile(QStringLiteral("XLIGNES.spc")).setPermissions(QFileDevice::WriteOwner);
      s.trans_Click(2);
      // An existing file that cannot be read gives no subs to attach, so the button stays off.
      QVERIFY(!s.Cde_AttachEnabled);
      QVERIFY(!s.Cde_Spec_Click());
      // The rights come back before the comparison, which has to read the file itself.
      QFile(QStringLiteral("XLIGNES.spc")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      QCOMPARE(EnvironnementTest::litOctets(QStringLiteral("XLIGNES.spc")), contenu);
    }
  }

  void fileNamesStayInTheCurrentFolder() {
    struct Cas {
      QString racine, titre, nom;
    } cas[] = {
        {QStringLiteral("X"), QStringLiteral("CLIENTS1"), QStringLiteral("XCLIENTS.spc")},
        {QStringLiteral("X"), QStringLiteral("CLIENTS2"), QStringLiteral("XCLIENTS.spc")},
        {QStringLiteral(" "), QStringLiteral("AB      "), QStringLiteral(" AB.spc")},
        {QStringLiteral("X"), QStringLiteral("../ETC"), QStringLiteral("X.._ETC.spc")},
        {QStringLiteral("/"), QStringLiteral("A\\B"), QStringLiteral("_A_B.spc")},
        {QStringLiteral("X"), QStringLiteral("A") + QChar(0) + QStringLiteral("B"), QStringLiteral("XA_B.spc")},
        {QStringLiteral("X"), QStringLiteral("A\"B:C"), QStringLiteral("XA_B_C.spc")},
    };
    // The name is the prefix, then at most seven characters of the title without trailing blanks,
    // then ".spc". CLIENTS1 and CLIENTS2 therefore share XCLIENTS.spc. Separators, quotes, colons
    // and the null character become "_", in the prefix too, while dots stay: "../ETC" gives
    // "X.._ETC.spc".
    for (const Cas &c : cas) QCOMPARE(nomFichierSpec(c.racine, c.titre), c.nom);

    // A title with "/" makes its file in the current folder.
    EnvironnementTest env;
    ModeleTraitement m;
    // The prefix is a slash as well, the case in which a name used as it stands would be an
    // absolute path.
    charge(env, m, "/");
    FicheTransaction barre;
    barre.titre = QStringLiteral("A/B");
    barre.typeEcran = QStringLiteral("Gestion");
    barre.table = QStringLiteral("COMMANDE");
    // A transaction line is the menu number in its own field followed by the card. Adding may
    // change positions, so the entry is looked up by its title afterwards.
    m.sousmenus.ajoute(LigneSousMenu::champNumero(2) + barre.texte());
    EtatAcSpecif s(m);
    const int k = entreeDe(s.trans, QStringLiteral("A/B"));
    s.trans_Click(k);
    QVERIFY2(s.Cde_Spec_Click(), qPrintable(env.plateforme().dernierMessage() + QLatin1Char('|') + m.FichierSpecCourant));
    QVERIFY(QFileInfo::exists(QDir(env.dossier()).filePath(QStringLiteral("_A_B.spc"))));
    // This is where the file would land if the title were cleaned but the prefix were not.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/A_B.spc")));
  }

  void specificCodeWindowListsMaintenanceTransactions() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    EtatAcSpecif s(m);
    // The report, the query and the outside tool of the model are missing: only maintenance
    // screens carry specific code.
    QCOMPARE(s.trans, (QStringList{kDeclarationsGenerales, QStringLiteral("COMMANDES        Saisie des commandes"),
                                   QStringLiteral("LIGNES           Lignes par client")}));
    s.trans_Click(2);
    QVERIFY(s.Cde_SpecEnabled);
    // XLIGNES.spc does not exist yet, so there is nothing to attach. The handler called directly
    // must refuse too, with its message.
    QVERIFY(!s.Cde_AttachEnabled);
    QVERIFY(!s.Cde_Attach_Click());
    QCOMPARE(env.plateforme().dernierMessage(), kPasImplementation);
    QVERIFY(s.Cde_Spec_Click());
    // Opening the code of a transaction for the first time creates an empty file.
    QCOMPARE(EnvironnementTest::litOctets(QStringLiteral("XLIGNES.spc")), QByteArray());
    // Chosen again because the buttons are set when a transaction is chosen, and the file has
    // appeared since.
    s.trans_Click(2);
    QVERIFY(s.Cde_AttachEnabled);
    s.trans_Click(0);
    QVERIFY(s.Cde_Spec_Click());
    QCOMPARE(m.FichierSpecCourant, kFichierGlobales);
  }

  void contextListAndCopy() {
    EnvironnementTest env;
    const QString mpt = prepareCommandes(env);
    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("proto-contexte"), mpt, QStringLiteral("COMMANDES")});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // CLI is a foreign key and gets a list as well as a text box, both with number 1. The two
    // fields after the blank line belong to the transaction alone and show type and size in place
    // of a column. The empty string at the end is what follows the last line end, as this split
    // keeps empty parts.
    COMPARE_LIGNES(r.sortie.split(QLatin1Char('\n')),
                   (QStringList{QStringLiteral("Table : COMMANDE"), QStringLiteral(" "), QStringLiteral("Champs :"),
                                QStringLiteral("   Texte0 (CODE)"), QStringLiteral("   Box1 (CLI)"),
                                QStringLiteral("   Texte1 (CLI)"), QStringLiteral("   Texte2 (NOM)"), QStringLiteral(" "),
                                QStringLiteral("   REMARQUE (Char 40)"), QStringLiteral("   TOTAL (Num  10)"), QString()}));
    const Resultat g = EnvironnementTest::lanceDriver({QStringLiteral("proto-contexte"), mpt, QStringLiteral("globales.spc")});
    QVERIFY2(g.code == 0, qPrintable(g.erreurs));
    const QStringList declarations = lignesSortie(g);
    QCOMPARE(declarations.size(), 18);
    // The driver must print exactly what the function returns, so the count and the two lines
    // checked beside it fix the contents of both.
    COMPARE_LIGNES(declarations, ListeDeclarationsGlobales());
    QCOMPARE(declarations[1], QStringLiteral("Declare Function GetPrivateProfileString Lib \"Kernel\" (ByVal SNom$, "
                                             "ByVal Kname$, ByVal Def$, ByVal Ret$, ByVal Size%, ByVal FName$) As Integer"));
    QCOMPARE(declarations[12], QStringLiteral("Global Nouveau       As Integer"));

    ModeleTraitement m;
    charge(env, m);
    struct Cas {
      // What is copied depends on the form of the line: the word before the parenthesis for a
      // field, the name after the colon for the table. Headings and blank lines offer nothing.
      QString ligne;
      bool active;
      QString copie;  // empty: nothing on the clipboard
    } cas[] = {
        {QStringLiteral("   Box1 (CLI)"), true, QStringLiteral("Box1")},
        {QStringLiteral("Table : COMMANDE"), true, QStringLiteral("COMMANDE")},
        {QStringLiteral("   TOTAL (Num  10)"), true, QStringLiteral("TOTAL")},
        {QStringLiteral("Champs :"), false, QString()},
        {QStringLiteral(" "), false, QString()},
    };
    m.TitreTransactionCourante = QStringLiteral("COMMANDES");
    m.FichierSpecCourant = QStringLiteral("XCOMMAND.spc");
    for (const Cas &c : cas) {
      // Clears what earlier rows recorded, so the copied texts compared below come from this row
      // alone.
      env.plateforme().oublie();
      EtatAContext e(m);
      QCOMPARE(e.gauche, 6990);
      // The row is found by its whole text, blanks included, so the lines in the table must match
      // the list character for character.
      e.Liste_Click(int(e.Liste.indexOf(c.ligne)));
      QVERIFY2(e.Cde_CopEnabled == c.active, qPrintable(c.ligne));
      // Called just when the button is on, as a user could. For the other rows the list of copied
      // texts must stay empty.
      if (e.Cde_CopEnabled) e.Cde_Cop_Click();
      QCOMPARE(env.plateforme().textesCopies, c.copie.isEmpty() ? QStringList() : QStringList{c.copie});
    }
    QCOMPARE(EtatAContext::texteACopier(QStringLiteral("sans parenthese")), QString());
  }

  void eventsOfEachScreenWithTheirExplanations() {
    EnvironnementTest env;
    const QString mpt = prepareCommandes(env);
    const QString champs[] = {
        QStringLiteral("Texte0_Change (CODE)|Modification du champ CODE"),
        QStringLiteral("Box1_Click (CLI)|Click sur liste CLI"),
        QStringLiteral("Texte1_Change (CLI)|Modification du champ CLI"),
        QStringLiteral("Texte2_Change (NOM)|Modification du champ NOM"),
    };
    // The events of the fields come first on both kinds of screen, in the order of the context
    // list.
    const QStringList communs{QStringList(std::begin(champs), std::end(champs))};
    // Four field events and eleven of the form make 15, the count that the attachment test expects
    // for COMMANDES.
    const QStringList fiche = communs + QStringList{
        QStringLiteral("COMMANDE_Reposition|Autre enregistrement COMMANDE"),
        QStringLiteral("Form_Load|Chargement de la feuille"),
        QStringLiteral("Form_Activate|Activation de la feuille"),
        QStringLiteral("Cde_Nouv_Click|Click sur [Nouveau]"),
        QStringLiteral("Cde_Maj_Click|Click sur [Mettre à jour]"),
        QStringLiteral("Cde_Supp_Click|Click sur [Supprimer]"),
        QStringLiteral("Cde_Actu_Click|Click sur [Actualiser]"),
        QStringLiteral("Cde_Rech_Click|Click sur [Rechercher]"),
        QStringLiteral("Cde_Quit_Click|Click sur [Quitter]"),
        QStringLiteral("Ctrl_Saisie|Contrôles de saisie"),
        QStringLiteral("Ctrl_Supp|Contrôles avant suppression")};
    // The multi-line screen has 14. It lacks the move to another record, refresh and search, and
    // has abandon and modify instead.
    const QStringList multi = communs + QStringList{
        QStringLiteral("Form_Load|Chargement de la feuille"),
        QStringLiteral("Form_Activate|Activation de la feuille"),
        QStringLiteral("Cde_Nouv_Click|Click sur [Nouveau]"),
        QStringLiteral("Cde_Maj_Click|Click sur [Mettre à jour]"),
        QStringLiteral("Cde_Aban_Click|Click sur [Abandon]"),
        QStringLiteral("Cde_Supp_Click|Click sur [Supprimer]"),
        QStringLiteral("Cde_Mod_Click|Click sur [Modifier]"),
        QStringLiteral("Cde_Quit_Click|Click sur [Quitter]"),
        QStringLiteral("Ctrl_Saisie|Contrôles de saisie"),
        QStringLiteral("Ctrl_Supp|Contrôles avant suppression")};
    // "commandes" in small letters checks that the title is found whatever its case. An unknown
    // title is no error: the driver ends with code 0 and prints nothing.
    const std::pair<QString, QStringList> ecrans[] = {{QStringLiteral("commandes"), fiche},
                                                      {QStringLiteral("LIGNES"), multi},
                                                      {QStringLiteral("INCONNU"), {}},
                                                      // A report calls no attached sub: nothing offered.
                                                      {QStringLiteral("ETAT_CDE"), {}}};
    for (const auto &[titre, attendu] : ecrans) {
      const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("proto-evenements"), mpt, titre});
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      COMPARE_LIGNES(lignesSortie(r), attendu);
    }

    // The field is what follows "(" without the last character, which is taken to be the ")". An
    // event cut to 26 characters has lost it, so "ADRESSE_LI" gives "ADRESSE_L". With no "(" the
    // whole text is used the same way: "Truc_Change" gives "TRUC_CHANG". "form_load" falls to the
    // general text because event names are matched with their letter case.
    const std::pair<QString, QString> explications[] = {
        {QStringLiteral("Box3_Click (CLIENT)"), QStringLiteral("Click sur liste CLIENT")},
        {QStringLiteral("Texte0_Change (nom)"), QStringLiteral("Modification du champ NOM")},
        {QStringLiteral("Texte12_Change (ADRESSE_LI"), QStringLiteral("Modification du champ ADRESSE_L")},
        {QStringLiteral("Texte9_Change ("), QStringLiteral("Modification du champ ")},
        {QStringLiteral("Truc_Change"), QStringLiteral("Modification du champ TRUC_CHANG")},
        {QStringLiteral("client_Reposition"), QStringLiteral("Autre enregistrement COMMANDE")},
        {QStringLiteral("form_load"), QStringLiteral("Autres évènements...")},
    };
    // The table comes from the second argument, trimmed and put in capitals, which is why
    // "client_Reposition" is explained with COMMANDE.
    for (const auto &[evenement, texte] : explications)
      QCOMPARE(ExpliqueEvenement(evenement, QStringLiteral("commande ")), texte);
  }

  void attachmentsLeaveTheModelAndComeBackSorted() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    m.TitreTransactionCourante = QStringLiteral("COMMANDES");
    m.FichierSpecCourant = QStringLiteral("XCOMMAND.spc");
    QVERIFY(EnvironnementTest::ecritOctets(m.FichierSpecCourant, bloc("Calcul", "x") + bloc("Zeta", "z")));
    const QString ligneLignes = attache("LIGNES", "Verif", "Ctrl_Saisie").trimmed();
    {
      EtatAcAttach e(m);
      // The constructor moves the lines of this transaction out of the model and leaves those of
      // the others.
      QCOMPARE(m.att.lignes(), QStringList{ligneLignes});
      // The title is left out of the shown lines, leaving two columns of 26 characters, sorted by
      // sub.
      QCOMPARE(e.Liste.lignes(), (QStringList{aLargeur(QStringLiteral("Aaa"), 26) + aLargeur(QStringLiteral("Cde_Maj_Click"), 26),
                                              aLargeur(QStringLiteral("Calcul"), 26) + aLargeur(QStringLiteral("Form_Load"), 26)}));
      // These names come from the code file and not from the attachments: Aaa is attached but not
      // offered, and Zeta is offered though not attached.
      QCOMPARE(e.subsEntrees, (QStringList{QStringLiteral("Calcul "), QStringLiteral("Zeta ")}));
      QCOMPARE(e.evenEntrees.size(), 15);
      // Validation needs a sub and an event.
      e.Cde_Val_Click();
      // With a sub given, the second attempt gets past the first check and stops at the missing
      // event.
      e.subs = QStringLiteral("Zeta");
      e.Cde_Val_Click();
      QCOMPARE(env.plateforme().messages.size(), 2);
      QCOMPARE(env.plateforme().messages[0].texte, kMessageNomModule);
      QCOMPARE(env.plateforme().messages[1].texte, kMessageEvenement);
      QCOMPARE(env.plateforme().messages[1].style, int(vbExclamation));
      // A long event is stored cut to 26 characters.
      e.even = QStringLiteral("Texte12_Change (ADRESSE_LIVRAISON)");
      e.even_Click();
      // The explanation is made from the full event, before it is cut for storage, so the field
      // name appears whole.
      QCOMPARE(e.explic, QStringLiteral("Modification du champ ADRESSE_LIVRAISON"));
      e.Cde_Val_Click();
      // Empty fields show that the line was accepted. A refused one leaves them filled in for
      // correction.
      QVERIFY(e.subs.isEmpty() && e.even.isEmpty() && e.explic.isEmpty());
      // A line taken back and not validated again is dropped.
      e.Liste_Click(0);
      QCOMPARE(e.subs, QStringLiteral("Aaa"));
      QCOMPARE(e.even, QStringLiteral("Cde_Maj_Click"));
      QCOMPARE(e.explic, QStringLiteral("Click sur [Mettre à jour]"));
      e.Cde_Quit_Click();
      QVERIFY(e.ferme);
    }
    // Aaa is missing because it was taken back and not validated. The three others return sorted,
    // with the long event of Zeta cut to the width of its field.
    QCOMPARE(m.att.lignes(), (QStringList{ligneLignes, attache("COMMANDES", "Calcul", "Form_Load"),
                                          attache("COMMANDES", "Zeta", "Texte12_Change (ADRESSE_LIVRAISON)")}));
    // The event starts after 16 characters of title and 26 of sub, so at 43. "Texte12_Change
    // (ADRESSE_LI" is exactly 26 characters.
    QCOMPARE(Mid(m.att.at(2), 43), QStringLiteral("Texte12_Change (ADRESSE_LI"));

    // Closed without "&Quitter": the attachments come back all the same.
    { EtatAcAttach e(m); }
    // An object created and destroyed at once must leave the model as it was: the destructor
    // returns what the constructor took.
    QCOMPARE(m.att.nombre(), 3);
    QCOMPARE(m.att.at(0), ligneLignes);

    // A transaction not found offers no events.
    m.TitreTransactionCourante = QStringLiteral("INCONNU");
    EtatAcAttach inconnu(m);
    QVERIFY(inconnu.evenEntrees.isEmpty());
  }

  void previewMenus_data() {
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("sousmenus");
    QTest::addColumn<QStringList>("attendu");
    // Builds a maintenance line on an existing table. Only the menu number, the title and the
    // caption matter to these rows.
    auto sousMenu = [](int menu, const char *titre, const char *libelle) {
      FicheTransaction f;
      f.titre = QString::fromUtf8(titre);
      f.intitule = QString::fromUtf8(libelle);
      f.typeEcran = QStringLiteral("Gestion");
      f.table = QStringLiteral("COMMANDE");
      return LigneSousMenu::champNumero(menu) + f.texte();
    };
    auto menu = [](const QString &titre) { return LigneMenu{titre, QStringLiteral("Libellé")}.texte(); };
    // Two more menus than the preview shows, so the last two must disappear together with the
    // transaction DOUZE.
    QStringList treize;
    for (int k = 0; k < 13; ++k) treize << menu(QStringLiteral("menu%1").arg(k));
    QStringList attenduTreize;
    for (int k = 0; k < 11; ++k) {
      attenduTreize << QStringLiteral("men(%1)|&Menu%1").arg(k);
      // Lines are sorted as text, so the numbers come as "10", "12", "5" and CINQ stands at
      // position 2. Items are keyed by that position, and item 0 exists in every menu: in menu 5
      // it is a hidden filler, in menu 10 it is DIX itself. An empty menu keeps it visible.
      if (k == 5) attenduTreize << QStringLiteral("sm5(0)|sm5|hidden") << QStringLiteral("sm5(2)|Cinq...|visible");
      else if (k == 10) attenduTreize << QStringLiteral("sm10(0)|Dix...|visible");
      else attenduTreize << QStringLiteral("sm%1(0)|sm%1|visible").arg(k);
    }
    QTest::newRow("13 menus") << treize
                              << QStringList{sousMenu(10, "DIX", "Dix"), sousMenu(5, "CINQ", "Cinq"),
                                             sousMenu(12, "DOUZE", "Douze")}
                              << attenduTreize;
    QTest::newRow("empty menu 0") << QStringList{menu(QStringLiteral("vide")), menu(QStringLiteral("plein"))}
                                  << QStringList{sousMenu(1, "T1", "Un")}
                                  << QStringList{QStringLiteral("men(0)|&Vide"), QStringLiteral("sm0(0)|sm0|visible"),
                                                 QStringLiteral("men(1)|&Plein"), QStringLiteral("sm1(0)|Un...|visible")};
    // B is added first but sorts after A, so A takes position 0 and replaces the filler of menu 1.
    QTest::newRow("menu 1 at positions 0 and 1")
        << QStringList{menu(QStringLiteral("zero")), menu(QStringLiteral("un"))}
        << QStringList{sousMenu(1, "B", "Deux"), sousMenu(1, "A", "Un")}
        << QStringList{QStringLiteral("men(0)|&Zero"), QStringLiteral("sm0(0)|sm0|visible"),
                       QStringLiteral("men(1)|&Un"), QStringLiteral("sm1(0)|Un...|visible"),
                       QStringLiteral("sm1(1)|Deux...|visible")};
  }

  void previewMenus() {
    QFETCH(QStringList, menus);
    QFETCH(QStringList, sousmenus);
    QFETCH(QStringList, attendu);
    EnvironnementTest env;
    ModeleTraitement m;
    m.CheminModele = env.chemin(QStringLiteral("commandes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(m.CheminModele, encodeFichesMLD(modeleCommandes())));
    // The data model is read first, since the transactions refer to its table COMMANDE.
    QVERIFY(m.LitMLD());
    m.NomAppli = QStringLiteral("essai");
    m.TitreAppli = QStringLiteral("Essai");
    m.menus.remplit(menus);
    m.sousmenus.remplit(sousmenus);
    const QString mpt = env.chemin(QStringLiteral("essai.mpt"));
    m.CheminMPT = mpt;
    // The model goes through the file because the driver reads it from there. The row therefore
    // also passes through the saving and the sorting.
    QVERIFY(m.SauveMPT());
    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("proto-menus"), mpt});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    COMPARE_LIGNES(lignesSortie(r), attendu);
  }

  void previewMenusOfTheOrderModel() {
    EnvironnementTest env;
    const Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("proto-menus"), prepareCommandes(env)});
    QVERIFY2(r.code == 0, qPrintable(r.erreurs));
    // The keys run on from one menu to the next: 0 and 1 in the first, 2 and 3 in the second, 4 in
    // the third. The menus whose first transaction is not at position 0 need the hidden filler.
    COMPARE_LIGNES(lignesSortie(r), (QStringList{
        QStringLiteral("men(0)|&Fichiers"), QStringLiteral("sm0(0)|Saisie des commandes...|visible"),
        QStringLiteral("sm0(1)|Lignes par client...|visible"), QStringLiteral("men(1)|&Editions"),
        QStringLiteral("sm1(0)|sm1|hidden"), QStringLiteral("sm1(2)|Etat des commandes...|visible"),
        QStringLiteral("sm1(3)|Clients...|visible"), QStringLiteral("men(2)|&Divers"),
        QStringLiteral("sm2(0)|sm2|hidden"), QStringLiteral("sm2(4)|Outil maison...|visible")}));

    // A rebuild on a model with fewer menus and transactions keeps nothing
    // of the former one.
    ModeleTraitement m;
    charge(env, m);
    MenusApercu apercu;
    apercu.construit(m);
    m.menus.retire(2);
    // The higher index goes first, as removing 3 would move the transaction at 4 down to 3.
    m.sousmenus.retire(4);
    m.sousmenus.retire(3);
    apercu.construit(m);
    QVERIFY(!apercu.men[2].visible);
    // The transaction at 3 was removed, so the filler and the one at 2 are left.
    QCOMPARE(apercu.men[1].items.keys(), (QList<int>{0, 2}));
    // The hidden menu is emptied down to its item 0 and not removed, so index 2 remains valid.
    QCOMPARE(apercu.men[2].items.keys(), QList<int>{0});
    QCOMPARE(apercu.caption, QStringLiteral("Application COMMANDES"));

    // A name holding "&" shows as it is: doubled in the captions, where a
    // single one marks the shortcut letter.
    LigneMenu menu = LigneMenu::depuisTexte(m.menus.at(0));
    menu.titre = QString::fromUtf8("soins & Šœurs");
    // The model stores text lines, so the card is changed and then written back as a whole. The
    // preview shows nothing of it until it is built again.
    m.menus.remplace(0, menu.texte());
    LigneSousMenu sousMenu = LigneSousMenu::depuisTexte(m.sousmenus.at(0));
    sousMenu.transaction.intitule = QStringLiteral("Refuges & cabanes");
    m.sousmenus.remplace(0, sousMenu.texte());
    apercu.construit(m);
    // The leading "&" marks the shortcut, the doubled one is the character itself. The first
    // letter is put in capitals and the accented letters are kept.
    QCOMPARE(apercu.men[0].caption, QString::fromUtf8("&Soins && Šœurs"));
    QCOMPARE(apercu.men[0].items.value(0).caption, QStringLiteral("Refuges && cabanes..."));
  }

  void transactionEditedFromThePreview() {
    EnvironnementTest env;
    ModeleTraitement m;
    charge(env, m);
    const int requete = m.chercheTransaction(QStringLiteral("REQ_CLI"));
    {
      EtatAcGraph2 e(m, requete);
      // Its own title is no program it may call.
      QCOMPARE(e.saisie.sousprogEntrees, (QStringList{QStringLiteral("COMMANDES"), QStringLiteral("LIGNES"),
                                                      QStringLiteral("ETAT_CDE"), QStringLiteral("outil")}));
      QCOMPARE(e.saisie.type, int(Requete));
      // True because the query calls a program, COMMANDES, read from its line.
      QVERIFY(e.saisie.maitre);
      QCOMPARE(Trim(e.saisie.sousprog), QStringLiteral("COMMANDES"));
      // Another menu's title, letter case aside, is refused.
      e.saisie.TitMenu = QStringLiteral("Commandes");
      e.Cde_OK_Click();
      QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Titre de sous menu déjà utilisé !"));
      QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Erreur !"));
      // The refused title is replaced by the stored one, and neither the dialog closes nor the
      // line changes.
      QCOMPARE(e.saisie.TitMenu, QStringLiteral("REQ_CLI"));
      QVERIFY(!e.suite.ferme);
      QCOMPARE(m.sousmenus.at(requete).left(14), QStringLiteral("1  REQ_CLI    "));
      // A new title keeps the menu number; the line takes its sorted place.
      e.saisie.TitMenu = QStringLiteral("ANNUAIRE");
      e.Cde_OK_Click();
      QVERIFY(e.suite.ferme);
      QCOMPARE(m.sousmenus.at(e.position).left(12), QStringLiteral("1  ANNUAIRE "));
      // It was at 3. "1  ANNUAIRE" sorts before "1  ETAT_CDE", which held 2, and the dialog's
      // position follows the line.
      QCOMPARE(e.position, 2);
      // The called program, 16 characters from column 82, must survive the change of title.
      QCOMPARE(Trim(Champ(m.sousmenus.at(e.position), 82, 16)), QStringLiteral("COMMANDES"));
    }
    {
      // Ticking multi-line clears the call; its own title passes.
      const int commandes = m.chercheTransaction(QStringLiteral("COMMANDES"));
      // Padding to 80 puts the X, the mark of a call, at column 81 and the name LIGNES from column
      // 82 on.
      m.sousmenus.remplace(commandes, aLargeur(m.sousmenus.at(commandes), 80) + QStringLiteral("XLIGNES"));
      // Looked up again, as replacing a line may change its place.
      EtatAcGraph2 e(m, m.chercheTransaction(QStringLiteral("COMMANDES")));
      QVERIFY(e.saisie.maitre);
      QCOMPARE(e.saisie.listclesEntrees, QStringList{QStringLiteral("CLI             ")});
      e.saisie.multi = true;
      // The value is set first and the handler called after it, as a real check box does.
      e.multi_Click();
      QVERIFY(!e.saisie.maitre);
      QVERIFY(e.saisie.sousprog.isEmpty());
      e.saisie.listcles = QStringLiteral("CLI");
      // The check for a title in use must skip the line being edited, or a mere change of letter
      // case would be refused.
      e.saisie.TitMenu = QStringLiteral("commandes");
      e.Cde_OK_Click();
      QVERIFY(e.suite.ferme);
      const QString l = m.sousmenus.at(e.position);
      QCOMPARE(l.left(13), QStringLiteral("0  commandes "));
      // Columns 78 to 81. The last one is the mark of a call written above, now blank because
      // multi-line and calling exclude each other.
      QCOMPARE(Champ(l, 78, 4), QStringLiteral("XX  "));
      QCOMPARE(Champ(l, 82, 16), Space(16));
      // The grouping key follows the emptied program field: 82 plus 16 is 98.
      QCOMPARE(Trim(Champ(l, 98, 16)), QStringLiteral("CLI"));
    }
  }
};

// The class TstSpecifique carries Q_OBJECT in this .cpp, so the .moc named after the file, not
// after the class, has to be included below.
ZO_TEST_GUILESS_MAIN(TstSpecifique)
#include "tst_codeutilisateur.moc"
