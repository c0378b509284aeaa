// The definition dialogs through their forms, offscreen, from the
// workbench's commands: two menus, three transactions and two added fields
// typed and clicked in, saved by "&Enregistrer MPT...", then shown again by
// the dialogs.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <memory>

#include "acdeb.h"
#include "acmaq.h"
#include "acmen1.h"
#include "acmen2.h"
#include "acmen3.h"
#include "dialoguesatelier.h"
#include "outilsproto.h"
#include "principal.h"
#include "saisie.h"
#include "texte.h"

using namespace zo;
using namespace zo::proto;
using namespace zo::test;
using namespace saisie;

namespace {

// Runs `action` on the dialog of type D that the next step opens, once it
// is shown; `ouvert` tells whether one opened. Gives up after a few seconds
// (the dialog is then rejected, so that a failing test never hangs).
template <typename D>
void surDialogue(bool &ouvert, const std::function<void(D &)> &action) {
  auto *minuterie = new QTimer(qApp);
  auto essais = std::make_shared<int>(0);
  QObject::connect(minuterie, &QTimer::timeout, qApp, [&ouvert, action, minuterie, essais] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<D *>(w); d && d->isVisible()) {
        minuterie->deleteLater();
        minuterie->stop();
        ouvert = true;
        suit();
        action(*d);
        if (d->isVisible()) d->reject();
        return;
      }
    if (++*essais > 500) {
      minuterie->stop();
      minuterie->deleteLater();
    }
  });
  minuterie->start(10);
}

void efface(QLineEdit *e) {
  focus(e);
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  suit();
}

void tapeDans(QLineEdit *e, const QString &texte) {
  efface(e);
  QTest::keyClicks(e, texte);
  suit();
}

void coche(QAbstractButton *b) {
  b->click();
  suit();
}

// One transaction typed into AcMen2 and added.
void ajouteTransaction(AcMen2 &d, int type, const QString &table, const QString &titre, const QString &intitule) {
  clic(d.Cde_Nouv);
  coche(d.Option[size_t(type)]);
  tapeDans(d.table->lineEdit(), table);
  tapeDans(d.TitMenu, titre);
  tapeDans(d.IntMenu, intitule);
}

}  // namespace

class TstFormesProto : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void definitionsThroughTheFormsReachTheFile() {
    EnvironnementTest env;
    GardeDossier garde;
    installeDialoguesDefinition();
    QVERIFY(ecritModele(env.chemin(QStringLiteral("stock.mld")), modeleStock()));
    QPointer<AcMaq> f = DemarrageAtelier(env.chemin(QStringLiteral("stock.mld")));
    QVERIFY(f);
    auto &p = env.plateforme();

