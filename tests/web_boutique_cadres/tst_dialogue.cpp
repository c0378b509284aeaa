// The shop dialog GenBOUT opened from ZoWeb's menu, offscreen: the start
// sequence from the preferences and the model path, a model picked in the
// model list (by the mouse or the keyboard) fills the product box, the
// shipping panel rule, a model box of blanks, and No to the page deletion
// deletes nothing.

#include <QDir>
#include <QFile>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "frmweb.h"
#include "genbout.h"
#include "litteral.h"
#include "plateforme.h"
#include "principal.h"
#include "profil.h"

using namespace zo;
using namespace zo::web;
using namespace zo::test;

namespace {

using zo::utf8;

QStringList items(const QComboBox *c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

}  // namespace

class TstDialogueBoutique : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modeles_, sortie_, modele_;

  GenBOUT *ouvre(FrmWeb &w) {
    w.m23->trigger();
    return qobject_cast<GenBOUT *>(w.enfant(QStringLiteral("GenBOUT")));
  }

 private Q_SLOTS:
  void initTestCase() {
    modeles_ = env_.chemin(QStringLiteral("modeles"));
    sortie_ = env_.chemin(QStringLiteral("sortie"));
    QDir().mkpath(modeles_);
    QDir().mkpath(sortie_);
    QDir::setCurrent(sortie_);
    modele_ = modeles_ + QStringLiteral("/Catalogue.mld");
    const QString p = utf8("produit"), f = utf8("famille");
    QVERIFY(EnvironnementTest::ecritOctets(
        modele_, encodeFichesMLD({ficheRecord(f), ficheRecord(p), ficheAttribut(f, utf8("code_fam"), utf8("Char"), 4, utf8("**")),
                                  ficheAttribut(f, utf8("nom_fam"), utf8("Char"), 30), ficheAttribut(p, utf8("ref"), utf8("Char"), 8, utf8("**")),
                                  ficheAttribut(p, utf8("libelle"), utf8("Char"), 40), ficheAttribut(p, utf8("prix"), utf8("Num "), 8),
                                  ficheAttribut(p, utf8("port"), utf8("Num "), 6)})));
    const QList<QPair<const char *, QString>> cles = {{"Image", utf8("paquet")}, {"TypePort", utf8("montant")},
                                                      {"Table", utf8("produit")}, {"Reference", utf8("ref")},
                                                      {"Libelle", utf8("lib")},   {"Prix", utf8("prix")},
                                                      {"Port", QString()},     {"MultiLibel", utf8("oui")}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Boutique"), utf8(cle), valeur));
  }

  // Loaded on the model: the model is read, then the boxes show the
  // preferences' texts; a blank shipping column hides the shipping type,
  // a typed one shows it, and hiding keeps the chosen type.
  void startSequenceAndShippingPanel() {
    FrmWeb w{modele_};
    QVERIFY(w.m23->isEnabled());
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    QCOMPARE(g->windowTitle(), utf8("Zo Case Génération PHP [Boutique en ligne]"));
    QCOMPARE(g->MLD->text(), modele_);
    // Before any run, the shop is proposed in the model's folder.
    QCOMPARE(g->etat.Repertoire, QDir(modeles_).absolutePath());
    QVERIFY(g->Imag[2]->isChecked() && g->TypPort[1]->isChecked() && g->Multi->isChecked());
    QCOMPARE(items(g->TabProd), (QStringList{utf8("famille"), utf8("produit")}));
    QCOMPARE(g->TabProd->currentText(), utf8("produit"));
    QCOMPARE(items(g->TabRef), (QStringList{utf8("ref"), utf8("libelle")}));
    QCOMPARE(g->TabRef->currentText(), utf8("ref"));
    QCOMPARE(g->TabInt->currentText(), utf8("lib"));
    QCOMPARE(g->TabPrx->currentText(), utf8("prix"));
    QCOMPARE(g->TabPrt->currentText(), QString());
    QVERIFY(g->SSPanel14->isHidden());
    g->TabPrt->setEditText(utf8("port"));
    QVERIFY(!g->SSPanel14->isHidden());
    g->TabPrt->setEditText(utf8("  "));
    QVERIFY(g->SSPanel14->isHidden());
    QVERIFY(g->TypPort[1]->isChecked());
    QCOMPARE(g->boutique.TypPort, 1);
    // Opened again, it is brought forward, not loaded again.
    g->TabRef->setEditText(utf8("libelle"));
    QCOMPARE(ouvre(w), g);
    QCOMPARE(g->TabRef->currentText(), utf8("libelle"));
  }

  // Without a model path the product box shows the Table preference with
  // an empty list; a model picked in the list fills it, and a pick in the
  // product box refills the column boxes.
  void pickedModelFillsTheProductBox() {
    FrmWeb w{QString()};
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    QCOMPARE(g->TabProd->count(), 0);
    QCOMPARE(g->TabProd->currentText(), utf8("produit"));
    g->etat.ListeRep_Change(modeles_);
    g->synchronise();
    const QList<QListWidgetItem *> trouves = g->ListeFic->findItems(utf8("Catalogue.mld"), Qt::MatchExactly);
    QCOMPARE(trouves.size(), 1);
    Q_EMIT g->ListeFic->itemClicked(trouves[0]);
    QCOMPARE(g->MLD->text(), modele_);
    QCOMPARE(items(g->TabProd), (QStringList{utf8("famille"), utf8("produit")}));
    QCOMPARE(items(g->TabPrx), (QStringList{utf8("prix"), utf8("port")}));
    g->TabProd->setCurrentIndex(0);
    Q_EMIT g->TabProd->activated(0);
    QCOMPARE(g->TabProd->currentText(), utf8("famille"));
    QCOMPARE(items(g->TabRef), (QStringList{utf8("code_fam"), utf8("nom_fam")}));
    QCOMPARE(g->TabInt->currentText(), utf8("nom_fam"));
    QCOMPARE(g->TabPrx->count(), 0);
  }

  // In the model list a move of the highlighted entry by the keyboard is
  // the same pick: the model box and the product box follow it.
  void keyboardMovesInTheModelListPickTheModel() {
    const QString vide = modeles_ + QStringLiteral("/Vide.mld");
    QVERIFY(EnvironnementTest::ecritOctets(vide, encodeFichesMLD({ficheRecord(utf8("commande"))})));
    FrmWeb w{modele_};
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    g->etat.ListeRep_Change(modeles_);
    g->synchronise();
    QCOMPARE(g->ListeFic->count(), 2);
    const struct {
      const char *cas;
      int depart;
      Qt::Key touche;
      QString modele;
      QStringList produits;
    } cas[] = {
        {"arrow up", 1, Qt::Key_Up, modele_, {utf8("famille"), utf8("produit")}},
        {"arrow down", 0, Qt::Key_Down, vide, {utf8("commande")}},
        {"End", 0, Qt::Key_End, vide, {utf8("commande")}},
        {"Home", 1, Qt::Key_Home, modele_, {utf8("famille"), utf8("produit")}},
        {"a typed letter", 0, Qt::Key_V, vide, {utf8("commande")}},
    };
    for (const auto &c : cas) {
      QListWidget *l = g->ListeFic;
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(c.depart)).center());
      QTest::keyClick(l, c.touche);
      QVERIFY2(g->MLD->text() == c.modele, c.cas);
      QVERIFY2(items(g->TabProd) == c.produits, c.cas);
    }
    QVERIFY(QFile::remove(vide));
  }

  // A model box of blanks is not an empty one: with the other boxes typed,
  // the run looks for the model and does not find it.
  void blankModelBoxIsAMissingModel() {
    FrmWeb w{modele_};
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    g->MLD->setText(utf8("   "));
    // The model read again lists no table: the boxes are typed.
    g->TabProd->setEditText(utf8("produit"));
    g->TabRef->setEditText(utf8("ref"));
    g->TabInt->setEditText(utf8("libelle"));
    g->TabPrx->setEditText(utf8("prix"));
    env_.plateforme().messages.clear();
    g->Cmd_Genere->click();
    QCOMPARE(env_.plateforme().messages.size(), 1);
    QCOMPARE(env_.plateforme().messages[0].texte, utf8("Schéma source inexistant !"));
    QCOMPARE(env_.plateforme().messages[0].titre, utf8("Erreur !"));
  }

  // One page at a time is selected; No deletes nothing, Yes deletes it.
  void pageDeletionAsksFirst() {
    const QString pages = env_.chemin(QStringLiteral("pages"));
    QDir().mkpath(pages);
    for (const char *n : {"a.php3", "b.htm"}) QVERIFY(EnvironnementTest::ecritOctets(QDir(pages).filePath(utf8(n)), "x"));
    FrmWeb w{QString()};
    GenBOUT *g = ouvre(w);
    g->etat.Dir1_Change(pages);
    g->synchronise();
    QCOMPARE(g->File1->count(), 2);
    QCOMPARE(g->File1->selectionMode(), QAbstractItemView::SingleSelection);
    g->File1->item(0)->setSelected(true);
    QVERIFY(g->Tout_Supp->isEnabled());
    env_.plateforme().reponses.enqueue(vbNo);
    g->Tout_Supp->click();
    QCOMPARE(env_.plateforme().messages.last().texte, utf8("Voulez-vous supprimer ces pages ?"));
    QCOMPARE(env_.plateforme().messages.last().titre, utf8("Zo Case Web"));
    QCOMPARE(QDir(pages).entryList(QDir::Files).size(), 2);
    g->File1->item(0)->setSelected(true);
    env_.plateforme().reponses.enqueue(vbYes);
    g->Tout_Supp->click();
    QCOMPARE(QDir(pages).entryList(QDir::Files), QStringList{utf8("b.htm")});
  }
};

ZO_TEST_MAIN(TstDialogueBoutique)
#include "tst_dialogue.moc"
