// The query, report and placeholder screens, written into a temporary output
// folder as a generation run writes them.

#include <QDir>
#include <QTest>

#include "ecransvb.h"
#include "environnement.h"
#include "outilsvbchamps.h"
#include "principal.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::proto;
using namespace zo::test;

namespace {

struct Sortie {
  EnvironnementTest env;
  Generation g;
  explicit Sortie(const QString &version) : g(version.toLatin1().constData()) {
    g.ctx->dossierSortie = env.dossier();
    g.ctx->Regenerer = true;
    g.modele.NomProjet = QStringLiteral("stock");
  }
  ModeleTraitement &m() { return g.modele; }
  ContexteGeneration &ctx() { return *g.ctx; }
  // Runs the writer the run's table chooses for transaction 0.
  void ecrit() {
    ctx().IndexTransaction = 0;
    ecrivainsEcrans()[size_t(genreEcran(m().sousmenus.at(0), ctx().VersionCible))](ctx());
  }
  QByteArray octets(const QString &nom) const { return EnvironnementTest::litOctets(env.chemin(nom)); }
  QStringList fichiers() const { return QDir(env.dossier()).entryList(QDir::Files); }
};

// `n` attributes of table CLIENT: code_client first, then c1, c2...
void remplit(ModeleTraitement &m, int n) {
  for (int i = 0; i < n; ++i) {
    const QByteArray nom = i == 0 ? QByteArray("code_client") : "c" + QByteArray::number(i);
    const QByteArray genre = i == 0 ? QByteArray("A") : "C" + QByteArray::number(i).rightJustified(3, '0');
    m.attrs.ajoute(attribut("CLIENT", genre.constData(), nom.constData(), "Char", "10"));
  }
  m.attrs.ajoute(attribut("AUTRE", "A", "zz", "Char", "10"));
}

void compareGolden(const QByteArray &obtenu, const QString &fixture) {
  QVERIFY2(!obtenu.isEmpty(), qPrintable(fixture));
  COMPARE_GOLDEN(obtenu, EnvironnementTest::fixture(QStringLiteral("vbrequete/") + fixture));
}

}  // namespace

class TestVbRequete : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void requete_data();
  void requete();
  void edition_data();
  void edition();
  void specif_data();
  void specif();
  void gardeRequeteEdition_data();
  void gardeRequeteEdition();
  void specifJamaisRemplace();
  void prefixeEtTitreCourt_data();
  void prefixeEtTitreCourt();
};

// Query screens byte for byte; "416" and "432" write one file.
void TestVbRequete::requete_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("drapeaux");
  QTest::addColumn<int>("champs");
  QTest::addColumn<QString>("fixture");
  for (int n : {0, 3, 37}) {
    QTest::addRow("300 plain %d", n) << "300" << "" << n << QStringLiteral("requete300_%1.frm").arg(n);
    QTest::addRow("416 3-D %d", n) << "416" << "3" << n << QStringLiteral("requete416_%1.frm").arg(n);
    QTest::addRow("432 3-D %d", n) << "432" << "3" << n << QStringLiteral("requete416_%1.frm").arg(n);
  }
}

void TestVbRequete::requete() {
  QFETCH(QString, version);
  QFETCH(QString, drapeaux);
  QFETCH(int, champs);
  QFETCH(QString, fixture);
  Sortie s(version);
  remplit(s.m(), champs);
  s.m().sousmenus.ajoute(transaction("Clients", "CLIENT", drapeaux.toLatin1().constData(), "Requête"));
  s.ecrit();
  compareGolden(s.octets(QStringLiteral("RClients.frm")), fixture);
  QCOMPARE(s.m().Journal.lignes().value(0).mid(8), QStringLiteral("  ==> RCLIENTS.FRM  : Écran Clients"));
  QCOMPARE(s.m().Journal.lignes().value(1), QStringLiteral(" "));
  QCOMPARE(s.ctx().IndexChamp, champs);
  // The query file is read a whole line at a time, and a null field is
  // tested before it is converted.
  const QString texte = depuisAnsi(s.octets(QStringLiteral("RClients.frm")));
  QVERIFY(!texte.contains(QStringLiteral("    Input #1,")));
  QCOMPARE(texte.count(QStringLiteral("    Line Input #1, buf$")), 4);
  const qsizetype nul = texte.indexOf(QStringLiteral("If IsNull(CLIENT.Recordset(Coche(i%).Caption)) Then"));
  QVERIFY(nul > 0 && nul < texte.indexOf(QStringLiteral("ValeurTexte$(CLIENT.Recordset(Coche(i%).Caption))")));
}

// Report screens byte for byte, with the ".frx" of Visual Basic 4 only.
void TestVbRequete::edition_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("drapeaux");
  QTest::addColumn<QString>("fixture");
  QTest::newRow("300 flat") << "300" << "" << "edition300.frm";
  QTest::newRow("432 3-D") << "432" << "3" << "edition432.frm";
  QTest::newRow("416 3-D") << "416" << "3" << "edition432.frm";
}