    bool menus = false, sousMenu1 = false, champs = false, sousMenu2 = false;
    surDialogue<AcMen1>(menus, [&](AcMen1 &d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Génération du menu principal"));
      QVERIFY(!d.Cde_Ajout->isEnabled() && !d.Cde_Men->isEnabled());
      tapeDans(d.TitMenu, QStringLiteral("Fichiers"));
      QVERIFY(d.Cde_Ajout->isEnabled());
      tapeDans(d.IntMenu, QStringLiteral("Tables de base"));
      clic(d.Cde_Ajout);
      // Over 16 characters: one message, the saved title back.
      tapeDans(d.TitMenu, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
      QCOMPARE(p.messages.size(), 1);
      QCOMPARE(p.messages[0].texte, QStringLiteral("Un titre de menu doit être sur") + QChar(13) + QStringLiteral("16 caractères Maximum"));
      QCOMPARE(d.TitMenu->text(), QString());
      tapeDans(d.TitMenu, QStringLiteral("Ventes"));
      tapeDans(d.IntMenu, QStringLiteral("Commerce"));
      clic(d.Cde_Ajout);
      QCOMPARE(d.Menu->count(), 2);

      QTest::mouseClick(d.Menu->viewport(), Qt::LeftButton, {}, d.Menu->visualItemRect(d.Menu->item(0)).center());
      suit();
      QCOMPARE(d.TitMenu->text(), QStringLiteral("Fichiers"));
      QVERIFY(d.Cde_Men->isEnabled() && !d.Cde_Ajout->isEnabled());
      surDialogue<AcMen2>(sousMenu1, [&](AcMen2 &t) {
        QCOMPARE(t.principal->text(), QStringLiteral("Fichiers         Tables de base"));
        // Over the menu bar dialog; its panel, frame and button clear of its
        // border.
        QVERIFY(t.frameGeometry().intersects(d.frameGeometry()));
        for (QWidget *c : {static_cast<QWidget *>(t.principal), static_cast<QWidget *>(t.Cadre1), static_cast<QWidget *>(t.Cde_OK)})
          QVERIFY2(t.rect().adjusted(1, 1, -1, -1).contains(QRect(c->mapTo(&t, QPoint()), c->size())), qPrintable(c->objectName()));
        ajouteTransaction(t, Gestion, QStringLiteral("ARTICLE"), QStringLiteral("ARTICLES"), QStringLiteral("Gestion des articles"));
        QVERIFY(t.multi->isVisible() && !t.listcles->isVisible());
        coche(t.multi);
        QVERIFY(t.listcles->isVisible() && !t.Cadre4->isVisible());
        QCOMPARE(t.listcles->count(), 1);
        // A multi-line screen without its key is refused, naming the list.
        clic(t.Cde_Ajout);
        QCOMPARE(t.Menu->count(), 0);
        QCOMPARE(p.messages.size(), 2);
        QCOMPARE(p.messages.takeLast().texte, QStringLiteral("Une clé doit être choisie pour \"Multi lignes par ...\""));
        t.listcles->setCurrentIndex(0);
        clic(t.Cde_Ajout);
        // The key chosen shows from its start once the focus has left it.
        t.repaint();
        QCOMPARE(t.listcles->lineEdit()->cursorPosition(), 0);
        ajouteTransaction(t, Requete, QStringLiteral("FAMILLE"), QStringLiteral("INVENT"), QStringLiteral("Inventaire"));
        QVERIFY(!t.multi->isVisible() && !t.Cadre4->isVisible() && !t.Cde_Chps->isEnabled());
        clic(t.Cde_Ajout);
        QCOMPARE(t.Menu->count(), 2);

        // The added fields of the first one.
        QTest::mouseClick(t.Menu->viewport(), Qt::LeftButton, {}, t.Menu->visualItemRect(t.Menu->item(0)).center());
        suit();
        QVERIFY(t.multi->isChecked() && t.Cde_Chps->isEnabled());
        surDialogue<AcMen3>(champs, [&](AcMen3 &c) {
          QCOMPARE(c.TitMenu->text(), QStringLiteral("ARTICLES"));
          tapeDans(c.NomChp, QStringLiteral("REMISE"));
          c.typchp->setCurrentIndex(2);
          Q_EMIT c.typchp->activated(2);
          suit();
          QVERIFY(c.lg->isEnabled());
          tapeDans(c.lg, QStringLiteral("5"));
          clic(c.Cde_Ajout);
          tapeDans(c.NomChp, QStringLiteral("VU"));
          c.typchp->setCurrentIndex(1);
          Q_EMIT c.typchp->activated(1);
          suit();
          QVERIFY(!c.lg->isEnabled());
          clic(c.Cde_Ajout);
          QCOMPARE(c.chps->count(), 2);
          clic(c.Cde_OK);
        });
        clic(t.Cde_Chps);
        clic(t.Cde_OK);
      });
      clic(d.Cde_Men);

      QTest::mouseClick(d.Menu->viewport(), Qt::LeftButton, {}, d.Menu->visualItemRect(d.Menu->item(1)).center());
      suit();
      surDialogue<AcMen2>(sousMenu2, [&](AcMen2 &t) {
        QCOMPARE(t.Menu->count(), 0);
        ajouteTransaction(t, Gestion, QStringLiteral("ARTICLE"), QStringLiteral("COMMANDES"), QStringLiteral("Commandes"));
        coche(t.TroisD);
        coche(t.maitre);
        QVERIFY(t.sousprog->isEnabled());
        QCOMPARE(t.sousprog->count(), 2);
        tapeDans(t.sousprog->lineEdit(), QStringLiteral("ARTICLES"));
        clic(t.Cde_Ajout);
        clic(t.Cde_OK);
      });
      clic(d.Cde_Men);
      clic(d.Cde_OK);
    });
    f->M1[kTraitementMenuPrincipal]->trigger();
    QVERIFY(menus && sousMenu1 && champs && sousMenu2);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!f->modele().ModeleSauve);
    QCOMPARE(p.messages.size(), 1);

