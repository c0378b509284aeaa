// The conceptual documentation dossier: page layout, capacities and page
// breaks of both variants, what is left out, and the safe text-file write.

#include <QDir>
#include <QFile>
#include <QTest>

#include "dossiermcd.h"
#include "environnement.h"
#include "pagesdossier.h"
#include "principal.h"
#include "sourcememoire.h"

#include <csignal>
#include <sys/resource.h>

using namespace zo;
using namespace zo::mcd;

namespace {

// Splits a text-file dossier into pages of lines; a line that does not end
// in CR LF, or a page that does not end with a form feed, is listed in
// `defauts`.
QList<QStringList> pagesTexte(const QByteArray &octets, QStringList &defauts) {
  QList<QStringList> pages;
  const QList<QByteArray> morceaux = octets.split('\f');
  if (!octets.endsWith('\f')) defauts << QStringLiteral("the last page does not end with a form feed");
  for (int p = 0; p + 1 < morceaux.size(); ++p) {
    QByteArray page = morceaux[p];
    if (!page.endsWith("\r\n")) defauts << QStringLiteral("page %1 does not end with CR LF before its form feed").arg(p + 1);
    const auto brutes = page.split('\n');
    QStringList lignes;
    for (int k = 0; k + 1 < brutes.size(); ++k) {
      if (!brutes[k].endsWith('\r') || brutes[k].chopped(1).contains('\r'))
        defauts << QStringLiteral("bad line end on page %1, line %2").arg(p + 1).arg(k + 1);
      lignes << depuisAnsi(brutes[k].chopped(1));
    }
    pages << lignes;
  }
  return pages;
}

// Records the printed variant's pages.
struct SortiePages : SortieDossier {
  QList<QStringList> pages{QStringList()};
  bool ouverte = true;
  void ligne(const QString &texte) override {
    if (!ouverte) {
      pages << QStringList();
      ouverte = true;
    }
    pages.last() << texte;
  }
  void finPage() override { ouverte = false; }
};

QString b(int n) { return QString(n, u' '); }

QString nomNumero(const QString &prefixe, int n) { return prefixe + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// A model of `individus` individus with `proprietes` properties each and
// `relations` relations with `proprietesRelation` properties and
// `liens` links to the first individu.
SourceMemoire modele(int individus, int proprietes, int relations, int proprietesRelation, int liens) {
  SourceMemoire s;
  for (int i = 1; i <= individus; ++i) {
    SourceMemoire::Objet o{nomNumero(QStringLiteral("ZZ"), i), QStringLiteral("individu %1").arg(i), QString()};
    for (int p = 1; p <= proprietes; ++p)
      o.proprietes += SourceMemoire::entree(nomNumero(QStringLiteral("PP"), p), QStringLiteral("Char"), 10, p == 1,
                                            QStringLiteral("propriété %1").arg(p));
    s.individus << o;
  }
  for (int r = 1; r <= relations; ++r) {
    SourceMemoire::Objet o{nomNumero(QStringLiteral("RR"), r), QStringLiteral("relation %1").arg(r), QString()};
    for (int p = 1; p <= proprietesRelation; ++p)
      o.proprietes += SourceMemoire::entree(nomNumero(QStringLiteral("PP"), p), QStringLiteral("Num "), 5, false,
                                            QStringLiteral("propriété %1").arg(p));
    s.relations << o;
    for (int l = 0; l < liens; ++l) s.liens << SourceMemoire::Lien{o.nom, QStringLiteral("ZZ001"), QStringLiteral("1,N")};
  }
  return s;
}

QList<QStringList> redige(SourceDossier &source, bool fichier, QStringList *defauts = nullptr) {
  QStringList ignores;
  if (fichier) return pagesTexte(dossierTexte(source, QStringLiteral("05-03-2024")), defauts ? *defauts : ignores);
  SortiePages sortie;
  RedactionDossier r(kDossierImprimante, source, sortie, QStringLiteral("Jean Dupont"));
  r.redige(QStringLiteral("05-03-2024"));
  return sortie.pages;
}

bool contient(const QStringList &page, const QString &texte) {
  for (const QString &l : page)
    if (l.contains(texte)) return true;
  return false;
}

}  // namespace

class TstDossier : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Page counts and breaks follow the capacities of each variant: 25 / 23
  // objects a list page, 21 / 19 properties on an object's first page and
  // 25 / 23 on the next ones; a list or table that ends exactly at a break
  // gets one more page holding only its headings and spacer rows.
  void capacitiesAndBreaks_data() {
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<int>("individus");
    QTest::addColumn<int>("proprietes");
    QTest::addColumn<int>("relations");
    QTest::addColumn<int>("proprietesRelation");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("pageVide");  // a page with headings only, or 0
    QTest::addColumn<QString>("absent");  // what that page must not show

    QTest::newRow("file 24 individus") << true << 24 << 0 << 0 << 0 << 29 << 0 << QString();
    QTest::newRow("file 25 individus") << true << 25 << 0 << 0 << 0 << 31 << 5 << QStringLiteral("ZZ");
    QTest::newRow("file 26 individus") << true << 26 << 0 << 0 << 0 << 32 << 0 << QString();
    QTest::newRow("file 20 properties") << true << 1 << 20 << 0 << 0 << 6 << 0 << QString();
    QTest::newRow("file 21 properties") << true << 1 << 21 << 0 << 0 << 7 << 7 << QStringLiteral("PP");
    QTest::newRow("file 46 properties") << true << 1 << 46 << 0 << 0 << 8 << 8 << QStringLiteral("PP");
    QTest::newRow("file 47 properties") << true << 1 << 47 << 0 << 0 << 8 << 0 << QString();
    QTest::newRow("file relation 21 properties") << true << 0 << 0 << 1 << 21 << 8 << 7 << QStringLiteral("PP");
    QTest::newRow("file 25 relations") << true << 0 << 0 << 25 << 0 << 31 << 6 << QStringLiteral("RR");
    QTest::newRow("print 22 individus") << false << 22 << 0 << 0 << 0 << 27 << 0 << QString();
    QTest::newRow("print 23 individus") << false << 23 << 0 << 0 << 0 << 29 << 5 << QStringLiteral("ZZ");
    QTest::newRow("print 19 properties") << false << 1 << 19 << 0 << 0 << 7 << 7 << QStringLiteral("PP");
    QTest::newRow("print 42 properties") << false << 1 << 42 << 0 << 0 << 8 << 8 << QStringLiteral("PP");
    QTest::newRow("print relation 19 properties") << false << 0 << 0 << 1 << 19 << 8 << 7 << QStringLiteral("PP");
  }
  void capacitiesAndBreaks() {
    QFETCH(bool, fichier);
    QFETCH(int, individus);
    QFETCH(int, proprietes);
    QFETCH(int, relations);
    QFETCH(int, proprietesRelation);
    QFETCH(int, pages);
    QFETCH(int, pageVide);
    QFETCH(QString, absent);
    SourceMemoire s = modele(individus, proprietes, relations, proprietesRelation, 0);
    QStringList defauts;
    const auto resultat = redige(s, fichier, &defauts);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(u'\n')));
    QCOMPARE(resultat.size(), pages);
    const int lignes = fichier ? 63 : 59;
    for (int p = 0; p < resultat.size(); ++p) {
      QVERIFY2(resultat[p].size() == lignes, qPrintable(QStringLiteral("page %1 has %2 lines").arg(p + 1).arg(resultat[p].size())));
      QCOMPARE(resultat[p].last().trimmed(), QStringLiteral("Page: %1").arg(p + 1));
    }
    if (pageVide) {
      QVERIFY2(!contient(resultat[pageVide - 1], absent), qPrintable(resultat[pageVide - 1].join(u'\n')));
      QVERIFY(contient(resultat[pageVide - 2], absent));
    }
  }

  // A relation's links are never split: more links than fit make a longer
  // page without spacer rows (21 / 19 fit exactly).
  void linksPageGrowsPastTheLimit_data() {
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<int>("liens");
    QTest::addColumn<int>("lignes");
    QTest::newRow("file 20") << true << 20 << 63;
    QTest::newRow("file 21") << true << 21 << 63;
    QTest::newRow("file 22") << true << 22 << 65;
    QTest::newRow("print 19") << false << 19 << 59;
    QTest::newRow("print 21") << false << 21 << 63;
  }
  void linksPageGrowsPastTheLimit() {
    QFETCH(bool, fichier);
    QFETCH(int, liens);
    QFETCH(int, lignes);
    SourceMemoire s = modele(1, 0, 1, 0, liens);
    QStringList defauts;
    const auto pages = redige(s, fichier, &defauts);
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(u'\n')));
    QCOMPARE(pages.size(), 7);
    QCOMPARE(pages.last().size(), lignes);
    int rangsLien = 0;
    for (const QString &l : pages.last())
      if (l.contains(QStringLiteral(" 1,N |"))) ++rangsLien;
    QCOMPARE(rangsLien, liens);
  }

  // Deleted objects and links, and links whose individu is unknown, appear
  // nowhere; a relation without properties has no description page but
  // still its links page; link names are matched exactly.
  void leftOutObjectsAndLinks() {
    SourceMemoire s;
    s.individus << SourceMemoire::Objet{QStringLiteral("CLIENT"), QStringLiteral("Le client"), QString()}
                << SourceMemoire::Objet{QStringLiteral("<EFFACE"), QStringLiteral("effacé"), QString(), false}
                << SourceMemoire::Objet{QStringLiteral("PRODUIT"), QStringLiteral("Le produit"), QString()};
    s.relations << SourceMemoire::Objet{QStringLiteral("ACHETE"), QStringLiteral("achat"), QString()}
                << SourceMemoire::Objet{QStringLiteral("<VIEILLE"), QString(), QString(), false};
    s.liens << SourceMemoire::Lien{QStringLiteral("ACHETE"), QStringLiteral("CLIENT"), QStringLiteral("0,N")}
            << SourceMemoire::Lien{QStringLiteral(">ACHETE"), QStringLiteral(">PRODUIT"), QStringLiteral("XXX")}
            << SourceMemoire::Lien{QStringLiteral("ACHETE"), QStringLiteral("INCONNU"), QStringLiteral("1,1")}
            << SourceMemoire::Lien{QStringLiteral("achete"), QStringLiteral("PRODUIT"), QStringLiteral("1,1")}
            << SourceMemoire::Lien{QStringLiteral("ACHETE"), QStringLiteral("PRODUIT"), QStringLiteral("(1)")};
    const auto pages = redige(s, true);
    // 3 title pages, 2 lists, 2 individu descriptions, 1 links page.
    QCOMPARE(pages.size(), 8);
    const QString tout = [&] {
      QStringList t;
      for (const auto &p : pages) t << p;
      return t.join(u'\n');
    }();
    QVERIFY(!tout.contains(QStringLiteral("EFFACE")));
    QVERIFY(!tout.contains(QStringLiteral("VIEILLE")));
    QVERIFY(!tout.contains(QStringLiteral("INCONNU")));
    QVERIFY(!tout.contains(QStringLiteral("XXX")));
    const QStringList liens = pages[7];
    QStringList rangs;
    for (const QString &l : liens)
      if (l.contains(QStringLiteral(",N |")) || l.contains(QStringLiteral(",1 |")) || l.contains(QStringLiteral("(1) |")))
        rangs << l;
    QCOMPARE(rangs, QStringList({
        b(5) + QStringLiteral("| CLIENT") + b(11) + QStringLiteral("| ") + aLargeur(QStringLiteral("Le client"), 50) + QStringLiteral(" | 0,N |"),
        b(5) + QStringLiteral("| PRODUIT") + b(10) + QStringLiteral("| ") + aLargeur(QStringLiteral("Le produit"), 50) + QStringLiteral(" | (1) |"),
    }));
    // Each property string is loaded once for its table.
    QCOMPARE(s.chargements, 3);
  }

  // The printed variant: 59 lines, the author in the header, no margin
  // (one blank for relation property tables), descriptions of properties
  // and links cut to 48 characters while object descriptions keep 50.
  void printedLayout() {
    SourceMemoire s;
    const QString long50 = QStringLiteral("A").repeated(47) + QStringLiteral("XYZ");
    s.individus << SourceMemoire::Objet{QStringLiteral("CLIENT"), long50,
                                        SourceMemoire::entree(QStringLiteral("NUMERO"), QStringLiteral("Num "), 6, true, long50)};
    s.relations << SourceMemoire::Objet{QStringLiteral("ACHETE"), QString(),
                                        SourceMemoire::entree(QStringLiteral("DATE"), QStringLiteral("Char"), 8, false, long50)};
    s.liens << SourceMemoire::Lien{QStringLiteral("ACHETE"), QStringLiteral("CLIENT"), QStringLiteral("0,N")};
    const auto pages = redige(s, false);
    QCOMPARE(pages.size(), 8);
    for (const auto &p : pages) QCOMPARE(p.size(), 59);
    QCOMPARE(pages[0].mid(0, 7), QStringList({
        b(1) + QString(76, u'_'),
        QStringLiteral("|") + b(12) + QStringLiteral("|") + b(50) + QStringLiteral("|") + b(12) + QStringLiteral("|"),
        QStringLiteral("| Jean Dupont|") + b(50) + QStringLiteral("| MODELE1    |"),
        QStringLiteral("| Conception |") + b(16) + QStringLiteral("Dossier Conceptuel") + b(16) + QStringLiteral("|") + b(12) + QStringLiteral("|"),
        QStringLiteral("| Données    |") + b(50) + QStringLiteral("| 05-03-2024 |"),
        QStringLiteral("|") + QString(12, u'_') + QStringLiteral("|") + QString(50, u'_') + QStringLiteral("|") + QString(12, u'_') + QStringLiteral("|"),
        b(1),
    }));
    QCOMPARE(pages[0].last(), QString(63, u' ') + QStringLiteral("Page: 1"));
    QVERIFY(pages[3].contains(QStringLiteral("| CLIENT") + b(11) + QStringLiteral("|") + b(4) + long50 + b(3) + QStringLiteral("|")));
    QVERIFY(pages[5].contains(QStringLiteral("|NUMERO") + b(10) + QStringLiteral("|") + long50.left(48) + QStringLiteral("|Num |6  |*|")));
    QVERIFY(pages[6].contains(QStringLiteral(" |DATE") + b(12) + QStringLiteral("|") + long50.left(48) + QStringLiteral("|Char|8  |")));
    QVERIFY(pages[7].contains(QStringLiteral("| CLIENT") + b(11) + QStringLiteral("| ") + long50.left(48) + QStringLiteral(" | 0,N |")));
  }

  // A long accented model name, or a long author's name on paper, keeps the
  // header box at the body's width: each name goes on over the rows of its
  // cell, whole, on every page (and the model's on the cover), and the fixed
  // title pages give up as many spacer rows, so every page keeps its length
  // (lists and tables over several pages too).
  void longModelNameStaysInTheBody_data() {
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("auteur");
    const QString musee = QStringLiteral("Suivi des œuvres d'art – musée 2027");
    QTest::newRow("file") << true << musee << QString();
    QTest::newRow("printer") << false << musee << QStringLiteral("Jean Dupré");
    QTest::newRow("printer, a long author too") << false << musee << QStringLiteral("Marie-Thérèse de La Roche-Guyon");
    QTest::newRow("printer, a long author alone") << false << QStringLiteral("Ventes") << QStringLiteral("Marie-Thérèse de La Roche-Guyon");
    QTest::newRow("file, a word longer than the cell")
        << true << QStringLiteral("Inventaire_général_des_collections_nationales_et_régionales_de_France") << QString();
  }
  void longModelNameStaysInTheBody() {
    QFETCH(bool, fichier);
    QFETCH(QString, nom);
    QFETCH(QString, auteur);
    SourceMemoire s = modele(30, 30, 2, 2, 2);
    s.modele = nom + QStringLiteral(".mcd");
    const VarianteDossier &v = fichier ? kDossierFichier : kDossierImprimante;
    QList<QStringList> pages;
    if (fichier) {
      QStringList defauts;
      pages = pagesTexte(dossierTexte(s, QStringLiteral("05-03-2024")), defauts);
      QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(u'\n')));
    } else {
      SortiePages sortie;
      RedactionDossier(v, s, sortie, auteur).redige(QStringLiteral("05-03-2024"));
      pages = sortie.pages;
    }
    const QString defaut = test::defautPagesDossier(pages, v.lignesPage, v.marge + v.largeurCadre + 2, nom, auteur);
    QVERIFY2(defaut.isEmpty(), qPrintable(defaut));
    // The list of individus goes on over two pages.
    QVERIFY(contient(pages[3], QStringLiteral("ZZ022")));
    QVERIFY(contient(pages[4], QStringLiteral("ZZ025")));
  }

  void namesAndDate_data() {
    QTest::addColumn<QString>("nomModele");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("court");
    QTest::newRow("upper") << QStringLiteral("MODELE1.MCD") << QStringLiteral("modele1.wri") << QStringLiteral("MODELE1");
    QTest::newRow("new model") << QStringLiteral("Modele1.mcd") << QStringLiteral("modele1.wri") << QStringLiteral("Modele1");
    QTest::newRow("padded") << QStringLiteral("ÉTÉ.MCD     ") << QStringLiteral("été.wri") << QStringLiteral("ÉTÉ");
  }
  void namesAndDate() {
    QFETCH(QString, nomModele);
    QFETCH(QString, fichier);
    QFETCH(QString, court);
    QCOMPARE(nomDossierParDefaut(nomModele), fichier);
    QCOMPARE(nomCourtModele(nomModele), court);
    QCOMPARE(dateDossier(QDate(2024, 3, 5)), QStringLiteral("05-03-2024"));
  }

  // The text file replaces an existing one through a rename: a write that
  // fails leaves the old file whole, and an empty name writes nothing.
  void textFileIsReplacedSafely() {
    EnvironnementTest env;
    SourceMemoire s = modele(1, 1, 0, 0, 0);
    const QString chemin = env.chemin(QStringLiteral("modele1.wri"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, "ancien"));
    QVERIFY(ecritDossierTexte(chemin, s, QStringLiteral("05-03-2024")));
    QCOMPARE(EnvironnementTest::litOctets(chemin), dossierTexte(s, QStringLiteral("05-03-2024")));

    // A disk that fills up during the write (a file-size limit, which holds
    // even for root).
    QVERIFY(EnvironnementTest::ecritOctets(chemin, "ancien"));
    struct rlimit avant {};
    getrlimit(RLIMIT_FSIZE, &avant);
    struct rlimit petit = avant;
    petit.rlim_cur = 4096;
    const auto ancienSignal = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &petit);
    const bool ecrit = ecritDossierTexte(chemin, s, QStringLiteral("05-03-2024"));
    setrlimit(RLIMIT_FSIZE, &avant);
    signal(SIGXFSZ, ancienSignal);
    QVERIFY(!ecrit);
    QCOMPARE(EnvironnementTest::litOctets(chemin), QByteArray("ancien"));
    QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), QStringList({QStringLiteral("modele1.wri")}));
    QVERIFY(!ecritDossierTexte(QString(), s, QStringLiteral("05-03-2024")));
  }
};

ZO_TEST_GUILESS_MAIN(TstDossier)
#include "tst_dossier.moc"
