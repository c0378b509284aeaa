// The deletion dialog as plain data: which files it lists, the moves
// between its two lists, and the confirmed deletion, as tables of clicks
// and answers on a real folder.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "etatacsupp.h"
#include "principal.h"

using namespace zo;
using namespace zo::proto;

namespace {

// One step of a user: select entries of the left or right list by index,
// or press a button.
struct Pas {
  // The three button kinds leave indexes empty, and joue does not read it for them. An empty list
  // on a selection step is valid too: the click handler runs with nothing selected.
  enum Genre { SelectionGauche, SelectionDroite, Ajout, Enleve, Supprime } genre;
  QList<int> indexes = {};
};

// What happens to a listed file before the deletion.
enum class Accident { Aucun, DevenuDossier, Disparu };

// One row of the table, filled by position. The last two members have defaults, so a row without
// an accident stops at messages.
struct Cas {
  const char *nom;
  QStringList fichiers;
  QList<Pas> pas;
  QList<int> reponses;
  QStringList gauche;    // faclist after the steps
  QStringList droite;    // intlist after the steps
  // Compared as an ordered list. A victim that became a folder counts here although the listing
  // leaves folders out.
  QStringList restants;  // generated files still in the folder
  bool ferme;
  // Three neighbouring bools for the add, take back and delete buttons, in that order. Swapped
  // values still compile, so check the order when adding a row.
  bool ajout, enleve, inter;  // buttons enabled
  QStringList messages;       // texts shown, in order
  Accident accident = Accident::Aucun;
  // Must be one of fichiers, spelled with the same letter case, because the test removes it from
  // the folder by this name.
  QString victime = {};
};

// Marks the entries first and then calls the click handler once, so the handler sees the whole
// selection. Indexes refer to the list as the earlier steps left it, not to the initial list.
void joue(EtatAcsupp &etat, const Pas &pas) {
  switch (pas.genre) {
    case Pas::SelectionGauche:
      for (int i : pas.indexes) etat.faclist.selectionne(i);
      etat.faclist_Click();
      break;
    case Pas::SelectionDroite:
      for (int i : pas.indexes) etat.intlist.selectionne(i);
      etat.intlist_Click();
      break;
    case Pas::Ajout:
      etat.Cde_Ajout_Click();
      break;
    case Pas::Enleve:
      etat.Cde_Enleve_Click();
      break;
    case Pas::Supprime:
      etat.Cde_Inter_Click();
      break;
  }
}

// The deletion asks with the name in capitals, so rows pass "B.FRM" for the file b.frm.
QString question(const char *nom) {
  return QStringLiteral("Confirmez-vous la suppression de\n%1 ?").arg(QLatin1String(nom));
}

// One name per extension used here, already in the order the dialog lists them, so whole lists can
// be compared with it.
const QStringList kGeneres = {QStringLiteral("A.BAS"), QStringLiteral("b.frm"), QStringLiteral("c.mak"),
                              QStringLiteral("d.vbp"), QStringLiteral("e.gbl")};

// The data function and the test both index this single static list, so a row number means the
// same case in both.
const QList<Cas> &tousLesCas() {
  using P = Pas;
  // The first row traced: 1 and 3 move b.frm and d.vbp, leaving A.BAS, c.mak, e.gbl. Then 2 and 0
  // move e.gbl and A.BAS. The right list is now A.BAS, b.frm, d.vbp, e.gbl, and taking back 1 and
  // 3 returns b.frm and e.gbl.
  static const QList<Cas> cas = {
      {"moves keep both lists sorted",
       kGeneres,
       {{P::SelectionGauche, {1, 3}},
        {P::Ajout},
        {P::SelectionGauche, {2, 0}},
        {P::Ajout},
        {P::SelectionDroite, {1, 3}},
        {P::Enleve}},
       {},
       {QStringLiteral("b.frm"), QStringLiteral("c.mak"), QStringLiteral("e.gbl")},
       {QStringLiteral("A.BAS"), QStringLiteral("d.vbp")},
       kGeneres,
       false,
       false,
       false,
       true,
       {}},
      {"adding with nothing selected moves nothing but offers the deletion",
       kGeneres,
       {{P::SelectionGauche, {}}, {P::Ajout}},
       {},
       kGeneres,
       {},
       kGeneres,
       false,
       false,
       false,
       true,
       {}},
      {"taking the last entry back turns the deletion off",
       kGeneres,
       {{P::SelectionGauche, {4}}, {P::Ajout}, {P::SelectionDroite, {0}}, {P::Enleve}},
       {},
       kGeneres,
       {},
       kGeneres,
       false,
       false,
       false,
       false,
       {}},
      {"yes deletes, no gives the entry back in its place",
       kGeneres,
       {{P::SelectionGauche, {0, 1, 2}}, {P::Ajout}, {P::Supprime}},
       {vbYes, vbNo, vbYes},
       {QStringLiteral("b.frm"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       {},
       {QStringLiteral("b.frm"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       true,
       false,
       false,
       true,
       {question("A.BAS"), question("B.FRM"), question("C.MAK")}},
      {"cancel on the second of three keeps two",
       kGeneres,
       {{P::SelectionGauche, {1, 2, 3}}, {P::Ajout}, {P::Supprime}},
       {vbYes, vbCancel},
       {QStringLiteral("A.BAS"), QStringLiteral("e.gbl")},
       {QStringLiteral("c.mak"), QStringLiteral("d.vbp")},
       {QStringLiteral("A.BAS"), QStringLiteral("c.mak"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       false,
       false,
       false,
       true,
       {question("B.FRM"), question("C.MAK")}},
      {"a file that stays is told, listed again, and the questions go on",
       kGeneres,
       {{P::SelectionGauche, {0, 1}}, {P::Ajout}, {P::Supprime}},
       {vbYes, vbYes},
       {QStringLiteral("A.BAS"), QStringLiteral("c.mak"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       {},
       {QStringLiteral("A.BAS"), QStringLiteral("c.mak"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       true,
       false,
       false,
       true,
       {question("A.BAS"), QStringLiteral("Impossible de supprimer le fichier A.BAS"), question("B.FRM")},
       Accident::DevenuDossier,
       QStringLiteral("A.BAS")},
      {"a file gone meanwhile counts as deleted",
       kGeneres,
       {{P::SelectionGauche, {2}}, {P::Ajout}, {P::Supprime}},
       {vbYes},
       {QStringLiteral("A.BAS"), QStringLiteral("b.frm"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       {},
       {QStringLiteral("A.BAS"), QStringLiteral("b.frm"), QStringLiteral("d.vbp"), QStringLiteral("e.gbl")},
       true,
       false,
       false,
       true,
       {question("C.MAK")},
       Accident::Disparu,
       QStringLiteral("c.mak")},
  };
  return cas;
}

}  // namespace

class TstSuppression : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void theFolderGivesTheGeneratedFilesInAnyCase() {
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("appli"));
    QDir().mkpath(dossier + QStringLiteral("/sous.frm"));  // a folder is no program
    for (const char *nom : {"STOCK.VBP", "stock.vbw", "Menu.FRM", "g1.Bas", "stock.frx", "stock.mdb", "lisez.txt",
                            "x.gbl.bak", "stock.MAK", "stock.gbl", ".cache"})
      QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(QLatin1String(nom)), "x"));
    EtatAcsupp etat(dossier);
    etat.Form_Load();
    // The order ignores letter case: by character code Menu.FRM and STOCK.VBP would come before
    // g1.Bas. x.gbl.bak is left out because its last extension decides, not the .gbl inside the
    // name.
    QCOMPARE(etat.faclist.entrees(),
             QStringList({QStringLiteral("g1.Bas"), QStringLiteral("Menu.FRM"), QStringLiteral("stock.gbl"),
                          QStringLiteral("stock.MAK"), QStringLiteral("STOCK.VBP"), QStringLiteral("stock.vbw")}));
    QVERIFY(etat.intlist.nombre() == 0);
    QVERIFY(!etat.Cde_AjoutEnabled && !etat.Cde_EnleveEnabled && !etat.Cde_InterEnabled);
    // Loading must leave the hourglass off.
    QVERIFY(!env.plateforme().sablier);

    EtatAcsupp vide(env.chemin(QStringLiteral("config")));
    vide.Form_Load();
    QCOMPARE(vide.faclist.nombre(), 0);
  }

  void clicksAndAnswers_data() {
    QTest::addColumn<int>("ligne");
    // The row carries just its index, which spares declaring Cas as a test data type.
    for (int i = 0; i < tousLesCas().size(); ++i) QTest::newRow(tousLesCas()[i].nom) << i;
  }

  void clicksAndAnswers() {
    QFETCH(int, ligne);
    const Cas &c = tousLesCas()[ligne];
    EnvironnementTest env;
    const QString dossier = env.chemin(QStringLiteral("appli"));
    QDir().mkpath(dossier);
    for (const QString &nom : c.fichiers) QVERIFY(EnvironnementTest::ecritOctets(QDir(dossier).filePath(nom), "x"));
    EtatAcsupp etat(dossier);
    // The list is filled before the accident, so the dialog still shows a file whose state on disk
    // has changed since.
    etat.Form_Load();
    if (c.accident != Accident::Aucun) {
      // Both accidents start by removing the file: a folder cannot be made while a file holds its
      // name.
      QVERIFY(QFile::remove(QDir(dossier).filePath(c.victime)));
      // A folder that holds a file cannot be deleted as a file.
      if (c.accident == Accident::DevenuDossier)
        QVERIFY(QDir().mkpath(QDir(dossier).filePath(c.victime + QStringLiteral("/dedans"))));
    }
    // The answers are queued before the clicks because the questions take them while
    // Cde_Inter_Click runs.
    for (int r : c.reponses) env.plateforme().reponses.enqueue(r);
    int repeints = 0;
    etat.rafraichit = [&repeints] { ++repeints; };
    for (const Pas &p : c.pas) joue(etat, p);

    // An answer left over means that fewer questions were asked than the row expects.
    QVERIFY2(env.plateforme().reponses.isEmpty(), c.nom);
    QCOMPARE(etat.faclist.entrees(), c.gauche);
    QCOMPARE(etat.intlist.entrees(), c.droite);
    // Reads the folder again instead of trusting the dialog's lists, so a list that disagrees with
    // the disk is noticed.
    QStringList restants = EtatAcsupp::fichiersGeneres(dossier);
    // Put first because the victim, A.BAS, comes first in the expected list. A victim further down
    // would need another place.
    if (c.accident == Accident::DevenuDossier) restants.prepend(c.victime);  // the folder stays
    QCOMPARE(restants, c.restants);
    QCOMPARE(etat.ferme, c.ferme);
    QCOMPARE(etat.Cde_AjoutEnabled, c.ajout);
    QCOMPARE(etat.Cde_EnleveEnabled, c.enleve);
    QCOMPARE(etat.Cde_InterEnabled, c.inter);
    QStringList textes;
    for (const auto &m : env.plateforme().messages) {
      textes << m.texte;
      // Two kinds of message occur here: the question, with three buttons and no title, and the
      // report of a failed deletion, with its own style and title.
      if (m.texte.startsWith(QLatin1String("Confirmez"))) {
        QCOMPARE(m.style, int(vbYesNoCancel | vbQuestion));
        QVERIFY(m.titre.isEmpty());
      } else {
        QCOMPARE(m.style, int(vbExclamation));
        QCOMPARE(m.titre, QStringLiteral("Erreur !"));
      }
    }
    QCOMPARE(textes, c.messages);
    // The hourglass lasts as long as the questions, the list repaints after
    // each answered one.
    QVERIFY(!env.plateforme().sablier);
    // Cancel ends the questions without a repaint. In the cancel row two questions are asked and
    // one repaint is counted. In the row with the folder, two of the three messages are questions,
    // giving two repaints. Rows that ask nothing expect zero, so moving entries does not call
    // rafraichit.
    QCOMPARE(repeints, c.messages.filter(QStringLiteral("Confirmez")).size() - int(c.reponses.contains(vbCancel)));
    // Entries that came back to the left list must not arrive selected, or the next click on the
    // add button would take them along.
    for (int i = 0; i < etat.faclist.nombre(); ++i) QVERIFY(!etat.faclist.selectionnee(i));
  }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
ZO_TEST_GUILESS_MAIN(TstSuppression)
#include "tst_suppression.moc"
