// The generation engine on small models built in memory: what travels where
// when the order of the relations, the number of identifiers, deleted
// objects, the zoom or long chains matter.

#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "generationmld.h"
#include "outils.h"
#include "principal.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::test;

namespace {

QStringList genere(const mcd::SourceGeneration &m) {
  mcd::GenerateurMLD g(m);
  return resumes(g.genere());
}

QString id(const QString &nom) { return entree(nom, QStringLiteral("Num "), 6, true); }

// The columns of an index without the suffixes migrated copies take, sorted.
QStringList colonnesSansSuffixe(const QString &colonnes) {
  static const QRegularExpression suffixe(QStringLiteral("(_\\d+)+$"));
  QStringList c = colonnes.split(u',');
  for (QString &n : c) n.remove(suffixe);
  std::sort(c.begin(), c.end());
  return c;
}

// An index's columns as a set, sorted: the order of a member's owners in its
// identifier index follows the order of their relations.
QStringList colonnesEnEnsemble(const QStringList &resumes) {
  QStringList n;
  for (const QString &r : resumes) {
    QStringList champs = r.split(u'|');
    if (champs[0] == u"4"_s) {
      QStringList colonnes = champs[3].split(u',');
      std::sort(colonnes.begin(), colonnes.end());
      champs[3] = colonnes.join(u',');
    }
    n << champs.join(u'|');
  }
  return n;
}

// Records as far as the order of the relations may not change them, sorted:
// the sets of a relation table without their number, the indexes of
// waiting migrations without theirs, an index's columns as a set, and
// copied columns without their suffixes (which of two copies of one name
// takes "_2", and so whether a copy of a renamed column becomes "N0_2_2" or
// "N0_3", follows the order).
QStringList normalise(const QStringList &resumes) {
  static const QRegularExpression numeroSet(QStringLiteral("^S\\d+_")), numeroIndex(QStringLiteral("MG\\d+$"));
  QStringList n;
  for (const QString &r : resumes) {
    QStringList champs = r.split(u'|');
    if (champs[0] == u"2"_s) champs[5].replace(numeroSet, QStringLiteral("S_"));
    if (champs[0] == u"3"_s) champs[2] = colonnesSansSuffixe(champs[2]).join(u',');
    if (champs[0] == u"4"_s) {
      champs[2].replace(numeroIndex, QStringLiteral("MG"));
      champs[3] = colonnesSansSuffixe(champs[3]).join(u',');
    }
    n << champs.join(u'|');
  }
  std::sort(n.begin(), n.end());
  return n;
}

void compare(const QStringList &obtenu, const QStringList &attendu) {
  if (obtenu != attendu) {
    qWarning().noquote() << u"obtenu:\n  "_s + obtenu.join(QStringLiteral("\n  "));
    qWarning().noquote() << u"attendu:\n  "_s + attendu.join(QStringLiteral("\n  "));
  }
  QCOMPARE(obtenu, attendu);
}

}  // namespace

