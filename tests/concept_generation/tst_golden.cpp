// The main road on .mcd fixtures written by the editor's own writer: load,
// generate as the dialog does, and compare the .mld with the expected file
// byte for byte; the same through the driver's mcd2mld.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "environnement.h"
#include "etatgenere.h"
#include "modeleconceptuel.h"
#include "outils.h"
#include "principal.h"
#include "sourcegeneration.h"

using namespace zo;
using namespace zo::test;

namespace {

QString fixture(const QString &cas, const QString &fichier) {
  return EnvironnementTest::fixture(QStringLiteral("concept_generation/%1/%2").arg(cas, fichier));
}

// Byte comparison that names the first differing record and shows both.
void compareMLD(const QByteArray &obtenu, const QByteArray &attendu) {
  if (obtenu == attendu) return;
  const QStringList a = resumes(decodeFichesMLD(obtenu));
  const QStringList b = resumes(decodeFichesMLD(attendu));
  qsizetype o = 0;
  while (o < std::min(obtenu.size(), attendu.size()) && obtenu[o] == attendu[o]) ++o;
  qWarning().noquote() << QStringLiteral("first difference in record %1 at offset %2").arg(o / kLongueurFicheMLD + 1).arg(o % kLongueurFicheMLD);
  qWarning().noquote() << QStringLiteral("obtenu:\n  ") + a.join(QStringLiteral("\n  "));
  qWarning().noquote() << QStringLiteral("attendu:\n  ") + b.join(QStringLiteral("\n  "));
  QFAIL("the generated .mld differs from the expected one");
}

}  // namespace

