// Reverse engineering, the dialog and the machinery every reader shares:
// the output name rules, the family's option boxes, the checks before a
// run and what a failed or cancelled run leaves, the join step of the
// Paradox and SuperNOVA readers, the renaming prompt and the primary key
// questions, and the IMAGE per-item steps on a hand-made dictionary.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "fichiers.h"
#include "litteral.h"
#include "modelereverse.h"
#include "physiq.h"
#include "principal.h"
#include "reverse.h"
#include "reverselecteurs.h"
#include "reversesemantique.h"
#include "texte.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::physiq;

namespace {

using zo::utf8;

const QByteArray kScript =
    "create table CLIENT\r\n(\r\n     NUMCLI   NUMBER(6)  not null,\r\n     NOM  CHAR(30)\r\n);\r\n"
    "create unique index CLIENT_PK on CLIENT(NUMCLI asc);\r\n";

// The output as the lines of the file, without their line ends.
QStringList lignesSortie(const ContexteReverse &c) { return c.lignesSortie(); }

}  // namespace

class TstReverse : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  PlateformeScriptee &p() { return env_.plateforme(); }

  // The dialog on family Oracle, reading `script` from the test folder
  // into `sortie` there.
  ModeleReverse dialogue(const QString &sortie = QStringLiteral("sortie.txt"), const QByteArray &script = kScript) {
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("base.sql")), script);
    ModeleReverse d;
    d.Charge(QStringLiteral("Oracle"), env_.dossier());
    d.Fichier = QStringLiteral("base.sql");
    d.MLD = sortie;
    return d;
  }
  QStringList textes() const {
    QStringList t;
    for (const auto &m : const_cast<TstReverse *>(this)->p().messages) t << m.titre + QStringLiteral(" | ") + m.texte;
    return t;
  }
  bool unGenere() const {
    for (const QString &t : textes())
      if (t.contains(utf8(" est généré."))) return true;
    return false;
  }

 private Q_SLOTS:
  void init() {
    p().oublie();
    for (const QString &f : QDir(env_.dossier()).entryList(QDir::Files)) QFile::remove(env_.chemin(f));
  }

  void theOutputNameGetsTheTxtExtensionOnItsFileNameOnly_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("attendu");  // empty: refused
    QTest::newRow("txt in any case") << "Reverse.txt" << "Reverse.txt";
    QTest::newRow("other extension") << "OUT.DAT" << "OUT.TXT";
    QTest::newRow("from the last dot") << "A.B.C" << "A.B.TXT";
    QTest::newRow("a dotted name ending in .txt") << "v1.2.txt" << "v1.2.txt";
    QTest::newRow("eight characters") << "ABCDEFGH" << "ABCDEFGH.TXT";
    QTest::newRow("long name with a blank") << "Gestion commandes" << "Gestion commandes.TXT";
    QTest::newRow("dotted folder") << "sous/v1.0/OUT" << "sous/v1.0/OUT.TXT";
    QTest::newRow("dotted folder, backslashes") << "C:\\V1.0\\OUT" << "C:\\V1.0\\OUT.TXT";
    QTest::newRow("long folder, short name") << "/un/dossier/bien/long/OUT" << "/un/dossier/bien/long/OUT.TXT";
    QTest::newRow("leading dot") << ".txt" << "";
    QTest::newRow("leading dot in a folder") << "C:\\OUT\\.DAT" << "";
    QTest::newRow("only a folder") << "sous/" << "";
    QTest::newRow("trailing blanks and dots") << "reverse saison. ." << "reverse saison.TXT";
    QTest::newRow("blanks and dots alone in a folder") << "sous/ . ." << "";
  }
  void theOutputNameGetsTheTxtExtensionOnItsFileNameOnly() {
    QFETCH(QString, saisi);
    QFETCH(QString, attendu);
    const NomSortie n = nomSortieReverse(saisi);
    QCOMPARE(n.incorrect, attendu.isEmpty());
    if (!attendu.isEmpty()) QCOMPARE(n.nom, attendu);

    // Through the dialog: a refused name is told and nothing is read.
    ModeleReverse d = dialogue(saisi);
    d.ReverseSchema();
    if (attendu.isEmpty()) {
      QCOMPARE(textes(), QStringList{utf8("Erreur ! | Nom de modèle incorrect")});
      QCOMPARE(d.focus, ModeleReverse::Controle::MLD);
      QCOMPARE(d.MLD, saisi);
    } else {
      QCOMPARE(d.MLD, attendu);
    }
  }

  void theChecksBeforeARunRefuseOrStopQuietly() {
    // The family is compared exactly.
    ModeleReverse d = dialogue();
    d.sgbd_Click(QStringLiteral("oracle"));
    d.ReverseSchema();
    QCOMPARE(textes(), QStringList{utf8("Zo Case Physique | Non disponible dans cette version !")});
    QCOMPARE(p().messages.first().style, vbOKOnly + vbExclamation);
    p().oublie();
    // Empty boxes: the focus goes there, without a message.
    d = dialogue();
    d.Fichier = QStringLiteral("  ");
    d.ReverseSchema();
    QCOMPARE(d.focus, ModeleReverse::Controle::Fichier);
    d = dialogue(QString());
    d.ReverseSchema();
    QCOMPARE(d.focus, ModeleReverse::Controle::MLD);
    QVERIFY(p().messages.isEmpty());
    QVERIFY(!QFileInfo::exists(env_.chemin(QStringLiteral("sortie.txt"))));
  }

  void theOptionBoxesFollowTheFamily_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("coches");  // per box 1, 2, 3: "-" hidden, "o" shown unticked, "x" ticked
    QTest::addColumn<bool>("options");
    QTest::addColumn<int>("gaucheCoche1");
    QTest::newRow("Image") << "Image" << "ox x" << false << 240;
    QTest::newRow("Oracle") << "Oracle" << "-o -" << false << 240;
    QTest::newRow("Paradox") << "Paradox" << "o- -" << true << 500;
    QTest::newRow("SuperNOVA") << "SuperNOVA" << "o- -" << false << 500;
    QTest::newRow("another target") << "HpSql" << "-- -" << false << 240;
    QTest::newRow("no target") << "" << "-- -" << false << 240;
  }
  void theOptionBoxesFollowTheFamily() {
    QFETCH(QString, famille);
    QFETCH(QString, coches);
    QFETCH(bool, options);
    QFETCH(int, gaucheCoche1);
    ModeleReverse d;
    d.Charge(QStringLiteral("  ") + famille + QStringLiteral(" "), env_.dossier());
    QCOMPARE(d.sgbd, estFamilleReverse(famille) ? famille : QString());
    const auto etat = [](const ModeleReverse::Case &c) {
      return !c.visible ? QLatin1Char('-') : c.valeur ? QLatin1Char('x') : QLatin1Char('o');
    };
    QCOMPARE(QString(etat(d.Coche1)) + etat(d.Coche2) + QLatin1Char(' ') + etat(d.Coche3), coches);
    QCOMPARE(d.Coche1.caption, d.Coche1.visible ? utf8("Analyse sémantique") : QString());
    QCOMPARE(d.Coche2.caption, d.Coche2.visible ? utf8("Préciser clés primaires") : QString());
    QCOMPARE(d.Coche3.caption, d.Coche3.visible ? utf8("Reprendre tous les items") : QString());
    QCOMPARE(d.Coche1.left, gaucheCoche1);
    QCOMPARE(d.Coche2.top, 780);
    QCOMPARE(d.Coche1.top, 1200);
    QCOMPARE(d.Coche3.top, 1650);
    QCOMPARE(d.Option1.visible, options);
    QCOMPARE(d.Option2.visible, options);
    if (!options) return;
    QCOMPARE(d.Option1.caption, utf8("Version DOS"));
    QVERIFY(d.Option1.valeur && !d.Option2.valeur);
    QCOMPARE(QList<int>({d.Option1.top, d.Option2.top, d.Option1.left, d.Option1.width}), QList<int>({890, 1630, 300, 2300}));
    d.Coche1.valeur = true;
    d.Option2_Click();
    QVERIFY(!d.Coche1.visible && !d.Coche1.valeur && !d.options().Option1);
    d.Option1_Click();
    QVERIFY(d.Coche1.visible && d.options().Option1);
    // Another family puts every box back to its start.
    d.Coche1.valeur = true;
    d.sgbd_Click(QStringLiteral("Oracle"));
    QVERIFY(!d.Coche1.visible && !d.Coche1.valeur && !d.Option1.visible);
  }

  void theFileListsFillTheTwoBoxesInTurn() {
    ModeleReverse d;
    d.Charge(QStringLiteral("Oracle"), env_.dossier());
    QCOMPARE(d.motifListeFic, QStringLiteral("*.s*;*.lgc"));
    QCOMPARE(d.MLD, QStringLiteral("Reverse.txt"));
    d.Fichier_GotFocus();
    QCOMPARE(d.motifListeFic, QStringLiteral("*.sql;*.src;*.sc;*.lgc;*.ph"));
    QCOMPARE(d.Etiquette5, utf8("&Schémas :"));
    d.ListeFic_Click(QStringLiteral("base.sql"));
    QCOMPARE(d.Fichier, env_.chemin(QStringLiteral("base.sql")));
    QCOMPARE(d.focus, ModeleReverse::Controle::MLD);
    QCOMPARE(d.Etiquette5, utf8("&Modèles :"));
    QCOMPARE(d.motifListeFic, QStringLiteral("*.txt"));
    d.ListeFic_Click(QStringLiteral("old.txt"));
    QCOMPARE(d.MLD, env_.chemin(QStringLiteral("old.txt")));
    QCOMPARE(d.focus, ModeleReverse::Controle::Fichier);
    QCOMPARE(d.motifListeFic, QStringLiteral("*.sql;*.src;*.sc;*.lgc;*.ph"));

    // A double-click chooses and runs.
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("base.sql")), kScript);
    d.ListeFic_DblClick(QStringLiteral("base.sql"));
    QVERIFY(d.issue == ModeleReverse::Issue::Genere);
    QVERIFY(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("old.txt"))).startsWith("RECCLIENT "));
  }

  void aCompleteRunAsksToReplaceThenToView() {
    const QString sortie = env_.chemin(QStringLiteral("sortie.txt"));
    EnvironnementTest::ecritOctets(sortie, "ancien");
    ModeleReverse d = dialogue();
    p().reponses << vbNo;
    d.ReverseSchema();
    QCOMPARE(textes(), QStringList{utf8("Contrôle fichier | sortie.txt existe déjà\rVoulez-vous le remplacer ?")});
    QCOMPARE(p().messages.first().style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(EnvironnementTest::litOctets(sortie), QByteArray("ancien"));
    QCOMPARE(d.focus, ModeleReverse::Controle::MLD);

    p().oublie();
    p().reponses << vbYes << vbYes;
    d.ReverseSchema();
    QCOMPARE(textes().last(), utf8("Génération script | sortie.txt est généré.\rVoulez-vous le visualiser ?"));
    QCOMPARE(p().messages.last().style, vbYesNo + vbQuestion);
    QVERIFY(EnvironnementTest::litOctets(sortie).startsWith("RECCLIENT "));
    // Yes: this desktop's editor gets the output's path as one argument,
    // and the dialog stays open.
    QCOMPARE(p().lancements.size(), 1);
    QCOMPARE(p().lancements.first().arguments.last(), sortie);
    QVERIFY(!d.ferme);
    p().reponses << vbYes << vbNo;
    d.ReverseSchema();
    QVERIFY(d.ferme);
    QCOMPARE(p().lancements.size(), 1);
  }

  void aMissingSourceOrAFailedRunKeepsTheOldOutput_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("sansSource");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing source") << QByteArray() << true << utf8("Erreur ! | Schéma source inexistant !");
    QTest::newRow("index without ON")
        << QByteArray(kScript + "create index X_FK1 CLIENT(NOM);\r\n") << false
        << utf8("Erreur  5 ! | Incident durant le Reverse !");
    QTest::newRow("index without a column list")
        << QByteArray("create index X on CLIENT;\r\n") << false << utf8("Erreur  5 ! | Incident durant le Reverse !");
  }
  void aMissingSourceOrAFailedRunKeepsTheOldOutput() {
    QFETCH(QByteArray, script);
    QFETCH(bool, sansSource);
    QFETCH(QString, message);
    const QString sortie = env_.chemin(QStringLiteral("sortie.txt"));
    EnvironnementTest::ecritOctets(sortie, "ancien");
    ModeleReverse d = dialogue(QStringLiteral("sortie.txt"), script);
    if (sansSource) QFile::remove(env_.chemin(QStringLiteral("base.sql")));
    d.ReverseSchema();
    // Told before anything is asked, or after the replace question.
    QCOMPARE(textes().last(), message);
    QCOMPARE(p().messages.last().style, vbOKOnly + vbExclamation);
    QCOMPARE(textes().size(), sansSource ? 1 : 2);
    QVERIFY(!unGenere());
    QCOMPARE(EnvironnementTest::litOctets(sortie), QByteArray("ancien"));
    QCOMPARE(d.focus, ModeleReverse::Controle::Fichier);
    QVERIFY(!d.ferme && !p().sablier);
    QCOMPARE(QDir(env_.dossier()).entryList(QDir::Files).size(), sansSource ? 1 : 2);  // no temporary left
  }

  void cancelAtAKeyQuestionEndsTheRunAndKeepsTheOldOutput() {
    const QString sortie = env_.chemin(QStringLiteral("sortie.txt"));
    EnvironnementTest::ecritOctets(sortie, "ancien");
    // A unique index that is not the table's key: its column is asked about.
    QByteArray script = kScript;
    script.replace("CLIENT_PK", "CLIENT_U");
    ModeleReverse d = dialogue(QStringLiteral("sortie.txt"), script);
    d.Coche2.valeur = true;
    p().reponses << vbYes << vbCancel;
    d.ReverseSchema();
    QCOMPARE(textes().last(), utf8("Table CLIENT | la colonne NUMCLI est-elle clé primaire ?"));
    QCOMPARE(p().messages.last().style, vbYesNoCancel + vbQuestion);
    QVERIFY(d.ferme && d.issue == ModeleReverse::Issue::Abandon);
    QVERIFY(!unGenere() && !p().sablier);
    QCOMPARE(EnvironnementTest::litOctets(sortie), QByteArray("ancien"));
    // Without an old file, nothing is written at all.
    QFile::remove(sortie);
    p().reponses << vbCancel;
    d.ReverseSchema();
    QVERIFY(!QFileInfo::exists(sortie));
  }

  void theJoinStepWritesSetsBeforeEachPrimaryKeyColumn() {
    ContexteReverse c({}, {});
    const auto colonne = [&c](QChar classe, const QString &table, const QString &nom, const QString &marques) {
      c.Liste.ajoute(ligneColonne(classe, table, nom, nom + QStringLiteral(" de ") + table, QStringLiteral("Char"),
                                  QStringLiteral("8")) + marques);
    };
    colonne(QLatin1Char('A'), QStringLiteral("CLIENT"), QStringLiteral("NUMCLI"), QStringLiteral("**"));
    colonne(QLatin1Char('A'), QStringLiteral("COMMANDE"), QStringLiteral("NUMCDE"), QStringLiteral("**"));
    colonne(QLatin1Char('C'), QStringLiteral("COMMANDE"), QStringLiteral("NUMCLI"), QStringLiteral("  "));
    colonne(QLatin1Char('B'), QStringLiteral("LIGNES_COMMANDES"), QStringLiteral("NUMCDE"), QStringLiteral("* "));
    colonne(QLatin1Char('C'), QStringLiteral("FACTURE"), QStringLiteral("NUMCLI"), QStringLiteral("  "));
    colonne(QLatin1Char('C'), QStringLiteral("FACTURE"), QStringLiteral("MONTANT"), QStringLiteral("  "));
    colonne(QLatin1Char('C'), QStringLiteral("CLIENT"), QStringLiteral("numcli"), QStringLiteral("  "));
    QStringList infos;
    c.progression = [&infos](const QString &t) { infos << t; };
    c.EcritColonnesJointures();
    QCOMPARE(infos, QStringList{QStringLiteral("Analyse des colonnes...")});

    const auto att = [](const QString &table, const QString &nom, const QString &marques) {
      return QStringLiteral("ATT") + aLargeur(table, 16) + aLargeur(nom, 16) +
             aLargeur(nom + QStringLiteral(" de ") + table, 50) + QStringLiteral("Char8  ") + marques + QLatin1Char('\r');
    };
    const auto set = [](const QString &proprietaire, const QString &membre, const QString &nom, const QString &colonne) {
      return QStringLiteral("SET") + aLargeur(proprietaire, 16) + aLargeur(membre, 16) + aLargeur(nom, 16) +
             aLargeur(QStringLiteral("Jointure sur ") + aLargeur(colonne, 16), 50) + QLatin1Char('\r');
    };
    const QStringList attendu = {
        set(QStringLiteral("CLIENT"), QStringLiteral("COMMANDE"), QStringLiteral("COMMANDE1"), QStringLiteral("NUMCLI")),
        set(QStringLiteral("CLIENT"), QStringLiteral("FACTURE"), QStringLiteral("FACTURE2"), QStringLiteral("NUMCLI")),
        att(QStringLiteral("CLIENT"), QStringLiteral("NUMCLI"), QStringLiteral("**")),
        // a 16-character member loses its counter to the cut
        set(QStringLiteral("COMMANDE"), QStringLiteral("LIGNES_COMMANDES"), QStringLiteral("LIGNES_COMMANDES"),
            QStringLiteral("NUMCDE")),
        att(QStringLiteral("COMMANDE"), QStringLiteral("NUMCDE"), QStringLiteral("**")),
        att(QStringLiteral("LIGNES_COMMANDES"), QStringLiteral("NUMCDE"), QStringLiteral("*")),
        att(QStringLiteral("CLIENT"), QStringLiteral("numcli"), QStringLiteral("  ")),  // names compared with their case
        att(QStringLiteral("COMMANDE"), QStringLiteral("NUMCLI"), QStringLiteral("*")),
        att(QStringLiteral("FACTURE"), QStringLiteral("MONTANT"), QStringLiteral("  ")),
        att(QStringLiteral("FACTURE"), QStringLiteral("NUMCLI"), QStringLiteral("*")),
    };
    QCOMPARE(lignesSortie(c), attendu);
    QVERIFY(c.octetsSortie().endsWith("*\r\r\n"));
  }

  void theRenamingPromptKeepsTheNameOnEmptyOrCancel_data() {
    QTest::addColumn<QVariant>("reponse");  // a string, or nothing for Cancel
    QTest::addColumn<QString>("attendu");
    QTest::newRow("new name") << QVariant(QStringLiteral("NO_CLIENT")) << "NO_CLIENT";
    QTest::newRow("cut at 16") << QVariant(QStringLiteral("ABCDEFGHIJKLMNOPQ")) << "ABCDEFGHIJKLMNOP";
    QTest::newRow("empty") << QVariant(QString()) << "NUM-CLI  ";
    QTest::newRow("blank") << QVariant(QStringLiteral("   ")) << "NUM-CLI  ";
    QTest::newRow("cancel") << QVariant() << "NUM-CLI  ";
  }
  void theRenamingPromptKeepsTheNameOnEmptyOrCancel() {
    QFETCH(QVariant, reponse);
    QFETCH(QString, attendu);
    QString invite, titre, propose;
    ContexteReverse c({}, {}, {{}, [&](const QString &i, const QString &t, const QString &pr) -> std::optional<QString> {
                         invite = i;
                         titre = t;
                         propose = pr;
                         if (!reponse.isValid()) return std::nullopt;
                         return reponse.toString();
                       }});
    c.RecordCourant = QStringLiteral("CLIENTS         ");
    QCOMPARE(renommeCle(c, QStringLiteral("Dataset "), QStringLiteral("NUM-CLI  ")), attendu);
    QCOMPARE(invite, utf8("\rDataset CLIENTS\r\r\rVous pouvez lever les ambiguités sémantiques.\r\r"
                       "Voulez-vous donner un autre nom pour \r          NUM-CLI  ?"));
    QCOMPARE(titre, utf8("Corrections sémantiques"));
    QCOMPARE(propose, QStringLiteral("NUM-CLI"));
  }

  void thePrimaryKeyQuestionHasThreeForms() {
    QStringList vus;
    QList<int> reponses = {vbYes, vbNo, vbCancel};
    ContexteReverse c({}, {}, {[&](const QString &t, const QString &titre) {
                         vus << titre + QStringLiteral(" | ") + t;
                         return reponses.takeFirst();
                       }, {}});
    QCOMPARE(questionClePrimaire(c, FormeQuestion::Image, QStringLiteral("CLIENTS"), QStringLiteral("num-cli")), vbYes);
    QCOMPARE(questionClePrimaire(c, FormeQuestion::Oracle, QStringLiteral("CLIENT"), QStringLiteral("NumCli")), vbNo);
    QVERIFY(!c.Abandon);
    QCOMPARE(questionClePrimaire(c, FormeQuestion::Paradox, QStringLiteral("CLIENT"), QStringLiteral(" num cli ")),
             vbCancel);
    QVERIFY(c.Abandon);
    QCOMPARE(vus, QStringList({utf8("Dataset CLIENTS          | l'item NUM-CLI          est-il clé primaire ?"),
                               utf8("Table CLIENT | la colonne NumCli est-elle clé primaire ?"),
                               utf8("Table CLIENT           | La donnée NUM CLI est-elle clé primaire ?")}));

    // Paradox and SuperNOVA marking: asked until a Yes, then "B" quietly.
    reponses = {vbNo, vbYes};
    c.Abandon = false;
    vus.clear();
    QStringList marques;
    for (const char *champ : {"A", "B", "C"}) {
      const MarqueCle m = marqueCleParadox(c, QLatin1String(champ));
      marques << m.classe + m.marques;
    }
    QCOMPARE(marques, QStringList({QStringLiteral("B* "), QStringLiteral("A**"), QStringLiteral("B* ")}));
    QCOMPARE(vus.size(), 2);
  }

  // The IMAGE per-item steps: an item dictionary as the reader builds it,
  // a detail dataset, its entry items with their search flags.
  void theImageItemStepsFollowTheOptions_data() {
    QTest::addColumn<QString>("options");  // Coche1 Coche2 Coche3 as 0/1
    QTest::addColumn<QString>("reponses"); // O N A per question
    QTest::addColumn<QString>("noms");     // renaming answers, "," separated
    QTest::addColumn<QStringList>("attendu");
    QTest::addColumn<QStringList>("primaires");
    QTest::addColumn<QStringList>("secondaires");
    const auto att = [](const QString &item, const QString &format, const QString &marques) {
      return QStringLiteral("ATT") + aLargeur(QStringLiteral("LIGNES"), 16) + aLargeur(item, 16) +
             aLargeur(aLargeur(item, 16) + QStringLiteral(" de LIGNES"), 50) + format + marques + QLatin1Char('\r');
    };
    const auto cle = [](const QString &item) { return aLargeur(QStringLiteral("LIGNES"), 16) + aLargeur(item, 16); };
    QTest::newRow("nothing asked: the first search item is primary")
        << "001" << "" << ""
        << QStringList{att(u"NUM_CDE"_s, u"Long   "_s, u"**"_s), att(u"LIBELLE"_s, u"Char30 "_s, u"  "_s), att(u"ARTICLE"_s, u"Char8  "_s, u"* "_s),
                       att(u"QTE"_s, u"Num 6  "_s, u"  "_s), att(u"PRIX"_s, u"Dbl    "_s, u"  "_s)}
        << QStringList{cle(u"NUM_CDE"_s)} << QStringList{cle(u"ARTICLE"_s)};
    QTest::newRow("search items only")
        << u"000"_s << u""_s << u""_s << QStringList{att(u"NUM_CDE"_s, u"Long   "_s, u"**"_s), att(u"ARTICLE"_s, u"Char8  "_s, u"* "_s)}
        << QStringList{cle(u"NUM_CDE"_s)} << QStringList{cle(u"ARTICLE"_s)};
    QTest::newRow("asked until Yes")
        << "011" << "NO" << ""
        << QStringList{att(u"NUM_CDE"_s, u"Long   "_s, u"* "_s), att(u"LIBELLE"_s, u"Char30 "_s, u"  "_s), att(u"ARTICLE"_s, u"Char8  "_s, u"**"_s),
                       att(u"QTE"_s, u"Num 6  "_s, u"  "_s), att(u"PRIX"_s, u"Dbl    "_s, u"  "_s)}
        << QStringList{cle(u"ARTICLE"_s)} << QStringList{cle(u"NUM_CDE"_s)};
    QTest::newRow("renamed: dashes become underscores, unknown names give no line")
        << "100" << "" << "NUM-COMMANDE,ART-REF"
        << QStringList{} << QStringList{cle(u"NUM_COMMANDE"_s)} << QStringList{cle(u"ART_REF"_s)};
    QTest::newRow("renamed to a dictionary name")
        << u"100"_s << u""_s << u",QTE"_s << QStringList{att(u"NUM_CDE"_s, u"Long   "_s, u"**"_s), att(u"QTE"_s, u"Num 6  "_s, u"* "_s)}
        << QStringList{cle(u"NUM_CDE"_s)} << QStringList{cle(u"QTE"_s)};
    QTest::newRow("cancel stops at once")
        << "011" << "A" << "" << QStringList{} << QStringList{} << QStringList{};
  }
  void theImageItemStepsFollowTheOptions() {
    QFETCH(QString, options);
    QFETCH(QString, reponses);
    QFETCH(QString, noms);
    QFETCH(QStringList, attendu);
    QFETCH(QStringList, primaires);
    QFETCH(QStringList, secondaires);
    OptionsReverse o;
    o.Coche1 = options[0] == QLatin1Char('1');
    o.Coche2 = options[1] == QLatin1Char('1');
    o.Coche3 = options[2] == QLatin1Char('1');
    QStringList reponsesNoms = noms.isEmpty() ? QStringList() : noms.split(QLatin1Char(','));
    ContexteReverse c({}, o,
                      {[&reponses](const QString &, const QString &) {
                         const QChar r = reponses.isEmpty() ? QLatin1Char('O') : reponses[0];
                         reponses.remove(0, 1);
                         return r == QLatin1Char('O') ? vbYes : r == QLatin1Char('N') ? vbNo : vbCancel;
                       },
                       [&reponsesNoms](const QString &, const QString &, const QString &) -> std::optional<QString> {
                         return reponsesNoms.isEmpty() ? QString() : reponsesNoms.takeFirst();
                       }});
    c.DictionnaireImage = {aLargeur(QStringLiteral("NUM_CDE"), 20) + QStringLiteral("Long    "),
                           aLargeur(QStringLiteral("libelle"), 20) + QStringLiteral("Char30  "),
                           aLargeur(QStringLiteral("ARTICLE"), 20) + QStringLiteral("Char0   "),
                           aLargeur(QStringLiteral("QTE"), 20) + QStringLiteral("Num 6   "),
                           aLargeur(QStringLiteral("PRIX"), 20) + QStringLiteral("Dbl     ")};
    c.RecordCourant = QStringLiteral("LIGNES");
    c.TypeRecord = QLatin1Char('D');
    const QList<QPair<QString, bool>> items = {{QStringLiteral("NUM_CDE"), true},  {QStringLiteral("LIBELLE"), false},
                                               {QStringLiteral("ARTICLE"), true},  {QStringLiteral("QTE"), false},
                                               {QStringLiteral("PRIX"), false},    {QStringLiteral("COULEUR"), false}};
    for (const auto &[item, recherche] : items) {
      AnalyseSemantique(c, item, recherche);
      if (c.Abandon) break;
    }
    QCOMPARE(c.lignesSortie(), attendu);
    QCOMPARE(c.CleImagePrimaire, primaires);
    QCOMPARE(c.CleImageSecondaire, secondaires);
  }

  void theFormShowsTheDialogAndTheMenuOpensIt() {
    Reverse r(QStringLiteral("Paradox"));
    QCOMPARE(r.windowTitle(), QStringLiteral("Zo Case Reverse Engineering"));
    QCOMPARE(r.sgbd->currentText(), QStringLiteral("Paradox"));
    QCOMPARE(r.sgbd->count(), 4);
    QCOMPARE(r.MLD->text(), QStringLiteral("Reverse.txt"));
    QVERIFY(!r.Option1->isHidden() && r.Option1->isChecked() && !r.Coche1->isHidden() && r.Coche2->isHidden());
    QTest::mouseClick(r.Option2, Qt::LeftButton);
    QVERIFY(r.Coche1->isHidden());
    QVERIFY(r.Drive->count() >= 1);
    r.sgbd->setCurrentText(QStringLiteral("Oracle"));
    QVERIFY(r.Option1->isHidden() && !r.Coche2->isHidden() && r.Coche2->text() == utf8("Préciser clés primaires"));
    QTest::mouseClick(r.Cmd_Annuler, Qt::LeftButton);
    QCOMPARE(r.result(), int(QDialog::Accepted));
  }
};

ZO_TEST_MAIN(TstReverse)
#include "tst_reverse.moc"
