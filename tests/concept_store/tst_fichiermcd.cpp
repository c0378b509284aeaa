// The .mcd file: the exact bytes SauveModele writes, the reading rules of
// ChargeModele and the model name taken from a path.

#include <QTest>
#include <QtEndian>
#include <cstring>

#include "constructionmcd.h"
#include "couleurs.h"
#include "environnement.h"
#include "menufichiermcd.h"
#include "modeleconceptuel.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;

namespace {

// An expected record, written field by field at the offsets of the format.
class Attendu {
 public:
  explicit Attendu(qint16 type) { i16(0, type); }
  Attendu &i16(int o, qint16 v) {
    qToLittleEndian(v, b_.data() + o);
    return *this;
  }
  Attendu &i32(int o, qint32 v) {
    qToLittleEndian(v, b_.data() + o);
    return *this;
  }
  Attendu &f32(int o, float v) {
    quint32 u;
    std::memcpy(&u, &v, 4);
    qToLittleEndian(u, b_.data() + o);
    return *this;
  }
  // `texte` is given as Windows-1252 bytes.
  Attendu &txt(int o, int largeur, const QByteArray &texte) {
    QByteArray t = texte.left(largeur);
    t += QByteArray(largeur - t.size(), ' ');
    b_.replace(o, largeur, t);
    return *this;
  }
  Attendu &presentation(qint32 fond, qint32 texte, const QByteArray &police, bool gras, bool italique, float taille) {
    return i32(99, fond).i32(103, texte).txt(107, 30, police).i16(137, gras ? -1 : 0).i16(139, italique ? -1 : 0).f32(141, taille);
  }
  QByteArray octets() const { return b_; }

 private:
  QByteArray b_ = QByteArray(145, '\0');
};

void police(Controle &c, const QString &nom, float taille, bool gras, bool italique) {
  c.FontName = nom;
  c.FontSize = taille;
  c.FontBold = gras;
  c.FontItalic = italique;
}

FicheMCD objet(qint16 type, const QString &nom, qint16 haut, qint16 gauche,
               const QString &version = QStringLiteral("Zo Case 4.0")) {
  FicheMCD f;
  f.type = type;
  f.nom = nom;
  f.version = version;
  f.haut = haut;
  f.gauche = gauche;
  f.description = QStringLiteral("Description de ") + nom;
  f.couleurFond = 0x00FFFF80;
  f.couleurTexte = 0x00000080;
  f.police = QStringLiteral("Arial");
  f.gras = -1;
  f.taillePolice = 10;
  return f;
}

FicheMCD lien(const QString &relation, const QString &individu, QList<qint16> points, qint32 fond) {
  FicheMCD f;
  f.type = FicheLien;
  f.nomRelation = relation;
  f.nomIndividu = individu;
  f.x1 = points[0];
  f.y1 = points[1];
  f.x3 = points[2];
  f.y3 = points[3];
  f.cardinalite = QStringLiteral("1,1");
  f.couleurFond = fond;
  f.couleurTexte = 0x00C00000;
  f.police = QStringLiteral("MS Sans Serif");
  f.taillePolice = 9;
  return f;
}

FicheMCD propriete(qint16 type, const QString &proprietaire, const QString &nom) {
  FicheMCD f;
  f.type = type;
  f.proprietaire = proprietaire;
  f.nomPropriete = nom;
  f.format = QStringLiteral("Char");
  f.longueur = 12;
  f.identifiant = QStringLiteral(" ");
  f.description = QStringLiteral("Propriété ") + nom;
  return f;
}

QStringList noms(const QList<QString> &tableau, int n) {
  QStringList l;
  for (int i = 1; i <= n; ++i) l << Trim(tableau[i]);
  return l;
}

QStringList nomsProprietes(ModeleConceptuel &m, bool individu, int i) {
  QStringList l;
  for (const QString &e : construction::proprietes(m, individu, i)) l << Trim(e.left(16));
  return l;
}

}  // namespace