    const QString mpt = env.chemin(QStringLiteral("ventes.mpt"));
    p.fichiers.enqueue(mpt);
    f->M0[kFichiersEnregistrerMPT]->trigger();
    QVERIFY(f->modele().ModeleSauve);
    const QString attendu = QStringLiteral(
        "MODELE =stock.mld\r\n"
        "APPLI  =stock           Application STOCK\r\n"
        "VERSION=432\r\n"
        "MENU   =Fichiers         Tables de base\r\n"
        "MENU   =Ventes           Commerce\r\n"
        "S/MENU =0  ARTICLES         Gestion des articles            Gestion ARTICLE           X                  FAM\r\n"
        "S/MENU =0  INVENT           Inventaire                      Requête FAMILLE\r\n"
        "S/MENU =1  COMMANDES        Commandes                       Gestion ARTICLE          X  XARTICLES\r\n"
        "CHAMP  =ARTICLES        REMISE           Num  5\r\n"
        "CHAMP  =ARTICLES        VU               Bool\r\n"
        "TABLE=ARTICLE\r\nTABLE=FAMILLE\r\n"
        "INDEX=ARTICLE         REF\r\nINDEX=FAMILLE         CODE\r\n");
    QCOMPARE(depuisAnsi(EnvironnementTest::litOctets(mpt)), attendu);

    // Opened again from the file, the dialogs show what was typed.
    p.fichiers.enqueue(mpt);
    f->M0[kFichiersOuvrirMPT]->trigger();
    bool relu = false, transactions = false, ajouts = false;
    surDialogue<AcMen1>(relu, [&](AcMen1 &d) {
      QCOMPARE(d.Menu->count(), 2);
      QCOMPARE(Trim(d.Menu->item(1)->text()), QStringLiteral("Ventes           Commerce"));
      surDialogue<AcMen2>(transactions, [&](AcMen2 &t) {
        QCOMPARE(t.Menu->count(), 2);
        QTest::mouseClick(t.Menu->viewport(), Qt::LeftButton, {}, t.Menu->visualItemRect(t.Menu->item(0)).center());
        suit();
        QCOMPARE(t.TitMenu->text(), QStringLiteral("ARTICLES"));
        QCOMPARE(t.table->currentText(), QStringLiteral("ARTICLE"));
        QVERIFY(t.Option[0]->isChecked() && t.multi->isChecked() && t.listcles->isVisible());
        QCOMPARE(Trim(t.listcles->currentText()), QStringLiteral("FAM"));
        surDialogue<AcMen3>(ajouts, [&](AcMen3 &c) {
          QCOMPARE(c.chps->count(), 2);
          QCOMPARE(c.chps->item(0)->text(), QStringLiteral("REMISE           Num  5"));
          c.close();  // the close box changes nothing
        });
        clic(t.Cde_Chps);
        QTest::mouseClick(t.Menu->viewport(), Qt::LeftButton, {}, t.Menu->visualItemRect(t.Menu->item(1)).center());
        suit();
        QCOMPARE(t.TitMenu->text(), QStringLiteral("INVENT"));
        QVERIFY(t.Option[1]->isChecked());
        QVERIFY(!t.Cadre4->isVisible());
        QVERIFY(!t.multi->isVisible());
        // A move of the highlighted line by the keyboard is the same click:
        // the boxes show that line and the title box takes the focus.
        const struct {
          const char *cas;
          int depart;
          Qt::Key touche;
          int attendue;
        } deplacements[] = {
            {"arrow up", 1, Qt::Key_Up, 0},
            {"arrow down", 0, Qt::Key_Down, 1},
            {"End", 0, Qt::Key_End, 1},
            {"Home", 1, Qt::Key_Home, 0},
            {"a typed letter", 0, Qt::Key_I, 1},
        };
        const QString titres[] = {QStringLiteral("ARTICLES"), QStringLiteral("INVENT")};
        QVERIFY(montreActif(t));  // keys reach the list of the active window only
        for (const auto &c : deplacements) {
          QTest::mouseClick(t.Menu->viewport(), Qt::LeftButton, {},
                            t.Menu->visualItemRect(t.Menu->item(c.depart)).center());
          suit();
          focus(t.Menu);
          QTest::keyClick(t.Menu, c.touche);
          suit();
          QVERIFY2(t.Menu->currentRow() == c.attendue && t.TitMenu->text() == titres[c.attendue], c.cas);
          QVERIFY2(t.Option[size_t(c.attendue)]->isChecked() && t.TitMenu->hasFocus(), c.cas);
          QVERIFY2(t.Cde_Mod->isEnabled() && !t.Cde_Ajout->isEnabled(), c.cas);
        }
        t.close();
      });
      // A double click opens the menu's transactions.
      Q_EMIT d.Menu->itemDoubleClicked(d.Menu->item(0));
      suit();
      clic(d.Cde_Fin);
    });
    f->M1[kTraitementMenuPrincipal]->trigger();
    QVERIFY(relu);
    QVERIFY(transactions);
    QVERIFY(ajouts);
    QCOMPARE(f->modele().adds.nombre(), 2);

