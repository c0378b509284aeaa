// Where the programs save a model and its derived files, run through the
// File menus the editor windows run, the launcher's start and the
// generation dialog: real names and folders on this file system, one file a
// name whatever its letter case, and no silent overwrite of a file another
// program changed.

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "canevasmcd.h"
#include "canevasmld.h"
#include "cheminsmodele.h"
#include "constructionmcd.h"
#include "environnement.h"
#include "etatdessin.h"
#include "etatdessinmld.h"
#include "etatgenere.h"
#include "etatzocase.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "generationmld.h"
#include "lance.h"
#include "lanceur.h"
#include "lecturefiches.h"
#include "menufichiermcd.h"
#include "menufichiermld.h"
#include "principal.h"
#include "sourcegeneration.h"
#include "texte.h"

using namespace zo;
using namespace Qt::StringLiterals;

namespace {

// The files of a folder whose names equal `nom` without regard to case.
QStringList homonymes(const QString &dossier, const QString &nom) {
  QStringList trouves;
  for (const QString &f : QDir(dossier).entryList(QDir::Files))
    if (egalSansCasse(f, nom)) trouves << f;
  return trouves;
}

// One run of ZoConcept without its window.
struct Conception {
  mcd::ModeleConceptuel m;
  mcd::EtatDessin etat;
  mcd::CanevasMCD canevas{m, etat};
  mcd::MenuFichierMCD menu{m, canevas};
  Conception() { m.CreeFichiersTravail(); }
  ~Conception() { m.SupprimeFichiersTravail(); }
  void dessine(const QString &individu = QStringLiteral("ELEVE")) {
    m.OUTIL = mcd::kOutilIndividu;
    canevas.cadre_MouseMove(1000, 1000);
    canevas.cadre_Click();
    const int n = m.NbIndividus;
    m.NomsIndividus[n] = aLargeur(individu, mcd::kLargeurNom);
    m.Texte1[n].Caption = m.NomsIndividus[n];
    construction::propriete(m, true, n, u"NUM_ELEVE"_s, u"Num "_s, u"6"_s, u"*"_s, {});
    m.ModeleModifie = true;
  }
};

// One run of ZoLogic without its window.
struct Logique {
  logique::ModeleMLD m;
  logique::EtatDessin etat{m};
  logique::CanevasMLD canevas{m, etat};
  logique::MenuFichierMLD menu{m, etat, canevas};
  Logique() { m.CreeFichierAttributs(); }
  ~Logique() { m.SupprimeFichierAttributs(); }
};

}  // namespace

