// The shop dialog GenBOUT opened from ZoWeb's menu, offscreen: the start
// sequence from the preferences and the model path, a model picked in the
// model list fills the product box, the shipping panel rule, and No to the
// page deletion deletes nothing.

#include <QDir>
#include <QTest>

#include "environnement.h"
#include "fichemld.h"
#include "fichesmld.h"
#include "frmweb.h"
#include "genbout.h"
#include "plateforme.h"
#include "profil.h"

using namespace zo;
using namespace zo::web;
using namespace zo::test;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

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
    const QString p = u("produit"), f = u("famille");
    QVERIFY(EnvironnementTest::ecritOctets(
        modele_, encodeFichesMLD({ficheRecord(f), ficheRecord(p), ficheAttribut(f, u("code_fam"), u("Char"), 4, u("**")),
                                  ficheAttribut(f, u("nom_fam"), u("Char"), 30), ficheAttribut(p, u("ref"), u("Char"), 8, u("**")),
                                  ficheAttribut(p, u("libelle"), u("Char"), 40), ficheAttribut(p, u("prix"), u("Num "), 8),
                                  ficheAttribut(p, u("port"), u("Num "), 6)})));
    const QList<QPair<const char *, QString>> cles = {{"Image", u("paquet")}, {"TypePort", u("montant")},
                                                      {"Table", u("produit")}, {"Reference", u("ref")},
                                                      {"Libelle", u("lib")},   {"Prix", u("prix")},
                                                      {"Port", QString()},     {"MultiLibel", u("oui")}};
    for (const auto &[cle, valeur] : cles) QVERIFY(EcritCle(QStringLiteral("Boutique"), u(cle), valeur));
  }

  // Loaded on the model: the model is read, then the boxes show the
  // preferences' texts; a blank shipping column hides the shipping type,
  // a typed one shows it, and hiding keeps the chosen type.
  void startSequenceAndShippingPanel() {
    FrmWeb w{modele_};
    QVERIFY(w.m23->isEnabled());
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    QCOMPARE(g->windowTitle(), u("Zo Case Génération PHP [Boutique en ligne]"));
    QCOMPARE(g->MLD->text(), modele_);
    // Before any run, the shop is proposed in the model's folder.
    QCOMPARE(g->etat.Repertoire, QDir(modeles_).absolutePath());
    QVERIFY(g->Imag[2]->isChecked() && g->TypPort[1]->isChecked() && g->Multi->isChecked());
    QCOMPARE(items(g->TabProd), (QStringList{u("famille"), u("produit")}));
    QCOMPARE(g->TabProd->currentText(), u("produit"));
    QCOMPARE(items(g->TabRef), (QStringList{u("ref"), u("libelle")}));
    QCOMPARE(g->TabRef->currentText(), u("ref"));
    QCOMPARE(g->TabInt->currentText(), u("lib"));
    QCOMPARE(g->TabPrx->currentText(), u("prix"));
    QCOMPARE(g->TabPrt->currentText(), QString());
    QVERIFY(g->SSPanel14->isHidden());
    g->TabPrt->setEditText(u("port"));
    QVERIFY(!g->SSPanel14->isHidden());
    g->TabPrt->setEditText(u("  "));
    QVERIFY(g->SSPanel14->isHidden());
    QVERIFY(g->TypPort[1]->isChecked());
    QCOMPARE(g->boutique.TypPort, 1);
    // Opened again, it is brought forward, not loaded again.
    g->TabRef->setEditText(u("libelle"));
    QCOMPARE(ouvre(w), g);
    QCOMPARE(g->TabRef->currentText(), u("libelle"));
  }

  // Without a model path the product box shows the Table preference with
  // an empty list; a model picked in the list fills it, and a pick in the
  // product box refills the column boxes.
  void pickedModelFillsTheProductBox() {
    FrmWeb w{QString()};
    GenBOUT *g = ouvre(w);
    QVERIFY(g);
    QCOMPARE(g->TabProd->count(), 0);
    QCOMPARE(g->TabProd->currentText(), u("produit"));
    g->etat.ListeRep_Change(modeles_);
    g->synchronise();
    const QList<QListWidgetItem *> trouves = g->ListeFic->findItems(u("Catalogue.mld"), Qt::MatchExactly);
    QCOMPARE(trouves.size(), 1);
    Q_EMIT g->ListeFic->itemClicked(trouves[0]);
    QCOMPARE(g->MLD->text(), modele_);
    QCOMPARE(items(g->TabProd), (QStringList{u("famille"), u("produit")}));
    QCOMPARE(items(g->TabPrx), (QStringList{u("prix"), u("port")}));
    g->TabProd->setCurrentIndex(0);
    Q_EMIT g->TabProd->activated(0);
    QCOMPARE(g->TabProd->currentText(), u("famille"));
    QCOMPARE(items(g->TabRef), (QStringList{u("code_fam"), u("nom_fam")}));
    QCOMPARE(g->TabInt->currentText(), u("nom_fam"));
    QCOMPARE(g->TabPrx->count(), 0);
  }

  // One page at a time is selected; No deletes nothing, Yes deletes it.
  void pageDeletionAsksFirst() {
    const QString pages = env_.chemin(QStringLiteral("pages"));
    QDir().mkpath(pages);
    for (const char *n : {"a.php3", "b.htm"}) QVERIFY(EnvironnementTest::ecritOctets(QDir(pages).filePath(u(n)), "x"));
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
    QCOMPARE(env_.plateforme().messages.last().texte, u("Voulez-vous supprimer ces pages ?"));
    QCOMPARE(env_.plateforme().messages.last().titre, u("Zo Case Web"));
    QCOMPARE(QDir(pages).entryList(QDir::Files).size(), 2);
    g->File1->item(0)->setSelected(true);
    env_.plateforme().reponses.enqueue(vbYes);
    g->Tout_Supp->click();
    QCOMPARE(QDir(pages).entryList(QDir::Files), QStringList{u("b.htm")});
  }
};

QTEST_MAIN(TstDialogueBoutique)
#include "tst_dialogue.moc"
