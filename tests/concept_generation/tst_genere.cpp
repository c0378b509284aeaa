// The generation dialog's driver: the name rules, the identifier check, the
// replace question, a file that cannot be written, and the command that
// starts the logical editor.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "environnement.h"
#include "etatgenere.h"
#include "outils.h"
#include "plateforme.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;

namespace {

// CLIENT 0,N -- PASSER -- 1,1 COMMANDE.
mcd::SourceGeneration modeleComplet() {
  mcd::SourceGeneration m;
  m.individus = {individu(QStringLiteral("CLIENT"), {entree(QStringLiteral("NUM_CLI"), QStringLiteral("Num "), 6, true)}),
                 individu(QStringLiteral("COMMANDE"), {entree(QStringLiteral("NUM_CDE"), QStringLiteral("Num "), 6, true)})};
  m.relations = {relation(QStringLiteral("PASSER"))};
  m.liens = {lien(QStringLiteral("PASSER"), QStringLiteral("CLIENT"), QStringLiteral("0,N")),
             lien(QStringLiteral("PASSER"), QStringLiteral("COMMANDE"), QStringLiteral("1,1"))};
  return m;
}

QByteArray attendu(const mcd::SourceGeneration &m) {
  mcd::GenerateurMLD g(m);
  return encodeFichesMLD(g.genere());
}

QStringList fichiers(const QString &dossier) {
  return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

class TstGenere : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void nomDeFichier_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("ecrit");  // empty: refused
    QTest::newRow("no extension") << "gestion" << "gestion.MLD";
    QTest::newRow("other extension") << "gestion.txt" << "gestion.MLD";
    QTest::newRow(".mld kept as typed") << "gestion.mld" << "gestion.mld";
    QTest::newRow("last dot counts") << "a.b.c" << "a.b.MLD";
    QTest::newRow("blanks trimmed") << "  stock  " << "stock.MLD";
    QTest::newRow("8 characters") << "abcdefgh" << "abcdefgh.MLD";
    QTest::newRow("9 characters") << "abcdefghi" << "abcdefghi.MLD";
    QTest::newRow("long name with .mld") << "abcdefghi.mld" << "abcdefghi.mld";
    QTest::newRow("leading dot") << ".mld" << "";
    QTest::newRow("other folder") << "../gestion" << "";
  }
  void nomDeFichier() {
    QFETCH(QString, saisi);
    QFETCH(QString, ecrit);
    EnvironnementTest env;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QString());
    QCOMPARE(e.NomExport, QStringLiteral("GESTION.MLD"));
    e.NomExport = saisi;
    e.GenereMLD(modeleComplet());
    if (ecrit.isEmpty()) {
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Nom de modèle incorrect"));
      QCOMPARE(env.plateforme().messages[0].style, vbExclamation);
      QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
      QVERIFY(!e.ferme);
      QVERIFY(e.focusNomExport);
      QCOMPARE(fichiers(env.dossier()), (QStringList{QStringLiteral("config"), QStringLiteral("temp")}));
    } else {
      QVERIFY(env.plateforme().messages.isEmpty());
      QCOMPARE(e.NomExport, ecrit);
      QVERIFY(e.ferme);
      QCOMPARE(e.fichierEcrit, env.chemin(ecrit));
      QCOMPARE(EnvironnementTest::litOctets(env.chemin(ecrit)), attendu(modeleComplet()));
    }
  }

  void modeleSansNomProposeSans_MLD() {
    EnvironnementTest env;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("Sans_Nom    "), env.dossier(), QString());
    QCOMPARE(e.NomExport, QStringLiteral("Sans_MLD"));
    e.GenereMLD(modeleComplet());
    QCOMPARE(e.fichierEcrit, env.chemin(QStringLiteral("Sans_MLD.MLD")));
  }

  // Only visible individus count; a model without individus passes.
  void identifiantManquant_data() {
    QTest::addColumn<bool>("sansIdentifiantVisible");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("visible individu without identifier") << true << true;
    QTest::newRow("deleted individu without identifier") << false << false;
  }
  void identifiantManquant() {
    QFETCH(bool, sansIdentifiantVisible);
    QFETCH(bool, refuse);
    EnvironnementTest env;
    mcd::SourceGeneration m = modeleComplet();
    m.individus << individu(QStringLiteral("PRODUIT"), {entree(QStringLiteral("LIBELLE"), QStringLiteral("Char"), 30, false)});
    m.individus.last().visible = sansIdentifiantVisible;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QString());
    e.GenereMLD(m);
    if (refuse) {
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].texte,
               QStringLiteral("Modèle incomplet !\nIl manque un identifiant d'individu"));
      QCOMPARE(env.plateforme().messages[0].style, vbExclamation);
      QCOMPARE(env.plateforme().messages[0].titre, QString());
      QVERIFY(!e.ferme && e.focusNomExport);
      QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("GESTION.MLD"))));
    } else {
      QVERIFY(env.plateforme().messages.isEmpty());
      QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("GESTION.MLD"))));
    }
  }

  // A model whose tables would pass what the logical model holds, or whose
  // relative identifications wait on each other in a cycle: the run stops,
  // names the table or the individus, and the file asked for stays as it was.
  void generationArreteeSansRienEcrire_data() {
    QTest::addColumn<bool>("cycle");
    QTest::addColumn<QString>("raison");
    QTest::newRow("table too large") << false
                                     << QStringLiteral(
                                            "la table I6 aurait plus d'attributs qu'un record du modèle logique "
                                            "n'en peut contenir.");
    QTest::newRow("cycle") << true
                           << QStringLiteral(
                                  "l'identification relative forme un cycle : Salle dans Oeuvre dans Salle.");
  }
  void generationArreteeSansRienEcrire() {
    QFETCH(bool, cycle);
    QFETCH(QString, raison);
    mcd::SourceGeneration m = chaineDoublee(16);
    if (cycle) {
      // Salle (1) within Oeuvre, Oeuvre (1) within Salle.
      m.individus = {
          individu(QStringLiteral("Salle"), {entree(QStringLiteral("num_salle"), QStringLiteral("Num "), 3, true)}),
          individu(QStringLiteral("Oeuvre"), {entree(QStringLiteral("num_oeuvre"), QStringLiteral("Num "), 6, true)})};
      m.relations = {relation(QStringLiteral("dans")), relation(QStringLiteral("contient"))};
      m.liens = {lien(QStringLiteral("dans"), QStringLiteral("Salle"), QStringLiteral("(1)")),
                 lien(QStringLiteral("dans"), QStringLiteral("Oeuvre"), QStringLiteral("0,N")),
                 lien(QStringLiteral("contient"), QStringLiteral("Oeuvre"), QStringLiteral("(1)")),
                 lien(QStringLiteral("contient"), QStringLiteral("Salle"), QStringLiteral("0,N"))};
    }
    EnvironnementTest env;
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("GESTION.MLD")), "ancien"));
    env.plateforme().reponses << vbYes;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QString());
    e.GenereMLD(m);
    QCOMPARE(env.plateforme().messages.size(), 2);
    QCOMPARE(env.plateforme().messages[1].texte,
             QStringLiteral("Génération arrêtée : ") + raison + QStringLiteral("\rAucun fichier n'a été écrit."));
    QCOMPARE(env.plateforme().messages[1].titre, QStringLiteral("Erreur !"));
    QVERIFY(e.fichierEcrit.isEmpty() && !e.ferme && e.focusNomExport);
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(QStringLiteral("GESTION.MLD"))), QByteArray("ancien"));
  }

  void modeleSansIndividuGenereUnFichierVide() {
    EnvironnementTest env;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("VIDE.MCD"), env.dossier(), QString());
    e.GenereMLD(mcd::SourceGeneration());
    QVERIFY(env.plateforme().messages.isEmpty());
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("VIDE.MLD"))));
    QCOMPARE(QFileInfo(env.chemin(QStringLiteral("VIDE.MLD"))).size(), 0);
  }

  // The existing file (whatever the case of its name) is replaced whole on
  // Yes, and left as it was on No.
  void remplacement_data() {
    QTest::addColumn<QString>("existant");
    QTest::addColumn<int>("reponse");
    QTest::newRow("yes") << "GESTION.MLD" << int(vbYes);
    QTest::newRow("no") << "GESTION.MLD" << int(vbNo);
    QTest::newRow("yes, other case") << "gestion.mld" << int(vbYes);
  }
  void remplacement() {
    QFETCH(QString, existant);
    QFETCH(int, reponse);
    EnvironnementTest env;
    // An old model much longer than the new one.
    const QByteArray ancien(kLongueurFicheMLD * 40, '\x01');
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(existant), ancien));
    env.plateforme().reponses.enqueue(reponse);
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QStringLiteral("zologic"));
    e.Coche1 = true;
    e.GenereMLD(modeleComplet());

    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("GESTION.MLD existe déjà\rVoulez-vous le remplacer ?"));
    QCOMPARE(env.plateforme().messages[0].style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Contrôle fichier"));
    QVERIFY(e.ferme);
    QCOMPARE(EnvironnementTest::litOctets(env.chemin(existant)),
             reponse == vbYes ? attendu(modeleComplet()) : ancien);
    QCOMPARE(e.commande.estVide(), reponse == vbNo);
    QCOMPARE(fichiers(env.dossier()), (QStringList{QStringLiteral("config"), existant, QStringLiteral("temp")}));
  }

  // A file that cannot be written: a stop message naming it, no file, the
  // dialog open, nothing to launch.
  void ecritureImpossible_data() {
    QTest::addColumn<bool>("dossierManquant");
    QTest::newRow("missing folder") << true;
    QTest::newRow("a folder in the way") << false;
  }
  void ecritureImpossible() {
    QFETCH(bool, dossierManquant);
    EnvironnementTest env;
    QString dossier = env.chemin(QStringLiteral("absent"));
    if (!dossierManquant) {
      dossier = env.dossier();
      QVERIFY(QDir(dossier).mkdir(QStringLiteral("GESTION.MLD")));
    }
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), dossier, QStringLiteral("zologic"));
    e.Coche1 = true;
    e.GenereMLD(modeleComplet());

    const auto &messages = env.plateforme().messages;
    QVERIFY(!messages.isEmpty());
    QVERIFY2(messages.last().texte.startsWith(QStringLiteral("Impossible d'écrire le fichier ") +
                                              QDir::toNativeSeparators(QDir(dossier).filePath(QStringLiteral("GESTION.MLD")))),
             qPrintable(messages.last().texte));
    QCOMPARE(messages.last().style, vbCritical);
    QCOMPARE(messages.last().titre, QStringLiteral("Erreur !"));
    QVERIFY(!e.ferme && e.focusNomExport);
    QVERIFY(e.commande.estVide());
    QVERIFY(e.fichierEcrit.isEmpty());
    QVERIFY(!QFileInfo(QDir(dossier).filePath(QStringLiteral("GESTION.MLD"))).isFile());
    QVERIFY(!env.plateforme().sablier);
  }

  // "&Activer MLD" is offered only when the [Conceptuel] MLD setting,
  // trimmed, names a program; ticked, it leaves the command with the file's
  // full path as one argument.
  void lancementDeLEditeurLogique_data() {
    QTest::addColumn<QString>("programme");
    QTest::addColumn<bool>("coche");
    QTest::newRow("setting, ticked") << "/opt/zo/zologic --vite" << true;
    QTest::newRow("setting, not ticked") << "zologic" << false;
    QTest::newRow("empty setting") << "" << true;
    QTest::newRow("blanks only") << "   " << true;
  }
  void lancementDeLEditeurLogique() {
    QFETCH(QString, programme);
    QFETCH(bool, coche);
    const bool disponible = !programme.trimmed().isEmpty();
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("mes modèles"));
    QVERIFY(QDir().mkpath(dossier));
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), dossier, programme);
    QCOMPARE(e.Coche1Visible, disponible);
    QVERIFY(!e.Coche1);
    e.Coche1 = coche;
    e.GenereMLD(modeleComplet());
    const QString chemin = QDir(dossier).filePath(QStringLiteral("GESTION.MLD"));
    QCOMPARE(e.fichierEcrit, chemin);
    if (!(coche && disponible)) {
      QVERIFY(e.commande.estVide());
      return;
    }
    QCOMPARE(e.commande.programme, programme);
    QCOMPARE(e.commande.fichier, chemin);
    // What the File menu then does with it.
    QVERIFY(lanceCommande(e.commande.programme, {e.commande.fichier}, QStringLiteral("zologic")));
    const Commande lancee = env.plateforme().lancements.value(0);
    QCOMPARE(lancee.arguments.last(), chemin);
    QCOMPARE(QFileInfo(lancee.programme).fileName(), QStringLiteral("zologic"));
  }

  void quitterNeGenereRien() {
    EnvironnementTest env;
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QStringLiteral("zologic"));
    e.Coche1 = true;
    e.Cmd_Annuler_Click();
    QVERIFY(e.ferme && e.commande.estVide());
    QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("GESTION.MLD"))));
  }

  void listeDesModelesDuDossier() {
    EnvironnementTest env;
    for (const char *nom : {"b.MLD", "a.mld", "c.mcd"})
      QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QString::fromLatin1(nom)), QByteArray()));
    mcd::EtatGenere e;
    e.charge(QStringLiteral("GESTION.MCD"), env.dossier(), QString());
    QCOMPARE(e.ListeFic, (QStringList{QStringLiteral("a.mld"), QStringLiteral("b.MLD")}));
    e.ListeFic_Click(QStringLiteral("b.MLD"));
    QCOMPARE(e.NomExport, QStringLiteral("b.MLD"));
  }
};

ZO_TEST_GUILESS_MAIN(TstGenere)
#include "tst_genere.moc"