class TstFichierMCD : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void saveWritesEveryKindByteForByte() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    // Shown at zoom level 2: the file stores the level-1 positions.
    m.NiveauZoom = 2;
    m.Echelle = 0.8333333f;

    const int client = construction::individu(m, QStringLiteral("CLIENT"), 600, 1200, QStringLiteral("Personne qui achète"));
    Controle &c = m.Texte1[client];
    c.BackColor = 0x0080FFFF;
    c.ForeColor = 0;
    police(c, QStringLiteral("MS Sans Serif"), 12, true, false);
    const int vieux = construction::individu(m, QStringLiteral("VIEUX"), 0, 0);
    const int article = construction::individu(m, QStringLiteral("ARTICLE"), 48000, -48000);  // beyond 16 bits
    Controle &a = m.Texte1[article];
    a.BackColor = 0x00FF8080;
    a.ForeColor = kTexteFenetre;
    police(a, QStringLiteral("Courier New"), 10.5f, false, true);

    const int commander = construction::relation(m, QStringLiteral("COMMANDER"), 2400, 3000,
                                                 QStringLiteral("Un client commande des articles"));
    Controle &r = m.Rel[commander];
    r.FillColor = 0x00FFFFFF;
    r.ForeColor = 0x000000FF;
    police(r, QStringLiteral("Arial"), 12, true, false);
    const int perimee = construction::relation(m, QStringLiteral("PERIMEE"), 0, 0);

    const int l1 = construction::lien(m, commander, client, QStringLiteral("1,N"));
    Lien lien1 = m.lien(l1);
    lien1.pointRelation = {1200, 2400};
    lien1.pointIndividu = {-600, 120};
    lien1.coude = {60, 48000};
    m.EcritLien(l1, lien1);
    Controle &e = m.Cardins[l1];
    e.BackColor = 0x0000FF00;
    e.ForeColor = 0x00C00000;
    police(e, QStringLiteral("MS Sans Serif"), 9, true, false);
    construction::supprimeLien(m, construction::lien(m, commander, client, QStringLiteral("0,1")));
    const int l3 = construction::lien(m, commander, article, QStringLiteral("0,1"));
    m.Cardins[l3].Visible = false;  // hidden but not deleted: still saved
    Lien lien3 = m.lien(l3);
    lien3.pointRelation = lien3.pointIndividu = lien3.coude = {};
    m.EcritLien(l3, lien3);
    police(m.Cardins[l3], QStringLiteral("Arial"), 8, false, false);
    m.Cardins[l3].BackColor = kGrisClair;
    m.Cardins[l3].ForeColor = 0;

    construction::propriete(m, true, client, QStringLiteral("NUM_CLIENT"), QStringLiteral("Num "), QStringLiteral("6"),
                            QStringLiteral("*"), QStringLiteral("Numéro"));
    construction::propriete(m, true, client, QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"),
                            QStringLiteral(" "), QStringLiteral("Nom du client"));
    construction::propriete(m, true, vieux, QStringLiteral("OUBLIE"), QStringLiteral("Char"), QStringLiteral("1"), {}, {});
    construction::propriete(m, true, article, QStringLiteral("REF"), QStringLiteral("Char"), QStringLiteral("10"),
                            QStringLiteral("*"), QString());
    construction::propriete(m, false, commander, QStringLiteral("QUANTITE"), QStringLiteral("Num "), QStringLiteral("4"),
                            QStringLiteral("*"), QStringLiteral("Quantité commandée"));
    construction::propriete(m, false, perimee, QStringLiteral("OUBLIE"), QStringLiteral("Char"), QStringLiteral("1"), {}, {});
    construction::supprimeIndividu(m, vieux);
    construction::supprimeRelation(m, perimee);
    m.ModeleModifie = true;

    m.CheminModele = env.chemin(QStringLiteral("Ventes.mcd"));
    QVERIFY(m.SauveModele());

    const QByteArray version("Zo Case 4.0");
    const QList<QByteArray> attendus = {
        Attendu(1).txt(2, 16, "CLIENT").txt(18, 16, version).i16(34, 1000).i16(36, 500)
            .txt(42, 50, "Personne qui ach\xE8te").presentation(0x0080FFFF, 0, "MS Sans Serif", true, false, 12).octets(),
        Attendu(1).txt(2, 16, "ARTICLE").txt(18, 16, version).i16(34, -32768).i16(36, 32767).txt(42, 50, "")
            .presentation(0x00FF8080, kTexteFenetre, "Courier New", false, true, 10.5f).octets(),
        Attendu(2).txt(2, 16, "COMMANDER").txt(18, 16, version).i16(34, 2500).i16(36, 2000)
            .txt(42, 50, "Un client commande des articles").presentation(0x00FFFFFF, 0x000000FF, "Arial", true, false, 12).octets(),
        Attendu(3).txt(2, 16, "COMMANDER").txt(18, 16, "CLIENT").i16(34, 1000).i16(36, 2000).i16(38, -500).i16(40, 100)
            .i16(42, 50).i16(44, 32767).txt(46, 3, "1,N").presentation(0x0000FF00, 0x00C00000, "MS Sans Serif", true, false, 9).octets(),
        Attendu(3).txt(2, 16, "COMMANDER").txt(18, 16, "ARTICLE").txt(46, 3, "0,1")
            .presentation(kGrisClair, 0, "Arial", false, false, 8).octets(),
        Attendu(4).txt(2, 16, "CLIENT").txt(18, 16, "NUM_CLIENT").txt(34, 4, "Num ").i16(38, 6).txt(40, 1, "*")
            .txt(41, 50, "Num\xE9ro").octets(),
        Attendu(4).txt(2, 16, "CLIENT").txt(18, 16, "NOM").txt(34, 4, "Char").i16(38, 30).txt(40, 1, " ")
            .txt(41, 50, "Nom du client").octets(),
        Attendu(4).txt(2, 16, "ARTICLE").txt(18, 16, "REF").txt(34, 4, "Char").i16(38, 10).txt(40, 1, "*").txt(41, 50, "").octets(),
        // A relation's property never carries the identifier flag.
        Attendu(5).txt(2, 16, "COMMANDER").txt(18, 16, "QUANTITE").txt(34, 4, "Num ").i16(38, 4).txt(40, 1, " ")
            .txt(41, 50, "Quantit\xE9 command\xE9" "e").octets(),
    };
    const QByteArray ecrit = EnvironnementTest::litOctets(m.CheminModele);
    QCOMPARE(ecrit.size(), attendus.size() * 145);
    for (int k = 0; k < attendus.size(); ++k) {
      for (int o = 0; o < 145; ++o)
        QVERIFY2(ecrit[k * 145 + o] == attendus[k][o], qPrintable(QStringLiteral("record %1, byte %2").arg(k + 1).arg(o)));
    }

    QVERIFY(!m.ModeleModifie);
    QCOMPARE(m.NomModele, QStringLiteral("VENTES.MCD  "));
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception - Ventes.mcd"));
    QVERIFY(m.Texte1[client].Tag.isEmpty() && m.Rel[commander].Tag.isEmpty());

    // Loaded back: consecutive slots, nothing deleted.
    ModeleConceptuel relu;
    relu.CheminModele = m.CheminModele;
    QVERIFY(relu.ChargeModele());
    QCOMPARE(noms(relu.NomsIndividus, relu.NbIndividus), QStringList({QStringLiteral("CLIENT"), QStringLiteral("ARTICLE")}));
    QCOMPARE(noms(relu.NomsRelations, relu.NbRelations), QStringList({QStringLiteral("COMMANDER")}));
    QCOMPARE(relu.NbLiens, 2);
    QCOMPARE(relu.NbObjets, 5);
    QCOMPARE(relu.Texte1[1].FontName, QStringLiteral("MS Sans Serif"));
    QCOMPARE(relu.Texte1[2].FontItalic, true);
    QCOMPARE(relu.Texte1[2].FontSize, 10.5f);
    QCOMPARE(relu.Rel[1].FillColor, 0x00FFFFFF);
    QCOMPARE(nomsProprietes(relu, true, 1), QStringList({QStringLiteral("NUM_CLIENT"), QStringLiteral("NOM")}));
    QCOMPARE(nomsProprietes(relu, false, 1), QStringList({QStringLiteral("QUANTITE")}));
  }

  void aFailedSaveKeepsTheOldFileAndTheModelModified() {
    EnvironnementTest env;
    ModeleConceptuel m;
    m.CreeFichiersTravail();
    construction::individu(m, QStringLiteral("A"), 0, 0);
    m.ModeleModifie = true;

    m.CheminModele = env.chemin(QStringLiteral("absent/m.mcd"));
    QVERIFY(!m.SauveModele());
    QVERIFY(m.ModeleModifie);
    QCOMPARE(env.plateforme().messages.size(), 1);
    // The system's reason follows on a line of its own.
    const QString texte = env.plateforme().messages[0].texte;
    const QString debut = QStringLiteral("Impossible d'enregistrer le modèle dans le fichier\r") + m.CheminModele + u'\n';
    QVERIFY2(texte.startsWith(debut) && texte.size() > debut.size(), qPrintable(texte));
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(!env.plateforme().sablier);

    // A name so long that no temporary file can sit beside it: the old
    // model stays whole instead of being deleted first.
    const QString ancien = env.chemin(QString(250, QLatin1Char('m')) + QStringLiteral(".mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(ancien, "ANCIEN"));
    m.CheminModele = ancien;
    QVERIFY(!m.SauveModele());
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ANCIEN"));
    QVERIFY(m.ModeleModifie);
  }

  void loadingFollowsTheRunsAndDropsWhatItCannotPlace() {
    EnvironnementTest env;
    const QList<FicheMCD> fiches = {
        objet(FicheIndividu, QStringLiteral("A"), 1000, 500),
        [] {
          FicheMCD b = objet(FicheIndividu, QStringLiteral("B"), 3000, 4000);
          b.police = QStringLiteral("Police Inconnue");
          b.taillePolice = 0;  // refused by the box: it keeps the template's size
          b.description = QStringLiteral("  en retrait");
          return b;
        }(),
        [] {
          FicheMCD r = objet(FicheRelation, QStringLiteral("R"), 2000, 2000);
          r.description = QStringLiteral("  en retrait");
          return r;
        }(),
        lien(QStringLiteral("R"), QStringLiteral("A"), {2757, 2255, 0, 0}, kGrisClair),
        lien(QStringLiteral("R"), QStringLiteral("MISSING"), {1, 1, 1, 1}, 0),
        lien(QString(), QStringLiteral("A"), {1, 1, 1, 1}, 0),
        lien(QStringLiteral("R"), QStringLiteral("b"), {2757, 2255, 100, 200}, kFaceBouton),
        lien(QStringLiteral("R"), QStringLiteral("A"), {2757, 2255, 300, 400}, 0x000000FF),
        propriete(FicheProprieteIndividu, QStringLiteral("A"), QStringLiteral("P1")),
        propriete(FicheProprieteIndividu, QStringLiteral("MISSING"), QStringLiteral("P")),
        propriete(FicheProprieteIndividu, QStringLiteral("a"), QStringLiteral("CASSE")),
        propriete(FicheProprieteRelation, QStringLiteral("R"), QString()),
        propriete(FicheProprieteRelation, QStringLiteral("R"), QStringLiteral("Q")),
        objet(FicheIndividu, QStringLiteral("C"), 0, 0),  // out of order: the reading ends here
        propriete(FicheProprieteIndividu, QStringLiteral("A"), QStringLiteral("P3")),
    };
    const QString chemin = env.chemin(QStringLiteral("regles.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMCD(fiches)));

    ModeleConceptuel m;
    construction::individu(m, QStringLiteral("AVANT"), 0, 0);
    m.ModeleModifie = true;
    m.CheminModele = chemin;
    QVERIFY(m.ChargeModele());
    // The reading that ends before the file's end is told, naming the record.
    QCOMPARE(env.plateforme().messages.size(), 1);
    QVERIFY2(env.plateforme().dernierMessage().contains(QStringLiteral("l'enregistrement n° 14,")),
             qPrintable(env.plateforme().dernierMessage()));
    QVERIFY(m.fichierEndommage());

    QCOMPARE(noms(m.NomsIndividus, m.NbIndividus), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(noms(m.NomsRelations, m.NbRelations), QStringList({QStringLiteral("R")}));
    QCOMPARE(m.NbLiens, 3);
    QCOMPARE(m.NbObjets, 6);
    QCOMPARE(m.Texte1[1].Left, 500.0);
    QCOMPARE(m.Texte1[1].Top, 1000.0);
    QCOMPARE(m.Texte1[1].BackColor, 0x00FFFF80);
    QCOMPARE(m.descriptionIndividu(1), aLargeur(QStringLiteral("Description de A"), 50));
    QCOMPARE(m.Texte1[2].FontName, QStringLiteral("Police Inconnue"));
    QCOMPARE(m.Texte1[2].FontSize, 9.0f);
    // An individu's description is trimmed; a relation's keeps its 50 characters.
    QCOMPARE(m.descriptionIndividu(2), aLargeur(QStringLiteral("en retrait"), 50));
    QCOMPARE(m.descriptionRelation(1), aLargeur(QStringLiteral("  en retrait"), 50));
    QCOMPARE(m.Rel[1].FillColor, 0x00FFFF80);
    QCOMPARE(m.Rel[1].Width, 1515.0);

    // Link 1: bend point 0,0 goes to the middle (halves to even); grey label, black lines.
    const Lien lien1 = m.lien(1);
    QCOMPARE(QList<QPoint>({lien1.pointRelation, lien1.pointIndividu, lien1.coude}),
             QList<QPoint>({{2757, 2255}, {1168, 1338}, {1962, 1796}}));
    QCOMPARE(m.Cardins[1].Caption, QStringLiteral("1,1"));
    QCOMPARE(m.Cardins[1].BackColor, kGrisClair);
    QCOMPARE(m.trait1[1].BorderColor, 0);
    QCOMPARE(m.trait2[1].BorderColor, 0);
    QCOMPARE(m.Cardins[1].Left + m.Cardins[1].Width / 2, 1962.0);
    QCOMPARE(m.Cardins[1].Top + m.Cardins[1].Height / 2, 1796.0);
    QCOMPARE(QList<double>({m.trait1[1].X1, m.trait1[1].Y1, m.trait1[1].X2, m.trait1[1].Y2}),
             QList<double>({2757, 2255, 1962, 1796}));
    QCOMPARE(QList<double>({m.trait2[1].X1, m.trait2[1].Y1, m.trait2[1].X2, m.trait2[1].Y2}),
             QList<double>({1962, 1796, 1168, 1338}));
    QVERIFY(m.trait1[1].Visible && m.trait2[1].Visible && m.Cardins[1].Visible);
    // Link 2: the individu found whatever the case; the button-face label also gives black lines.
    const Lien lien2 = m.lien(2);
    QCOMPARE(QList<QPoint>({lien2.pointIndividu, lien2.coude}), QList<QPoint>({{4668, 3338}, {100, 200}}));
    QCOMPARE(m.trait1[2].BorderColor, 0);
    // Link 3: a coloured label gives lines of its colour.
    QCOMPARE(m.trait1[3].BorderColor, 0x000000FF);
    QCOMPARE(m.trait2[3].BorderColor, 0x000000FF);

    QCOMPARE(nomsProprietes(m, true, 1), QStringList({QStringLiteral("P1")}));
    QCOMPARE(construction::proprietes(m, true, 1)[0],
             EntreePropriete({QStringLiteral("P1"), QStringLiteral("Char"), QStringLiteral("12"), QStringLiteral(" "),
                              QStringLiteral("Propriété P1")}).texte());
    QVERIFY(construction::proprietes(m, true, 2).isEmpty());
    QCOMPARE(nomsProprietes(m, false, 1), QStringList({QStringLiteral("Q")}));

    QVERIFY(!m.ModeleModifie);
    QVERIFY(!m.AfficheProprietes);
    QVERIFY(!m.fenetre.M4[kOptionsAfficheProprietes].Checked);
    QVERIFY(m.fenetre.cadreVisible);
    for (int k : {2, 4, 5, 7, 10}) QVERIFY(m.fenetre.M1[k].Enabled);
    for (int k : {2, 3, 4}) QVERIFY(m.fenetre.st[k].Enabled);
    QCOMPARE(m.NomModele, QStringLiteral("REGLES.MCD  "));
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception - regles.mcd"));
    QVERIFY(!env.plateforme().sablier);
  }

  void anIndividuAfterTheRelationsEndsTheReading() {
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("desordre.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(
        chemin, encodeFichesMCD({objet(FicheIndividu, QStringLiteral("A"), 10, 10),
                                 objet(FicheRelation, QStringLiteral("R"), 900, 900),
                                 objet(FicheIndividu, QStringLiteral("B"), 10, 10),
                                 lien(QStringLiteral("R"), QStringLiteral("A"), {1, 1, 0, 0}, 0),
                                 propriete(FicheProprieteIndividu, QStringLiteral("A"), QStringLiteral("P"))})));
    ModeleConceptuel m;
    m.CheminModele = chemin;
    QVERIFY(m.ChargeModele());
    QCOMPARE(noms(m.NomsIndividus, m.NbIndividus), QStringList({QStringLiteral("A")}));
    QCOMPARE(m.NbRelations, 1);
    QCOMPARE(m.NbLiens, 0);
    QVERIFY(construction::proprietes(m, true, 1).isEmpty());
  }

  // Both names must be non-blank: a blank name is dropped even when an
  // object of the model bears that blank name.
  void aLinkWithABlankNameIsDropped() {
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("blancs.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(
        chemin, encodeFichesMCD({objet(FicheIndividu, QStringLiteral("A"), 10, 10),
                                 objet(FicheIndividu, QStringLiteral("  "), 900, 900),
                                 objet(FicheRelation, QStringLiteral("R"), 900, 900),
                                 objet(FicheRelation, QStringLiteral("  "), 1800, 1800),
                                 lien(QStringLiteral("R"), QStringLiteral("  "), {1, 1, 0, 0}, 0),
                                 lien(QStringLiteral("  "), QStringLiteral("A"), {1, 1, 0, 0}, 0),
                                 lien(QStringLiteral("R"), QStringLiteral("A"), {1, 1, 0, 0}, 0)})));
    ModeleConceptuel m;
    m.CheminModele = chemin;
    QVERIFY(m.ChargeModele());
    QCOMPARE(m.NbIndividus, 2);
    QCOMPARE(m.NbRelations, 2);
    QCOMPARE(m.NbLiens, 1);
    QCOMPARE(Trim(m.lien(1).relation), QStringLiteral("R"));
    QCOMPARE(Trim(m.lien(1).individu), QStringLiteral("A"));
  }

  // A damaged file: what the first load keeps, the first save writes whole,
  // so a second load and save gives the same bytes and keeps every link and
  // property. Each row patches bytes of one record of a small model.
  void damagedFilesSaveWhatTheyLoad_data() {
    QTest::addColumn<int>("fiche");  // 0-based record patched
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("coupe");   // bytes cut off the end
    QTest::addColumn<int>("liens");   // links the first load keeps
    QTest::addColumn<int>("proprietes");
    const QByteArray nuls(16, '\0');
    QTest::newRow("link whose relation name is NULs") << 3 << 2 << nuls << 0 << 2 << 4;
    QTest::newRow("link whose individu name begins with a NUL") << 4 << 18 << QByteArray("\0lasse", 6) << 0 << 1 << 4;
    QTest::newRow("first property name of NULs") << 5 << 18 << nuls << 0 << 2 << 4;
    QTest::newRow("junk font name") << 0 << 107 << QByteArray("\0 Ari\0al \x7f", 11) << 0 << 2 << 4;
    QTest::newRow("font name of NULs and blanks") << 4 << 107 << QByteArray(" \0 \0", 4) + QByteArray(26, '\0') << 0 << 2 << 4;
    QTest::newRow("cut inside the last property") << 0 << 0 << QByteArray() << 70 << 2 << 3;
  }
  void damagedFilesSaveWhatTheyLoad() {
    QFETCH(int, fiche);
    QFETCH(int, offset);
    QFETCH(QByteArray, octets);
    QFETCH(int, coupe);
    QFETCH(int, liens);
    QFETCH(int, proprietes);
    EnvironnementTest env;
    QByteArray contenu = encodeFichesMCD(
        {objet(FicheIndividu, QStringLiteral("Élève"), 100, 100), objet(FicheIndividu, QStringLiteral("Classe"), 100, 4000),
         objet(FicheRelation, QStringLiteral("Appartient à"), 1500, 2000),
         lien(QStringLiteral("Appartient à"), QStringLiteral("Élève"), {2700, 1700, 0, 0}, 0x00C0C0C0),
         lien(QStringLiteral("Appartient à"), QStringLiteral("Classe"), {2700, 1700, 3500, 1200}, 0x00C0C0C0),
         propriete(FicheProprieteIndividu, QStringLiteral("Élève"), QStringLiteral("Numéro")),
         propriete(FicheProprieteIndividu, QStringLiteral("Élève"), QStringLiteral("Prénom")),
         propriete(FicheProprieteIndividu, QStringLiteral("Classe"), QStringLiteral("Code")),
         propriete(FicheProprieteRelation, QStringLiteral("Appartient à"), QStringLiteral("Depuis"))});
    contenu.replace(fiche * kLongueurFicheMCD + offset, octets.size(), octets);
    contenu.chop(coupe);
    const QString endommage = env.chemin(QStringLiteral("endommagé.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(endommage, contenu));

    // Loads `source` into a new model, counts what it holds, saves it to `cible`.
    const auto charge = [&](const QString &source, const QString &cible, int &nbLiens, int &nbProprietes) {
      ModeleConceptuel m;
      m.CheminModele = source;
      if (!m.ChargeModele()) return false;
      nbLiens = m.NbLiens;
      nbProprietes = 0;
      for (int i = 1; i <= m.NbIndividus; ++i) nbProprietes += int(construction::proprietes(m, true, i).size());
      for (int i = 1; i <= m.NbRelations; ++i) nbProprietes += int(construction::proprietes(m, false, i).size());
      m.CheminModele = cible;
      return m.SauveModele();
    };
    const QString premier = env.chemin(QStringLiteral("premier.mcd")), second = env.chemin(QStringLiteral("second.mcd"));
    int liens1 = 0, proprietes1 = 0, liens2 = 0, proprietes2 = 0;
    QVERIFY(charge(endommage, premier, liens1, proprietes1));
    QCOMPARE(liens1, liens);
    QCOMPARE(proprietes1, proprietes);
    QVERIFY(charge(premier, second, liens2, proprietes2));
    QCOMPARE(liens2, liens1);
    QCOMPARE(proprietes2, proprietes1);
    QCOMPARE(EnvironnementTest::litOctets(second), EnvironnementTest::litOctets(premier));
  }

  void versionCheck_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("4.0") << QStringLiteral("Zo Case 4.0") << true;
    QTest::newRow("3.3") << QStringLiteral("Zo Case 3.3") << true;
    QTest::newRow("3.2") << QStringLiteral("Zo Case 3.2") << false;
    QTest::newRow("3.25") << QStringLiteral("Zo Case 3.25") << false;
  }
  void versionCheck() {
    QFETCH(QString, version);
    QFETCH(bool, accepte);
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("ancien.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(
        chemin, encodeFichesMCD({objet(FicheIndividu, QStringLiteral("A"), 10, 10),
                                 objet(FicheIndividu, QStringLiteral("B"), 10, 10, version),
                                 objet(FicheIndividu, QStringLiteral("C"), 10, 10),
                                 objet(FicheRelation, QStringLiteral("R"), 10, 10)})));
    ModeleConceptuel m;
    m.CheminModele = chemin;
    QCOMPARE(m.ChargeModele(), accepte);
    QVERIFY(m.fenetre.cadreVisible);
    QVERIFY(!m.ModeleModifie);
    if (accepte) {
      QCOMPARE(m.NbIndividus, 3);
      QVERIFY(env.plateforme().messages.isEmpty());
      return;
    }
    // Refused: the individus read so far stay, nothing else is read.
    QCOMPARE(m.NbIndividus, 1);
    QCOMPARE(m.NbRelations, 0);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte,
             QStringLiteral("Modèle d'une version antérieure !\n          Vous devez le convertir."));
    QCOMPARE(env.plateforme().messages[0].style, int(vbCritical));
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception"));
    QVERIFY(!m.fenetre.M1[FichierEnregistrer].Enabled);
  }

  void emptyTruncatedAndMissingFiles() {
    EnvironnementTest env;
    ModeleConceptuel m;
    const QString vide = env.chemin(QStringLiteral("Vide.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(vide, QByteArray()));
    m.CheminModele = env.chemin(QStringLiteral("VIDE.MCD"));  // found whatever the case
    QVERIFY(m.ChargeModele());
    QCOMPARE(m.NbIndividus + m.NbRelations + m.NbLiens, 0);
    QCOMPARE(m.fenetre.Caption, QStringLiteral("Zo Case Conception - Vide.mcd"));
    QVERIFY(m.fenetre.M1[FichierEnregistrer].Enabled);

    // A cut-off last record is left out, and said; the whole ones load.
    const QString coupe = env.chemin(QStringLiteral("coupe.mcd"));
    QByteArray octets = encodeFichesMCD({objet(FicheIndividu, QStringLiteral("A"), 10, 10),
                                         objet(FicheIndividu, QStringLiteral("B"), 10, 10)});
    octets.chop(60);
    QVERIFY(EnvironnementTest::ecritOctets(coupe, octets));
    m.CheminModele = coupe;
    QVERIFY(m.ChargeModele());
    QCOMPARE(noms(m.NomsIndividus, m.NbIndividus), QStringList({QStringLiteral("A")}));
    QVERIFY(m.fichierEndommage());
    QVERIFY(env.plateforme().dernierMessage().contains(coupe));
    env.plateforme().messages.clear();

    // Missing: the message, and the open model stays as it was.
    m.ModeleModifie = true;
    m.CheminModele = env.chemin(QStringLiteral("absent.mcd"));
    QVERIFY(!m.ChargeModele());
    QCOMPARE(m.NbIndividus, 1);
    QVERIFY(m.ModeleModifie);
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, QStringLiteral("Modèle inexistant !"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QVERIFY(!env.plateforme().sablier);
  }

  void propertiesBeyondTheRecordAreReportedNotCut() {
    EnvironnementTest env;
    QList<FicheMCD> fiches = {objet(FicheIndividu, QStringLiteral("A"), 10, 10)};
    for (int k = 1; k <= 101; ++k) fiches << propriete(FicheProprieteIndividu, QStringLiteral("A"), QStringLiteral("P%1").arg(k));
    const QString chemin = env.chemin(QStringLiteral("plein.mcd"));
    QVERIFY(EnvironnementTest::ecritOctets(chemin, encodeFichesMCD(fiches)));
    ModeleConceptuel m;
    m.CheminModele = chemin;
    QVERIFY(m.ChargeModele());
    const QStringList gardees = construction::proprietes(m, true, 1);
    QCOMPARE(gardees.size(), 99);
    QCOMPARE(gardees.last().size(), 90);
    QCOMPARE(Trim(gardees.last().left(16)), QStringLiteral("P99"));
    QCOMPARE(m.ProprietesNonReprises, QStringList({QStringLiteral("A.P100"), QStringLiteral("A.P101")}));
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte,
             QStringLiteral("Un objet ne peut avoir plus de 99 propriétés.\rPropriétés non reprises :\rA.P100\rA.P101"));
    QCOMPARE(env.plateforme().messages[0].style, int(vbExclamation));
  }

  void modelNameFromPath_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("nom");
    QTest::newRow("windows path") << QStringLiteral("C:\\MODELES\\Gestion.mcd") << QStringLiteral("GESTION.MCD");
    QTest::newRow("dotted folder, dotted name") << QStringLiteral("D:\\a.b\\Compta.x.mcd") << QStringLiteral("COMPTA.X.MCD");
    QTest::newRow("longer than 12, kept whole") << QStringLiteral("ABCDEFGHIJ.mcd") << QStringLiteral("ABCDEFGHIJ.MCD");
    QTest::newRow("long name in a posix folder") << QStringLiteral("/home/u/modèles.v2/ModeleDesVentes.mcd") << QStringLiteral("MODELEDESVENTES.MCD");
    QTest::newRow("blanks and accents") << QStringLiteral("/tmp/Mes modèles/école été.mcd") << QStringLiteral("ÉCOLE ÉTÉ.MCD");
    QTest::newRow("no extension, accents") << QStringLiteral("/tmp/dossier.d/schéma") << QStringLiteral("SCHÉMA.MCD");
    QTest::newRow("mixed separators") << QStringLiteral("C:\\x/y\\élève.txt") << QStringLiteral("ÉLÈVE.MCD");
    QTest::newRow("bare name") << QStringLiteral("ventes.txt") << QStringLiteral("VENTES.MCD");
  }
  void modelNameFromPath() {
    QFETCH(QString, chemin);
    QFETCH(QString, nom);
    QCOMPARE(ModeleConceptuel::nomModeleDepuisChemin(chemin), nom);
  }
};

ZO_TEST_GUILESS_MAIN(TstFichierMCD)
#include "tst_fichiermcd.moc"
