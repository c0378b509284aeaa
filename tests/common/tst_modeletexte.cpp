// Text templates: filling the placeholders (common/modeletexte.h), and the
// build-time generator refusing a template file it cannot turn into code.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "modeletexte.h"
#include "principal.h"

using namespace zo;

class TstModeleTexte : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each case: the template (its lines ended by "\n", as the generated
  // header holds them), the values, the expected lines joined by "|".
  void remplissage_data() {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("attendu");
    // Values: {{t}} = "Clients", {{q}} = "A""B", {{vide}} = "", {{b}} = the
    // lines "x", "", "  y"; {{rien}} = no line.
    QTest::newRow("no placeholder") << "Sub A ()\nEnd Sub\n"
                                    << "Sub A ()|End Sub";
    QTest::newRow("empty lines and blanks kept") << " \n\nEnd  \n"
                                                 << " ||End  ";
    QTest::newRow("empty template") << ""
                                    << "";
    QTest::newRow("last line without its end") << "a\nb"
                                               << "a|b";
    QTest::newRow("several in a line") << "{{t}}.Refresh {{t}}{{q}}\n"
                                       << "Clients.Refresh ClientsA\"\"B";
    QTest::newRow("empty text keeps its line") << "a\n{{vide}}\nb\n"
                                               << "a||b";
    QTest::newRow("lines replace the placeholder's line") << "a\n{{b}}\nc\n"
                                                          << "a|x||  y|c";
    QTest::newRow("indented: each non-empty line indented") << "    {{b}}\n"
                                                            << "    x||      y";
    QTest::newRow("no lines: the line goes") << "a\n{{rien}}\nb\n"
                                             << "a|b";
    QTest::newRow("lines within a line stay") << "a {{b}}\n"
                                              << "a {{b}}";
    QTest::newRow("unknown name left as it stands") << "{{inconnu}} {{t}}\n"
                                                    << "{{inconnu}} Clients";
    QTest::newRow("unclosed braces") << "x {{t\n"
                                     << "x {{t";
    QTest::newRow("a value is not filled again") << "{{accolades}}\n"
                                                 << "{{t}}";
  }
  void remplissage() {
    QFETCH(QString, modele);
    QFETCH(QString, attendu);
    ValeursModele v{{u"t", QStringLiteral("Clients")},
                    {u"q", QStringLiteral("A\"\"B")},
                    {u"vide", QString()},
                    {u"accolades", QStringLiteral("{{t}}")}};
    v.lignes(u"b", {QStringLiteral("x"), QString(), QStringLiteral("  y")}).lignes(u"rien", {});
    if (QTest::currentDataTag() == QByteArrayView("unknown name left as it stands"))
      QTest::ignoreMessage(QtWarningMsg, "Modèle de texte : aucune valeur pour {{inconnu}}");
    if (QTest::currentDataTag() == QByteArrayView("lines within a line stay"))
      QTest::ignoreMessage(QtWarningMsg, "Modèle de texte : aucune valeur pour {{b}}");
    const QStringList lignes = lignesModele(modele, v);
    QCOMPARE(lignes.join(QLatin1Char('|')), attendu);
    QCOMPARE(lignes.size(), attendu.isEmpty() ? 0 : attendu.count(QLatin1Char('|')) + 1);
  }

  // The generator stops the build on a file it cannot turn into code, and
  // names the file and the line.
  void generateurRefuse_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("message");
    QTest::newRow("same name twice") << "ecran.txt" << QByteArray("@@ a\nx\n@@ a\ny\n")
                                     << "ligne 3 : modèle a déjà défini";
    QTest::newRow("name not an identifier")
        << "ecran.txt" << QByteArray("@@ 2a\nx\n") << "ligne 1 : nom de modèle invalide";
    QTest::newRow("marker without a name")
        << "ecran.txt" << QByteArray("@@\nx\n") << "ligne 1 : nom de modèle invalide";
    QTest::newRow("CR LF lines") << "ecran.txt" << QByteArray("@@ a\r\nx\r\n") << "retour chariot";
    QTest::newRow("last line unended") << "ecran.txt" << QByteArray("@@ a\nx") << "fin de ligne";
    QTest::newRow("file name not an identifier") << "mon-ecran.txt" << QByteArray("@@ a\nx\n") << "identifiant";
  }
  void generateurRefuse() {
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    QFile f(dossier.filePath(fichier));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    QProcess p;
    const QString sortie = dossier.filePath(QStringLiteral("modeles.h"));
    p.start(QStringLiteral(ZO_GENEREMODELES), {QStringLiteral("zo::essai"), sortie, f.fileName()});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    const QString erreurs = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(erreurs.contains(fichier) && erreurs.contains(message), qPrintable(erreurs));
    QVERIFY(!QFile::exists(sortie));
  }
};

ZO_TEST_GUILESS_MAIN(TstModeleTexte)
#include "tst_modeletexte.moc"