void TestVbRequete::edition() {
  QFETCH(QString, version);
  QFETCH(QString, drapeaux);
  QFETCH(QString, fixture);
  Sortie s(version);
  remplit(s.m(), 2);
  s.m().sousmenus.ajoute(transaction("EtatCli \"x\"", "CLIENT", drapeaux.toLatin1().constData(), "Edition"));
  s.ecrit();
  compareGolden(s.octets(QStringLiteral("EEtatCli.frm")), fixture);
  const bool vb4 = version != QLatin1String("300");
  QCOMPARE(s.fichiers().contains(QStringLiteral("EEtatCli.frx")), vb4);
  if (vb4)
    QCOMPARE(s.octets(QStringLiteral("EEtatCli.frx")),
             QByteArray::fromHex("CEFA010000010000095265666572656E63650D0A"));
  QCOMPARE(s.m().Journal.lignes().value(0).mid(8), QStringLiteral("  ==> EETATCLI.FRM  : Écran EtatCli \"x\""));
}

// Placeholders byte for byte, for any type but the three others.
void TestVbRequete::specif_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("fixture");
  QTest::newRow("300") << "300" << "Spécif." << "provisoire300.frm";
  QTest::newRow("432") << "432" << "Spécif." << "provisoire432.frm";
  QTest::newRow("416 other type") << "416" << "Autre" << "provisoire432.frm";
}

void TestVbRequete::specif() {
  QFETCH(QString, version);
  QFETCH(QString, type);
  QFETCH(QString, fixture);
  Sortie s(version);
  s.m().sousmenus.ajoute(transaction("Bilan", "", "", type.toUtf8().constData()));
  s.ecrit();
  compareGolden(s.octets(QStringLiteral("SBilan.frm")), fixture);
  QCOMPARE(s.m().Journal.lignes().value(0).mid(8), QStringLiteral("  ==> SBILAN.FRM  : Écran Bilan"));
}

// With regeneration off an existing query or report screen is kept, its
// ".frx" not written and nothing logged; on, both are rewritten.
void TestVbRequete::gardeRequeteEdition_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("fichier");
  QTest::newRow("query") << "Requête" << "RClients.frm";
  QTest::newRow("report") << "Edition" << "EClients.frm";
}

void TestVbRequete::gardeRequeteEdition() {
  QFETCH(QString, type);
  QFETCH(QString, fichier);
  Sortie s(QStringLiteral("432"));
  s.ctx().Regenerer = false;
  remplit(s.m(), 1);
  s.m().sousmenus.ajoute(transaction("Clients", "CLIENT", "", type.toUtf8().constData()));
  QVERIFY(EnvironnementTest::ecritOctets(s.env.chemin(fichier.toUpper()), "garde"));
  s.ecrit();
  QCOMPARE(s.fichiers(), QStringList{fichier.toUpper()});
  QCOMPARE(s.octets(fichier.toUpper()), QByteArray("garde"));
  QVERIFY(s.m().Journal.lignes().isEmpty());
  s.ctx().Regenerer = true;
  s.ecrit();
  QVERIFY(s.octets(fichier.toUpper()).startsWith("VERSION 4.00\r\n"));
  QCOMPARE(s.m().Journal.lignes().size(), 2);
  QCOMPARE(s.fichiers().size(), type == QLatin1String("Edition") ? 2 : 1);
}

// A placeholder edited by hand survives a run with regeneration on.
void TestVbRequete::specifJamaisRemplace() {
  Sortie s(QStringLiteral("300"));
  s.m().sousmenus.ajoute(transaction("Bilan", "", "", "Spécif."));
  QVERIFY(EnvironnementTest::ecritOctets(s.env.chemin(QStringLiteral("SBilan.frm")), "à la main"));
  s.ecrit();
  QCOMPARE(s.octets(QStringLiteral("SBilan.frm")), QByteArray("à la main"));
  QVERIFY(s.m().Journal.lignes().isEmpty());
}

// The log names the prefix as stored and the short title upper-cased; the
// file keeps the title's case. A character that no file or Visual Basic name
// may hold becomes "_" in the file, the form and its code alike.
void TestVbRequete::prefixeEtTitreCourt_data() {
  QTest::addColumn<QString>("titre");
  QTest::addColumn<QString>("forme");
  QTest::addColumn<QString>("journal");
  QTest::newRow("short title, prefix as stored") << "Ab" << "qAb" << "qAB";
  QTest::newRow("quote in the title") << "Cli\"nt" << "qCli_nt" << "qCLI_NT";
}

void TestVbRequete::prefixeEtTitreCourt() {
  QFETCH(QString, titre);
  QFETCH(QString, forme);
  QFETCH(QString, journal);
  Sortie s(QStringLiteral("300"));
  s.m().Parametres.Racine2 = QStringLiteral("q");
  s.m().sousmenus.ajoute(transaction(titre.toUtf8().constData(), "CLIENT", "", "Requête"));
  s.ecrit();
  QCOMPARE(s.fichiers(), QStringList{forme + u".frm"_s});
  QCOMPARE(s.m().Journal.lignes().value(0).mid(8), u"  ==> "_s + journal + u".FRM  : Écran "_s + titre);
  const QByteArray texte = s.octets(forme + u".frm"_s);
  for (const QString &ligne : {u"Begin Form "_s + forme, u"    "_s + forme + u".WindowState = 2"_s, u"    Unload "_s + forme,
                               QStringLiteral("    qexpr.Show 1")})
    QVERIFY2(texte.contains((ligne + u"\r\n"_s).toLatin1()), qPrintable(ligne));
}

ZO_TEST_GUILESS_MAIN(TestVbRequete)
#include "tst_vbrequete.moc"