    // A note named .mpt is refused by its path (its changes left unsaved);
    // the model held stays, unsaved, and a save proposes its own file, never
    // the note.
    const QString note = env.chemin(QStringLiteral("note.mpt"));
    QVERIFY(EnvironnementTest::ecritOctets(note, "Courses : pain, lait.\r\n"));
    const QString caption = f->modele().Caption, cheminMPT = f->modele().CheminMPT;
    QVERIFY(!f->modele().ModeleSauve);
    p.reponses.enqueue(vbNo);
    p.fichiers.enqueue(note);
    f->M0[kFichiersOuvrirMPT]->trigger();
    QCOMPARE(p.messages.size(), 3);
    QCOMPARE(p.messages.takeLast().texte, QStringLiteral("Fichier illisible : ") + note);
    p.messages.removeLast();
    QCOMPARE(f->modele().sousmenus.nombre(), 3);
    QCOMPARE(f->modele().adds.nombre(), 2);
    QCOMPARE(f->modele().Caption, caption);
    QCOMPARE(f->modele().CheminMPT, cheminMPT);
    QVERIFY(!f->modele().ModeleSauve);
    f->M0[kFichiersEnregistrerMPT]->trigger();  // cancelled
    QCOMPARE(QFileInfo(p.dialogues.last().dossier).fileName(), QStringLiteral("ventes.mpt"));
    QCOMPARE(EnvironnementTest::litOctets(note), QByteArray("Courses : pain, lait.\r\n"));

    bool entete = false;
    surDialogue<AcDeb>(entete, [&](AcDeb &d) {
      QCOMPARE(d.nomapp->text(), QStringLiteral("stock"));
      QVERIFY(d.OptVb[2]->isChecked());
      tapeDans(d.titapp, QStringLiteral("Gestion du stock"));
      coche(d.OptVb[0]);
      clic(d.Commande1);
    });
    f->M1[kTraitementGenerique]->trigger();
    QVERIFY(entete);
    QCOMPARE(f->modele().TitreAppli, QStringLiteral("Gestion du stock"));
    QCOMPARE(f->modele().VersionCible, QStringLiteral("300"));
    QCOMPARE(p.messages.size(), 1);

    f->modele().ModeleSauve = true;
    delete f;
    fenetresAtelier() = {};
  }
};

ZO_TEST_MAIN(TstFormesProto)
#include "tst_formes.moc"
