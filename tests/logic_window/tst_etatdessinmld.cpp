// The logical editor's window state without a display: the [Logique]
// settings, the wording switch, the naming of a new model, the toolbar
// tips and the commands that start the suite's programs.

#include <QDir>
#include <QFile>
#include <QTest>

#include "environnement.h"
#include "etatdessinmld.h"
#include "menufichiermld.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace zo;
using namespace zo::logique;

namespace {

// A program file of the suite, executable.
void creeProgramme(const QString &dossier, const QString &nom) {
  QFile f(QDir(dossier).filePath(nom));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  // The owner's execute bit is added to the permissions the file already has, so its read and
  // write bits stay.
  f.setPermissions(f.permissions() | QFile::ExeOwner);
}

}  // namespace

// Each test builds its own EnvironnementTest before anything else, so keys written by one row
// don't reach the next. The model is declared before the EtatDessin that works on it, and so
// outlives it.
class TstEtatDessinMLD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void wordingFollowsTheModeleKey_data() {
    QTest::addColumn<bool>("cle");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("codasyl");
    // With cle false the key is never written, which differs from a key holding an unknown word;
    // both must end in the relational wording.
    QTest::newRow("missing") << false << QString() << false;
    QTest::newRow("codasyl") << true << QStringLiteral("codasyl") << true;
    // Mixed case must still select the Codasyl wording: the value is matched without regard to
    // case.
    QTest::newRow("CoDaSyL") << true << QStringLiteral("CoDaSyL") << true;
    QTest::newRow("Relationnel") << true << QStringLiteral("Relationnel") << false;
    QTest::newRow("other") << true << QStringLiteral("Merise") << false;
  }
  void wordingFollowsTheModeleKey() {
    QFETCH(bool, cle);
    QFETCH(QString, valeur);
    QFETCH(bool, codasyl);
    EnvironnementTest env;
    if (cle) QVERIFY(EcritCle(QStringLiteral("Logique"), QStringLiteral("Modele"), valeur));
    ModeleMLD m;
    EtatDessin e(m);
    // The state starts in Codasyl mode, so the rows that expect relational wording pass only if
    // reading the settings really switches it.
    QVERIFY(e.M45[kModeleCodasyl].Checked && m.ModeCodasyl);  // as the form starts
    e.LitPreferencesLogique();
    QCOMPARE(m.ModeCodasyl, codasyl);
    QCOMPARE(e.M45[kModeleCodasyl].Checked, codasyl);
    QCOMPARE(e.M45[kModeleRelationnel].Checked, !codasyl);
    // One list comparison covers the menus, the two objects and the attribute option, so a caption
    // left in the other wording fails the row.
    const QStringList captions = {e.m3[kDictionnaireRecords].Caption,
                                  e.m3[kDictionnaireSets].Caption,
                                  e.MT[kMenuRecord].Caption,
                                  e.MT[kMenuSet].Caption,
                                  e.obj[1].Caption,
                                  e.obj[2].Caption,
                                  e.M4[kOptionsAfficheAttributs].Caption};
    const QStringList attendues =
        codasyl ? QStringList{QStringLiteral("&Records..."), QStringLiteral("&Sets..."), QStringLiteral("&Record"),
                              QStringLiteral("&Set"), QStringLiteral("&Records"), QStringLiteral("&Sets"),
                              QStringLiteral("Affiche &attributs")}
                : QStringList{QStringLiteral("&Tables..."), QStringLiteral("&Jointures..."), QStringLiteral("&Table"),
                              QStringLiteral("&Jointure"), QStringLiteral("&Tables"), QStringLiteral("&Jointures"),
                              QStringLiteral("Affiche &colonnes")};
    QCOMPARE(captions, attendues);
  }

  void otherLogiqueKeys() {
    EnvironnementTest env;
    // The lambda returns nothing because QVERIFY leaves its function with a bare return on
    // failure.
    const auto ecrit = [](const char *cle, const char *valeur) {
      QVERIFY(EcritCle(QStringLiteral("Logique"), QString::fromLatin1(cle), QString::fromLatin1(valeur)));
    };
    {
      // No key is written yet: the read returns false, the links stay slack and the line limit
      // stays empty. The block ends this model's life, so the second read starts from a new one.
      ModeleMLD m;
      EtatDessin e(m);
      QVERIFY(!e.LitPreferencesLogique());
      QVERIFY(!m.LiensTendus && !e.M4[kOptionsLiensTendus].Checked);
      QVERIFY(m.MaxLignesBoite.isEmpty());
    }
    // The spaces around the number must be dropped: " 5 " reaches MaxLignesBoite as the text "5".
    ecrit("Max", " 5 ");
    ecrit("Tendu", "oui");
    ecrit("Barre", "Oui");
    ModeleMLD m;
    EtatDessin e(m);
    QVERIFY(e.LitPreferencesLogique());
    QVERIFY(m.LiensTendus && e.M4[kOptionsLiensTendus].Checked);
    QCOMPARE(m.MaxLignesBoite, QStringLiteral("5"));
  }

  // An empty program key hides its items unless the suite's program lies
  // beside this one; a set key always shows them.
  void programKeysAndTheSiblingPrograms_data() {
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("voisin");
    QTest::addColumn<bool>("visible");
    QTest::newRow("empty, no program") << QString() << false << false;
    // Three spaces count as an empty value, so the items are hidden just as for an empty key.
    QTest::newRow("blank, no program") << QStringLiteral("   ") << false << false;
    QTest::newRow("empty, program beside") << QString() << true << true;
    // A set key shows the items though no program file was created: the named command isn't looked
    // for in the folder.
    QTest::newRow("set") << QStringLiteral("monschema") << false << true;
  }
  void programKeysAndTheSiblingPrograms() {
    QFETCH(QString, valeur);
    QFETCH(bool, voisin);
    QFETCH(bool, visible);
    EnvironnementTest env;
    // The three keys get the same value, so one expected visibility holds for all five menu items
    // below.
    for (const char *cle : {"Maquette", "Physique", "Prototype"})
      QVERIFY(EcritCle(QStringLiteral("Logique"), QString::fromLatin1(cle), valeur));
    const QString dossier = env.chemin(QStringLiteral("bin"));
    // The folder is made in every row, so "no program" means an empty folder rather than a missing
    // one.
    QDir().mkpath(dossier);
    if (voisin)
      for (const char *p : {"zomaq", "zophysiq", "zoproto"}) creeProgramme(dossier, QString::fromLatin1(p));
    ModeleMLD m;
    EtatDessin e(m);
    // The folder must be set before the settings are read, since that read decides which items are
    // visible.
    e.dossierProgrammes = dossier;
    e.LitPreferencesLogique();
    for (const ElementMenu *item :
         {&e.m3[kDictionnaireSeparateurMaquette], &e.m3[kDictionnaireMaquettage], &e.M1[FichierGenererScript],
          &e.m3[kDictionnaireSeparateurPrototype], &e.m3[kDictionnairePrototype]})
      QCOMPARE(item->Visible, visible);
    // The buttons stay where they are.
    for (int k : {4, 15}) QCOMPARE(kCommandesBoutons[k].menu, '3');

    // The program with the model's full path as one argument.
    m.NomModele = QStringLiteral("GESTION.MLD ");
    // The space in the folder name checks that the path stays one argument and isn't split.
    m.FichierModele.note(env.chemin(QStringLiteral("un dossier/gestion.mld")));
    const Commande c = e.commandeProgramme(Programme::Physique);
    // A blank key gives the path of zophysiq in the program folder, even in the rows where no such
    // file exists; "monschema" is used as it stands.
    QCOMPARE(c.programme, Trim(valeur).isEmpty() ? QDir(dossier).filePath(QStringLiteral("zophysiq")) : Trim(valeur));
    QCOMPARE(c.arguments, QStringList{m.FichierModele.chemin()});
  }

  // Never saved: NomModele in the current folder.
  void unsavedModelIsNamedInTheCurrentFolder() {
    EnvironnementTest env;
    ModeleMLD m;
    EtatDessin e(m);
    m.NomModele = QStringLiteral("Modele1.MLD ");
    // The trailing space of NomModele must not reach the path.
    QCOMPARE(e.cheminModeleComplet(), QDir::current().absoluteFilePath(QStringLiteral("Modele1.MLD")));
    // The command line is split at the space: "zomaq" becomes the program, "--rapide" the first
    // argument, and the model's path comes last.
    e.ProgrammeMaquette = QStringLiteral("zomaq --rapide");
    const Commande c = e.commandeProgramme(Programme::Maquette);
    QCOMPARE(c.programme, QStringLiteral("zomaq"));
    QCOMPARE(c.arguments, QStringList({QStringLiteral("--rapide"), e.cheminModeleComplet()}));
  }

  void firstRecordNamesTheModelOnce() {
    EnvironnementTest env;
    ModeleMLD m;
    EtatDessin e(m);
    // These buttons and menu items start disabled while the model has no name; the same indexes
    // are checked again once it is named.
    for (int k : {2, 3, 4, 15}) QVERIFY(!e.boutonActif(k));
    for (int i : {2, 4, 5, 7, 10, 11}) QVERIFY(!e.M1[i].Enabled);
    QVERIFY(!e.m3[kDictionnaireMaquettage].Enabled && !e.m3[kDictionnairePrototype].Enabled);
    e.NommeNouveauModele();
    QCOMPARE(Trim(m.NomModele), QStringLiteral("Modele1.MLD"));
    // The caption keeps the trailing space of NomModele, which is why the name itself is compared
    // through Trim.
    QCOMPARE(m.Caption, QStringLiteral("Zo Case Logique - Modele1.MLD "));
    for (int i : {2, 4, 5, 7, 10, 11}) QVERIFY(e.M1[i].Enabled);
    QVERIFY(e.m3[kDictionnaireMaquettage].Enabled && e.m3[kDictionnairePrototype].Enabled);
    for (int k : {2, 3, 4, 15}) QVERIFY(e.boutonActif(k));
    // A model that already has a name keeps it, trailing space included, when the naming is called
    // again.
    m.NomModele = QStringLiteral("GESTION.MLD ");
    e.NommeNouveauModele();
    QCOMPARE(m.NomModele, QStringLiteral("GESTION.MLD "));
  }

  void toolbarTips() {
    EnvironnementTest env;
    ModeleMLD m;
    EtatDessin e(m);
    QStringList bulles;
    for (int k = 0; k < kNbBoutons; ++k) bulles << e.bulle(k);
    QCOMPARE(bulles, QStringList({QStringLiteral("Nouveau"), QStringLiteral("Ouvrir"), QStringLiteral("Enregistrer"),
                                  QStringLiteral("Imprimer"), QStringLiteral("Maquettage"), QStringLiteral("Couper"),
                                  QStringLiteral("Copier"), QStringLiteral("Coller"), QStringLiteral("Zoom avant"),
                                  QStringLiteral("Zoom arrière"), QStringLiteral("Vue panoramique"),
                                  QStringLiteral("Propriétés"), QStringLiteral("Efface outils"),
                                  QStringLiteral("A propos"), QStringLiteral("Aide"), QStringLiteral("Prototype")}));
    // The tip follows the menu caption without its "&", and the tools tip follows the flag: false
    // turns "Efface outils" into "Affiche outils". Both are read after synchronise.
    m.commandes.vuePanoramique = QStringLiteral("&Vue normale");
    m.commandes.outils = false;
    e.synchronise();
    QCOMPARE(e.bulle(10), QStringLiteral("Vue normale"));
    QCOMPARE(e.bulle(12), QStringLiteral("Affiche outils"));
  }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same unit.
ZO_TEST_GUILESS_MAIN(TstEtatDessinMLD)
#include "tst_etatdessinmld.moc"