class TstChemins : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The launcher names the model; ZoConcept opens what the launcher made,
  // is drawn on, saved, and generates its .mld; ZoLogic opens that .mld,
  // saves it back. Every file is the one the user named, in the model's
  // folder (the existing one, when the user typed it in another case), and
  // the folder never holds two names differing only by case.
  void savePaths_data() {
    QTest::addColumn<QString>("dossier");      // the model's folder, under the test folder
    QTest::addColumn<QString>("nom");          // the model as the user typed it in "Nouveau..."
    QTest::addColumn<bool>("mldVide");         // the launcher's Logique made an empty .MLD first
    QTest::addColumn<bool>("autreProgramme");  // another program rewrites the .mld before ZoLogic saves
    QTest::addColumn<bool>("enMinuscules");    // the folder typed in lower case
    QTest::newRow("lower-case name") << u"models"_s << u"ecole"_s << false << false << false;
    QTest::newRow("name over 8 characters") << u"models"_s << u"gestion_commandes"_s << false << false << false;
    QTest::newRow("blanks and accents") << QStringLiteral("Mes modèles") << QStringLiteral("école été") << false << false
                                        << false;
    QTest::newRow("folder other than the current one") << u"a/b"_s << u"Ventes"_s << false << false << false;
    QTest::newRow("empty .MLD made by the launcher") << u"models"_s << u"stock"_s << true << false << false;
    QTest::newRow("another program changes the file") << u"models"_s << u"t2"_s << false << true << false;
    QTest::newRow("folder typed in another case") << QStringLiteral("Cours & Été") << QStringLiteral("école")
                                                  << true << false << true;
  }
  void savePaths() {
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    QFETCH(bool, mldVide);
    QFETCH(bool, autreProgramme);
    QFETCH(bool, enMinuscules);
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString repertoire = env.chemin(dossier);
    QVERIFY(QDir().mkpath(repertoire));
    QVERIFY(QDir(repertoire).absolutePath() != QDir::currentPath());

    // The launcher: "Nouveau..." then Conception (and Logique first).
    lanceur::etatLanceur() = {};
    lanceur::etatLanceur().ModeleCourant = QDir(env.chemin(enMinuscules ? minuscules(dossier) : dossier)).filePath(nom);
    lanceur::EtatZocase barre;
    if (mldVide) QVERIFY(lanceur::Lance(barre, 2));
    QVERIFY(lanceur::Lance(barre, 1));
    const QString mcd = QDir(repertoire).filePath(nom + u".MCD"_s);
    QCOMPARE(p.lancements.last().arguments.last(), mcd);

    // ZoConcept saves back to that very file.
    {
      Conception c;
      QVERIFY(c.menu.ouvre(mcd));
      c.dessine();
      p.fichiers.enqueue(mcd);
      c.menu.M1_Click(mcd::FichierEnregistrer);
      QCOMPARE(p.dialogues.last().dossier, mcd);
      QVERIFY(!c.m.ModeleModifie);
      QCOMPARE(homonymes(repertoire, nom + u".mcd"_s), QStringList{nom + u".MCD"_s});
      QVERIFY(QFileInfo(mcd).size() > 0);

      // "Générer MLD..." proposes the .mld beside it under its real name:
      // the launcher's empty one when there is one.
      mcd::EtatGenere g;
      g.charge(c.m.NomModele, env.dossier(), QString(), c.m.FichierModele.chemin());
      QCOMPARE(g.Repertoire, QDir(repertoire).absolutePath());
      QCOMPARE(g.NomExport, nom + u".MLD"_s);
      p.messages.clear();
      g.GenereMLD(mcd::sourceGeneration(c.m));
      QCOMPARE(p.messages.size(), mldVide ? 1 : 0);  // "... existe déjà"
      QCOMPARE(g.fichierEcrit, QDir(repertoire).filePath(nom + u".MLD"_s));
      QCOMPARE(homonymes(repertoire, nom + u".mld"_s), QStringList{nom + u".MLD"_s});
    }

    // ZoLogic, started on the .mld, saves it back to the same file.
    const QString mld = QDir(repertoire).filePath(nom + u".MLD"_s);
    Logique l;
    QVERIFY(l.menu.ouvre(mld));
    l.m.ModeleModifie = true;
    QCOMPARE(l.menu.fichierPropose(), mld);
    QByteArray autre;
    if (autreProgramme) {
      // A second program writes the file meanwhile: the question comes, and
      // Non writes nothing and keeps the model modified.
      autre = EnvironnementTest::litOctets(mld) + QByteArray(kLongueurFicheMLD, ' ');
      QVERIFY(EnvironnementTest::ecritOctets(mld, autre));
      p.reponses.enqueue(vbNo);
    }
    p.messages.clear();
    p.fichiers.enqueue(mld);
    l.menu.M1_Click(logique::FichierEnregistrer);
    QCOMPARE(p.dialogues.last().dossier, mld);
    if (autreProgramme) {
      QCOMPARE(p.messages.size(), 1);
      QCOMPARE(p.messages[0].texte, QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis son "
                                                   "ouverture. Le remplacer ?")
                                        .arg(mld));
      QCOMPARE(p.messages[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
      QCOMPARE(EnvironnementTest::litOctets(mld), autre);
      QVERIFY(l.m.ModeleModifie);
      // Oui replaces it.
      p.reponses.enqueue(vbYes);
      p.fichiers.enqueue(mld);
      l.menu.M1_Click(logique::FichierEnregistrer);
      QVERIFY(EnvironnementTest::litOctets(mld) != autre);
    } else {
      QVERIFY(p.messages.isEmpty());
    }
    QVERIFY(!l.m.ModeleModifie);
    QCOMPARE(homonymes(repertoire, nom + u".mld"_s), QStringList{nom + u".MLD"_s});
    // Saved again without a change by anyone else: no question.
    p.messages.clear();
    p.fichiers.enqueue(mld);
    l.menu.M1_Click(logique::FichierEnregistrer);
    QVERIFY(p.messages.isEmpty());
  }

  // A path typed in the File menus' save and export dialogs is the file
  // the one look-up finds: the name's trailing blanks and dots dropped, the
  // extension added, a folder typed in another case the existing one, never
  // a refusal for a folder that is there.
  void theSaveDialogsWriteTheFileFound_data() {
    QTest::addColumn<bool>("zologic");
    QTest::addColumn<bool>("exporte");
    QTest::addColumn<QString>("saisi");  // the name typed, after the folder
    QTest::addColumn<QString>("ecrit");  // the file written in FESTIVAL
    QTest::newRow("ZoConcept, Enregistrer") << false << false << u"Jury & prix"_s << u"Jury & prix.mcd"_s;
    QTest::newRow("ZoConcept, Exporter") << false << true << u"Jury & prix"_s << u"Jury & prix.txt"_s;
    QTest::newRow("ZoLogic, Enregistrer") << true << false << u"Jury & prix"_s << u"Jury & prix.mld"_s;
    QTest::newRow("ZoLogic, Exporter") << true << true << u"Jury & prix"_s << u"Jury & prix.txt"_s;
    QTest::newRow("ZoConcept, Enregistrer, a blank at the end")
        << false << false << u"chantier naval "_s << u"chantier naval.mcd"_s;
    QTest::newRow("ZoLogic, Enregistrer, a dot at the end")
        << true << false << u"chantier naval."_s << u"chantier naval.mld"_s;
    QTest::newRow("ZoLogic, Exporter, blanks and dots at the end")
        << true << true << u"chantier naval. . "_s << u"chantier naval.txt"_s;
  }
  void theSaveDialogsWriteTheFileFound() {
    QFETCH(bool, zologic);
    QFETCH(bool, exporte);
    QFETCH(QString, saisi);
    QFETCH(QString, ecrit);
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    QVERIFY(QDir().mkpath(env.chemin(u"FESTIVAL"_s)));
    p.fichiers.enqueue(env.chemin(u"fEsTiVaL/"_s + saisi));
    if (zologic) {
      Logique l;
      l.m.ModeleModifie = true;
      l.menu.M1_Click(exporte ? logique::FichierExporter : logique::FichierEnregistrer);
    } else {
      Conception c;
      c.dessine();
      c.menu.M1_Click(exporte ? mcd::FichierExporter : mcd::FichierEnregistrer);
    }
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(QDir(env.chemin(u"FESTIVAL"_s)).entryList(QDir::Files), QStringList{ecrit});
    QVERIFY(!QFileInfo::exists(env.chemin(u"fEsTiVaL"_s)));
  }

  // A model the system will not write is told with the system's reason in
  // French, as a full disk is: a read-only folder (a read-only file system
  // for the superuser, whom no folder's rights stop), or a file standing
  // where the path names a folder.
  void theSystemsReasonIsFrench_data() {
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QString>("dossier");  // under the test folder
    QTest::newRow("read-only folder") << true << u"archives/lecture seule"_s;
    QTest::newRow("a file for a folder") << false << u"notes.txt"_s;
  }
  void theSystemsReasonIsFrench() {
    QFETCH(bool, lectureSeule);
    QFETCH(QString, dossier);
    installeTraductionQt();
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString chemin = env.chemin(dossier);
    int numero = ENOTDIR;
    bool monte = false;
    if (!lectureSeule) {
      QVERIFY(EnvironnementTest::ecritOctets(chemin, "notes"));
    } else {
      QVERIFY(QDir().mkpath(chemin));
      if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ExeOwner));
        numero = EACCES;
      } else if (::mount("tmpfs", QFile::encodeName(chemin).constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                         "size=64k") == 0) {
        monte = true;
        numero = EROFS;
      } else {
        QSKIP("no folder here is read-only for the superuser");
      }
    }
    const auto demonte = qScopeGuard([&] {
      if (monte) ::umount2(QFile::encodeName(chemin).constData(), MNT_DETACH);
      if (lectureSeule) QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Conception c;
    c.dessine();
    p.fichiers.enqueue(QDir(chemin).filePath(u"chantier naval"_s));
    c.menu.M1_Click(mcd::FichierEnregistrer);
    QCOMPARE(p.messages.size(), 1);
    const QStringList lignes = p.messages[0].texte.split(u'\n');
    QCOMPARE(lignes.value(0), u"Impossible d'enregistrer le modèle dans le fichier\r"_s +
                                  QDir(chemin).filePath(u"chantier naval.mcd"_s));
    const QString raisonC = QString::fromLocal8Bit(std::strerror(numero));
    QCOMPARE(lignes.value(1), numero == EACCES ? qt_error_string(EACCES) : raisonEnFrancais(raisonC));
    QVERIFY(!lignes.value(1).isEmpty() && lignes.value(1) != raisonC);
    QVERIFY(c.m.ModeleModifie);
  }

  // A model file cut inside a record, holding no valid record, or whose
  // reading stops part-way at a record it cannot take, opens with a message
  // naming it; saving back to it asks first, and Non leaves it untouched and
  // the model modified.
  void damagedModelsAreToldAndReplacedOnlyOnOui_data() {
    QTest::addColumn<bool>("zologic");      // ZoLogic and a .MLD, else ZoConcept and a .MCD
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("vide");         // no valid record: an empty model
    QTest::addColumn<QString>("dit");       // what the message says of the file
    const QByteArray mcd = EnvironnementTest::litOctets(EnvironnementTest::fixture(u"concept_store/ventes.mcd"_s));
    const QByteArray mld = encodeFichesMLD(
        {test::ficheRecord(u"Élève"_s), test::ficheRecord(u"Classe"_s), test::ficheAttribut(u"Élève"_s, u"Numéro"_s),
         test::ficheAttribut(u"Élève"_s, u"Nom"_s), test::ficheAttribut(u"Classe"_s, u"Code"_s)});
    // Not a model: its first bytes are no record kind; 145 x 158 bytes, whole
    // records for both formats.
    const QByteArray pdf = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n").leftJustified(145 * 158, 'x');
    // A file cut short names the record it stops in.
    const QString coupe = u"s'arrête au milieu de l'enregistrement n° %1."_s, aucun = u"aucun enregistrement"_s;
    for (const bool zologic : {false, true}) {
      const QByteArray modele = zologic ? mld : mcd;
      const int fiche = zologic ? kLongueurFicheMLD : mcd::kLongueurFicheMCD;
      const char *programme = zologic ? "MLD" : "MCD";
      QTest::addRow("%s cut after two records and a half", programme)
          << zologic << modele.left(fiche * 5 / 2) << false << coupe.arg(3);
      QTest::addRow("%s one byte short", programme)
          << zologic << modele.chopped(1) << false << coupe.arg(modele.size() / fiche);
      QTest::addRow("PDF renamed .%s", programme) << zologic << pdf << true << aucun;
    }
    // Reading stops at the third record: a kind no model has, or, in a
    // .MCD, an individu after the records of other kinds.
    QByteArray inconnu = mld;
    inconnu[2 * kLongueurFicheMLD] = 9;
    QTest::newRow("MLD with a record of unknown kind part-way") << true << inconnu << false << u"n° 3, inattendu"_s;
    // An attribute before its table's record: left out, and told.
    const QByteArray attributAvant = encodeFichesMLD(
        {test::ficheRecord(u"Classe"_s), test::ficheAttribut(u"Élève"_s, u"Numéro"_s), test::ficheRecord(u"Élève"_s),
         test::ficheAttribut(u"Élève"_s, u"Nom"_s), test::ficheAttribut(u"Classe"_s, u"Code"_s)});
    QTest::newRow("MLD with an attribute before its table")
        << true << attributAvant << false << u"n° 2, inattendu à cette place, nomme une table"_s;
    QTest::newRow("MCD whose individu moved to the end")
        << false << mcd.mid(mcd::kLongueurFicheMCD) + mcd.left(mcd::kLongueurFicheMCD) << false
        << u"n° %1, inattendu"_s.arg(mcd.size() / mcd::kLongueurFicheMCD);
  }
  void damagedModelsAreToldAndReplacedOnlyOnOui() {
    QFETCH(bool, zologic);
    QFETCH(QByteArray, octets);
    QFETCH(bool, vide);
    QFETCH(QString, dit);
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString dossier = env.chemin(QStringLiteral("Mes modèles"));
    QVERIFY(QDir().mkpath(dossier));
    const QString fichier = QDir(dossier).filePath(QStringLiteral("Gestion des élèves de l'école été 2026.") +
                                                   (zologic ? u"MLD"_s : u"MCD"_s));
    QVERIFY(EnvironnementTest::ecritOctets(fichier, octets));

    std::unique_ptr<Conception> c;
    std::unique_ptr<Logique> l;
    if (zologic) {
      l = std::make_unique<Logique>();
      QVERIFY(l->menu.ouvre(fichier));
      QCOMPARE(l->m.NbRecords == 0, vide);
    } else {
      c = std::make_unique<Conception>();
      QVERIFY(c->menu.ouvre(fichier));
      QCOMPARE(c->m.NbIndividus == 0, vide);
    }
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages[0].texte.contains(fichier));
    QVERIFY2(p.messages[0].texte.contains(dit), qPrintable(p.messages[0].texte));
    QCOMPARE(p.messages[0].style, vbExclamation);
    QCOMPARE(p.messages[0].titre, u"ATTENTION !"_s);

    bool &modifie = zologic ? l->m.ModeleModifie : c->m.ModeleModifie;
    const auto enregistre = [&](int reponse) {
      p.messages.clear();
      p.reponses.enqueue(reponse);
      p.fichiers.enqueue(fichier);
      if (zologic)
        l->menu.M1_Click(logique::FichierEnregistrer);
      else
        c->menu.M1_Click(mcd::FichierEnregistrer);
    };
    modifie = true;
    enregistre(vbNo);
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, questionFichierEndommage(fichier));
    QCOMPARE(p.messages[0].style, vbYesNo + vbExclamation + vbDefaultButton2);
    QCOMPARE(EnvironnementTest::litOctets(fichier), octets);
    QVERIFY(modifie);

    enregistre(vbYes);
    QVERIFY(!modifie);
    QVERIFY(EnvironnementTest::litOctets(fichier) != octets);
    // The file written is whole: it opens without a word, and saves without one.
    p.messages.clear();
    QVERIFY(zologic ? l->menu.ouvre(fichier) : c->menu.ouvre(fichier));
    p.fichiers.enqueue(fichier);
    if (zologic)
      l->menu.M1_Click(logique::FichierEnregistrer);
    else
      c->menu.M1_Click(mcd::FichierEnregistrer);
    QVERIFY(p.messages.isEmpty());
  }

  // A file that is no model, whatever its length (a short note, a PDF
  // cut inside a record), is named and refused: the open model, its file and
  // its state stay, and saving still goes to the model's own file.
  void filesThatAreNoModelAreRefused_data() {
    QTest::addColumn<bool>("zologic");
    QTest::addColumn<QByteArray>("octets");
    const QByteArray pdf = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n").leftJustified(1000, 'x');
    for (const bool zologic : {false, true}) {
      const char *programme = zologic ? "MLD" : "MCD";
      QTest::addRow("note shorter than one record renamed .%s", programme) << zologic << QByteArray("Pain, lait, oeufs\r\n");
      QTest::addRow("PDF cut inside a record renamed .%s", programme) << zologic << pdf;
    }
  }
  void filesThatAreNoModelAreRefused() {
    QFETCH(bool, zologic);
    QFETCH(QByteArray, octets);
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString extension = zologic ? u"MLD"_s : u"MCD"_s;
    const QString modele = env.chemin(u"Gestion."_s + extension), note = env.chemin(u"Note texte."_s + extension);
    QVERIFY(EnvironnementTest::ecritOctets(note, octets));
    std::unique_ptr<Conception> c;
    std::unique_ptr<Logique> l;
    if (zologic) {
      l = std::make_unique<Logique>();
      QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD({test::ficheRecord(u"Élève"_s)})));
      QVERIFY(l->menu.ouvre(modele));
      l->m.ModeleModifie = true;
      QVERIFY(!l->menu.ouvre(note));
      QCOMPARE(l->m.NbRecords, 1);
      QVERIFY(l->m.ModeleModifie);
      QCOMPARE(l->menu.fichierPropose(), modele);
    } else {
      c = std::make_unique<Conception>();
      QVERIFY(QFile::copy(EnvironnementTest::fixture(u"concept_store/ventes.mcd"_s), modele));
      QVERIFY(c->menu.ouvre(modele));
      const int individus = c->m.NbIndividus;
      QVERIFY(individus > 0);
      c->m.ModeleModifie = true;
      QVERIFY(!c->menu.ouvre(note));
      QCOMPARE(c->m.NbIndividus, individus);
      QVERIFY(c->m.ModeleModifie);
      QCOMPARE(c->menu.fichierPropose(), modele);
    }
    QCOMPARE(p.messages.size(), 1);
    QCOMPARE(p.messages[0].texte, u"Fichier illisible : "_s + note);
    QCOMPARE(p.messages[0].titre, u"Erreur !"_s);
    QCOMPARE(EnvironnementTest::litOctets(note), octets);
  }

  // Two files differing only by case, neither spelt as the model's path:
  // the launcher takes the most recently modified, and says so once.
  void launcherTakesTheNewerOfTwoCaseTwins() {
    EnvironnementTest env;
    const QString ancien = env.chemin(u"T2.mld"_s), recent = env.chemin(u"t2.Mld"_s);
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "a"));
    QVERIFY(EnvironnementTest::ecritOctets(recent, "b"));
    QVERIFY(EnvironnementTest::vieillit(ancien));
    lanceur::etatLanceur() = {};
    lanceur::etatLanceur().ModeleCourant = env.chemin(u"T2"_s);
    lanceur::EtatZocase barre;
    for (int fois = 0; fois < 2; ++fois) QVERIFY(lanceur::Lance(barre, 2));
    QCOMPARE(env.plateforme().lancements.size(), 2);
    for (const Commande &c : env.plateforme().lancements) QCOMPARE(c.arguments.last(), recent);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY(env.plateforme().messages[0].texte.contains(ancien));
  }

  // Twin models in twin folders, the newer in the folder changed less
  // recently: a path spelt as one of them opens that one, a spelling of
  // neither the newer; the model read is the one saved back to, the other
  // left as it was. For a spelling of neither, the launcher and every
  // program put the model and its derived files in the newer one's folder.
  void loadThenSaveKeepsTheTwinTaken() {
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    const QString recent = env.chemin(u"Models/a.mcd"_s), ancien = env.chemin(u"models/a.mcd"_s);
    const auto vieillit = &EnvironnementTest::vieillit;
    // The save dialog finds the twin already there: each model is saved
    // apart, then put in its place.
    for (const auto &[fichier, individu] : {std::pair{ancien, u"PROF"_s}, std::pair{recent, u"ELEVE"_s}}) {
      QVERIFY(QDir().mkpath(QFileInfo(fichier).path()));
      const QString apart = env.chemin(u"apart/"_s + individu + u".mcd"_s);
      QVERIFY(QDir().mkpath(QFileInfo(apart).path()));
      Conception c;
      c.dessine(individu);
      p.fichiers.enqueue(apart);
      c.menu.M1_Click(mcd::FichierEnregistrer);
      QVERIFY(QFile::rename(apart, fichier));
      QVERIFY(QFileInfo(fichier).size() > 0);
    }
    QVERIFY(vieillit(ancien));
    // Empty logical models load as empty models.
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"models/a.mld"_s), {}));
    QVERIFY(vieillit(env.chemin(u"models/a.mld"_s)));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"Models/a.mld"_s), {}));
    // A file added to the older model's folder makes it the newer folder.
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(u"models/ajout.mcd"_s), "x"));

    const struct {
      QString ouvert, individu, fichier;
    } ouvertures[] = {{recent, u"ELEVE"_s, recent}, {env.chemin(u"MODELS/A.MCD"_s), u"ELEVE"_s, recent}, {ancien, u"PROF"_s, ancien}};
    for (const auto &o : ouvertures) {
      Conception c;
      QVERIFY(c.menu.ouvre(o.ouvert));
      QCOMPARE(Trim(c.m.NomsIndividus[1]), o.individu);
      c.m.ModeleModifie = true;
      p.fichiers.enqueue(o.fichier);
      c.menu.M1_Click(mcd::FichierEnregistrer);
      QCOMPARE(p.dialogues.last().dossier, o.fichier);
      QVERIFY(!c.m.ModeleModifie);
    }
    // The older one saved last is the older again.
    QVERIFY(vieillit(ancien));
    for (const auto &[fichier, individu] : {std::pair{ancien, u"PROF"_s}, std::pair{recent, u"ELEVE"_s}}) {
      Conception relu;
      QVERIFY(relu.menu.ouvre(fichier));
      QCOMPARE(Trim(relu.m.NomsIndividus[1]), individu);
    }
    const struct {
      QString programme, modele;
    } lancements[] = {{u"zoconcept"_s, u"a.mcd"_s}, {u"zocase"_s, u"a.mcd"_s}, {u"zocase"_s, u"a.mld"_s},
                      {u"zologic"_s, u"a.mld"_s},   {u"zophysiq"_s, u"a.mld"_s}, {u"zomaq"_s, u"a.mld"_s},
                      {u"zoproto"_s, u"a.mld"_s},   {u"zoweb"_s, u"a.mld"_s}};
    for (const auto &l : lancements) {
      const auto r = EnvironnementTest::lanceDriver({u"save-path"_s, l.programme, env.chemin(u"MODELS/"_s + l.modele)});
      QCOMPARE(r.code, 0);
      const QStringList lignes = r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QCOMPARE(lignes.first(), u"modele "_s + env.chemin(u"Models/"_s + l.modele));
      for (const QString &ligne : lignes) QVERIFY2(ligne.contains(env.chemin(u"Models/"_s)), qPrintable(ligne));
    }
  }

  // The driver prints the same paths, one a line.
  void driverPrintsTheSavePaths() {
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("Mes modèles"));
    QVERIFY(QDir().mkpath(dossier));
    const QString mcd = QDir(dossier).filePath(QStringLiteral("école été.MCD"));
    QVERIFY(EnvironnementTest::ecritOctets(mcd, QByteArray()));
    QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(QStringLiteral("ÉCOLE ÉTÉ.mld")), QByteArray()));
    const auto r = EnvironnementTest::lanceDriver({u"save-path"_s, u"zoconcept"_s, mcd});
    QCOMPARE(r.code, 0);
    const QString d = dossier + QLatin1Char('/');
    QCOMPARE(r.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({u"modele "_s + mcd, u"mld "_s + d + QStringLiteral("ÉCOLE ÉTÉ.mld"),
                          u"mpt "_s + d + QStringLiteral("ÉCOLE ÉTÉ.mpt"), u"dossier "_s + d + QStringLiteral("école été.wri"),
                          // No default target: the dialog's initial "Image".
                          u"script "_s + d + QStringLiteral("ImgÉCOLE ÉTÉ.src")}));
  }

  // A file still to be made goes beside what its name meets: into the
  // existing folder typed in another case (ZoConcept's new model in
  // u/DOSSIER while u/Dossier exists), and beside a folder named like it
  // (M.MPT beside m.mld), which no program takes for the file.
  void newFilesGoBesideWhatTheirNamesMeet() {
    EnvironnementTest env;
    PlateformeScriptee &p = env.plateforme();
    QVERIFY(QDir().mkpath(env.chemin(u"u/Dossier"_s)));
    const QString attendu = env.chemin(u"u/Dossier/x.mcd"_s);
    const auto r = EnvironnementTest::lanceDriver({u"save-path"_s, u"zoconcept"_s, env.chemin(u"u/DOSSIER/x.mcd"_s)});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.sortie.section(u'\n', 0, 0), u"modele "_s + attendu);
    {
      Conception c;
      c.menu.ouvre(env.chemin(u"u/DOSSIER/x.mcd"_s));
      c.dessine();
      QCOMPARE(c.menu.fichierPropose(), attendu);
      p.fichiers.enqueue(attendu);
      p.messages.clear();
      c.menu.M1_Click(mcd::FichierEnregistrer);
      QVERIFY2(p.messages.isEmpty(), qPrintable(p.messages.isEmpty() ? QString() : p.messages[0].texte));
      QVERIFY(QFileInfo(attendu).isFile());
    }

    QVERIFY(QDir().mkpath(env.chemin(u"v/M.MPT"_s)));
    const QString mld = env.chemin(u"v/m.mld"_s);
    QVERIFY(EnvironnementTest::ecritOctets(mld, encodeFichesMLD({test::ficheRecord(u"ELEVE"_s)})));
    for (const char *programme : {"zocase", "zologic", "zophysiq", "zomaq", "zoproto", "zoweb"}) {
      const auto chemins = EnvironnementTest::lanceDriver({u"save-path"_s, QString::fromUtf8(programme), mld});
      QCOMPARE(chemins.code, 0);
      QVERIFY2(chemins.sortie.contains(u"mpt "_s + env.chemin(u"v/m.mpt\n"_s)), qPrintable(chemins.sortie));
      QVERIFY2(!chemins.sortie.contains(env.chemin(u"v/M.MPT\n"_s)), qPrintable(chemins.sortie));
    }
    const auto mpt = EnvironnementTest::lanceDriver({u"mld2mpt"_s, mld, env.chemin(u"v/m.mpt"_s)});
    QVERIFY2(mpt.code == 0, qPrintable(mpt.erreurs));
    QVERIFY(QFileInfo(env.chemin(u"v/m.mpt"_s)).isFile());
    QVERIFY(QFileInfo(env.chemin(u"v/M.MPT"_s)).isDir());
  }

  // What a user may name a file, and what cannot be a file of the folder.
  void fileNames_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("mld");  // empty: "Nom de modèle incorrect"
    QTest::newRow("long name") << u"gestion_des_commandes"_s << u"gestion_des_commandes.MLD"_s;
    QTest::newRow("blanks and accents") << QStringLiteral("école été") << QStringLiteral("école été.MLD");
    QTest::newRow("other extension") << u"ventes.txt"_s << u"ventes.MLD"_s;
    QTest::newRow("dots in the name") << u"v1.2.mld"_s << u"v1.2.mld"_s;
    QTest::newRow("slash") << u"../ventes"_s << QString();
    QTest::newRow("parent folder") << u".."_s << QString();
    QTest::newRow("NUL") << QString(u"ve"_s + QChar(0) + u"ntes"_s) << QString();
    QTest::newRow("nothing before the extension") << u".mld"_s << QString();
    QTest::newRow("trailing blanks and dots") << u"saison. ."_s << u"saison.MLD"_s;
    QTest::newRow("trailing dot after the extension") << u"saison.mld ."_s << u"saison.mld"_s;
    QTest::newRow("blanks and dots alone") << u". ."_s << QString();
  }
  void fileNames() {
    QFETCH(QString, nom);
    QFETCH(QString, mld);
    QCOMPARE(mcd::nomFichierMLD(nom), mld);
  }
};

ZO_TEST_GUILESS_MAIN(TstChemins)
#include "tst_chemins.moc"
