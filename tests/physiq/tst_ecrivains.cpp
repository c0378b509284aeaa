// The Image, Informix, HpSql, Paradox, dBase IV, SuperNOVA and PowerHouse
// scripts: golden files of the order-lines model under every option
// combination the dialog offers (byte for byte), and the rules the golden
// files do not show, on small models.
//
// The golden files are tests/fixtures/physiq/lignes/<target>-<variant>.<ext>,
// the variant being the check boxes as 0/1 for Coche1, Coche2..., or the
// Paradox form, or the sub-target. Set ZO_MAJ_GOLDEN=1 to rewrite them
// after a deliberate change, then read the difference.

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "ciblesschema.h"
#include "clescomposees.h"
#include "fichesmld.h"
#include "fichiers.h"
#include "genereschema.h"
#include "litteral.h"
#include "modeles.h"
#include "principal.h"
#include "profil.h"
#include "texte.h"

using namespace Qt::StringLiterals;

using namespace zo;
using namespace zo::physiq;
using namespace Qt::StringLiterals;
using namespace zo::physiq::essai;

namespace {

// The sales model and a table of order lines whose identifier is made of
// two columns (one of them migrated from COMMANDE), with a unique index of
// a 16-character name over a text and a number.
QList<FicheMLD> modeleLignes() {
  QList<FicheMLD> m = modeleVentes();
  m << table(QStringLiteral("LIGNE_CDE"), QStringLiteral("Lignes de commande"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMCDE"), QStringLiteral("Long"), 0, QStringLiteral("**"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("NUMLIG"), QStringLiteral("Int "), 0, QStringLiteral("**"),
               QStringLiteral("Numéro de ligne"))
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("ARTICLE"), QStringLiteral("Char"), 25)
    << colonne(QStringLiteral("LIGNE_CDE"), QStringLiteral("QUANTITE"), QStringLiteral("Num "), 5)
    << index(QStringLiteral("LIGNE_CDE"), QStringLiteral("IX_ARTICLE_LIGNE"),
             {QStringLiteral("ARTICLE"), QStringLiteral("NUMLIG")}, true);
  return m;
}

// The shared clashes, a column named like the web's zocase_cpt (no clash
// here: `ligne` empty) and two names alike in their first eight characters.
QList<zo::test::ModeleEnDouble> modelesEnDoublePhysiq() {
  QList<zo::test::ModeleEnDouble> cas = zo::test::modelesColonnesEnDouble();
  cas.append({"zocase_cpt column",
              {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, u"**"_s),
               colonne(u"CLIENT"_s, u"zocase_cpt"_s, u"Int "_s, 0)},
              QString()});
  cas.append({"eight characters",
              {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, u"**"_s),
               colonne(u"CLIENT"_s, u"ADRESSE_1"_s, u"Char"_s, 30), colonne(u"CLIENT"_s, u"ADRESSE_2"_s, u"Char"_s, 30)},
              u"- CLIENT : ADRESSE_1 et ADRESSE_2 (écrits ADRESSE_ une fois coupés à 8 caractères)"_s});
  return cas;
}

// The models of whatATargetCannotTakeIsRefused: 0 two tables alike in
// their first 8 characters, 1 two keys alike in their first 14, 2 an index
// named as a key column, 3 a small table, 4 to 8 a text column of 254, 255,
// 256... characters (see below), 9 an index over two text columns of 200
// and 55 characters, 10 two tables and two indexes alike in dBase IV's
// index names, 11 an index of CLIENT named client_pk, 12 an index of
// COMMANDE named CLIENT_PK, 13 the columns NOM_X and NOM X of one table,
// 14 a table of ten foreign keys (RÉF1 to RÉF10), 15 the same with an
// index commfk10, 16 the indexes IXÉTÉ and IXETE of one table.
QList<FicheMLD> casRefus(int cas) {
  const QString Char = u"Char"_s, cle = u"**"_s;
  switch (cas) {
    case 14:
    case 15: {
      QList<FicheMLD> m = {table(u"COMMANDE"_s), colonne(u"COMMANDE"_s, u"NUMCDE"_s, u"Long"_s, 0, cle)};
      for (int k = 1; k <= 10; ++k) m << colonne(u"COMMANDE"_s, u"RÉF%1"_s.arg(k), u"Long"_s, 0, u"* "_s);
      if (cas == 15) m << index(u"COMMANDE"_s, u"commfk10"_s, {u"NUMCDE"_s}, false);
      return m;
    }
    case 16:
      return {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle), colonne(u"CLIENT"_s, u"NOM"_s, Char, 30),
              index(u"CLIENT"_s, u"IXÉTÉ"_s, {u"NOM"_s}, false), index(u"CLIENT"_s, u"IXETE"_s, {u"NOM"_s}, false)};
    case 0:
      return {table(u"SURVEILLANT"_s), colonne(u"SURVEILLANT"_s, u"NUM"_s, u"Long"_s, 0, cle),
              colonne(u"SURVEILLANT"_s, u"NOM"_s, Char, 30), index(u"SURVEILLANT"_s, u"IX_NOM"_s, {u"NOM"_s}, false),
              table(u"SURVEILLER"_s), colonne(u"SURVEILLER"_s, u"NUM"_s, u"Long"_s, 0, cle),
              colonne(u"SURVEILLER"_s, u"JOUR"_s, u"Date"_s, 0), index(u"SURVEILLER"_s, u"IX_JOUR"_s, {u"JOUR"_s}, false)};
    case 1:
      return {table(u"SALLE"_s), colonne(u"SALLE"_s, u"CODE_SURVEILLA_1"_s, Char, 4, cle),
              table(u"COPIE"_s), colonne(u"COPIE"_s, u"CODE_SURVEILLA_2"_s, Char, 4, cle),
              colonne(u"COPIE"_s, u"NOTE"_s, u"Num "_s, 2)};
    case 2:
      return {table(u"EPREUVE"_s), colonne(u"EPREUVE"_s, u"CODE"_s, Char, 4, cle), colonne(u"EPREUVE"_s, u"NOM"_s, Char, 20),
              index(u"EPREUVE"_s, u"CODE"_s, {u"NOM"_s}, false)};
    case 3:
      return {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle), colonne(u"CLIENT"_s, u"NOM"_s, Char, 30)};
    case 9:
      return {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle), colonne(u"CLIENT"_s, u"NOM"_s, Char, 200),
              colonne(u"CLIENT"_s, u"VILLE"_s, Char, 55), index(u"CLIENT"_s, u"IX_NOM_VILLE"_s, {u"NOM"_s, u"VILLE"_s}, false)};
    case 10:
      return {table(u"SURVEILLANT"_s), colonne(u"SURVEILLANT"_s, u"NUM"_s, u"Long"_s, 0, cle),
              colonne(u"SURVEILLANT"_s, u"NOM"_s, Char, 30), index(u"SURVEILLANT"_s, u"IX_SURVEILLANT"_s, {u"NOM"_s}, false),
              table(u"SURVEIL2"_s), colonne(u"SURVEIL2"_s, u"NUM"_s, u"Long"_s, 0, cle),
              colonne(u"SURVEIL2"_s, u"JOUR"_s, u"Date"_s, 0), index(u"SURVEIL2"_s, u"IX_SURVEILLER"_s, {u"JOUR"_s}, false)};
    case 11:
    case 12: {
      QList<FicheMLD> m = {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle),
                           colonne(u"CLIENT"_s, u"NOM"_s, Char, 30), table(u"COMMANDE"_s),
                           colonne(u"COMMANDE"_s, u"NUMCDE"_s, u"Long"_s, 0, cle), colonne(u"COMMANDE"_s, u"JOUR"_s, u"Date"_s, 0)};
      m << (cas == 11 ? index(u"CLIENT"_s, u"client_pk"_s, {u"NOM"_s}, false)
                      : index(u"COMMANDE"_s, u"CLIENT_PK"_s, {u"JOUR"_s}, false));
      return m;
    }
    case 13:
      return {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle), colonne(u"CLIENT"_s, u"NOM_X"_s, Char, 30),
              colonne(u"CLIENT"_s, u"NOM X"_s, Char, 30)};
    default: {
      // 4: 256 characters, 5: 255, 6: none, 7: 254, 8: 999.
      static const QList<int> largeurs = {256, 255, 0, 254, 999};
      return {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, cle),
              colonne(u"CLIENT"_s, u"NOTE"_s, Char, static_cast<qint16>(largeurs.value(cas - 4)))};
    }
  }
}