class TstGolden : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void generationDepuisLeModele_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("renommees");  // the end message's list, empty when there is no message
    // CLIENT 0,N PASSER 1,1 COMMANDE; COMMANDE 1,1 LIVRER 0,N TRANSPORTEUR.
    QTest::newRow("binary relations") << "binaire" << QString();
    // CLIENT 0,N COMMANDER(QUANTITE) 1,N PRODUIT.
    QTest::newRow("relation table") << "relation_table" << QString();
    // LIGNE (1) COMPOSER 1,N COMMANDE; LIGNE 1,N CONCERNER 0,N PRODUIT.
    QTest::newRow("relative identification") << "identification_relative" << QString();
    QTest::newRow("accents and widths") << "accents" << QString();
    // Musée, Salle (1), Œuvre in a Salle; Artiste Élève_de Artiste 0,N/0,1
    // and Influencer 0,N/0,N: the migrated num_artiste takes a name of its
    // own, and the end message says so.
    QTest::newRow("reflexive relations") << "musees"
                                         << QStringLiteral(
                                                "- Artiste : num_artiste devient num_artiste_2\r"
                                                "- Influencer : num_artiste devient num_artiste_2");
    // Salle 0,N dans (1) Oeuvre 0,N porte (1) Etiq, and lien2 Etiq 0,N /
    // 0,N, drawn lien2, porte, dans: Etiq's key completes whatever the order,
    // and lien2 gets it twice.
    QTest::newRow("chain drawn inner first") << "etiquettes"
                                             << QStringLiteral(
                                                    "- lien2 : num_etiq devient num_etiq_2\r"
                                                    "- lien2 : num_oeuvre devient num_oeuvre_2\r"
                                                    "- lien2 : num_salle devient num_salle_2");
    // COMMANDE 0,N CONTIENT (1) LIGNE; PRODUIT 0,N CONCERNE (1) LIGNE: one
    // index LIGNEID on REF, NUM_CDE, NUM_LIGNE.
    QTest::newRow("two relative identifications of one member") << "lignes" << QString();
    // Service 0,1 dirige 0,N Employé and Service 0,N travaille (1) Employé,
    // dirige drawn first; Salle 0,N dans (1) Oeuvre 0,N porte (1) Etiq drawn
    // inner first, with greffe Oeuvre 0,1 / 0,N: no cycle, the back
    // references are plain columns with an MG index, kept out of the ID ones.
    QTest::newRow("back references to relatively identified individus")
        << "entreprise"
        << QStringLiteral(
               "- Service : num_service devient num_service_2\r"
               "- Oeuvre : num_oeuvre devient num_oeuvre_2\r"
               "- Oeuvre : num_salle devient num_salle_2");
  }
  void generationDepuisLeModele() {
    QFETCH(QString, cas);
    QFETCH(QString, renommees);
    EnvironnementTest env;
    const QString modele = env.chemin(QStringLiteral("Gestion.mcd"));
    QVERIFY(QFile::copy(fixture(cas, QStringLiteral("model.mcd")), modele));

    mcd::ModeleConceptuel m;
    m.CheminModele = modele;
    QVERIFY(m.ChargeModele());
    mcd::EtatGenere e;
    e.charge(m.NomModele, env.dossier(), QString());
    QCOMPARE(e.NomExport, QStringLiteral("GESTION.MLD"));
    e.GenereMLD(mcd::sourceGeneration(m));
    if (!renommees.isEmpty()) {
      QCOMPARE(env.plateforme().messages.size(), 1);
      QCOMPARE(env.plateforme().messages[0].style, int(vbInformation));
      QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Génération d'un modèle logique"));
      QCOMPARE(
          env.plateforme().dernierMessage(),
          QStringLiteral("Modèle logique généré.\rCes colonnes migrées portaient le nom d'une autre colonne de leur "
                         "table ; elles ont été renommées :\r") +
              renommees);
    } else {
      QVERIFY2(env.plateforme().messages.isEmpty(), qPrintable(env.plateforme().dernierMessage()));
    }
    QCOMPARE(e.fichierEcrit, env.chemin(QStringLiteral("GESTION.MLD")));
    compareMLD(EnvironnementTest::litOctets(e.fichierEcrit), EnvironnementTest::litOctets(fixture(cas, QStringLiteral("expected.mld"))));
    // The model is left as it was: Tags empty between two operations.
    for (int i = 1; i <= m.NbIndividus; ++i) QVERIFY(m.Texte1[i].Tag.isEmpty());
    for (int j = 1; j <= m.NbRelations; ++j) QVERIFY(m.Rel[j].Tag.isEmpty());
    QVERIFY(!m.ModeleModifie);
  }

  // The same drawing with its relations in the other order (dans, porte,
  // lien2) gives the same logical model: the same records, in another order.
  void lOrdreDesRelationsNeChangeQueLOrdreDesFiches() {
    EnvironnementTest env;
    mcd::ModeleConceptuel m;
    m.CheminModele = fixture(QStringLiteral("etiquettes"), QStringLiteral("model.mcd"));
    QVERIFY(m.ChargeModele());
    mcd::SourceGeneration inverse = mcd::sourceGeneration(m);
    std::reverse(inverse.relations.begin(), inverse.relations.end());
    const auto fiches = [](const QByteArray &octets) {
      QList<QByteArray> l;
      for (qsizetype o = 0; o < octets.size(); o += kLongueurFicheMLD) l << octets.mid(o, kLongueurFicheMLD);
      return l;
    };
    QList<QByteArray> obtenu = fiches(encodeFichesMLD(mcd::GenerateurMLD(inverse).genere()));
    QList<QByteArray> attendu =
        fiches(EnvironnementTest::litOctets(fixture(QStringLiteral("etiquettes"), QStringLiteral("expected.mld"))));
    QVERIFY(obtenu != attendu);
    std::sort(obtenu.begin(), obtenu.end());
    std::sort(attendu.begin(), attendu.end());
    QVERIFY(obtenu == attendu);
  }

  void individuSansIdentifiantRefuse() {
    EnvironnementTest env;
    mcd::ModeleConceptuel m;
    m.CheminModele = fixture(QStringLiteral("sans_identifiant"), QStringLiteral("model.mcd"));
    QVERIFY(m.ChargeModele());
    mcd::EtatGenere e;
    e.charge(m.NomModele, env.dossier(), QString());
    e.GenereMLD(mcd::sourceGeneration(m));
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Modèle incomplet !\nIl manque un identifiant d'individu"));
    QVERIFY(e.fichierEcrit.isEmpty() && !e.ferme);
    QVERIFY(QDir(env.dossier()).entryList({QStringLiteral("*.MLD")}, QDir::Files).isEmpty());
  }

  // driver mcd2mld MODEL.mcd NAME prints the path written or the refusal.
  void operationDuDriver_data() {
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // %1: the model's folder
    QTest::newRow("written") << "binaire" << "gestion" << 0 << "%1/gestion.MLD";
    QTest::newRow("long name") << "binaire" << "gestion123" << 0 << "%1/gestion123.MLD";
    QTest::newRow("name refused") << "binaire" << "../gestion" << 1 << "Nom de modèle incorrect";
    QTest::newRow("model refused") << "sans_identifiant" << "x" << 1
                                   << "Modèle incomplet !\nIl manque un identifiant d'individu";
  }
  void operationDuDriver() {
    QFETCH(QString, cas);
    QFETCH(QString, nom);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("mes modèles"));
    QVERIFY(QDir().mkpath(dossier));
    const QString modele = QDir(dossier).filePath(QStringLiteral("Gestion.mcd"));
    QVERIFY(QFile::copy(fixture(cas, QStringLiteral("model.mcd")), modele));

    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("mcd2mld"), modele, nom});
    QCOMPARE(r.code, code);
    if (sortie.contains(QStringLiteral("%1"))) sortie = sortie.arg(dossier);
    QCOMPARE(r.sortie, sortie + QLatin1Char('\n'));
    if (code == 0)
      compareMLD(EnvironnementTest::litOctets(QDir(dossier).filePath(nom + QStringLiteral(".MLD"))),
                 EnvironnementTest::litOctets(fixture(cas, QStringLiteral("expected.mld"))));
    else
      QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{QStringLiteral("Gestion.mcd")});
  }
};

ZO_TEST_GUILESS_MAIN(TstGolden)
#include "tst_golden.moc"
