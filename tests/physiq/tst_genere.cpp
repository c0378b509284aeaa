// The generation dialog and its driver: default names, the target's
// options, the checks before writing, the replace and end questions, and
// failures told as failures.

#include <QDir>
#include <QTest>

#include "fichesmld.h"
#include "genereschema.h"
#include "modeles.h"
#include "pdfrenomme.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::physiq;
using namespace zo::physiq::essai;

class TstGenere : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  PlateformeScriptee &p() { return env_.plateforme(); }

  // A dialog as loaded from the main window, on the sales model, target
  // Oracle, writing into the test folder.
  ModeleGenere dialogue(const QString &cible = QStringLiteral("Oracle")) {
    ModeleGenere d;
    d.Charge(QString(), cible, env_.dossier());
    d.MLD_Change(ecritModele(env_.chemin(QStringLiteral("ventes.mld")), modeleVentes()));
    d.OptionsCible();
    return d;
  }
  QStringList textes() {
    QStringList t;
    for (const auto &m : env_.plateforme().messages) t << m.texte;
    return t;
  }

 private Q_SLOTS:
  void init() {
    p().oublie();
    QFile::remove(env_.chemin(QStringLiteral("OraVentes.sql")));
    QFile::remove(cheminPreferences());
  }

  void theDefaultNameComesFromPrefixModelAndExtension_data() {
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("oracle") << "C:\\MODELES\\CLIENTS.MLD" << "Oracle" << "OraCLIENTS.sql";
    QTest::newRow("paradox") << "ventes.mld" << "Paradox" << "PdxVentes.sc";
    QTest::newRow("hpsql") << "C:\\DATA\\STOCK.MLD" << "HpSql" << "HPSTOCK.sql";
    QTest::newRow("mysql") << "fact.mld" << "MySql" << "MysqlFact.sql";
    QTest::newRow("supernova") << "fact.mld" << "SuperNOVA" << "SNFact.lgc";
    QTest::newRow("image, unix path") << "/home/u/ventes.mld" << "Image" << "ImgVentes.src";
    QTest::newRow("dbase4") << "m.mld" << "dBase4" << "dB4M.prs";
    QTest::newRow("powerhouse") << "m.mld" << "PowerHouse" << "PHM.ph";
    QTest::newRow("informix") << "m.mld" << "Informix" << "InfxM.sql";
    QTest::newRow("only a folder") << "C:\\MODELES\\" << "Oracle" << "OraScript.sql";
    QTest::newRow("unknown target") << "fact.mld" << "oracle" << "fact";
  }
  void theDefaultNameComesFromPrefixModelAndExtension() {
    QFETCH(QString, modele);
    QFETCH(QString, cible);
    QFETCH(QString, attendu);
    QCOMPARE(nomScriptParDefaut(modele, cible), attendu);
  }

  void theDatabaseNameIsSixCharactersOfTheModelName() {
    QCOMPARE(nomBaseSchema(QStringLiteral("C:\\DATA\\STOCK.MLD")), QStringLiteral("STOCK"));
    QCOMPARE(nomBaseSchema(QStringLiteral("ARTICLES.MLD")), QStringLiteral("ARTICL"));
    QCOMPARE(nomBaseSchema(QStringLiteral("/tmp/x.y/abc.mld")), QStringLiteral("ABC"));
    QCOMPARE(nomBaseSchema(QStringLiteral(" clients.mld ")), QStringLiteral("CLIENT"));
  }

  void theExtensionIsForcedOnTheScriptName() {
    QCOMPARE(forceExtension(QStringLiteral("toto.txt"), QStringLiteral("sql")).nom, QStringLiteral("toto.sql"));
    QCOMPARE(forceExtension(QStringLiteral("a.b.txt"), QStringLiteral("sql")).nom, QStringLiteral("a.b.sql"));
    QCOMPARE(forceExtension(QStringLiteral("abcdefgh"), QStringLiteral("sc")).nom, QStringLiteral("abcdefgh.sc"));
    // Long names, blanks and accents are names of this file system.
    QCOMPARE(forceExtension(QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("sql")).nom, QStringLiteral("ABCDEFGHIJKL.sql"));
    QCOMPARE(forceExtension(QString::fromUtf8("Ora école été"), QStringLiteral("sql")).nom,
             QString::fromUtf8("Ora école été.sql"));
    // Trailing blanks and dots are no part of the name.
    QCOMPARE(forceExtension(QStringLiteral("script saison. ."), QStringLiteral("sql")).nom,
             QStringLiteral("script saison.sql"));
    QCOMPARE(forceExtension(QStringLiteral("sous/a.sql ."), QStringLiteral("sql")).nom, QStringLiteral("sous/a.sql"));
    // A name that would leave the folder, or is blanks and dots alone, is
    // refused and left as it is.
    for (const QString &refuse : {QStringLiteral("../x"), QStringLiteral(" ."), QStringLiteral("sous/. .")}) {
      const NomForce sortie = forceExtension(refuse, QStringLiteral("sql"));
      QVERIFY(sortie.incorrect);
      QCOMPARE(sortie.nom, refuse);
    }
  }

  void changingTheTargetChangesTheNameAndTheOptions() {
    ModeleGenere d;
    d.Charge(QString(), QString(), env_.dossier());
    // No default target: the box starts on "Image", a target Génère takes.
    QCOMPARE(d.sgbd, QStringLiteral("Image"));
    QCOMPARE(d.ExtensionSchema, QStringLiteral("src"));
    QCOMPARE(d.listeSgbd.first(), QStringLiteral("dBase4"));
    QCOMPARE(d.listeSgbd.last(), QStringLiteral("SuperNOVA"));
    d.MLD_Change(QStringLiteral("ventes.mld"));
    QCOMPARE(d.fichier, QStringLiteral("ImgVentes.src"));

    d.sgbd_Click(QStringLiteral("Oracle"));
    QCOMPARE(d.fichier, QStringLiteral("OraVentes.sql"));
    QCOMPARE(d.Coche[1].caption, QString::fromUtf8("Générer les tables"));
    QVERIFY(d.Coche[1].valeur && d.Coche[2].valeur && !d.Coche[3].valeur);
    QVERIFY(d.Coche[3].visible && !d.Coche[4].visible && !d.Option1.visible);

    d.sgbd_Click(QStringLiteral("Paradox"));
    QCOMPARE(d.fichier, QStringLiteral("PdxVentes.sc"));
    QVERIFY(!d.Coche[1].visible && !d.Coche[2].visible);
    QVERIFY(d.Option1.visible && d.Option1.valeur && d.Option2.visible && !d.Option2.valeur);
    QCOMPARE(d.Option2.top, 1730);
    QCOMPARE(d.Coche[3].caption, QStringLiteral("Transformer les '_'"));
    QCOMPARE(d.Coche[3].left, 500);
    QVERIFY(d.Coche[3].visible && !d.Coche[3].valeur);
    d.Coche[3].valeur = true;
    d.Option2_Click();
    QVERIFY(!d.Coche[3].visible && !d.Coche[3].valeur);
    d.Option1_Click();
    QVERIFY(d.Coche[3].visible);

    d.sgbd_Click(QStringLiteral("SuperNOVA"));
    QCOMPARE(d.fichier, QStringLiteral("SNVentes.lgc"));
    QVERIFY(d.snVisible && d.EtiSNVisible && !d.Option1.visible);
    QCOMPARE(d.sn, QStringLiteral("Ascii"));
    QCOMPARE(d.listeSn.size(), 10);
    QCOMPARE(d.listeSn.first(), QStringLiteral("Ascii"));

    d.sgbd_Click(QStringLiteral("MySql"));
    QCOMPARE(d.fichier, QStringLiteral("MysqlVentes.sql"));
    QVERIFY(!d.snVisible);
    QCOMPARE(d.Coche[1].caption, QString::fromUtf8("Création de la base"));
    QVERIFY(d.Coche[4].visible && !d.Coche[4].valeur && d.Coche[3].valeur);
    QVERIFY(p().messages.isEmpty());
  }

  void theModelListClickFillsTheModelBoxAndSwitchesToScripts() {
    ModeleGenere d;
    d.Charge(QString(), QStringLiteral("MySql"), env_.dossier());
    d.MLD_GotFocus();
    QCOMPARE(d.motifListeFic, QStringLiteral("*.mld"));
    d.ListeFic_Click(QStringLiteral("fact.mld"));
    QCOMPARE(d.MLD, env_.dossier() + QStringLiteral("/fact.mld"));
    QCOMPARE(d.Etiquette5, QString::fromUtf8("&Schémas :"));
    QCOMPARE(d.fichier, QStringLiteral("MysqlFact.sql"));
    QCOMPARE(d.focus, ModeleGenere::Controle::fichier);
    d.ListeFic_Click(QStringLiteral("autre.sql"));
    QCOMPARE(d.fichier, QStringLiteral("autre.sql"));
    QCOMPARE(d.Etiquette5, QString::fromUtf8("&Modèles :"));
  }

  void aCommandLineOpensTheModelWithTheDefaultTargetOfTheSettings() {
    EcritCle(QStringLiteral("Physique"), QStringLiteral("Defaut"), QStringLiteral("oracle"));
    // The file differs in case from the command line: the script is named
    // after the file's real name.
    ecritModele(env_.chemin(QStringLiteral("Ventes.mld")), modeleVentes());
    const QString ligne = QStringLiteral("  ") + env_.chemin(QStringLiteral("VENTES.MLD")) + QStringLiteral(" ");
    ModeleGenere d;
    d.Charge(ligne, QStringLiteral("Image"), env_.dossier());
    QCOMPARE(d.MLD, majuscules(env_.chemin(QStringLiteral("VENTES.MLD"))));
    QVERIFY(d.etimldVisible && !d.MLDVisible);
    QCOMPARE(d.etimld, d.MLD);
    QCOMPARE(d.sgbd, QStringLiteral("Oracle"));
    QCOMPARE(d.fichier, QStringLiteral("OraVentes.sql"));

    p().reponses.enqueue(vbNo);
    d.GenereSchema();
    QCOMPARE(textes(), QStringList({env_.chemin(QStringLiteral("OraVentes.sql")) +
                                    QString::fromUtf8(" est généré.\nVoulez-vous le visualiser ?")}));
    QVERIFY(d.ferme);
    const QByteArray script = EnvironnementTest::litOctets(env_.chemin(QStringLiteral("OraVentes.sql")));
    QVERIFY(script.contains("create table CLIENT"));
    QFile::remove(env_.chemin(QStringLiteral("Ventes.mld")));
    QFile::remove(env_.chemin(QStringLiteral("OraVentes.sql")));
  }

  void generatingAsksBeforeReplacingAndOffersToViewTheScript() {
    qputenv("VISUAL", "editeur-essai");
    ModeleGenere d = dialogue();
    const QString script = env_.chemin(QStringLiteral("OraVentes.sql"));

    p().reponses.enqueue(vbNo);
    d.GenereSchema();
    QCOMPARE(p().messages.size(), 1);
    QCOMPARE(p().messages[0].style, vbYesNo + vbQuestion);
    QCOMPARE(p().messages[0].titre, QString::fromUtf8("Génération script"));
    const ResultatSchema attendu = produitSchema(QStringLiteral("Oracle"), d.MLD, OptionsSchema::initiales(QStringLiteral("Oracle")));
    QCOMPARE(EnvironnementTest::litOctets(script), attendu.octets);
    QVERIFY(d.ferme);

    // A second run, the name typed in another case with trailing blanks
    // and dots, asks about the same script; No keeps it as it was, and no
    // second script is made beside it.
    EnvironnementTest::ecritOctets(script, "ancien");
    p().oublie();
    d.ferme = false;
    d.fichier = QStringLiteral("ORAventes. .");
    p().reponses.enqueue(vbNo);
    d.GenereSchema();
    QCOMPARE(textes(), QStringList({script + QString::fromUtf8(" existe déjà\nVoulez-vous le remplacer ?")}));
    QCOMPARE(p().messages[0].style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(p().messages[0].titre, QString::fromUtf8("Contrôle fichier"));
    QCOMPARE(EnvironnementTest::litOctets(script), QByteArray("ancien"));
    QCOMPARE(d.focus, ModeleGenere::Controle::fichier);
    QVERIFY(!d.ferme);

    // Yes replaces it, under its own name; Yes at the end starts the editor and keeps the dialog.
    p().oublie();
    p().reponses << vbYes << vbYes;
    d.GenereSchema();
    QCOMPARE(EnvironnementTest::litOctets(script), attendu.octets);
    QCOMPARE(QDir(env_.dossier()).entryList({QStringLiteral("*.sql")}, QDir::Files), QStringList{QStringLiteral("OraVentes.sql")});
    QCOMPARE(p().lancements.size(), 1);
    QCOMPARE(p().lancements[0].programme, QStringLiteral("editeur-essai"));
    QCOMPARE(p().lancements[0].arguments, QStringList({script}));
    QVERIFY(!d.ferme);
    QVERIFY(!p().sablier);
    QVERIFY(!d.infoVisible && !d.picVisible);
    QCOMPARE(p().messages.size(), 2);  // nothing told after the question

    // An editor that cannot start: the desktop's opener is tried, and when
    // that fails too the user is told which program did not start.
    p().oublie();
    p().lancementReussi = false;
    p().reponses << vbYes << vbYes;
    d.GenereSchema();
    p().lancementReussi = true;
    QCOMPARE(p().lancements.size(), 2);
    QCOMPARE(p().lancements[1].programme, QStringLiteral("xdg-open"));
    QCOMPARE(p().lancements[1].arguments, QStringList({script}));
    QCOMPARE(textes().last(), QString::fromUtf8("Impossible de lancer le programme editeur-essai pour visualiser ") + script);
    QCOMPARE(p().messages.last().style, vbOKOnly + vbExclamation);
    QVERIFY(!d.ferme);
  }

  void badNamesTargetsAndModelsStopBeforeAnythingIsWritten() {
    const QString ancien = env_.chemin(QStringLiteral("OraVentes.sql"));
    EnvironnementTest::ecritOctets(ancien, "ancien");
    struct Cas {
      const char *nom;
      std::function<void(ModeleGenere &)> prepare;
      QString message;
      ModeleGenere::Controle focus;
    };
    const QList<Cas> cas = {
        {"empty model box", [](ModeleGenere &d) { d.MLD.clear(); }, QString(), ModeleGenere::Controle::MLD},
        {"empty script box", [](ModeleGenere &d) { d.fichier.clear(); }, QString(), ModeleGenere::Controle::fichier},
        {"name that begins with a dot", [](ModeleGenere &d) { d.fichier = QStringLiteral(".sql"); },
         QString::fromUtf8("Nom de modèle incorrect"), ModeleGenere::Controle::MLD},
        {"target in lower case", [](ModeleGenere &d) { d.sgbd = QStringLiteral("oracle"); },
         QStringLiteral("Choix de SGBD incorrect !"), ModeleGenere::Controle::sgbd},
        {"missing model",
         [this](ModeleGenere &d) { d.MLD = env_.chemin(QStringLiteral("absent.mld")); },
         QString::fromUtf8("Schéma source inexistant !"), ModeleGenere::Controle::MLD},
        {"model box naming a folder", [this](ModeleGenere &d) { d.MLD = env_.dossier(); },
         QString::fromUtf8("Schéma source inexistant !"), ModeleGenere::Controle::MLD},
        {"a PDF renamed .MLD, no model",
         [this](ModeleGenere &d) {
           d.MLD = env_.chemin(QStringLiteral("Plan du musée.MLD"));
           QVERIFY(zo::test::ecritPdfRenomme(d.MLD));
           d.fichier = QStringLiteral("OraVentes.sql");
         },
         QStringLiteral("Fichier illisible : ") + env_.chemin(QStringLiteral("Plan du musée.MLD")),
         ModeleGenere::Controle::MLD},
        {"two tables of one name, tables with two columns of one name",
         [this](ModeleGenere &d) {
           QList<FicheMLD> fiches;
           for (const auto &c : zo::test::modelesColonnesEnDouble()) fiches += c.fiches;
           d.MLD = ecritModele(env_.chemin(QStringLiteral("double.mld")), fiches);
           d.fichier = QStringLiteral("OraVentes.sql");
         },
         QString::fromUtf8(
             "Ces tables porteraient le même nom une fois écrites, et seraient confondues en une seule :\n"
             "- Séjour et Sejour\n- CATÉGORIE et CATEGORIE\n"
             "Ces tables ont deux colonnes du même nom, que la base de données refuserait :\n"
             "- Élève : NuméroÉlève (2 fois)\n- order : idp (2 fois)\n- Tarif : Clé et CLE\n"
             "Renommez-les dans ZoLogic. Aucun fichier n'a été écrit."),
         ModeleGenere::Controle::MLD},
        {"a database name the target cannot take",
         [this](ModeleGenere &d) {
           d.sgbd_Click(QStringLiteral("Informix"));
           d.MLD = ecritModele(env_.chemin(QStringLiteral("l'été jury.mld")), modeleVentes());
           d.fichier = QStringLiteral("OraVentes.sql");
         },
         QString::fromUtf8("Le nom de la base L'ÉTÉ, tiré du nom du modèle (ses six premiers caractères), ne peut pas "
                           "s'écrire dans un script Informix : son nom contient « ' ».\n"
                           "Renommez le fichier du modèle. Aucun fichier n'a été écrit."),
         ModeleGenere::Controle::MLD},
    };
    for (const Cas &c : cas) {
      ModeleGenere d = dialogue();
      p().oublie();
      c.prepare(d);
      d.GenereSchema();
      QVERIFY2(textes() == (c.message.isEmpty() ? QStringList() : QStringList{c.message}), c.nom);
      QVERIFY2(d.focus == c.focus, c.nom);
      QVERIFY2(!d.ferme && !p().sablier, c.nom);
      QVERIFY2(EnvironnementTest::litOctets(ancien) == "ancien", c.nom);
    }
  }

  void aScriptThatCannotBeWrittenIsToldAsAFailure() {
    ModeleGenere d = dialogue();
    d.Repertoire = env_.chemin(QStringLiteral("absent/dossier"));
    d.GenereSchema();
    QCOMPARE(textes().size(), 1);
    const QStringList lignes = textes()[0].split(u'\n');
    QCOMPARE(lignes.size(), 2);  // the system's reason on the second line
    QCOMPARE(lignes[0], QStringLiteral("Impossible d'écrire le script ") + d.Repertoire + QStringLiteral("/OraVentes.sql"));
    QVERIFY(!lignes[1].trimmed().isEmpty());
    QCOMPARE(p().messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(!d.ferme);
    QVERIFY(!p().sablier);
  }

  void aWriterThatFailsGivesAFailureAndNoScript() {
    struct EnPanne : EcrivainSchema {
      void ecrit(ContexteSchema &c) const override {
        c.ecrit(QStringLiteral("debut"));
        throw EchecEcrivain{QStringLiteral("disque plein")};
      }
    };
    const ResultatSchema r = produitAvec(EnPanne(), QStringLiteral("Oracle"), modeleVentes(), {}, QStringLiteral("VENTES"));
    QCOMPARE(r.etat, ResultatSchema::EchecEcrivain);
    QCOMPARE(r.raison, QStringLiteral("disque plein"));
    QVERIFY(r.octets.isEmpty());
  }

  void aLongNameWithoutDotGetsTheExtension() {
    ModeleGenere d = dialogue();
    d.fichier = QStringLiteral("SCRIPT LONG");
    p().reponses << vbNo;
    d.GenereSchema();
    QCOMPARE(textes().size(), 1);
    QVERIFY(textes().last().endsWith(QString::fromUtf8(" est généré.\nVoulez-vous le visualiser ?")));
    QVERIFY(QFile::exists(env_.chemin(QStringLiteral("SCRIPT LONG.") + d.ExtensionSchema)));
  }
};

ZO_TEST_GUILESS_MAIN(TstGenere)
#include "tst_genere.moc"
