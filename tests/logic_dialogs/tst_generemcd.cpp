// The export of a logical model as conceptual text: the name rules, the
// file byte for byte, the replace question, a folder that cannot be written,
// and the file read back by ZoConcept's importer and generated again.

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <unistd.h>

#include "environnement.h"
#include "generemcd.h"
#include "modeles.h"
#include "modelemld.h"
#include "principal.h"

using namespace zo;
using namespace zo::test;
using zo::logique::EtatGenereMCD;
using zo::logique::ModeleMLD;

namespace {

using Resultat = EnvironnementTest::ResultatDriver;

bool chargeModele(ModeleMLD &m, const QString &chemin, const QList<FicheMLD> &fiches) {
  if (!EnvironnementTest::ecritOctets(chemin, encodeFichesMLD(fiches))) return false;
  m.CheminModele = chemin;
  return m.ChargeMLD();
}

// Shows the model at zoom level 2, as the window does: positions x 1.2 and
// the factor back to level 1.
void zoomNiveau2(ModeleMLD &m) {
  m.NiveauZoom = 2;
  m.Echelle = 0.8333333f;
  for (int i = 1; i <= m.NbRecords; ++i) m.record[i].Top *= 1.2, m.record[i].Left *= 1.2;
  for (int k = 1; k <= m.NbSets; ++k) m.sets[k].Top *= 1.2, m.sets[k].Left *= 1.2;
}

// Table name -> its attribute names, as a .mld holds them.
QMap<QString, QSet<QString>> tables(const QString &chemin) {
  QMap<QString, QSet<QString>> t;
  for (const FicheMLD &f : litFichesMLD(chemin)) {
    if (f.type == FicheRecord) t[Trim(f.nomRecord)];
    if (f.type == FicheAttribut) t[Trim(f.nomRecord)] << Trim(f.nomAttribut);
  }
  return t;
}

}  // namespace

