// The platform layer's headless rules: the version limit, the private
// temporary directory, command lines, files of fixed records and safe writes.

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include "environnement.h"
#include "fichierfiches.h"
#include "litteral.h"
#include "fichiers.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"
#include "trouvefichier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zo;
using namespace Qt::StringLiterals;

// A path as typed, and the one a lookup finds.
struct CheminTrouve {
  const char *chemin;
  const char *trouve;
};

class TstPlateforme : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void versionRule_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("objets");
    QTest::newRow("3.10") << QStringLiteral("3.10") << 75;
    QTest::newRow("3.1") << QStringLiteral("3.1") << 75;
    QTest::newRow("3.19") << QStringLiteral("3.19") << 75;
    QTest::newRow("3.95") << QStringLiteral("3.95") << 1000;
    QTest::newRow("4.0") << QStringLiteral("4.0") << 1000;
    QTest::newRow("default") << QString() << 1000;
  }
  void versionRule() {
    QFETCH(QString, version);
    QFETCH(int, objets);
    EnvironnementTest env;
    if (!version.isEmpty()) QVERIFY(EcritProfil(cheminModules(), QStringLiteral("Systeme"), QStringLiteral("Version"), version));
    QCOMPARE(int(MaxObjets(versionSysteme())), objets);
  }

  void privateDirectoryIsOnlyTheUsers() {
    EnvironnementTest env;
    const QString d = dossierPrive();
    QVERIFY(d.startsWith(env.chemin(QStringLiteral("temp"))));
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(d).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(dossierPrive(), d);
  }

  // A file or a link planted under the directory's name is never used: the
  // work goes to a fresh directory of ours instead.
  void aPlantedNameIsNotTakenForThePrivateDirectory_data() {
    QTest::addColumn<bool>("lien");
    QTest::newRow("file") << false;
    QTest::newRow("link to another folder") << true;
  }
  void aPlantedNameIsNotTakenForThePrivateDirectory() {
    QFETCH(bool, lien);
    EnvironnementTest env;
    const QString nom = env.chemin(QStringLiteral("temp/zocase-%1").arg(getuid()));
    const QString ailleurs = env.chemin(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkpath(ailleurs));
    QVERIFY(lien ? QFile::link(ailleurs, nom) : EnvironnementTest::ecritOctets(nom, "piege"));
    const QString d = dossierPrive();
    QVERIFY(!d.isEmpty());
    QVERIFY(d != nom);
    QVERIFY(QFileInfo(d).isDir() && !QFileInfo(d).isSymLink());
    struct stat st {};
    QCOMPARE(lstat(QFile::encodeName(d).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(dossierPrive(), d);
    QVERIFY(QDir(ailleurs).isEmpty());
  }

  void commandsAreSplitWithoutAShell() {
    EnvironnementTest env;
    qputenv("VISUAL", "kate -n");
    Commande c = commandeDepuisTexte(QStringLiteral("\"/opt/zo case/zologic\" -v"));
    QCOMPARE(c.programme, QStringLiteral("/opt/zo case/zologic"));
    QCOMPARE(c.arguments, QStringList{QStringLiteral("-v")});
    c = commandeDepuisTexte(QStringLiteral("NOTEPAD.EXE"));
    QCOMPARE(c.programme, QStringLiteral("kate"));
    QCOMPARE(c.arguments, QStringList{QStringLiteral("-n")});
    c = commandeDepuisTexte(QString(), QStringLiteral("zologic"));
    QCOMPARE(QFileInfo(c.programme).fileName(), QStringLiteral("zologic"));
    QVERIFY(commandeDepuisTexte(QStringLiteral("  ")).estVide());
    // A program whose path holds blanks, named whole and unquoted (as a file
    // dialog gives it), is that program; a text naming no file is split.
    const QString programme = env.chemin(QStringLiteral("Zo Case été/zo logic"));
    QVERIFY(QDir().mkpath(QFileInfo(programme).path()) && EnvironnementTest::ecritOctets(programme, "#!/bin/sh\n"));
    c = commandeDepuisTexte(QStringLiteral(" ") + programme + QStringLiteral(" "));
    QCOMPARE(c.programme, programme);
    QVERIFY(c.arguments.isEmpty());
    c = commandeDepuisTexte(programme + QStringLiteral(" -v"));
    QVERIFY(c.programme != programme);

    // A model path with blanks or shell characters stays one argument.
    QVERIFY(lanceCommande(QStringLiteral("zophysiq"), {QStringLiteral("/tmp/a b;rm x.mld")}));
    QCOMPARE(env.plateforme().lancements.last().arguments, QStringList{QStringLiteral("/tmp/a b;rm x.mld")});
    qunsetenv("VISUAL");
  }

  void fixedRecordFileReadsZerosPastTheEnd() {
    EnvironnementTest env;
    FichierAcces f;
    QVERIFY(f.ouvre(env.chemin(QStringLiteral("travail.tmp")), 10));
    QVERIFY(f.ecrit(3, QByteArray("abc")));
    QCOMPARE(f.nombre(), 3);
    QCOMPARE(f.lit(1), QByteArray(10, '\0'));
    QCOMPARE(f.lit(3), QByteArray("abc\0\0\0\0\0\0\0", 10));
    QCOMPARE(f.lit(9), QByteArray(10, '\0'));
    QVERIFY(f.vide());
    QCOMPARE(f.nombre(), 0);
  }

  // A work file of text records keeps each record in memory: what is read
  // back is what the file would give (a missing character as "?"), the lines
  // after a prefix come trimmed and padded to whole lines, and inside a
  // batch the file is written once, when the batch ends.
  void textRecordFileReadsAsTheFileWouldAndWritesAtTheBatchEnd() {
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("proprietes.tmp"));
    FichierFiches f;
    QVERIFY(f.ouvre(chemin, 40));
    QCOMPARE(f.lit(2), QString(40, QChar(0)));
    QString lignes = QStringLiteral("inchangé");
    QVERIFY(!f.litLignes(2, QStringLiteral("PRI"), 10, lignes));
    QCOMPARE(lignes, QStringLiteral("inchangé"));

    QVERIFY(f.ecritLignes(1, QStringLiteral("PRI"), QStringLiteral(" nom→    prix      ")));
    QCOMPARE(f.lit(1), QStringLiteral("PRI nom?    prix") + QString(24, QLatin1Char(' ')));
    QVERIFY(f.litLignes(1, QStringLiteral("PRI"), 10, lignes));
    // Two whole lines, the leading blank kept.
    QCOMPARE(lignes, QStringLiteral(" nom?    prix") + QString(7, QLatin1Char(' ')));
    QVERIFY(!f.litLignes(1, QStringLiteral("PRR"), 10, lignes));
    QCOMPARE(EnvironnementTest::litOctets(chemin), versAnsi(f.lit(1)));

    QVERIFY(f.ecrit(1, QStringLiteral("PRI")));  // the rest of the record NULs: no lines
    QVERIFY(f.litLignes(1, QStringLiteral("PRI"), 10, lignes));
    QCOMPARE(lignes, QString());

    {
      LotEcritures lot{&f};
      QVERIFY(f.ecritLignes(3, QStringLiteral("ATT"), QStringLiteral("a")));
      QVERIFY(f.ecritLignes(3, QStringLiteral("ATT"), QStringLiteral("ab")));
      QCOMPARE(EnvironnementTest::litOctets(chemin).size(), 40);  // nothing written yet
      QVERIFY(f.litLignes(3, QStringLiteral("ATT"), 10, lignes));
      QCOMPARE(lignes, QStringLiteral("ab        "));
    }
    QByteArray attendu = versAnsi(f.lit(1)) + QByteArray(40, '\0') + "ATTab" + QByteArray(35, ' ');
    QCOMPARE(EnvironnementTest::litOctets(chemin), attendu);

    // Opened again, the records come from the file.
    f.ferme();
    QVERIFY(f.ouvre(chemin, 40));
    QVERIFY(f.litLignes(3, QStringLiteral("ATT"), 10, lignes));
    QCOMPARE(lignes, QStringLiteral("ab        "));
    QVERIFY(f.vide());
    QCOMPARE(f.lit(3), QString(40, QChar(0)));
  }

  // Long records grown a line at a time inside a batch, as a model load
  // does: a character the code page lacks reads back as "?" in the old lines
  // and in the new one alike, the short form padded is the whole record, and
  // the batch's records (more than one write's worth, with a gap) reach the
  // file byte for byte.
  void longRecordsGrownLineByLineReachTheFileWhole() {
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("longues.tmp"));
    constexpr int kLongueur = 9000;
    FichierFiches f;
    QVERIFY(f.ouvre(chemin, kLongueur));
    QByteArray attendu;
    {
      LotEcritures lot{&f};
      for (int n = 1; n <= 20; ++n) {
        QByteArray fiche;
        if (n != 10) {
          QString lignes;
          for (const QString &ligne : {QStringLiteral("nom→%1").arg(n), QStringLiteral("prix é"), QStringLiteral("Ω")}) {
            QVERIFY(f.litLignes(n, QStringLiteral("PRI"), 10, lignes) || lignes.isEmpty());
            lignes = aLargeur(lignes, int((lignes.size() + 9) / 10 * 10)) + aLargeur(ligne, 10);
            QVERIFY(f.ecritLignes(n, QStringLiteral("PRI"), lignes));
          }
          const QString corps = aLargeur(QStringLiteral("nom?%1").arg(n), 10) + QStringLiteral("prix é    ?");
          fiche = versAnsi(QStringLiteral("PRI") + corps);
          QCOMPARE(f.litLignes(n, QStringLiteral("PRI"), 10, lignes), true);
          QCOMPARE(lignes, corps + QString(9, QLatin1Char(' ')));
          QCOMPARE(aLargeur(f.litCourt(n), kLongueur), f.lit(n));
        }
        fiche += QByteArray(kLongueur - fiche.size(), n == 10 ? '\0' : ' ');
        attendu += fiche;
      }
      QCOMPARE(EnvironnementTest::litOctets(chemin).size(), 0);  // nothing written yet
    }
    QCOMPARE(EnvironnementTest::litOctets(chemin), attendu);
  }

  void aFailedSafeWriteLeavesTheOldFileAndTellsWhy() {
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("modele.mld"));
    QVERIFY(ecritFichierSur(chemin, "ancien"));
    QVERIFY(ecritFichierSur(chemin, "nouveau"));
    QCOMPARE(EnvironnementTest::litOctets(chemin), QByteArray("nouveau"));
    QString erreur;
    QVERIFY(!ecritFichierSur(env.chemin(QStringLiteral("absent/modele.mld")), "x", &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(QDir(env.dossier()).entryList({QStringLiteral("modele*")}, QDir::Files), QStringList{QStringLiteral("modele.mld")});
  }

  // A batch of safe writes: nothing replaced before valide(), then each
  // file replaced with the rights ecritFichierSur() gives it (a new file the
  // default ones, a replaced file its own, a link followed to its file); a
  // file that cannot be written is told at once or at valide() and keeps its
  // old content; no temporary stays behind.
  void aBatchOfSafeWritesReplacesEachFileOrKeepsItsOldContent() {
    EnvironnementTest env;
    const QDir d(env.dossier());
    const auto chemin = [&](const char *nom) { return env.chemin(QString::fromLatin1(nom)); };
    QVERIFY(ecritFichierSur(chemin("garde.php3"), "ancien"));
    QVERIFY(QFile::setPermissions(chemin("garde.php3"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(ecritFichierSur(chemin("cible.php3"), "ancien"));
    QVERIFY(QFile::link(chemin("cible.php3"), chemin("lien.php3")));
    QVERIFY(ecritFichierSur(chemin("temoin.php3"), "x"));  // the rights of a new file
    QVERIFY(ecritFichierSur(chemin("bouge.php3"), "ancien"));
    QVERIFY(d.mkpath(QStringLiteral("tables.htm")));
    const auto entrees = [&d] {
      return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    };
    QStringList attendus = entrees() << QStringLiteral("neuf.php3");
    attendus.sort();

    {
      LotEcrituresSures lot;
      QString erreur;
      QCOMPARE(lot.ajoute(chemin("tables.htm"), "x", &erreur), -1);
      QVERIFY(!erreur.isEmpty());
      QCOMPARE(lot.ajoute(chemin("absent/page.php3"), "x"), -1);
      const int garde = lot.ajoute(chemin("garde.php3"), "nouveau");
      const int neuf = lot.ajoute(chemin("neuf.php3"), "nouveau");
      const int lien = lot.ajoute(chemin("lien.php3"), "nouveau");
      const int bouge = lot.ajoute(chemin("bouge.php3"), "nouveau");
      QVERIFY(garde >= 0 && neuf >= 0 && lien >= 0 && bouge >= 0);
      QCOMPARE(EnvironnementTest::litOctets(chemin("garde.php3")), QByteArray("ancien"));
      QVERIFY(!QFileInfo::exists(chemin("neuf.php3")));
      // The file is taken away before valide(): its rename fails.
      QVERIFY(QFile::remove(chemin("bouge.php3")) && d.mkpath(QStringLiteral("bouge.php3/plein")));

      QVERIFY(!lot.valide());
      QVERIFY(lot.ecrit(garde) && lot.ecrit(neuf) && lot.ecrit(lien) && !lot.ecrit(bouge) && !lot.ecrit(-1));
      // Each failure with the system's reason, each reason once.
      QVERIFY(lot.raison(garde).isEmpty());
      QCOMPARE(lot.raison(bouge), raisonSysteme(EISDIR));
      QCOMPARE(lot.raisons(), QStringList({erreur, raisonSysteme(ENOENT), raisonSysteme(EISDIR)}).join(u'\n'));
    }
    QCOMPARE(EnvironnementTest::litOctets(chemin("garde.php3")), QByteArray("nouveau"));
    QCOMPARE(QFileInfo(chemin("garde.php3")).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                                QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(EnvironnementTest::litOctets(chemin("neuf.php3")), QByteArray("nouveau"));
    QCOMPARE(QFileInfo(chemin("neuf.php3")).permissions(), QFileInfo(chemin("temoin.php3")).permissions());
    QVERIFY(QFileInfo(chemin("lien.php3")).isSymLink());
    QCOMPARE(EnvironnementTest::litOctets(chemin("cible.php3")), QByteArray("nouveau"));
    QVERIFY(QFileInfo(chemin("bouge.php3")).isDir());
    QCOMPARE(entrees(), attendus);

    // A batch dropped before valide() replaces nothing and leaves nothing.
    {
      LotEcrituresSures lot;
      QVERIFY(lot.ajoute(chemin("garde.php3"), "perdu") >= 0);
    }
    QCOMPARE(EnvironnementTest::litOctets(chemin("garde.php3")), QByteArray("nouveau"));
    QCOMPARE(entrees(), attendus);
  }

  // A run killed while it writes leaves its temporaries, named
  // "<file>.~zo<pid>-<six letters or digits>": the next complete run
  // removes, in its folders, those of the files it writes itself and
  // nothing else: neither a file of the user's named alike (another file's
  // name before the mark, a pid no process can have) nor the temporary of
  // a run still going.
  void aCompleteRunRemovesWhatAKilledRunLeft_data() {
    QTest::addColumn<QStringList>("arguments");  // %M: the models, %D: the output folder, %W: the settings folder
    QTest::addColumn<QStringList>("restes");     // %P: the killed run's process id
    QTest::addColumn<QStringList>("gardes");     // %V: a running process's id, %X: the system's pid_max (no process's);
                                                 // a final "/": a folder
    QTest::newRow("Visual Basic project")
        << QStringList{u"vbgen"_s,     u"%M/petit.mpt"_s, u"%D"_s, u"--windir"_s, u"%W"_s,
                       u"--regenerer"_s, u"--reponses"_s,  u"n"_s}
        << QStringList{u"%D/petit.frm.~zo%P-k1ll3d"_s, u"%D/Gexpr.frm.~zo%P-000000"_s, u"%W/petit.ini.~zo%P-zz9a0b"_s}
        << QStringList{u"%D/petit.frm.~zo%P-k1ll3"_s,  u"%D/petit.frm.~zo%P-K1LL3D"_s, u"%D/petit.frm.X1ll3d"_s,
                       u"%D/petit.frm.~zo%V-k1ll3d"_s, u"%W/petit.ini.~zo-k1ll3d"_s,   u"%D/rapport.doc.~zo%P-v2copy"_s,
                       u"%W/petit.ini.~zo%X-backup"_s};
    QTest::newRow("generated site")
        << QStringList{u"web-site"_s, u"%M/petit.mld"_s, u"%D"_s}
        << QStringList{u"%D/tbl_client.php3.~zo%P-abcdef"_s, u"%D/index.php3.~zo%P-0a0a0a"_s}
        << QStringList{u"%D/tbl_client.php3.abcdef"_s,         u"%D/notes.~zo%P-abcdef.txt"_s,
                       u"%D/index.php3.~zo%V-abcdef"_s,        u"%D/vieux.php3.~zo%P-abcdef/"_s,
                       u"%D/ancienne page.php3.~zo%P-abcdef"_s, u"%D/notes.txt.~zo99999-backup"_s,
                       u"%D/index.php3.~zo%X-backup"_s,         u"%D/index.php3.~zo0%P-abcdef"_s};
  }
  void aCompleteRunRemovesWhatAKilledRunLeft() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, restes);
    QFETCH(QStringList, gardes);
    EnvironnementTest env;
    const QString modeles = env.dossierNeuf(u"modèles"_s), sortie = env.dossierNeuf(u"sortie à part"_s),
                  windows = env.dossierNeuf(u"win"_s);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(u"logic_dossier/petit.mld"_s), QDir(modeles).filePath(u"petit.mld"_s)));
    auto r = EnvironnementTest::lanceDriver(
        {u"mld2mpt"_s, QDir(modeles).filePath(u"petit.mld"_s), QDir(modeles).filePath(u"petit.mpt"_s)});
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    // The id of a process that has ended.
    const pid_t fini = ::fork();
    if (fini == 0) ::_exit(0);
    QVERIFY(fini > 0 && ::waitpid(fini, nullptr, 0) == fini);
    const qint64 pidMax = EnvironnementTest::litOctets(u"/proc/sys/kernel/pid_max"_s).trimmed().toLongLong();
    QVERIFY(pidMax > fini);
    const auto place = [&](QStringList noms) {
      noms.replaceInStrings(u"%M"_s, modeles).replaceInStrings(u"%D"_s, sortie).replaceInStrings(u"%W"_s, windows);
      noms.replaceInStrings(u"%P"_s, QString::number(fini));
      noms.replaceInStrings(u"%X"_s, QString::number(pidMax));
      return noms.replaceInStrings(u"%V"_s, QString::number(QCoreApplication::applicationPid()));
    };
    for (const QString &f : place(restes) + place(gardes))
      QVERIFY(f.endsWith(u'/') ? QDir().mkpath(f) : EnvironnementTest::ecritOctets(f, "partiel"));

    r = EnvironnementTest::lanceDriver(place(arguments));
    QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
    for (const QString &f : place(restes)) QVERIFY2(!QFileInfo::exists(f), qPrintable(f));
    for (const QString &f : place(gardes)) QVERIFY2(QFileInfo::exists(f), qPrintable(f));
  }

  void textLinesAcceptEveryLineEnd() {
    QCOMPARE(decoupeLignes("a\r\nb\rc\nd"), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    QCOMPARE(decoupeLignes("a\r\n\r\n"), (QStringList{QStringLiteral("a"), QString()}));
    QCOMPARE(lignesAnsi({QStringLiteral("é"), QString()}), QByteArray("\xE9\r\n\r\n"));
  }

  void caseInsensitiveLookupFindsFoldersAndFiles() {
    EnvironnementTest env;
    QDir(env.dossier()).mkpath(QStringLiteral("Modeles"));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("Modeles/Stock.mld")), "x"));
    QCOMPARE(trouveFichier(env.chemin(QStringLiteral("MODELES/STOCK.MLD"))), env.chemin(QStringLiteral("Modeles/Stock.mld")));
    const QString absent = env.chemin(QStringLiteral("AUTRE.MLD"));
    QCOMPARE(trouveFichier(absent), absent);
    // A file below a file names nothing: its existing folders are found, the
    // rest stays as written. Paths whose folders cannot be walked (one whose
    // last separator lies past what a folder path can index) come back as
    // they are.
    QCOMPARE(trouveFichier(env.chemin(QStringLiteral("modeles/stock.mld/x.mld"))),
             env.chemin(QStringLiteral("Modeles/stock.mld/x.mld")));
    for (const QString &chemin : {env.chemin(QStringLiteral("d/").repeated(16500) + QStringLiteral("stock.mld")),
                                  QStringLiteral("d/").repeated(16500) + QStringLiteral("stock.mld"),
                                  QStringLiteral("x").repeated(33000) + QStringLiteral("/stock.mld")})
      QCOMPARE(trouveFichier(chemin), chemin);
  }

  // However the path is spelt: relative from a one-letter folder, through
  // "." and "..", with doubled separators; each name found whatever its case,
  // the folders of a path naming nothing as well.
  void caseInsensitiveLookupTakesEverySpelling() {
    EnvironnementTest env;
    QVERIFY(QDir(env.dossier()).mkpath(QStringLiteral("D")));
    QVERIFY(QDir(env.dossier()).mkpath(QStringLiteral("Sub/deep")));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("D/VENTE.MLD")), "x"));
    QVERIFY(EnvironnementTest::ecritOctets(env.chemin(QStringLiteral("Sub/deep/model.mld")), "x"));
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(env.dossier()));
    const auto retour = qScopeGuard([&] { QDir::setCurrent(avant); });
    const CheminTrouve cas[] = {
        {"d/vente.mld", "D/VENTE.MLD"},
        {"./sub/../Sub/deep/MODEL.mld", "Sub/../Sub/deep/model.mld"},
        {"sub//deep///model.mld", "Sub/deep/model.mld"},
        {"sub/deep/model.mld/x", "Sub/deep/model.mld/x"},
        {"d/../sub/absent.mld", "D/../Sub/absent.mld"},
    };
    for (const auto &c : cas) {
      QCOMPARE(trouveFichier(utf8(c.chemin)), utf8(c.trouve));
      // The same absolute.
      if (QFileInfo::exists(utf8(c.trouve)))
        QCOMPARE(trouveFichier(env.chemin(utf8(c.chemin))), env.chemin(utf8(c.trouve)));
    }
  }

  // Names that differ only by case, at any level of the path. A file spelt
  // exactly as the path is that file, even beside a newer twin; else, of the
  // files the whole path matches, the newest, on equal times the first in
  // sorted order. A folder's date never decides: a path naming no file goes
  // into the folder spelt as written, else the first in sorted order.
  void caseTwinsGiveTheNewestFile() {
    EnvironnementTest env;
    const auto date = [&](const char *chemin, qint64 secondes) {
      const timespec t[2] = {{secondes, 0}, {secondes, 0}};
      QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(env.chemin(utf8(chemin))).constData(), t, 0) == 0);
    };
    for (const char *f : {"dir/sub/MODEL.MLD", "dir/sub/model.mld", "Egal/X.MLD", "Egal/x.mld", "Egal/X.mld",
                          "Models/a.mcd", "models/a.mcd", "models/ajout.mcd", "docs/b.mcd", "Docs/c.mcd",
                          "Seul/c.mcd", "Mes modèles & Été/d.mcd", "Plan/m.mld", "Plan/M.MPT/x"}) {
      QVERIFY(QDir(env.dossier()).mkpath(QFileInfo(utf8(f)).path()));
      QVERIFY(EnvironnementTest::ecritOctets(env.chemin(utf8(f)), "x"));
    }
    date("dir/sub/MODEL.MLD", 1000000000);
    date("dir/sub/model.mld", 1000000100);
    for (const char *f : {"Egal/X.MLD", "Egal/x.mld", "Egal/X.mld"}) date(f, 1000000000);
    // The newer file under the older folder, the file only in the older
    // folder.
    date("Models/a.mcd", 1000000100);
    date("models/a.mcd", 1000000000);
    date("Models", 1000000000);
    date("models", 1000000200);
    date("docs", 1000000000);
    date("Docs", 1000000200);
    const CheminTrouve cas[] = {
        {"dir/sub/MODEL.MLD", "dir/sub/MODEL.MLD"},
        {"dir/sub/model.mld", "dir/sub/model.mld"},
        {"DIR/SUB/Model.Mld", "dir/sub/model.mld"},
        {"Egal/x.mld", "Egal/x.mld"},
        {"Egal/X.MLD", "Egal/X.MLD"},
        {"egal/x.MLD", "Egal/X.MLD"},
        {"Models/a.mcd", "Models/a.mcd"},
        {"models/a.mcd", "models/a.mcd"},
        {"MODELS/A.MCD", "Models/a.mcd"},
        {"DOCS/b.mcd", "docs/b.mcd"},
        {"Seul/c.mcd", "Seul/c.mcd"},
        {"seul/C.MCD", "Seul/c.mcd"},
        // Files still to be made, and folders.
        {"models/neuf.mcd", "models/neuf.mcd"},
        {"MODELS/neuf.mcd", "Models/neuf.mcd"},
        {"mes modèles & été/neuf.mcd", "Mes modèles & Été/neuf.mcd"},
        {"seul/dossier/neuf.mcd", "Seul/dossier/neuf.mcd"},
        {"models/ajout.mcd/neuf.mcd", "models/ajout.mcd/neuf.mcd"},
        // A folder named like the file is no file: the file still to be
        // made goes beside it, as written.
        {"PLAN/m.mpt", "Plan/m.mpt"},
        {"plan/m.Mpt", "Plan/m.Mpt"},
        {"plan/M.MLD", "Plan/m.mld"},
    };
    for (const auto &c : cas) QCOMPARE(trouveFichier(env.chemin(utf8(c.chemin))), env.chemin(utf8(c.trouve)));
    // Folders for a folder: a file named like it is passed over.
    const CheminTrouve dossiers[] = {
        {"DOCS", "Docs"},
        {"plan/m.mpt", "Plan/M.MPT"},
        {"models/AJOUT.MCD", "models/AJOUT.MCD"},
        {"MODELS", "Models"},
    };
    for (const auto &c : dossiers) QCOMPARE(trouveDossier(env.chemin(utf8(c.chemin))), env.chemin(utf8(c.trouve)));
    QStringList autres;
    QCOMPARE(trouveFichier(env.chemin(u"MODELS/A.mcd"_s), &autres), env.chemin(u"Models/a.mcd"_s));
    QCOMPARE(autres, QStringList{env.chemin(u"models/a.mcd"_s)});
    // The file spelt as given: no other file to tell of.
    QCOMPARE(trouveFichier(env.chemin(u"models/a.mcd"_s), &autres), env.chemin(u"models/a.mcd"_s));
    QVERIFY(autres.isEmpty());
  }

  // The names of a folder unchanged since it was last read are kept; a name
  // added there is seen at the next lookup.
  void caseTwinsAddedToAnUnchangedFolderAreSeen() {
    EnvironnementTest env;
    QVERIFY(QDir(env.dossier()).mkpath(u"Garde"_s));
    const QString ancien = env.chemin(u"Garde/f.mcd"_s);
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "x"));
    QTest::qSleep(3200);  // past the age from which a folder's names are kept
    QCOMPARE(trouveFichier(env.chemin(u"GARDE/F.MCD"_s)), ancien);
    QCOMPARE(trouveFichier(ancien), ancien);
    const QString recent = env.chemin(u"Garde/F.MCD"_s);
    QVERIFY(EnvironnementTest::ecritOctets(recent, "y"));
    QCOMPARE(trouveFichier(ancien), ancien);
    QCOMPARE(trouveFichier(env.chemin(u"garde/f.MCD"_s)), recent);
    QCOMPARE(trouveFichier(env.chemin(u"GARDE/F.mcd"_s)), recent);
  }

  // A folder listed once answers each bare name as the lookup does: as
  // written, in another case, missing, a folder or a dangling link named
  // like it, twins (the one spelt so, else the newest); a file made after
  // the listing and noted is found too.
  void aFolderListedOnceAnswersAsTheLookup() {
    EnvironnementTest env;
    const QString d = env.dossierNeuf(u"Sortie"_s);
    for (const char *f : {"globales.spc", "GCLIENT.SPC", "X.SPC", "x.spc"})
      QVERIFY(EnvironnementTest::ecritOctets(QDir(d).filePath(utf8(f)), "x"));
    QVERIFY(QDir(d).mkpath(u"gDossier.spc"_s));
    QVERIFY(QFile::link(u"absent"_s, QDir(d).filePath(u"lien.spc"_s)));
    for (const auto &[f, secondes] : {std::pair{"X.SPC", 1000000000}, std::pair{"x.spc", 1000000100}}) {
      const timespec t[2] = {{secondes, 0}, {secondes, 0}};
      QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(QDir(d).filePath(utf8(f))).constData(), t, 0) == 0);
    }
    FichiersDossier index(env.chemin(u"SORTIE"_s));
    const CheminTrouve cas[] = {
        {"globales.spc", "globales.spc"}, {"GLOBALES.SPC", "globales.spc"},
        {"gclient.spc", "GCLIENT.SPC"},   {"X.Spc", "x.spc"},
        {"X.SPC", "X.SPC"},
        {"neuf.spc", "neuf.spc"},         {"GDOSSIER.SPC", "GDOSSIER.SPC"},
        {"gDossier.spc", "gDossier.spc"}, {"LIEN.SPC", "LIEN.SPC"},
        {"lien.spc", "lien.spc"},
    };
    for (const auto &c : cas) {
      const QString chemin = QDir(d).filePath(utf8(c.chemin));
      QCOMPARE(index.chemin(utf8(c.chemin)), QDir(d).filePath(utf8(c.trouve)));
      QCOMPARE(index.chemin(utf8(c.chemin)), trouveFichier(chemin));
    }
    QVERIFY(EnvironnementTest::ecritOctets(QDir(d).filePath(u"Neuf.spc"_s), "x"));
    index.ajoute(u"Neuf.spc"_s);
    QCOMPARE(index.chemin(u"NEUF.SPC"_s), QDir(d).filePath(u"Neuf.spc"_s));
  }

  // Whether a file can be written is told without opening what stands at
  // its name: the user's file is not touched before he agrees to replace
  // it, and a FIFO named like it neither blocks the check nor passes it.
  // A FIFO, a device or a folder there is refused with a French reason; a
  // new name is tried and nothing is left of the trial.
  void aFileIsCheckedForWritingWithoutOpeningIt() {
    EnvironnementTest env;
    const QString d = env.dossierNeuf(u"Ruchers & miellerie d'été"_s);
    const QString fichier = QDir(d).filePath(u"rucher.mcd"_s), lecture = QDir(d).filePath(u"lecture.mcd"_s),
                  tube = QDir(d).filePath(u"tube.mcd"_s), dossier = QDir(d).filePath(u"dossier.mcd"_s);
    QVERIFY(EnvironnementTest::ecritOctets(fichier, "avant") && EnvironnementTest::ecritOctets(lecture, "avant"));
    QVERIFY(QFile::setPermissions(lecture, QFileDevice::ReadOwner));
    QVERIFY(::mkfifo(QFile::encodeName(tube).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(dossier));
    // A reader on the FIFO: an opening for writing would then not block,
    // and would pass unseen but for the watch.
    const int lecteur = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(lecteur >= 0);
    const auto ferme = qScopeGuard([lecteur] { ::close(lecteur); });
    const int veille = ::inotify_init1(IN_NONBLOCK);
    QVERIFY(veille >= 0);
    const auto fermeVeille = qScopeGuard([veille] { ::close(veille); });
    for (const QString &f : {fichier, tube}) QVERIFY(::inotify_add_watch(veille, QFile::encodeName(f).constData(), IN_OPEN) >= 0);

    const QString dispositif = u"C'est un périphérique, pas un fichier"_s;
    const struct {
      QString chemin, raison;
    } cas[] = {
        {fichier, QString()},
        {QDir(d).filePath(u"neuf.mcd"_s), QString()},
        {tube, u"C'est un tube nommé (FIFO), pas un fichier"_s},
        {dossier, u"C'est un dossier"_s},
        {u"/dev/null"_s, dispositif},
        {QDir(d).filePath(u"absent/neuf.mcd"_s), raisonSysteme(ENOENT)},
        {::geteuid() == 0 ? fichier : lecture, ::geteuid() == 0 ? QString() : raisonSysteme(EACCES)},
    };
    for (const auto &c : cas) QCOMPARE(raisonNonEcrivable(c.chemin), c.raison);
    char evenements[4096];
    QCOMPARE(::read(veille, evenements, sizeof evenements), ssize_t(-1));
    QCOMPARE(EnvironnementTest::litOctets(fichier), QByteArray("avant"));
    QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u"dossier.mcd"_s, u"lecture.mcd"_s, u"rucher.mcd"_s, u"tube.mcd"_s}));
  }

  void scriptedAnswersComeBackInOrder() {
    EnvironnementTest env;
    env.plateforme().reponses << vbNo << vbCancel;
    QCOMPARE(MsgBox(QStringLiteral("Enregistrer ?"), vbYesNoCancel + vbQuestion, QStringLiteral("ATTENTION !")), int(vbNo));
    QCOMPARE(MsgBox(QStringLiteral("Encore ?"), vbYesNoCancel), int(vbCancel));
    QCOMPARE(MsgBox(QStringLiteral("Fini"), vbYesNo), int(vbYes));
    QCOMPARE(env.plateforme().messages.first().titre, QStringLiteral("ATTENTION !"));
    SourisSablier();
    QVERIFY(env.plateforme().sablier);
    SourisNormale();
    QVERIFY(!env.plateforme().sablier);
  }
};

ZO_TEST_GUILESS_MAIN(TstPlateforme)
#include "tst_plateforme.moc"