OptionsSchema options(const QString &cible, const QString &variante) {
  OptionsSchema o = OptionsSchema::initiales(cible);
  if (cible == QLatin1String("Paradox")) {
    o.option1 = variante.startsWith(QLatin1String("dos"));
    o.option2 = !o.option1;
    o.fixe(zo::OptionSchema::Soulignes, variante == QLatin1String("dos-transformer"));
  } else if (cible == QLatin1String("SuperNOVA") || cible == QLatin1String("PowerHouse")) {
    o.sn = variante;
  } else {
    // One digit per option of the target, in the dialog's order.
    const QList<zo::OptionCible> &offertes = zo::descriptionCible(cible)->options;
    for (int i = 0; i < variante.size() && i < offertes.size(); ++i)
      o.fixe(offertes[i].sens, variante[i] == QLatin1Char('1'));
  }
  return o;
}


QString golden(const QString &cible, const QString &variante, const QString &extension) {
  return EnvironnementTest::fixture(
      QStringLiteral("physiq/lignes/%1-%2.%3").arg(minuscules(cible), minuscules(variante), extension));
}

}  // namespace

class TstEcrivains : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;

  QStringList script(const QString &cible, const QList<FicheMLD> &fiches, const OptionsSchema &o,
                     const QString &modele = QStringLiteral("STOCK.MLD")) {
    const QString chemin = ecritModele(env_.chemin(modele), fiches);
    const ResultatSchema r = produitSchema(cible, chemin, o);
    return decoupeLignes(r.octets);
  }

  static void lignes(const QString &cible, const QString &extension, const QStringList &variantes) {
    for (const QString &v : variantes)
      QTest::newRow(qPrintable(cible + QLatin1Char('-') + v)) << cible << v << extension;
  }
  static QStringList bits(int nombre) {
    QStringList b;
    for (int n = 0; n < (1 << nombre); ++n) {
      QString v;
      for (int i = nombre - 1; i >= 0; --i) v += (n >> i) & 1 ? QLatin1Char('1') : QLatin1Char('0');
      b << v;
    }
    return b;
  }

 private Q_SLOTS:
  void init() { QFile::remove(cheminPreferences()); }

  void goldenScripts_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("extension");
    lignes(QStringLiteral("Image"), QStringLiteral("src"), {QStringLiteral("base")});
    lignes(QStringLiteral("Informix"), QStringLiteral("sql"), bits(4));
    lignes(QStringLiteral("HpSql"), QStringLiteral("sql"), bits(5));
    lignes(QStringLiteral("Paradox"), QStringLiteral("sc"),
           {QStringLiteral("dos"), QStringLiteral("dos-transformer"), QStringLiteral("windows")});
    lignes(QStringLiteral("dBase4"), QStringLiteral("prs"), bits(4));
    lignes(QStringLiteral("SuperNOVA"), QStringLiteral("lgc"),
           {QStringLiteral("C-ISAM"), QStringLiteral("Oracle"), QStringLiteral("Ingres"), QStringLiteral("HpSql"),
            QStringLiteral("Informix"), QStringLiteral("Sybase"), QStringLiteral("Ascii"), QStringLiteral("Teradata"),
            QStringLiteral("Memoire"), QStringLiteral("Cobol")});
    lignes(QStringLiteral("PowerHouse"), QStringLiteral("ph"), {QStringLiteral("Image"), QStringLiteral("RMS")});
  }
  void goldenScripts() {
    QFETCH(QString, cible);
    QFETCH(QString, variante);
    QFETCH(QString, extension);
    const QString modele = ecritModele(env_.chemin(QStringLiteral("commandes.mld")), modeleLignes());
    const ResultatSchema r = produitSchema(cible, modele, options(cible, variante));
    QCOMPARE(r.etat, ResultatSchema::Genere);
    const QString fichier = golden(cible, variante, extension);
    COMPARE_GOLDEN(r.octets, fichier);
  }

  // A number of length n keeps room for n digits before the point in every
  // target (MySQL adds its two decimals after them; Paradox's N has no
  // length).
  void aNumberKeepsItsDigitsInEveryTarget_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("type");
    const QStringList types = {u"Image|Z2"_s,       u"Oracle|NUMBER(2)"_s, u"HpSql|DECIMAL(2)"_s,
                               u"Paradox|N"_s,      u"dBase4|DECIMAL(2)"_s, u"SuperNOVA|fixed(2) FMT=NN"_s,
                               u"PowerHouse|9(2)"_s, u"Informix|NUMERIC(2)"_s, u"MySql|DECIMAL(4,2)"_s};
    for (const QString &t : types) {
      const QStringList c = t.split(QLatin1Char('|'));
      QTest::newRow(qPrintable(c[0])) << c[0] << c[1];
    }
  }
  void aNumberKeepsItsDigitsInEveryTarget() {
    QFETCH(QString, cible);
    QFETCH(QString, type);
    const QStringList l = script(cible,
                                 {table(u"MESURE"_s), colonne(u"MESURE"_s, u"CODE"_s, u"Char"_s, 4, u"**"_s),
                                  colonne(u"MESURE"_s, u"COEF"_s, u"Num "_s, 2)},
                                 OptionsSchema::initiales(cible));
    const QRegularExpression ligne(u"COEF\\b.*"_s + QRegularExpression::escape(type) + u"($|[^0-9A-Z(])"_s,
                                   QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!l.filter(ligne).isEmpty(), qPrintable(l.join(QLatin1Char('\n'))));
  }

  // Items, masters with their path counts, detail sets with their paths,
  // and compound lengths, on a model made to show each rule.
  void imageItemsSetsAndCompoundKeys() {
    const QString Char = QStringLiteral("Char"), Num = QStringLiteral("Num "), cle = QStringLiteral("**"),
                  etr = QStringLiteral("* ");
    const QList<FicheMLD> m = {
        table(QStringLiteral("A")),
        colonne(QStringLiteral("A"), QStringLiteral("CODE_ART"), Char, 7, cle, QStringLiteral("premier")),
        colonne(QStringLiteral("A"), QStringLiteral("LIBELLE"), Char, 300),
        colonne(QStringLiteral("A"), QStringLiteral("PRIX"), Num, 5),
        colonne(QStringLiteral("B"), QStringLiteral("CODE_ART"), Num, 3, etr, QStringLiteral("second")),
        colonne(QStringLiteral("B"), QStringLiteral("numero_de_bon_x"), QStringLiteral("Int "), 0, cle),
        colonne(QStringLiteral("C"), QStringLiteral("CODE_ART"), Char, 7, etr),
        colonne(QStringLiteral("C"), QStringLiteral("QTE"), QStringLiteral("Int "), 0),
        colonne(QStringLiteral("D"), QStringLiteral("NOTE"), QStringLiteral("Memo"), 9),
        index(QStringLiteral("A"), QStringLiteral("IX_LIB"), {QStringLiteral("LIBELLE"), QStringLiteral("PRIX")}, false),
        index(QStringLiteral("B"), QStringLiteral("IX_B"), {QStringLiteral("numero_de_bon_x")}, true),
        index(QStringLiteral("C"), QStringLiteral("IX_C"), {QStringLiteral("QTE"), QStringLiteral("ABSENT")}, false),
        index(QStringLiteral("D"), QStringLiteral("IX_D"), {QStringLiteral("NOTE")}, false),
    };
    const QStringList s = script(QStringLiteral("Image"), m, {});
    const auto apres = [&](const QString &ligne, int n) { return s.mid(s.indexOf(ligne), n); };
    // One item a name, typed by its first record; lengths raised to even
    // and capped at 128; an unknown format has no type.
    QCOMPARE(apres(QStringLiteral("ITEMS:"), 7),
             QStringList({QStringLiteral("ITEMS:"), QStringLiteral("CODE-ART        ,     X8; <<premier>>"),
                          QStringLiteral("LIBELLE         ,     X128; <<>>"), QStringLiteral("NOTE            ,     ; <<>>"),
                          QStringLiteral("numero-de-bon-x ,     I1; <<>>"), QStringLiteral("PRIX            ,     Z6; <<>>"),
                          QStringLiteral("QTE             ,     I1; <<>>")}));
    // Compound items: the parts' byte lengths (300 counts whole), a part not
    // found counts 0.
    QVERIFY(s.contains(QStringLiteral("IX-LIB          ,     X306; <<A: LIBELLE/PRIX>>")));
    QVERIFY(s.contains(QStringLiteral("IX-B            ,     X2; <<B: numero-de-bon-x>>")));
    QVERIFY(s.contains(QStringLiteral("IX-C            ,     X2; <<C: QTE/ABSENT>>")));
    QVERIFY(s.contains(QStringLiteral("IX-D            ,     X0; <<D: NOTE>>")));
    // A key of three tables: one master, three paths; set names are
    // upper-cased and cut to "A-" and 14 characters, entries keep the case.
    QCOMPARE(apres(QStringLiteral("SETS:"), 9),
             QStringList({QStringLiteral("SETS:"), QStringLiteral("NAME:A-CODE-ART,A(1/1);"),
                          QStringLiteral("ENTRY:CODE-ART(3);"), QStringLiteral("CAPACITY: 101;"), QStringLiteral(" "),
                          QStringLiteral("NAME:A-NUMERO-DE-BON-,A(1/1);"), QStringLiteral("ENTRY:numero-de-bon-x(1);"),
                          QStringLiteral("CAPACITY: 101;"), QStringLiteral(" ")}));
    QCOMPARE(apres(QStringLiteral("NAME:A,D(1/1);"), 6),
             QStringList({QStringLiteral("NAME:A,D(1/1);"), QStringLiteral("ENTRY:CODE-ART(A-CODE-ART),"),
                          QStringLiteral("      IX-LIB(A-IX-LIB),"), QStringLiteral("      LIBELLE,"),
                          QStringLiteral("      PRIX;"), QStringLiteral("CAPACITY: 101;")}));
    // A table whose columns are all keys gets its compound paths last; one
    // without key column opens its list with them.
    QCOMPARE(apres(QStringLiteral("NAME:B,D(1/1);"), 5),
             QStringList({QStringLiteral("NAME:B,D(1/1);"), QStringLiteral("ENTRY:numero-de-bon-x(A-NUMERO-DE-BON-),"),
                          QStringLiteral("      CODE-ART(A-CODE-ART),"), QStringLiteral("      IX-B(A-IX-B);"),
                          QStringLiteral("CAPACITY: 101;")}));
    QCOMPARE(apres(QStringLiteral("NAME:C,D(1/1);"), 4),
             QStringList({QStringLiteral("NAME:C,D(1/1);"), QStringLiteral("ENTRY:CODE-ART(A-CODE-ART),"),
                          QStringLiteral("      IX-C(A-IX-C),"), QStringLiteral("      QTE;")}));
    QCOMPARE(apres(QStringLiteral("NAME:D,D(1/1);"), 3),
             QStringList({QStringLiteral("NAME:D,D(1/1);"), QStringLiteral("ENTRY:IX-D(A-IX-D),"), QStringLiteral("      NOTE;")}));
    QCOMPARE(s.last(), QStringLiteral("END."));

    // A model without attributes: the head, empty sections and "END.".
    const QStringList vide = script(QStringLiteral("Image"), {table(QStringLiteral("A"))}, {});
    QCOMPARE(vide.mid(vide.indexOf(QStringLiteral("ITEMS:"))),
             QStringList({QStringLiteral("ITEMS:"), QStringLiteral(" "), QStringLiteral("$PAGE"), QStringLiteral("SETS:"),
                          QStringLiteral("END.")}));
  }

  void imagePasswordComesFromTheSettings() {
    const QList<FicheMLD> m = {colonne(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("Int "), 0)};
    QCOMPARE(script(QStringLiteral("Image"), m, {}).value(3), QStringLiteral("1   KLV;"));
    EcritCle(QStringLiteral("Physique"), QStringLiteral("MotPasseImage"), QStringLiteral("   "));
    QCOMPARE(script(QStringLiteral("Image"), m, {}).value(3), QStringLiteral("1   KLV;"));
    EcritCle(QStringLiteral("Physique"), QStringLiteral("MotPasseImage"), QStringLiteral(" Secret9 "));
    QCOMPARE(script(QStringLiteral("Image"), m, {}).value(3), QStringLiteral("1   Secret9;"));
  }

  // A key of two columns: one unique index over both, dropped once, where
  // the rules give two statements of one name.
  void compositeIdentifierGivesOneUniqueIndex_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("suppression");
    QTest::addColumn<QString>("creation");
    QTest::newRow("Informix") << "Informix" << "0011" << "drop index T_PK;" << "create unique index T_PK on T (K1 asc, K2 asc);";
    QTest::newRow("HpSql") << "HpSql" << "011" << "drop index STOCK.T_PK;"
                           << "create unique index STOCK.T_PK on STOCK.T(K1, K2);";
    QTest::newRow("dBase4") << "dBase4" << "0011" << "drop index TPK;" << "create unique index TPK on T (K1 asc, K2 asc);";
  }
  void compositeIdentifierGivesOneUniqueIndex() {
    QFETCH(QString, cible);
    QFETCH(QString, bits);
    QFETCH(QString, suppression);
    QFETCH(QString, creation);
    const QList<FicheMLD> m = {colonne(QStringLiteral("T"), QStringLiteral("K1"), QStringLiteral("Int "), 0, QStringLiteral("**")),
                               colonne(QStringLiteral("T"), QStringLiteral("K2"), QStringLiteral("Char"), 4, QStringLiteral("**")),
                               colonne(QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("Char"), 4)};
    const QStringList s = script(cible, m, options(cible, bits));
    QCOMPARE(s.filter(QStringLiteral("_PK")).size() + s.filter(QStringLiteral("TPK")).size(), 2);
    QVERIFY(s.contains(suppression));
    QVERIFY(s.contains(creation));
  }

  // A part of a compound key is the first column of its table and name in
  // list order, table and name compared without regard to case; a part may
  // name an index met before, whose compound key then counts (except for
  // IMAGE, whose compound items are not columns).
  void compoundKeyPartsAreFoundByName_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("Image") << "Image" << "" << "^IX-"
                           << QStringList{u"IX-A            ,     X8; <<T: code/qte>>"_s, u"IX-B            ,     X0; <<t: ix-a>>"_s};
    const auto paradox = [](const char *nom) {
      return aLargeur(QStringLiteral("     \"%1\"").arg(QLatin1String(nom)), 40) + QStringLiteral("   :   \"A8*\",");
    };
    QTest::newRow("Paradox") << "Paradox" << "dos" << "\"IX_" << QStringList{paradox("IX_A"), paradox("IX_B")};
    QTest::newRow("SuperNOVA") << "SuperNOVA" << "Ascii" << "FIELD IX"
                               << QStringList{u"FIELD IX_A              string(8)"_s, u"FIELD IX_B              string(8)"_s};
    // PowerHouse looks parts up among the items, named by their first
    // record (CODE of 9 characters).
    QTest::newRow("PowerHouse") << "PowerHouse" << "Image" << "ELEMENT IX"
                                << QStringList{u"ELEMENT IX-A                X(12)                           &"_s,
                                               u"ELEMENT IX-B                X(12)                           &"_s};
  }
  void compoundKeyPartsAreFoundByName() {
    QFETCH(QString, cible);
    QFETCH(QString, variante);
    QFETCH(QString, filtre);
    QFETCH(QStringList, attendu);
    const QList<FicheMLD> m = {
        table(QStringLiteral("T")),
        colonne(QStringLiteral("t"), QStringLiteral("CODE"), QStringLiteral("Char"), 9),
        colonne(QStringLiteral("T"), QStringLiteral("Code"), QStringLiteral("Char"), 5, QStringLiteral("**")),
        colonne(QStringLiteral("T"), QStringLiteral("QTE"), QStringLiteral("Int "), 0),
        index(QStringLiteral("T"), QStringLiteral("IX_A"), {QStringLiteral("code"), QStringLiteral("qte")}, false),
        index(QStringLiteral("t"), QStringLiteral("IX_B"), {QStringLiteral("ix_a")}, false),
    };
    // Such a model (CODE twice in T) is refused before any writer runs; the
    // writers' look-up rule is checked on the records directly.
    QCOMPARE(colonnesEnDoubleSchema(m, cible).isEmpty(), false);
    const ResultatSchema r = produitAvec(*ecrivainPour(cible), cible, m, options(cible, variante), QStringLiteral("STOCK"));
    QCOMPARE(decoupeLignes(r.octets).filter(QRegularExpression(filtre)), attendu);
  }

  void paradoxSuperNovaAndPowerHouseRules() {
    const QList<FicheMLD> m = {
        table(QStringLiteral("FOURNISSEURS")),
        table(QStringLiteral("SANS_COLONNE"), QStringLiteral("vide")),
        colonne(QStringLiteral("FOURNISSEURS"), QStringLiteral("NUM"), QStringLiteral("Num "), 4, QStringLiteral("**")),
        colonne(QStringLiteral("FOURNISSEURS"), QStringLiteral("Note"), QStringLiteral("Memo"), 0),
        colonne(QStringLiteral("FOURNISSEURS_2"), QStringLiteral("NUM"), QStringLiteral("Num "), 4),
        colonne(QStringLiteral("FOURNISSEURS_2"), QStringLiteral("CODE"), QStringLiteral("Char"), 3),
    };
    // Paradox: eight characters of table name (FOURNISSEURS_2, alike in
    // them, is refused: see namesATargetWritesAlikeAreRefused), a table
    // without key has an empty key line, a format without type keeps both
    // quotation marks.
    OptionsSchema windows = OptionsSchema::initiales(QStringLiteral("Paradox"));
    windows.option1 = false;
    windows.option2 = true;
    QList<FicheMLD> achats = m;
    for (FicheMLD &f : achats)
      if (Trim(f.nomRecord) == QLatin1String("FOURNISSEURS_2")) f.nomRecord = QStringLiteral("ACHATS");
    const QStringList pdx = script(QStringLiteral("Paradox"), achats, windows);
    QCOMPARE(pdx.filter(QStringLiteral("tbl = create \"FOURNISS\"")).size(), 1);
    QCOMPARE(pdx.filter(QStringLiteral("tbl = create \"ACHATS\"")).size(), 1);
    QVERIFY(pdx.contains(QStringLiteral("   key \"NUM\"  ")));
    QVERIFY(pdx.contains(QStringLiteral("   key ")));
    QVERIFY(pdx.contains(aLargeur(QStringLiteral("     \"Note\""), 40) + QStringLiteral("   :   \"\"")));

    // SuperNOVA: one field a name, typed by its first line (a key there);
    // any sub-target it does not know is stored as "cat".
    OptionsSchema sn = OptionsSchema::initiales(QStringLiteral("SuperNOVA"));
    sn.sn = QStringLiteral("ascii");
    const QStringList nova = script(QStringLiteral("SuperNOVA"), m, sn);
    QVERIFY(nova.contains(QStringLiteral("TABLE FOURNISSEURS_2 TYPE=cat")));
    QCOMPARE(nova.filter(QStringLiteral("FIELD NUM ")), QStringList{QStringLiteral("FIELD NUM               fixed(4) FMT=nnnn")});
    QVERIFY(nova.contains(QStringLiteral("FIELD Note              ")));

    // PowerHouse: a table without columns has its FILE and no RECORD; a
    // sub-target other than "RMS" is an IMAGE database.
    OptionsSchema ph = OptionsSchema::initiales(QStringLiteral("PowerHouse"));
    ph.sn = QStringLiteral("rms");
    const QStringList power = script(QStringLiteral("PowerHouse"), m, ph);
    QVERIFY(power.contains(QStringLiteral("     DESCRIPTION \"vide\"")));
    QVERIFY(power.filter(QStringLiteral("SANS-COLONNE")).size() == 1);
    QCOMPARE(power.last(), QStringLiteral("BUILD"));
    QVERIFY(power.contains(QStringLiteral("ITEM NUM              KEY LINKS TO K-NUM")));
  }

  void theDriverWritesTheseTargetsToo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("image") << QStringList{QStringLiteral("Image")} << "image-base.src";
    QTest::newRow("hpsql") << QStringList{QStringLiteral("HpSql"), QStringLiteral("--environnement"), QStringLiteral("--dbefile"),
                                          QStringLiteral("--sans-index")}
                           << "hpsql-10011.sql";
    QTest::newRow("informix") << QStringList{QStringLiteral("Informix"), QStringLiteral("--suppressions")} << "informix-1111.sql";
    QTest::newRow("dbase4") << QStringList{QStringLiteral("dBase4"), QStringLiteral("--sans-base")} << "dbase4-0110.prs";
    QTest::newRow("paradox") << QStringList{QStringLiteral("Paradox"), QStringLiteral("--transformer")} << "paradox-dos-transformer.sc";
    QTest::newRow("paradox windows") << QStringList{QStringLiteral("Paradox"), QStringLiteral("--windows")} << "paradox-windows.sc";
    QTest::newRow("supernova") << QStringList{QStringLiteral("SuperNOVA"), QStringLiteral("--sn=Teradata")} << "supernova-teradata.lgc";
    QTest::newRow("powerhouse") << QStringList{QStringLiteral("PowerHouse"), QStringLiteral("--sn=RMS")} << "powerhouse-rms.ph";
  }
  void theDriverWritesTheseTargetsToo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, attendu);
    const QString modele = ecritModele(env_.chemin(QStringLiteral("commandes.mld")), modeleLignes());
    const QString sortie = env_.chemin(QStringLiteral("sortie.txt"));
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver(QStringList{QStringLiteral("script"), arguments.first(), modele, sortie} +
                                                  arguments.mid(1));
    QCOMPARE(r.code, 0);
    QCOMPARE(EnvironnementTest::litOctets(sortie),
             EnvironnementTest::litOctets(EnvironnementTest::fixture(QStringLiteral("physiq/lignes/") + attendu)));
  }

  // Every target refuses a table that would get two columns of one name,
  // as it writes the names, with the message naming it, and writes
  // nothing; a column named zocase_cpt is the web's concern only.
  // The museum model (a Salle identified within its Musée, an Œuvre in a
  // Salle, reflexive relations): every target writes it, every table named.
  void aRelativeIdentificationIsWrittenByEveryTarget_data() {
    QTest::addColumn<QString>("cible");
    for (const QString &cible : zo::ciblesSGBD()) QTest::newRow(qPrintable(cible)) << cible;
  }
  void aRelativeIdentificationIsWrittenByEveryTarget() {
    QFETCH(QString, cible);
    const ResultatSchema r =
        produitSchema(cible, EnvironnementTest::fixture(u"concept_generation/musees/expected.mld"_s), OptionsSchema::initiales(cible));
    // dBase IV keeps eight characters of a name: the reflexive key renamed
    // beside its origin (num_artiste, num_artiste_2) is its refusal alone.
    if (cible == QLatin1String("dBase4") && r.etat == ResultatSchema::ColonnesEnDouble) {
      QVERIFY2(!r.raison.contains(u"Salle"_s) && !r.raison.contains(u"Œuvre"_s), qPrintable(r.raison));
      QVERIFY2(r.raison.contains(u"\n- Artiste : num_artiste et num_artiste_2 (écrits num_arti une fois coupés à 8 caractères)\n"_s),
               qPrintable(r.raison));
      return;
    }
    QVERIFY2(r.etat == ResultatSchema::Genere, qPrintable(r.raison));
    const QString texte = majuscules(QString::fromLatin1(r.octets));
    for (const char *table : {"MUS", "SALLE", "UVRE", "ARTISTE"}) QVERIFY2(texte.contains(QLatin1String(table)), table);
  }

  void duplicateColumnsAreRefusedByEveryTarget_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<int>("cas");
    QTest::addColumn<bool>("refuse");
    const auto cas = modelesEnDoublePhysiq();
    for (const QString &cible : zo::ciblesSGBD())
      for (int i = 0; i < cas.size(); ++i) {
        // dBase IV alone keeps eight characters of a column's name.
        const bool refuse = cas[i].ligne.isEmpty() ? false
                            : qstrcmp(cas[i].cas, "eight characters") == 0 ? cible == QLatin1String("dBase4")
                                                                            : true;
        QTest::newRow(qPrintable(cible + QStringLiteral(", ") + QLatin1String(cas[i].cas))) << cible << i << refuse;
      }
  }
  void duplicateColumnsAreRefusedByEveryTarget() {
    QFETCH(QString, cible);
    QFETCH(int, cas);
    QFETCH(bool, refuse);
    const zo::test::ModeleEnDouble c = modelesEnDoublePhysiq()[cas];
    const QString modele = ecritModele(env_.chemin(QStringLiteral("double.mld")), c.fiches);
    const QString sortie = env_.chemin(QStringLiteral("double.txt"));
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver({QStringLiteral("script"), cible, modele, sortie});
    QCOMPARE(r.code, refuse ? 1 : 0);
    QCOMPARE(QFile::exists(sortie), !refuse);
    if (!refuse) return;
    QVERIFY2(r.erreurs.contains(QLatin1Char('\n') + c.ligne + QLatin1Char('\n')), qPrintable(r.erreurs));
    QVERIFY2(r.erreurs.contains(QString::fromUtf8("Renommez-les dans ZoLogic. Aucun fichier n'a été écrit.")), qPrintable(r.erreurs));
  }

  // What a target would write under one name (tables cut to 8 characters,
  // keys cut to IMAGE's and PowerHouse's master names), a database name
  // (the model file's) or a text width it cannot take: the run names it
  // and the reason, and writes nothing; else the script holds the line.
  void whatATargetCannotTakeIsRefused_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("modele");  // the model's file name
    QTest::addColumn<int>("fiches");      // of casRefus()
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("ligne");   // a line of the message, or of the script
    const QString coupees = u"- SURVEILLANT et SURVEILLER (écrites SURVEILL une fois coupées à 8 caractères)"_s;
    QTest::newRow("Paradox DOS, tables alike in 8") << u"Paradox"_s << QStringList() << u"jury.mld"_s << 0 << true << coupees;
    QTest::newRow("Paradox Windows, tables alike in 8")
        << u"Paradox"_s << QStringList{u"--windows"_s} << u"jury.mld"_s << 0 << true << coupees;
    QTest::newRow("dBase4, tables alike in 8") << u"dBase4"_s << QStringList() << u"jury.mld"_s << 0 << true << coupees;
    QTest::newRow("dBase4, key indexes alike") << u"dBase4"_s << QStringList() << u"jury.mld"_s << 10 << true
                                               << u"- la clé de la table SURVEIL2 et la clé de la table SURVEILLANT (écrits SURVEIPK)"_s;
    QTest::newRow("dBase4, model indexes alike")
        << u"dBase4"_s << QStringList() << u"jury.mld"_s << 10 << true
        << u"- l'index IX_SURVEILLER de la table SURVEIL2 et l'index IX_SURVEILLANT de la table SURVEILLANT (écrits IX_SURVE)"_s;
    // dBase IV keeps eight characters of an index's name: the tenth
    // foreign key's index takes one less of its table's (COMMFK10 beside
    // COMMAFK1), and a model's index written as it is refused, each named
    // as the model names it.
    QTest::newRow("dBase4, the tenth foreign key named apart")
        << u"dBase4"_s << QStringList() << u"jury.mld"_s << 14 << false << u"create index COMMFK10 on COMMANDE (REF10 asc);"_s;
    QTest::newRow("dBase4, an index named as the tenth foreign key")
        << u"dBase4"_s << QStringList() << u"jury.mld"_s << 15 << true
        << u"- la clé étrangère RÉF10 de la table COMMANDE et l'index commfk10 de la table COMMANDE (écrits COMMFK10)"_s;
    // Every SQL script folds "é" to "e": two indexes written alike are
    // named as the user wrote them.
    for (const char *cible : {"MySql", "Oracle", "Informix", "HpSql", "dBase4"})
      QTest::newRow(qPrintable(QString::fromLatin1(cible) + u", IXÉTÉ and IXETE"_s))
          << QString::fromLatin1(cible) << QStringList() << u"jury.mld"_s << 16 << true
          << u"- l'index IXÉTÉ de la table CLIENT et l'index IXETE de la table CLIENT (écrits IXETE)"_s;
    QTest::newRow("Informix, indexes alike in 8 are two") << u"Informix"_s << QStringList() << u"jury.mld"_s << 10 << false
                                                          << u"create index IX_SURVEILLER on SURVEIL2 (JOUR asc);"_s;
    // A model's index named as a key's: MySQL keeps index names per
    // table, the other SQL targets for the whole database.
    const QString memeTable = u"- la clé de la table CLIENT et l'index client_pk de la table CLIENT (écrits CLIENT_PK)"_s;
    const QString autreTable = u"- la clé de la table CLIENT et l'index CLIENT_PK de la table COMMANDE (écrits CLIENT_PK)"_s;
    for (const char *cible : {"MySql", "Oracle", "Informix", "HpSql"})
      QTest::newRow(qPrintable(QString::fromLatin1(cible) + u", an index named as its table's key"_s))
          << QString::fromLatin1(cible) << QStringList() << u"jury.mld"_s << 11 << true << memeTable;
    for (const char *cible : {"Oracle", "Informix", "HpSql"})
      QTest::newRow(qPrintable(QString::fromLatin1(cible) + u", an index named as another table's key"_s))
          << QString::fromLatin1(cible) << QStringList() << u"jury.mld"_s << 12 << true << autreTable;
    QTest::newRow("MySql, an index named as another table's key")
        << u"MySql"_s << QStringList() << u"jury.mld"_s << 12 << false << u"CREATE        INDEX CLIENT_PK on COMMANDE(JOUR asc);"_s;
    QTest::newRow("Oracle without indexes, an index named as a key") << u"Oracle"_s << QStringList{u"--sans-index"_s}
                                                                     << u"jury.mld"_s << 11 << false << u"create table CLIENT          "_s;
    QTest::newRow("dBase4, client_pk cut to CLIENT_P") << u"dBase4"_s << QStringList() << u"jury.mld"_s << 11 << false
                                                       << u"create index CLIENT_P on CLIENT (NOM asc);"_s;
    // Paradox's DOS script writes "_" as a blank when asked.
    QTest::newRow("Paradox DOS with '_' as blanks, NOM_X and NOM X")
        << u"Paradox"_s << QStringList{u"--transformer"_s} << u"jury.mld"_s << 13 << true << u"- CLIENT : NOM_X et NOM X"_s;
    QTest::newRow("Paradox DOS, NOM_X and NOM X") << u"Paradox"_s << QStringList() << u"jury.mld"_s << 13 << false
                                                  << aLargeur(u"     \"NOM_X\""_s, 40) + u"   :   \"A30\""_s;
    QTest::newRow("Paradox Windows, NOM_X and NOM X") << u"Paradox"_s << QStringList{u"--windows"_s}
                                                      << u"jury.mld"_s << 13 << false
                                                      << aLargeur(u"     \"NOM_X\""_s, 40) + u"   :   \"A30\""_s;
    QTest::newRow("Informix, tables alike in 8 are two")
        << u"Informix"_s << QStringList() << u"jury.mld"_s << 0 << false << u"create table SURVEILLER      "_s;
    QTest::newRow("Image, keys alike in 14")
        << u"Image"_s << QStringList() << u"jury.mld"_s << 1 << true
        << u"- la colonne CODE_SURVEILLA_1 et la colonne CODE_SURVEILLA_2 (écrits A-CODE-SURVEILLA une fois coupés à 14 caractères)"_s;
    QTest::newRow("PowerHouse on IMAGE, keys alike in 14")
        << u"PowerHouse"_s << QStringList() << u"jury.mld"_s << 1 << true
        << u"- la colonne CODE_SURVEILLA_1 et la colonne CODE_SURVEILLA_2 (écrits K-CODE-SURVEILLA une fois coupés à 14 caractères)"_s;
    QTest::newRow("PowerHouse on RMS, keys alike in 14 are two")
        << u"PowerHouse"_s << QStringList{u"--sn=RMS"_s} << u"jury.mld"_s << 1 << false
        << u"INDEX PK-CODE-SURVEILLA-2 PRIMARY UNIQUE"_s;
    QTest::newRow("Image, an index named as a key")
        << u"Image"_s << QStringList() << u"jury.mld"_s << 2 << true
        << u"- la colonne CODE et l'index CODE de la table EPREUVE (écrits A-CODE)"_s;
    // The database name: six characters of the model file's name, cleaned
    // as table names are (É to E).
    const QString quote = u"Le nom de la base L'ÉTÉ, tiré du nom du modèle (ses six premiers caractères), ne peut pas "
                          "s'écrire dans un script %1 : son nom contient « ' »."_s;
    for (const char *cible : {"HpSql", "Informix", "dBase4", "Image", "PowerHouse"})
      QTest::newRow(qPrintable(QString::fromLatin1(cible) + u", a quote in the database name"_s))
          << QString::fromLatin1(cible) << QStringList() << u"l'été jury.mld"_s << 3 << true << quote.arg(QLatin1String(cible));
    QTest::newRow("MySql, a quote in the database name") << u"MySql"_s << QStringList() << u"l'été jury.mld"_s << 3 << false
                                                         << u"USE `L'ÉTÉ`;"_s;
    QTest::newRow("Oracle names no database") << u"Oracle"_s << QStringList() << u"l'été jury.mld"_s << 3 << false
                                              << u"create table CLIENT          "_s;
    QTest::newRow("HpSql, an accent in the database name") << u"HpSql"_s << QStringList() << u"école été.mld"_s << 3 << false
                                                           << u"CONNECT TO 'DBECOLE';"_s;
    QTest::newRow("Image, an accent in the database name") << u"Image"_s << QStringList() << u"école été.mld"_s << 3 << false
                                                           << u"BEGIN DATA BASE ECOLE;"_s;
    QTest::newRow("Informix, a blank in the database name")
        << u"Informix"_s << QStringList() << u"ab cd.mld"_s << 3 << true
        << u"Le nom de la base AB CD, tiré du nom du modèle (ses six premiers caractères), ne peut pas s'écrire dans "
           "un script Informix : son nom contient un blanc."_s;
    QTest::newRow("dBase4, a statement word as database name")
        << u"dBase4"_s << QStringList() << u"select.mld"_s << 3 << true
        << u"Le nom de la base SELECT, tiré du nom du modèle (ses six premiers caractères), ne peut pas s'écrire dans "
           "un script dBase4 : son nom est un mot réservé."_s;
    // Text widths: a Paradox alpha field holds 1 to 255 characters, a
    // dBase IV character field 1 to 254.
    const QString large = u"La colonne NOTE de la table CLIENT aurait %1 caractères : %2 en compte de 1 à %3."_s;
    QTest::newRow("Paradox, 256 characters")
        << u"Paradox"_s << QStringList() << u"jury.mld"_s << 4 << true << large.arg(u"256"_s, u"un champ alphanumérique Paradox"_s, u"255"_s);
    QTest::newRow("Paradox Windows, no character")
        << u"Paradox"_s << QStringList{u"--windows"_s} << u"jury.mld"_s << 6 << true
        << large.arg(u"0"_s, u"un champ alphanumérique Paradox"_s, u"255"_s);
    QTest::newRow("Paradox, 255 characters") << u"Paradox"_s << QStringList() << u"jury.mld"_s << 5 << false
                                             << aLargeur(u"     \"NOTE\""_s, 40) + u"   :   \"A255\""_s;
    QTest::newRow("dBase4, 255 characters")
        << u"dBase4"_s << QStringList() << u"jury.mld"_s << 5 << true << large.arg(u"255"_s, u"un champ caractère dBase IV"_s, u"254"_s);
    QTest::newRow("dBase4, 254 characters") << u"dBase4"_s << QStringList() << u"jury.mld"_s << 7 << false
                                            << u"     NOTE    "_s + u"     CHAR(254)"_s;
    QTest::newRow("Paradox, a compound key of 256 characters")
        << u"Paradox"_s << QStringList() << u"jury.mld"_s << 9 << true
        << u"La clé composée IX_NOM_VILLE de la table CLIENT aurait 256 caractères : un champ alphanumérique Paradox "
           "en compte de 1 à 255."_s;
    QTest::newRow("SuperNOVA, a compound key of 256 characters")
        << u"SuperNOVA"_s << QStringList() << u"jury.mld"_s << 9 << false << u"FIELD IX_NOM_VILLE      string(256)"_s;
    QTest::newRow("Informix, 999 characters") << u"Informix"_s << QStringList() << u"jury.mld"_s << 8 << false
                                              << u"     NOTE                 CHAR(999)"_s;
  }
  void whatATargetCannotTakeIsRefused() {
    QFETCH(QString, cible);
    QFETCH(QStringList, arguments);
    QFETCH(QString, modele);
    QFETCH(int, fiches);
    QFETCH(bool, refuse);
    QFETCH(QString, ligne);
    const QString chemin = ecritModele(env_.chemin(modele), casRefus(fiches));
    const QString sortie = env_.chemin(u"refus.txt"_s);
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver(QStringList{u"script"_s, cible, chemin, sortie} + arguments);
    if (refuse) QVERIFY2(r.erreurs.split(QLatin1Char('\n')).contains(ligne), qPrintable(r.erreurs));
    ecritOuRefuse(r, sortie, refuse ? QString() : ligne);
  }

  // A column name a target cannot take as written is written as the
  // target reads it (Oracle between double quotes, MySQL between
  // backquotes, Paradox's names are quoted already), or refused naming the
  // table, the column and the character, nothing written.
  void namesATargetCannotTakeBareAreQuotedOrRefused_data() {
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("raison");  // empty: written
    QTest::addColumn<QString>("ecrit");   // a line of the script that holds the name
    const QString quote = utf8("son nom contient « ' »");
    const QHash<QString, QString> ecrits = {{u"Oracle"_s, u"     \"L'ADRESSE\"          CHAR(30)"_s},
                                            {u"MySql"_s, u"     `L'ADRESSE`          CHAR(30)"_s},
                                            {u"Paradox"_s, u"     \"L'ADRESSE\"                           :   \"A30\""_s}};
    for (const QString &cible : zo::ciblesSGBD())
      QTest::newRow(qPrintable(cible + u", L'ADRESSE"_s)) << cible << u"L'ADRESSE"_s
                                                           << (ecrits.contains(cible) ? QString() : quote) << ecrits.value(cible);
    QTest::newRow("Oracle, a word of its own") << u"Oracle"_s << u"Comment"_s << QString()
                                               << u"     \"COMMENT\"            CHAR(30)"_s;
    for (const char *cible : {"HpSql", "dBase4", "Informix"})
      QTest::newRow(qPrintable(QString::fromLatin1(cible) + u", a statement word"_s))
          << QString::fromLatin1(cible) << u"Group"_s << utf8("son nom est un mot réservé") << QString();
    QTest::newRow("SuperNOVA, a statement word of SQL") << u"SuperNOVA"_s << u"Group"_s << QString()
                                                        << u"FIELD Group             string(30)"_s;
    QTest::newRow("Informix, a blank") << u"Informix"_s << u"DATE NAISS"_s << utf8("son nom contient un blanc") << QString();
    QTest::newRow("HpSql, a leading digit") << u"HpSql"_s << u"1ER_JOUR"_s << utf8("son nom ne commence pas par une lettre") << QString();
    QTest::newRow("Oracle, a double quote") << u"Oracle"_s << u"CODE\"X"_s << utf8("son nom contient « \" »") << QString();
    QTest::newRow("Paradox, a bracket") << u"Paradox"_s << u"TAUX(%)"_s << utf8("son nom contient « ( »") << QString();
    QTest::newRow("dBase4, past its eight characters") << u"dBase4"_s << u"ADRESSE_'"_s << QString()
                                                       << u"     ADRESSE_     CHAR(30)"_s;
  }
  void namesATargetCannotTakeBareAreQuotedOrRefused() {
    QFETCH(QString, cible);
    QFETCH(QString, nom);
    QFETCH(QString, raison);
    QFETCH(QString, ecrit);
    const QString modele = ecritModele(env_.chemin(u"noms.mld"_s),
                                       {table(u"CLIENT"_s), colonne(u"CLIENT"_s, u"NUM"_s, u"Long"_s, 0, u"**"_s),
                                        colonne(u"CLIENT"_s, nom, u"Char"_s, 30), index(u"CLIENT"_s, u"IX_ADR"_s, {nom}, false)});
    const QString sortie = env_.chemin(u"noms.txt"_s);
    QFile::remove(sortie);
    const auto r = EnvironnementTest::lanceDriver({u"script"_s, cible, modele, sortie});
    if (!raison.isEmpty()) {
      const QString attendu = utf8("La colonne %1 de la table CLIENT ne peut pas s'écrire dans un script %2 : %3.").arg(nom, cible, raison);
      QVERIFY2(r.erreurs.contains(attendu), qPrintable(r.erreurs));
      QVERIFY2(r.erreurs.contains(utf8("Renommez-les dans ZoLogic.")), qPrintable(r.erreurs));
    }
    ecritOuRefuse(r, sortie, ecrit);
  }

 private:
  // A run of the script writer: with `ligne` given, the script is written
  // and holds that line (alone or followed by a comma); else nothing is
  // written and the run says so.
  static void ecritOuRefuse(const EnvironnementTest::ResultatDriver &r, const QString &sortie, const QString &ligne) {
    if (!ligne.isEmpty()) {
      QVERIFY2(r.code == 0, qPrintable(r.erreurs));
      const QStringList lignes = decoupeLignes(EnvironnementTest::litOctets(sortie));
      QVERIFY2(lignes.contains(ligne) || lignes.contains(ligne + u","_s), qPrintable(lignes.join(u"\n"_s)));
      return;
    }
    QCOMPARE(r.code, 1);
    QVERIFY(!QFile::exists(sortie));
    QVERIFY2(r.erreurs.contains(u"Aucun fichier n'a été écrit."_s), qPrintable(r.erreurs));
  }
};

ZO_TEST_GUILESS_MAIN(TstEcrivains)
#include "tst_ecrivains.moc"