class TstMoteur : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // A chain of relative identifications A <- B <- C propagates whatever
  // the order of its relations: only the order of the unique indexes
  // follows the order of the relations.
  void chainePropageeDansLesDeuxOrdres_data() {
    QTest::addColumn<bool>("proprietaireDAbord");
    QTest::addColumn<QStringList>("fin");
    const QString b = QStringLiteral("4|B|BID|NUM_A,NUM_B|1"), c = QStringLiteral("4|C|CID|NUM_A,NUM_B,NUM_C|1");
    const QStringList migres = {QStringLiteral("3|B|NUM_A|Num|6|* "), QStringLiteral("3|C|NUM_B|Num|6|* "),
                                QStringLiteral("3|C|NUM_A|Num|6|* ")};
    QTest::newRow("A-B first") << true << migres + QStringList{b, c};
    QTest::newRow("B-C first") << false << migres + QStringList{c, b};
  }
  void chainePropageeDansLesDeuxOrdres() {
    QFETCH(bool, proprietaireDAbord);
    QFETCH(QStringList, fin);
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("A"), {id(QStringLiteral("NUM_A"))}),
                   individu(QStringLiteral("B"), {id(QStringLiteral("NUM_B"))}),
                   individu(QStringLiteral("C"), {id(QStringLiteral("NUM_C"))})};
    const QList<mcd::LienSource> ab = {lien(QStringLiteral("AB"), QStringLiteral("B"), QStringLiteral("(1)")),
                                       lien(QStringLiteral("AB"), QStringLiteral("A"), QStringLiteral("1,N"))};
    const QList<mcd::LienSource> bc = {lien(QStringLiteral("BC"), QStringLiteral("C"), QStringLiteral("(1)")),
                                       lien(QStringLiteral("BC"), QStringLiteral("B"), QStringLiteral("1,N"))};
    m.relations = {relation(proprietaireDAbord ? QStringLiteral("AB") : QStringLiteral("BC")),
                   relation(proprietaireDAbord ? QStringLiteral("BC") : QStringLiteral("AB"))};
    m.liens = proprietaireDAbord ? ab + bc : bc + ab;

    const QStringList r = genere(m);
    // The members' own identifiers lose their primary flag either way.
    QVERIFY(r.contains(QStringLiteral("3|A|NUM_A|Num|6|**")));
    QVERIFY(r.contains(QStringLiteral("3|B|NUM_B|Num|6|* ")));
    QVERIFY(r.contains(QStringLiteral("3|C|NUM_C|Num|6|* ")));
    compare(r.mid(r.indexOf(QStringLiteral("3|C|NUM_C|Num|6|* ")) + 1), fin);
  }

  // Relative identifications that wait on each other in a cycle give no
  // record; the cycle is told by its individus, each identified within the
  // next, whatever hangs on it, a migration waiting on one of them included.
  void cycleDIdentificationsNommeSansRienEcrire_data() {
    QTest::addColumn<QStringList>("relations");  // member>owner, the member's link "(1)"
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("A within B within A") << QStringList{u"A>B"_s, u"B>A"_s} << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("A within itself") << QStringList{u"A>A"_s} << QStringList{u"A"_s};
    QTest::newRow("C on a cycle of three")
        << QStringList{u"C>A"_s, u"A>B"_s, u"B>D"_s, u"D>A"_s} << QStringList{u"A"_s, u"B"_s, u"D"_s};
    QTest::newRow("a migration hangs on the cycle")
        << QStringList{u"C=A"_s, u"A>B"_s, u"B>A"_s} << QStringList{u"A"_s, u"B"_s};
  }
  void cycleDIdentificationsNommeSansRienEcrire() {
    QFETCH(QStringList, relations);
    QFETCH(QStringList, cycle);
    mcd::SourceGeneration m;
    for (const char *nom : {"A", "B", "C", "D"})
      m.individus << individu(QLatin1String(nom), {id(u"NUM_"_s + QLatin1String(nom))});
    for (const QString &r : relations) {
      // "M>O": M identified within O; "M=O": M receives O's identifier.
      const QString membre = r.left(1), proprietaire = r.right(1);
      m.relations << relation(r);
      m.liens << lien(r, membre, r[1] == u'>' ? u"(1)"_s : u"1,1"_s) << lien(r, proprietaire, u"0,N"_s);
    }
    mcd::GenerateurMLD g(m);
    QVERIFY(g.genere().isEmpty());
    QCOMPARE(g.cycleIdentification, cycle);
    QVERIFY(g.tableTropGrande.isEmpty());
  }

  // A reference to or from a relatively identified individu is an ordinary
  // migration: it waits for its owner's completed identifier, gives the
  // member plain columns (a name the member holds already takes a suffix)
  // and an index named after the owner, never joins the member's identifier
  // nor what the member hands on, and makes no cycle. A member identified
  // within two owners, or twice within one, has one identifier index that
  // holds them all. Relations drawn in either order give the same columns
  // and indexes (the order of a member's owners in its index follows theirs).
  void referenceVersUnIndividuIdentifieRelativement_data() {
    QTest::addColumn<QStringList>("individus");
    QTest::addColumn<QStringList>("relations");
    QTest::addColumn<QStringList>("attendu");  // the attributes and indexes
    const QStringList service = {u"Service:num_service"_s, u"Employe:num_employe"_s};
    const QStringList musee = {u"Salle:num_salle"_s, u"Oeuvre:num_oeuvre"_s, u"Etiq:num_etiq"_s};
    const QStringList chaine = {u"dans Salle 0,N Oeuvre (1)"_s, u"porte Oeuvre 0,N Etiq (1)"_s};
    const QStringList salle = {u"3|Salle|num_salle|Num|6|**"_s, u"3|Oeuvre|num_oeuvre|Num|6|* "_s,
                               u"3|Oeuvre|num_salle|Num|6|* "_s, u"3|Etiq|num_etiq|Num|6|* "_s,
                               u"3|Etiq|num_oeuvre|Num|6|* "_s, u"3|Etiq|num_salle|Num|6|* "_s,
                               u"4|Oeuvre|OeuvreID|num_salle,num_oeuvre|1"_s,
                               u"4|Etiq|EtiqID|num_salle,num_oeuvre,num_etiq|1"_s};
    for (const QString &dirige : {u"0,1"_s, u"1,1"_s})
      QTest::newRow(qPrintable(u"a Service directed by one of its Employes, "_s + dirige))
          << service << QStringList{u"travaille Service 0,N Employe (1)"_s, u"dirige Service "_s + dirige + u" Employe 0,N"_s}
          << QStringList{u"3|Service|num_service|Num|6|**"_s, u"3|Service|num_employe|Num|6|* "_s,
                         u"3|Service|num_service_2|Num|6|* "_s, u"3|Employe|num_employe|Num|6|* "_s,
                         u"3|Employe|num_service|Num|6|* "_s, u"4|Employe|EmployeID|num_service,num_employe|1"_s,
                         u"4|Service|EmployeMG0|num_service_2,num_employe|0"_s};
    QTest::newRow("a reflexive reference in the middle of a chain")
        << musee << chaine + QStringList{u"greffe Oeuvre 0,1 Oeuvre 0,N"_s}
        << salle + QStringList{u"3|Oeuvre|num_oeuvre_2|Num|6|* "_s, u"3|Oeuvre|num_salle_2|Num|6|* "_s,
                               u"4|Oeuvre|OeuvreMG0|num_salle_2,num_oeuvre_2|0"_s};
    QTest::newRow("a reflexive reference at the end of a chain")
        << musee << chaine + QStringList{u"greffe Etiq 0,1 Etiq 0,N"_s}
        << salle + QStringList{u"3|Etiq|num_etiq_2|Num|6|* "_s, u"3|Etiq|num_oeuvre_2|Num|6|* "_s,
                               u"3|Etiq|num_salle_2|Num|6|* "_s,
                               u"4|Etiq|EtiqMG0|num_salle_2,num_oeuvre_2,num_etiq_2|0"_s};
    QTest::newRow("an Oeuvre's main label")
        << musee << chaine + QStringList{u"principale Oeuvre 0,1 Etiq 0,N"_s}
        << salle + QStringList{u"3|Oeuvre|num_etiq|Num|6|* "_s, u"3|Oeuvre|num_oeuvre_2|Num|6|* "_s,
                               u"3|Oeuvre|num_salle_2|Num|6|* "_s,
                               u"4|Oeuvre|EtiqMG0|num_salle_2,num_oeuvre_2,num_etiq|0"_s};
    // The occupant of a Bureau is no part of the key of its Places.
    QTest::newRow("a place within an occupied office")
        << service + QStringList{u"Bureau:num_bureau"_s, u"Place:num_place"_s}
        << QStringList{u"travaille Service 0,N Employe (1)"_s, u"occupe Bureau 1,1 Employe 0,N"_s,
                       u"dans Bureau 0,N Place (1)"_s}
        << QStringList{u"3|Service|num_service|Num|6|**"_s, u"3|Employe|num_employe|Num|6|* "_s,
                       u"3|Employe|num_service|Num|6|* "_s, u"3|Bureau|num_bureau|Num|6|**"_s,
                       u"3|Bureau|num_employe|Num|6|* "_s, u"3|Bureau|num_service|Num|6|* "_s,
                       u"3|Place|num_place|Num|6|* "_s, u"3|Place|num_bureau|Num|6|* "_s,
                       u"4|Employe|EmployeID|num_service,num_employe|1"_s, u"4|Place|PlaceID|num_bureau,num_place|1"_s,
                       u"4|Bureau|EmployeMG0|num_service,num_employe|0"_s};
    QTest::newRow("an order line within its order and its product")
        << QStringList{u"COMMANDE:NUM_CDE"_s, u"PRODUIT:REF"_s, u"LIGNE:NUM_LIGNE"_s}
        << QStringList{u"CONTIENT COMMANDE 0,N LIGNE (1)"_s, u"CONCERNE PRODUIT 0,N LIGNE (1)"_s}
        << QStringList{u"3|COMMANDE|NUM_CDE|Num|6|**"_s, u"3|PRODUIT|REF|Num|6|**"_s,
                       u"3|LIGNE|NUM_LIGNE|Num|6|* "_s,  u"3|LIGNE|NUM_CDE|Num|6|* "_s,
                       u"3|LIGNE|REF|Num|6|* "_s,        u"4|LIGNE|LIGNEID|REF,NUM_CDE,NUM_LIGNE|1"_s};
    QTest::newRow("an order line twice within its order")
        << QStringList{u"COMMANDE:NUM_CDE"_s, u"LIGNE:NUM_LIGNE"_s}
        << QStringList{u"CONTIENT COMMANDE 0,N LIGNE (1)"_s, u"REPREND COMMANDE 0,N LIGNE (1)"_s}
        << QStringList{u"3|COMMANDE|NUM_CDE|Num|6|**"_s, u"3|LIGNE|NUM_LIGNE|Num|6|* "_s,
                       u"3|LIGNE|NUM_CDE|Num|6|* "_s, u"3|LIGNE|NUM_CDE_2|Num|6|* "_s,
                       u"4|LIGNE|LIGNEID|NUM_CDE_2,NUM_CDE,NUM_LIGNE|1"_s};
  }
  void referenceVersUnIndividuIdentifieRelativement() {
    QFETCH(QStringList, individus);
    QFETCH(QStringList, relations);
    QFETCH(QStringList, attendu);
    std::sort(attendu.begin(), attendu.end());
    const mcd::SourceGeneration m = modele(individus, relations);
    for (const bool inverses : {false, true}) {
      const mcd::SourceGeneration source = inverses ? inverse(m) : m;
      mcd::GenerateurMLD g(source);
      QStringList obtenu;
      for (const QString &r : resumes(g.genere()))
        if (r.startsWith(u'3') || r.startsWith(u'4')) obtenu << r;
      QVERIFY2(g.cycleIdentification.isEmpty(), qPrintable(g.cycleIdentification.join(u' ')));
      std::sort(obtenu.begin(), obtenu.end());
      if (inverses)
        compare(colonnesEnEnsemble(obtenu), colonnesEnEnsemble(attendu));
      else
        compare(obtenu, attendu);
    }
  }

  // Seeded random small models: a model is refused exactly when its "(1)"
  // links hold a cycle; its records do not depend on the order of its
  // relations (only the numbers of the sets and of the indexes of waiting
  // migrations, the order of an index's columns and which of two copies of
  // one column takes the suffix follow it); the "ID" index of every
  // relatively identified table holds its own identifier and its owners'
  // completed identifiers, and each "MG" index its owner's completed
  // identifier, nothing else; no two indexes of a table share a name.
  void modelesAuHasard() {
    // 500 seeds, those once found to name a copy by the order among them;
    // ZO_GRAINES=N runs seeds 0 to N-1 instead.
    QList<quint32> graines;
    const quint32 demandees = qEnvironmentVariableIntValue("ZO_GRAINES");
    for (quint32 graine = 0; graine < (demandees ? demandees : 500u); ++graine) graines << graine;
    if (!demandees) graines << 33911 << 43616 << 66827 << 81334;
    for (const quint32 graine : std::as_const(graines)) {
      const mcd::SourceGeneration m = modeleAuHasard(graine);
      const QString cas = QStringLiteral("seed %1").arg(graine);
      // The relative identifications, read from the relations alone.
      QMultiHash<QString, QString> proprietaires;  // member -> owner, one per relation
      for (int r = 0; r < m.relations.size(); ++r) {
        if (!m.relations[r].proprietes.isEmpty()) continue;  // a table
        const QChar a = m.liens[2 * r].cardinalite[2], b = m.liens[2 * r + 1].cardinalite[2];
        if (a == b || (a != u')' && b != u')')) continue;
        const bool premierMembre = a == u'1' || a == u')';
        proprietaires.insert(Trim(m.liens[premierMembre ? 2 * r : 2 * r + 1].individu),
                             Trim(m.liens[premierMembre ? 2 * r + 1 : 2 * r].individu));
      }
      // A cycle: some individu reaches itself through its owners.
      bool cycle = false;
      for (const QString &depart : proprietaires.uniqueKeys()) {
        QStringList aVoir = proprietaires.values(depart);
        QSet<QString> vus;
        while (!aVoir.isEmpty() && !cycle) {
          const QString t = aVoir.takeLast();
          cycle = t == depart;
          if (!vus.contains(t)) aVoir += proprietaires.values(t);
          vus.insert(t);
        }
      }

      const mcd::SourceGeneration mi = inverse(m);
      mcd::GenerateurMLD g(m), h(mi);
      const QStringList r = resumes(g.genere()), ri = resumes(h.genere());
      QVERIFY2(g.tableTropGrande.isEmpty() && h.tableTropGrande.isEmpty(), qPrintable(cas));
      QVERIFY2(g.cycleIdentification.isEmpty() != cycle, qPrintable(cas));
      QVERIFY2(h.cycleIdentification.isEmpty() != cycle, qPrintable(cas));
      QVERIFY2(r.isEmpty() == cycle && ri.isEmpty() == cycle, qPrintable(cas));
      if (cycle) continue;
      QVERIFY2(normalise(r) == normalise(ri), qPrintable(cas));

      // The completed identifier of an individu, as column names.
      std::function<QStringList(const QString &)> identifiant = [&](const QString &t) {
        QStringList colonnes = {u'N' + t.mid(1)};
        for (const QString &p : proprietaires.values(t)) colonnes += identifiant(p);
        return colonnes;
      };
      QSet<QString> avecIndexID, nomsIndex;
      for (const QString &ligne : r) {
        if (!ligne.startsWith(u'4')) continue;
        const QStringList champs = ligne.split(u'|');
        const QString nomIndex = majuscules(champs[1] + u'|' + champs[2]);
        QVERIFY2(!nomsIndex.contains(nomIndex), qPrintable(cas + u" twice: "_s + ligne));
        nomsIndex.insert(nomIndex);
        QStringList colonnes = colonnesSansSuffixe(champs[3]);
        const bool unique = champs[4] == u"1"_s;
        const QString table = champs[1];
        const QString de = unique ? table : champs[2].left(champs[2].indexOf(u"MG"_s));
        if (unique) {
          QVERIFY2(champs[2] == table + u"ID"_s, qPrintable(cas + u' ' + ligne));
          avecIndexID.insert(table);
        }
        QStringList attendu = identifiant(de);
        std::sort(attendu.begin(), attendu.end());
        if (attendu.size() <= 7) {
          QVERIFY2(colonnes == attendu, qPrintable(cas + u' ' + ligne));
        } else {
          QVERIFY2(colonnes.size() == 7, qPrintable(cas + u' ' + ligne));
          for (const QString &c : colonnes) QVERIFY2(attendu.contains(c), qPrintable(cas + u' ' + ligne));
        }
      }
      QCOMPARE(avecIndexID, QSet<QString>(proprietaires.keyBegin(), proprietaires.keyEnd()));
    }
  }

  // A relation without properties between P (first link) and Q (second
  // link): which side owns the reference follows from the first link's
  // maximum alone, even for 1,1 against (1); the bend point is the first
  // link's relation end when that maximum is N, else the relation's centre.
  void referenceBinaire_data() {
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("seconde");
    QTest::addColumn<QStringList>("attendu");
    const QString tables = QStringLiteral("1|P|0,0|;1|Q|0,0|;");
    const QString pVersQ = QStringLiteral("2|P>Q|200,210|400,410|100,110|R|;");
    const QString qVersP = QStringLiteral("2|Q>P|400,410|200,210|1668,2338|R|;");
    const auto cas = [&](const char *nom, const char *a, const char *b, const QString &lignes) {
      QTest::newRow(nom) << QString::fromLatin1(a) << QString::fromLatin1(b) << lignes.split(QLatin1Char(';'));
    };
    cas("N 1", "0,N", "1,1", tables + pVersQ + u"3|P|NUM_P|Num|6|**;3|Q|NUM_Q|Num|6|**;3|Q|NUM_P|Num|6|* "_s);
    cas("N (1)", "1,N", "(1)", tables + pVersQ +
        u"3|P|NUM_P|Num|6|**;3|Q|NUM_Q|Num|6|* ;3|Q|NUM_P|Num|6|* ;4|Q|QID|NUM_P,NUM_Q|1"_s);
    cas("1 N", "0,1", "0,N", tables + qVersP + u"3|P|NUM_P|Num|6|**;3|Q|NUM_Q|Num|6|**;3|P|NUM_Q|Num|6|* "_s);
    cas("(1) N", "(1)", "0,N", tables + qVersP +
        u"3|P|NUM_P|Num|6|* ;3|Q|NUM_Q|Num|6|**;3|P|NUM_Q|Num|6|* ;4|P|PID|NUM_Q,NUM_P|1"_s);
    cas("1 (1)", "1,1", "(1)", tables + qVersP +
        u"3|P|NUM_P|Num|6|* ;3|Q|NUM_Q|Num|6|**;3|P|NUM_Q|Num|6|* ;4|P|PID|NUM_Q,NUM_P|1"_s);
    cas("(1) 1", "(1)", "0,1", tables + qVersP +
        u"3|P|NUM_P|Num|6|* ;3|Q|NUM_Q|Num|6|**;3|P|NUM_Q|Num|6|* ;4|P|PID|NUM_Q,NUM_P|1"_s);
    // Equal maxima: a table of its own, with one set per link.
    cas("1 1", "1,1", "0,1", tables + u"1|R|1000,2000|;2|P>R|200,210|100,110|300,310|S1_P|P pointe sur R;"
        u"2|Q>R|400,410|100,110|500,510|S2_Q|Q pointe sur R;"
        u"3|P|NUM_P|Num|6|**;3|Q|NUM_Q|Num|6|**;3|R|NUM_P|Num|6|* ;3|R|NUM_Q|Num|6|* "_s);
  }
  void referenceBinaire() {
    QFETCH(QString, premiere);
    QFETCH(QString, seconde);
    QFETCH(QStringList, attendu);
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("P"), {id(QStringLiteral("NUM_P"))}),
                   individu(QStringLiteral("Q"), {id(QStringLiteral("NUM_Q"))})};
    mcd::RelationSource r = relation(QStringLiteral("R"));
    r.gauche = 1000;  // centre 1667.5, 2337.5
    r.haut = 2000;
    m.relations = {r};
    mcd::LienSource f = lien(QStringLiteral("R"), QStringLiteral("P"), premiere);
    mcd::LienSource s = lien(QStringLiteral("R"), QStringLiteral("Q"), seconde);
    f.x1 = s.x1 = 100;
    f.y1 = s.y1 = 110;
    f.x2 = 200;
    f.y2 = 210;
    f.x3 = 300;
    f.y3 = 310;
    s.x2 = 400;
    s.y2 = 410;
    s.x3 = 500;
    s.y3 = 510;
    m.liens = {f, s};
    compare(genere(m), attendu);
  }

  // Deferred migrations: each gets an index named after the first 12
  // characters of its owner and numbered over the whole list; a unique
  // index takes the first 14 characters of its member. A migration from an
  // owner whose relative identification comes later in the relations waits
  // all the same, and carries the owner's completed identifier.
  void migrationsDifferees() {
    const QString ligne = QStringLiteral("LIGNE_DE_FACTURE");  // 16 characters
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("PERE"), {id(QStringLiteral("NUM_PERE"))}),
                   individu(ligne, {id(QStringLiteral("NUM_LIG"))}),
                   individu(QStringLiteral("B"), {id(QStringLiteral("NUM_B"))}),
                   individu(QStringLiteral("P"), {id(QStringLiteral("NUM_P"))})};
    m.relations = {relation(QStringLiteral("AVANT")), relation(QStringLiteral("R1")), relation(QStringLiteral("R2")),
                   relation(QStringLiteral("T1")), relation(QStringLiteral("T2"))};
    m.liens = {lien(QStringLiteral("AVANT"), QStringLiteral("P"), QStringLiteral("1,1")),
               lien(QStringLiteral("AVANT"), ligne, QStringLiteral("0,N")),
               lien(QStringLiteral("R1"), ligne, QStringLiteral("(1)")),
               lien(QStringLiteral("R1"), QStringLiteral("PERE"), QStringLiteral("1,N")),
               lien(QStringLiteral("R2"), QStringLiteral("B"), QStringLiteral("(1)")),
               lien(QStringLiteral("R2"), QStringLiteral("PERE"), QStringLiteral("0,N")),
               lien(QStringLiteral("T1"), ligne, QStringLiteral("0,N")),
               lien(QStringLiteral("T1"), QStringLiteral("P"), QStringLiteral("0,N")),
               lien(QStringLiteral("T2"), QStringLiteral("B"), QStringLiteral("1,N")),
               lien(QStringLiteral("T2"), QStringLiteral("P"), QStringLiteral("1,N"))};
    const QStringList r = genere(m);
    compare(r.mid(r.indexOf(QStringLiteral("3|P|NUM_P|Num|6|**")) + 1),
            {QStringLiteral("3|T1|NUM_P|Num|6|* "), QStringLiteral("3|T2|NUM_P|Num|6|* "),
             QStringLiteral("3|LIGNE_DE_FACTURE|NUM_PERE|Num|6|* "), QStringLiteral("3|B|NUM_PERE|Num|6|* "),
             QStringLiteral("3|P|NUM_LIG|Num|6|* "), QStringLiteral("3|P|NUM_PERE|Num|6|* "),
             QStringLiteral("3|T1|NUM_LIG|Num|6|* "), QStringLiteral("3|T1|NUM_PERE|Num|6|* "),
             QStringLiteral("3|T2|NUM_B|Num|6|* "), QStringLiteral("3|T2|NUM_PERE|Num|6|* "),
             QStringLiteral("4|LIGNE_DE_FACTURE|LIGNE_DE_FACTUID|NUM_PERE,NUM_LIG|1"),
             QStringLiteral("4|B|BID|NUM_PERE,NUM_B|1"), QStringLiteral("4|P|LIGNE_DE_FACMG0|NUM_PERE,NUM_LIG|0"),
             QStringLiteral("4|T1|LIGNE_DE_FACMG1|NUM_PERE,NUM_LIG|0"), QStringLiteral("4|T2|BMG2|NUM_PERE,NUM_B|0")});
  }

  // Past the hundredth deferred migration the number stays whole in the
  // index's 16 characters and the owner's part gives way: the two indexes
  // of a table linked twice to a long-named owner keep names of their own.
  void migrationsDiffereesAuDelaDeCent() {
    QStringList relations = {u"DANS VILLE 0,N ETABLISSEMENT (1)"_s};
    for (int k = 0; k < 100; ++k) relations << u"R%1 ETABLISSEMENT 0,N X 0,N"_s.arg(k);
    relations << u"T ETABLISSEMENT 0,N ETABLISSEMENT 0,N"_s;
    const QStringList r =
        genere(modele({u"VILLE:NUM_VILLE"_s, u"ETABLISSEMENT:NUM_ETAB"_s, u"X:NUM_X"_s}, relations));
    QCOMPARE(r.filter(u"|R99|"_s).filter(u"4|"_s), QStringList{u"4|R99|ETABLISSEMENMG99|NUM_VILLE,NUM_ETAB|0"_s});
    QCOMPARE(r.mid(r.size() - 2), QStringList({u"4|T|ETABLISSEMEMG100|NUM_VILLE,NUM_ETAB|0"_s,
                                                u"4|T|ETABLISSEMEMG101|NUM_VILLE_2,NUM_ETAB_2|0"_s}));
  }

  // Every identifier of the owner reaches an ordinary member; a relative
  // identification carries only the first one.
  void deuxIdentifiantsDuProprietaire() {
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("CLIENT"), {id(QStringLiteral("NUM_CLI")), entree(QStringLiteral("NOM"), QStringLiteral("Char"), 30, false),
                                                       entree(QStringLiteral("CODE_CLI"), QStringLiteral("Char"), 4, true)}),
                   individu(QStringLiteral("COMMANDE"), {id(QStringLiteral("NUM_CDE"))}),
                   individu(QStringLiteral("CARTE"), {id(QStringLiteral("NUM_CARTE"))})};
    m.relations = {relation(QStringLiteral("PASSER")), relation(QStringLiteral("DETENIR"))};
    m.liens = {lien(QStringLiteral("PASSER"), QStringLiteral("CLIENT"), QStringLiteral("0,N")),
               lien(QStringLiteral("PASSER"), QStringLiteral("COMMANDE"), QStringLiteral("1,1")),
               lien(QStringLiteral("DETENIR"), QStringLiteral("CARTE"), QStringLiteral("(1)")),
               lien(QStringLiteral("DETENIR"), QStringLiteral("CLIENT"), QStringLiteral("0,N"))};
    const QStringList r = genere(m);
    compare(r.mid(r.indexOf(QStringLiteral("3|CARTE|NUM_CARTE|Num|6|* ")) + 1),
            {QStringLiteral("3|COMMANDE|NUM_CLI|Num|6|* "), QStringLiteral("3|COMMANDE|CODE_CLI|Char|4|* "),
             QStringLiteral("3|CARTE|NUM_CLI|Num|6|* "), QStringLiteral("4|CARTE|CARTEID|NUM_CLI,NUM_CARTE|1")});
  }

  // Deleted objects, relations that give nothing and relations that always
  // make a table, side by side: the reference counter numbers the sets of
  // the whole run.
  void tablesEtRelationsSansEffet() {
    mcd::SourceGeneration m;
    mcd::IndividuSource supprime = individu(QStringLiteral("<VIEUX"), {});
    supprime.visible = false;
    m.individus = {individu(QStringLiteral("P"), {id(QStringLiteral("NUM_P"))}), supprime,
                   individu(QStringLiteral("Q"), {id(QStringLiteral("NUM_Q"))}),
                   individu(QStringLiteral("R"), {id(QStringLiteral("NUM_R"))})};
    mcd::RelationSource cachee = relation(QStringLiteral("<CACHEE"), {entree(QStringLiteral("X"), QStringLiteral("Char"), 1, false)});
    cachee.visible = false;
    m.relations = {relation(QStringLiteral("SEULE")),   // one link, maximum 1: nothing
                   relation(QStringLiteral("VIDE")),    // no link: nothing
                   cachee,                              // deleted
                   relation(QStringLiteral("UNIQUE")),  // one link, maximum N: a table
                   relation(QStringLiteral("TROIS")),   // three links: a table
                   relation(QStringLiteral("PAIRE"))};  // twice the same individu, equal maxima:
                                                        // its second NUM_R takes a name of its own
    mcd::LienSource mort = lien(QStringLiteral("PAIRE"), QStringLiteral("Q"), QStringLiteral("XXX"));
    m.liens = {lien(QStringLiteral("SEULE"), QStringLiteral("P"), QStringLiteral("1,1")),
               mort,
               lien(QStringLiteral("UNIQUE"), QStringLiteral("P"), QStringLiteral("0,N")),
               lien(QStringLiteral("TROIS"), QStringLiteral("P"), QStringLiteral("1,1")),
               lien(QStringLiteral("TROIS"), QStringLiteral("Q"), QStringLiteral("0,1")),
               lien(QStringLiteral("TROIS"), QStringLiteral("R"), QStringLiteral("0,N")),
               lien(QStringLiteral("PAIRE"), QStringLiteral("R"), QStringLiteral("0,N")),
               lien(QStringLiteral("PAIRE"), QStringLiteral("R"), QStringLiteral("1,N"))};
    compare(genere(m), {
        QStringLiteral("1|P|0,0|"), QStringLiteral("1|Q|0,0|"), QStringLiteral("1|R|0,0|"),
        QStringLiteral("1|UNIQUE|0,0|"),
        QStringLiteral("2|P>UNIQUE|0,0|0,0|0,0|S1_P|P pointe sur UNIQUE"),
        QStringLiteral("1|TROIS|0,0|"),
        QStringLiteral("2|P>TROIS|0,0|0,0|0,0|S2_P|P pointe sur TROIS"),
        QStringLiteral("2|Q>TROIS|0,0|0,0|0,0|S3_Q|Q pointe sur TROIS"),
        QStringLiteral("2|R>TROIS|0,0|0,0|0,0|S4_R|R pointe sur TROIS"),
        QStringLiteral("1|PAIRE|0,0|"),
        QStringLiteral("2|R>PAIRE|0,0|0,0|0,0|S5_R|R pointe sur PAIRE"),
        QStringLiteral("2|R>PAIRE|0,0|0,0|0,0|S6_R|R pointe sur PAIRE"),
        QStringLiteral("3|P|NUM_P|Num|6|**"), QStringLiteral("3|Q|NUM_Q|Num|6|**"), QStringLiteral("3|R|NUM_R|Num|6|**"),
        QStringLiteral("3|UNIQUE|NUM_P|Num|6|* "),
        QStringLiteral("3|TROIS|NUM_P|Num|6|* "), QStringLiteral("3|TROIS|NUM_Q|Num|6|* "), QStringLiteral("3|TROIS|NUM_R|Num|6|* "),
        QStringLiteral("3|PAIRE|NUM_R|Num|6|* "), QStringLiteral("3|PAIRE|NUM_R_2|Num|6|* "),
    });
  }

  // A second run of the same generator starts its lists and its reference
  // counter afresh: one model always gives the same records.
  void uneSecondeGenerationDonneLesMemesFiches() {
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("COMMANDE"), {id(QStringLiteral("NUM_CDE"))}),
                   individu(QStringLiteral("LIGNE"), {id(QStringLiteral("NUM_LIG"))}),
                   individu(QStringLiteral("PRODUIT"), {id(QStringLiteral("NUM_PRO"))})};
    m.relations = {relation(QStringLiteral("COMPOSER")), relation(QStringLiteral("CONCERNER"))};
    m.liens = {lien(QStringLiteral("COMPOSER"), QStringLiteral("LIGNE"), QStringLiteral("(1)")),
               lien(QStringLiteral("COMPOSER"), QStringLiteral("COMMANDE"), QStringLiteral("1,N")),
               lien(QStringLiteral("CONCERNER"), QStringLiteral("LIGNE"), QStringLiteral("1,N")),
               lien(QStringLiteral("CONCERNER"), QStringLiteral("PRODUIT"), QStringLiteral("0,N"))};
    mcd::GenerateurMLD g(m);
    const QByteArray premiere = encodeFichesMLD(g.genere());
    const QStringList resume = resumes(decodeFichesMLD(premiere));
    QVERIFY(resume.contains(QStringLiteral("2|PRODUIT>CONCERNER|0,0|0,0|0,0|S3_PRODUIT|PRODUIT pointe sur CONCERNER")));
    QVERIFY(resume.contains(QStringLiteral("4|CONCERNER|LIGNEMG0|NUM_CDE,NUM_LIG|0")));
    QCOMPARE(encodeFichesMLD(g.genere()), premiere);
  }

  // Positions are stored at zoom level 1: shown x Echelle, halves to even.
  void positionsStockees_data() {
    QTest::addColumn<float>("echelle");
    QTest::addColumn<double>("gauche");
    QTest::addColumn<int>("gaucheStockee");
    QTest::addColumn<int>("centreStocke");
    QTest::newRow("level 1, centre 1667.5") << 1.0f << 1000.0 << 1000 << 1668;
    QTest::newRow("level 1, centre 1668.5") << 1.0f << 1001.0 << 1001 << 1668;
    QTest::newRow("level 2") << 0.8333333f << 1200.0 << 1000 << 1556;
  }
  void positionsStockees() {
    QFETCH(float, echelle);
    QFETCH(double, gauche);
    QFETCH(int, gaucheStockee);
    QFETCH(int, centreStocke);
    mcd::SourceGeneration m;
    m.echelle = echelle;
    m.individus = {individu(QStringLiteral("P"), {id(QStringLiteral("NUM_P"))}, gauche, 600),
                   individu(QStringLiteral("Q"), {id(QStringLiteral("NUM_Q"))})};
    mcd::RelationSource r = relation(QStringLiteral("R"));
    r.gauche = gauche;
    r.haut = 0;
    r.largeur = 1335;
    r.hauteur = 675;
    m.relations = {r};
    // First link 1,1: the set's bend point is the centre of the relation.
    m.liens = {lien(QStringLiteral("R"), QStringLiteral("P"), QStringLiteral("1,1")),
               lien(QStringLiteral("R"), QStringLiteral("Q"), QStringLiteral("0,N"))};
    m.liens[0].x2 = 1200;
    m.liens[0].y2 = 601;
    mcd::GenerateurMLD g(m);
    const QList<FicheMLD> f = g.genere();
    QCOMPARE(f[0].gauche, qint16(gaucheStockee));
    QCOMPARE(f[2].type, qint16(FicheSet));
    QCOMPARE(f[2].x3, qint16(centreStocke));
    QCOMPARE(f[2].y3, qint16(arrondi(337.5 * static_cast<double>(echelle))));
    QCOMPARE(f[2].x2, qint16(arrondi(1200 * static_cast<double>(echelle))));  // the member P's end
  }

  // Two relative identifications between each pair of a chain double the
  // identifier lines at each level: the run stops at the first table that
  // no record could hold, at once, and gives nothing; a shorter chain is
  // generated whole.
  void chaineDoubleeArreteeALaPremiereTableTropGrande_data() {
    QTest::addColumn<int>("niveaux");
    QTest::addColumn<QString>("tropGrande");
    QTest::newRow("5 levels: 63 lines") << 5 << QString();
    QTest::newRow("6 levels: 127 lines") << 6 << QStringLiteral("I6");
    QTest::newRow("40 levels") << 40 << QStringLiteral("I6");
  }
  void chaineDoubleeArreteeALaPremiereTableTropGrande() {
    QFETCH(int, niveaux);
    QFETCH(QString, tropGrande);
    const mcd::SourceGeneration m = chaineDoublee(niveaux);
    mcd::GenerateurMLD g(m);
    const QList<FicheMLD> f = g.genere();
    QCOMPARE(g.tableTropGrande, tropGrande);
    QVERIFY(!g.tropDObjets);
    QCOMPARE(f.isEmpty(), !tropGrande.isEmpty());
    if (tropGrande.isEmpty()) QVERIFY(recordHorsLimitesMLD(f).isEmpty());
  }

  // A migrated column that meets a column of its table (letter case
  // ignored) takes the first free suffix, cut to 16 characters; the table's
  // own properties keep their names, and the indexes name the member's
  // columns as renamed.
  void colonnesMigreesRenommees() {
    const QString artiste = QStringLiteral("NUMERO_ARTISTE16");  // 16 characters
    mcd::SourceGeneration m;
    m.individus = {individu(QStringLiteral("MUSEE"), {id(QStringLiteral("CODE"))}),
                   individu(QStringLiteral("SALLE"), {id(QStringLiteral("NUM_SALLE")),
                                                      entree(QStringLiteral("code"), QStringLiteral("Char"), 4, false)}),
                   individu(QStringLiteral("OEUVRE"), {id(QStringLiteral("NUM_OEUVRE")),
                                                       entree(QStringLiteral("num_salle"), QStringLiteral("Char"), 4, false)}),
                   individu(QStringLiteral("ARTISTE"), {id(artiste)})};
    m.relations = {relation(QStringLiteral("CONTENIR")), relation(QStringLiteral("EXPOSER")),
                   relation(QStringLiteral("ELEVE_DE")),
                   relation(QStringLiteral("PRETER"), {entree(QStringLiteral("NUM_OEUVRE"), QStringLiteral("Char"), 8, false)})};
    m.liens = {lien(QStringLiteral("CONTENIR"), QStringLiteral("SALLE"), QStringLiteral("(1)")),
               lien(QStringLiteral("CONTENIR"), QStringLiteral("MUSEE"), QStringLiteral("1,N")),
               lien(QStringLiteral("EXPOSER"), QStringLiteral("OEUVRE"), QStringLiteral("0,1")),
               lien(QStringLiteral("EXPOSER"), QStringLiteral("SALLE"), QStringLiteral("0,N")),
               lien(QStringLiteral("ELEVE_DE"), QStringLiteral("ARTISTE"), QStringLiteral("0,N")),
               lien(QStringLiteral("ELEVE_DE"), QStringLiteral("ARTISTE"), QStringLiteral("0,1")),
               lien(QStringLiteral("PRETER"), QStringLiteral("OEUVRE"), QStringLiteral("0,N")),
               lien(QStringLiteral("PRETER"), QStringLiteral("MUSEE"), QStringLiteral("0,N"))};
    mcd::GenerateurMLD g(m);
    const QStringList r = resumes(g.genere());
    compare(r.mid(r.indexOf(QStringLiteral("3|ARTISTE|NUMERO_ARTISTE16|Num|6|**")) + 1),
            {QStringLiteral("3|ARTISTE|NUMERO_ARTISTE_2|Num|6|* "), QStringLiteral("3|PRETER|NUM_OEUVRE_2|Num|6|* "),
             QStringLiteral("3|PRETER|CODE|Num|6|* "), QStringLiteral("3|SALLE|CODE_2|Num|6|* "),
             QStringLiteral("3|OEUVRE|NUM_SALLE_2|Num|6|* "), QStringLiteral("3|OEUVRE|CODE_2|Num|6|* "),
             QStringLiteral("3|PRETER|NUM_OEUVRE|Char|8|  "), QStringLiteral("4|SALLE|SALLEID|CODE_2,NUM_SALLE|1"),
             QStringLiteral("4|OEUVRE|SALLEMG0|CODE_2,NUM_SALLE_2|0")});
    QStringList renommees;
    for (const mcd::ColonneRenommee &c : g.renommees) renommees << c.table + u'|' + c.ancien + u'|' + c.nouveau;
    QCOMPARE(renommees, QStringList({QStringLiteral("ARTISTE|NUMERO_ARTISTE16|NUMERO_ARTISTE_2"),
                                     QStringLiteral("PRETER|NUM_OEUVRE|NUM_OEUVRE_2"), QStringLiteral("SALLE|CODE|CODE_2"),
                                     QStringLiteral("OEUVRE|NUM_SALLE|NUM_SALLE_2")}));
  }

  // Down a chain of nine relative identifications the last member collects
  // nine identifier lines; its index keeps the last seven listed.
  void indexDeSeptColonnesAuPlus() {
    mcd::SourceGeneration m;
    for (int n = 1; n <= 9; ++n) {
      m.individus << individu(QStringLiteral("I%1").arg(n), {id(QStringLiteral("N%1").arg(n))});
      if (n == 1) continue;
      const QString rel = QStringLiteral("R%1").arg(n);
      m.relations << relation(rel);
      m.liens << lien(rel, QStringLiteral("I%1").arg(n), QStringLiteral("(1)"))
              << lien(rel, QStringLiteral("I%1").arg(n - 1), QStringLiteral("1,N"));
    }
    const QStringList r = genere(m);
    QCOMPARE(r.last(), QStringLiteral("4|I9|I9ID|N1,N2,N3,N4,N5,N6,N7|1"));
    QCOMPARE(r[r.size() - 2], QStringLiteral("4|I8|I8ID|N1,N2,N3,N4,N5,N6,N7|1"));
    QCOMPARE(r[r.size() - 3], QStringLiteral("4|I7|I7ID|N1,N2,N3,N4,N5,N6,N7|1"));
  }
};

ZO_TEST_GUILESS_MAIN(TstMoteur)
#include "tst_moteur.moc"