class TstGenereMCD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void nameRules_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("attendu");  // empty: refused
    QTest::newRow("no dot") << "ventes" << "ventes.TXT";
    QTest::newRow("other extension") << "a.b" << "a.TXT";
    QTest::newRow("txt any case") << "x.TxT" << "x.TxT";
    QTest::newRow("two dots") << "a.b.c" << "a.b.TXT";
    QTest::newRow("leading dot") << ".x" << "";
    QTest::newRow("nine characters") << "abcdefghi" << "abcdefghi.TXT";
    QTest::newRow("blanks and accents") << QString::fromUtf8("école été") << QString::fromUtf8("école été.TXT");
    QTest::newRow("other folder") << "../x.txt" << "";
    QTest::newRow("blanks around") << "  ventes  " << "ventes.TXT";
    QTest::newRow("trailing blanks and dots") << "ventes. ." << "ventes.TXT";
    QTest::newRow("blanks and dots alone") << " . . " << "";
  }
  void nameRules() {
    QFETCH(QString, saisi);
    QFETCH(QString, attendu);
    QCOMPARE(logique::nomFichierTexteMCD(saisi), attendu);
  }

  // A refused name is told, nothing is written and the dialog stays open; an
  // empty one only takes the focus.
  void refusedNameKeepsTheDialogOpen() {
    EnvironnementTest env;
    ModeleMLD m;
    QVERIFY(chargeModele(m, env.chemin(QStringLiteral("ventes.mld")), modeleVentes()));
    EtatGenereMCD etat(m);
    etat.charge(env.dossier());
    QCOMPARE(etat.NomGenere, QStringLiteral("VENTES.txt"));
    etat.NomGenere = QStringLiteral("../x.txt");
    etat.GenereMCD();
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Nom de modèle incorrect"));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(env.plateforme().messages[0].style, vbExclamation);
    QVERIFY(!etat.ferme && etat.focusNomGenere && etat.fichierEcrit.isEmpty());
    etat.NomGenere = QStringLiteral("   ");
    etat.GenereMCD();
    QVERIFY(!etat.ferme && etat.focusNomGenere);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")}), QStringList());
  }

  // The file of a small model shown at zoom level 2, byte for byte: owners
  // first, then the isolated record, then the members (an individu with
  // its identifier, a relation without), then the sets between individus.
  void goldenFile() {
    EnvironnementTest env;
    ModeleMLD m;
    QVERIFY(chargeModele(m, env.chemin(QStringLiteral("ventes.mld")), modeleVentes()));
    zoomNiveau2(m);
    m.record[4].Top += 1;  // shown at 151: 125.8333 cut to 6 characters
    // A deleted record and set take no part.
    const int r = m.ajouteRecord();
    m.record[r].Caption = QStringLiteral("<SUPPRIME");
    const QByteArray avant = EnvironnementTest::litOctets(m.CheminModele);

    EtatGenereMCD etat(m);
    etat.charge(env.dossier());
    etat.NomGenere = QStringLiteral("ventes");
    etat.GenereMCD();
    QVERIFY(etat.ferme);
    QCOMPARE(etat.fichierEcrit, QFileInfo(env.chemin(QStringLiteral("ventes.TXT"))).absoluteFilePath());
    const QByteArray ecrit = EnvironnementTest::litOctets(etat.fichierEcrit);
    const QByteArray attendu = EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("logic_dialogs/ventes.txt")));
    if (ecrit != attendu) {
      const QList<QByteArray> a = ecrit.split('\n'), b = attendu.split('\n');
      for (int k = 0; k < std::min(a.size(), b.size()); ++k) QCOMPARE(a[k], b[k]);
    }
    QCOMPARE(ecrit, attendu);
    // The export changes nothing of the model.
    QVERIFY(!m.ModeleModifie);
    QCOMPARE(EnvironnementTest::litOctets(m.CheminModele), avant);
  }

  // ZoConcept imports the file without an error line, and generates it back
  // into the same tables with the same attribute names.
  void roundTripThroughTheConceptualEditor() {
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("ventes.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(source, encodeFichesMLD(modeleVentes())));
    Resultat r = EnvironnementTest::lanceDriver({QStringLiteral("mld2mcd"), source, QStringLiteral("ventes")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    const QString texte = r.sortie.trimmed();
    QCOMPARE(texte, QFileInfo(env.chemin(QStringLiteral("ventes.TXT"))).absoluteFilePath());

    const QString mcd = env.chemin(QStringLiteral("ventes.mcd"));
    r = EnvironnementTest::lanceDriver({QStringLiteral("txt2mcd"), texte, mcd});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QVERIFY2(!r.erreurs.contains(QStringLiteral("Erreur")) && !r.erreurs.contains(QStringLiteral("Incident")),
             qPrintable(r.erreurs));

    QDir(env.dossier()).mkdir(QStringLiteral("retour"));
    const QString mcdRetour = env.chemin(QStringLiteral("retour/ventes.mcd"));
    QVERIFY(QFile::copy(mcd, mcdRetour));
    r = EnvironnementTest::lanceDriver({QStringLiteral("mcd2mld"), mcdRetour, QStringLiteral("retour")});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    QCOMPARE(tables(r.sortie.trimmed()), tables(source));
  }

  // An existing file: No keeps it and closes; Yes replaces it in place. A
  // folder that cannot be written is told and its file stays as it was.
  void replacingAndUnwritableFolder() {
    EnvironnementTest env;
    ModeleMLD m;
    QVERIFY(chargeModele(m, env.chemin(QStringLiteral("ventes.mld")), modeleVentes()));
    const QString ancien = env.chemin(QStringLiteral("Ventes.txt"));
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ancien"));

    EtatGenereMCD etat(m);
    etat.charge(env.dossier());
    QCOMPARE(etat.ListeFic, QStringList{QStringLiteral("Ventes.txt")});
    env.plateforme().reponses.enqueue(vbNo);
    etat.NomGenere = QStringLiteral("ventes.txt");
    etat.GenereMCD();
    QVERIFY(etat.ferme && etat.fichierEcrit.isEmpty());
    QCOMPARE(env.plateforme().messages.last().texte, QStringLiteral("VENTES.TXT existe déjà\rVoulez-vous le remplacer ?"));
    QCOMPARE(env.plateforme().messages.last().titre, QStringLiteral("Contrôle fichier"));
    QCOMPARE(env.plateforme().messages.last().style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ancien"));

    // Yes: the file found whatever its case is the one replaced.
    etat.charge(env.dossier());
    etat.NomGenere = QStringLiteral("ventes.txt");
    etat.GenereMCD();
    QCOMPARE(etat.fichierEcrit, QFileInfo(ancien).absoluteFilePath());
    QVERIFY(EnvironnementTest::litOctets(ancien).startsWith("INDCLIENT"));
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("*.txt"), QStringLiteral("*.TXT")}).size(), 1);

    // Root writes into any folder of its own: it is refused /proc instead.
    const bool root = ::geteuid() == 0;
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ancien"));
    if (!root) QFile::setPermissions(env.dossier(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    env.plateforme().oublie();
    etat.charge(root ? QStringLiteral("/proc") : env.dossier());
    etat.NomGenere = QStringLiteral("ventes.txt");
    etat.GenereMCD();
    QFile::setPermissions(env.dossier(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!etat.ferme && etat.fichierEcrit.isEmpty());
    QVERIFY(!env.plateforme().messages.isEmpty());
    const auto &dernier = env.plateforme().messages.last();
    const QString cible = root ? QStringLiteral("/proc/ventes.txt") : ancien;
    QVERIFY2(dernier.texte.startsWith(QStringLiteral("Impossible d'écrire le fichier ")) && dernier.texte.contains(cible),
             qPrintable(dernier.texte));
    QCOMPARE(dernier.titre, QStringLiteral("Erreur !"));
    QCOMPARE(dernier.style, vbExclamation);
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ancien"));
  }
};

ZO_TEST_GUILESS_MAIN(TstGenereMCD)
#include "tst_generemcd.moc"
