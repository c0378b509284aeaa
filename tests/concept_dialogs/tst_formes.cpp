// The dialog forms under the offscreen platform: typing and clicking in
// their controls reaches the rules, the model and the saved .mcd.

#include <QApplication>
#include <QTest>

#include "cards.h"
#include "environnement.h"
#include "fabrique.h"
#include "gestobjet.h"
#include "listeobjets.h"
#include "principal.h"
#include "saisie.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;

using namespace saisie;

// Each test builds its own environment, model and dialog, so no state passes from one test to the
// next. env is declared first in each: it exists before Modele creates its work files and, as
// locals are destroyed in reverse order, it outlives the model and the dialogs.
class TstFormes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Three properties typed in GestInd, one of them the identifier, OK, save:
  // the .mcd holds them in order with the "*".
  void individuDialogPropertiesReachTheSavedFile() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    x.m.CheminModele = env.chemin(QStringLiteral("clients.mcd"));

    // Objects are numbered from 1 within their kind, since slot 0 holds the template, so 1 is the
    // CLIENT just created.
    GestInd d(x.m, x.canevas, 1);
    QVERIFY(montreActif(d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Gestion Individu"));
    QCOMPARE(d.individu->text(), QStringLiteral("CLIENT"));
    QVERIFY(!d.Commande2->isEnabled() && !d.Commande3->isEnabled());

    // The first name has a space on purpose: it must come back as "code_client". Format index 1
    // ends as "Num " in the saved record and index 0 as "Char".
    const struct {
      const char *nom;
      int format;  // index in proF
      const char *taille;
      bool identifiant;
      const char *description;
    } saisies[] = {{"code client", 1, "6", true, "Numero"}, {"nom", 0, "30", false, "Raison sociale"},
                   {"ville", 0, "25", false, ""}};
    for (const auto &s : saisies) {
      tape(d.Propriete, QString::fromUtf8(s.nom));
      // The combo box takes the focus before its index changes, as when a user picks a format,
      // because its check is tied to the focus leaving it.
      focus(d.proF);
      d.proF->setCurrentIndex(s.format);
      tape(d.proT, QString::fromUtf8(s.taille));
      if (s.identifiant) clic(d.Coche1);
      tape(d.prolib, QString::fromUtf8(s.description));
      clic(d.Commande1);
      // Checked after each property, so that a refusal fails on the entry that caused it and shows
      // its message.
      QVERIFY2(env.plateforme().messages.isEmpty(), qPrintable(env.plateforme().dernierMessage()));
      QCOMPARE(d.Propriete->text(), QString());  // "&Nouveau" ran
    }
    QCOMPARE(d.Listpr->count(), 3);
    // The box took a click for the first property; now it is disabled, so a second identifier
    // cannot be ticked.
    QVERIFY(!d.Coche1->isEnabled());
    QCOMPARE(d.Listpr->item(0)->text(), d.etat.Listpr[0]);

    tape(d.indlib, QStringLiteral("Nos clients"));
    clic(d.Commande4);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    d.etat.termine();
    QVERIFY(x.m.ModeleModifie);
    // The caption holds the name, then one line per property after a "\r", whose first column is
    // "*" for the identifier and a space otherwise. Testing only the end keeps the check
    // independent of how the name is padded.
    QVERIFY(x.m.Texte1[1].Caption.endsWith(QStringLiteral("\r*code_client\r nom\r ville")));

    QVERIFY(x.m.SauveModele());
    QStringList lignes;
    for (const FicheMCD &f : fabrique::fiches(x.m.CheminModele)) {
      if (f.type == FicheIndividu) QCOMPARE(Trim(f.description), QStringLiteral("Nos clients"));
      // Lines are gathered in file order, so the comparison below also proves the order of the
      // records. The arg calls are split because the form taking several values accepts only
      // strings: the first fills %1 to %3, the number takes %4, and the last fills %5 and %6. The
      // format is not trimmed, hence "Num " with its space.
      if (f.type == FicheProprieteIndividu)
        lignes << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(Trim(f.proprietaire), Trim(f.nomPropriete), f.format)
                      .arg(f.longueur)
                      .arg(f.identifiant, Trim(f.description));
    }
    QCOMPARE(lignes, (QStringList{QStringLiteral("CLIENT|code_client|Num |6|*|Numero"),
                                  QStringLiteral("CLIENT|nom|Char|30| |Raison sociale"),
                                  QStringLiteral("CLIENT|ville|Char|25| |")}));
  }

  // Both dialogs open in the name box with the whole name selected: typing
  // replaces it.
  void dialogsOpenWithTheWholeNameSelected() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    fabrique::relation(x.m, QStringLiteral("FACTURE"));
    GestInd ind(x.m, x.canevas, 1);
    GestRel rel(x.m, x.canevas, 1);
    // The loop goes through the base class, whose NomObjet is the name box of either kind. Each
    // dialog is closed by Commande5 before the next one is shown, so that the second can become
    // active and take the focus.
    for (const auto &[d, nom] : {std::pair<GestObjet *, QString>{&ind, QStringLiteral("CLIENT")},
                                 std::pair<GestObjet *, QString>{&rel, QStringLiteral("FACTURE")}}) {
      QVERIFY(montreActif(*d));
      QCOMPARE(QApplication::focusWidget(), d->NomObjet);
      QCOMPARE(d->NomObjet->selectedText(), nom);
      QTest::keyClicks(d->NomObjet, QStringLiteral("Neuf"));
      suit();
      QCOMPARE(d->NomObjet->text(), QStringLiteral("Neuf"));
      clic(d->Commande5);
    }
  }

  // The name box through its focus events: the 17th character puts back
  // the whole name it had on getting the focus; leaving it with a relation's
  // name refuses it and brings the focus back; "Quitter" writes nothing.
  void nameBoxChecksRunOnTypingAndLeaving() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    fabrique::relation(x.m, QStringLiteral("FACTURE"));

    GestInd d(x.m, x.canevas, 1);
    QVERIFY(montreActif(d));
    // End drops the selection made on opening; without it the typing would replace the name.
    // "CLIENT" has 6 characters and "_FIDELES_X" has 10, which makes exactly the 16 allowed, so no
    // message is expected until the "Y".
    QTest::keyClick(d.individu, Qt::Key_End);
    tape(d.individu, QStringLiteral("_FIDELES_X"));
    QCOMPARE(d.individu->text(), QStringLiteral("CLIENT_FIDELES_X"));
    QVERIFY(env.plateforme().messages.isEmpty());
    QTest::keyClicks(d.individu, QStringLiteral("Y"));
    suit();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Un nom d'objet doit être sur\r16 caractères Maximum"));
    QCOMPARE(d.individu->text(), QStringLiteral("CLIENT"));

    env.plateforme().oublie();
    d.individu->selectAll();
    // The relation is called "FACTURE": typing it in lower case shows that the clash is found
    // whatever the case.
    QTest::keyClicks(d.individu, QStringLiteral("facture"));
    focus(d.indlib);
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Une relation porte déjà ce nom !"));
    QCOMPARE(d.individu->text(), QStringLiteral("CLIENT"));
    QCOMPARE(QApplication::focusWidget(), d.individu);

    env.plateforme().oublie();
    d.individu->selectAll();
    // An accepted name is rewritten in the box as the focus leaves, its space becoming "_". The
    // model does not have it yet, as the checks after "Quitter" show.
    QTest::keyClicks(d.individu, QStringLiteral("bon client"));
    focus(d.indlib);
    QVERIFY(env.plateforme().messages.isEmpty());
    QCOMPARE(d.individu->text(), QStringLiteral("bon_client"));

    // Escape does not close it; Quitter does, and the model is unchanged.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    clic(d.Commande5);
    QVERIFY(!d.isVisible());
    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("CLIENT"), 16));
    QVERIFY(!x.m.ModeleModifie);
  }

  // The format is checked with its case as the focus leaves the combo box:
  // the box must not complete "num" into "Num" on its own.
  void formatBoxRefusesAWrongCaseOnLeaving() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    GestInd d(x.m, x.canevas, 1);
    QVERIFY(montreActif(d));
    // "Num" comes last because it is accepted and stays in the box; the "num" case needs to start
    // from the "Char" that the first refusal left there.
    const struct {
      const char *tape;
      bool refuse;
      const char *reste;
    } cas[] = {{"char", true, "Char"}, {"num", true, "Char"}, {"Num", false, "Num"}};
    for (const auto &c : cas) {
      env.plateforme().oublie();
      focus(d.proF);
      d.proF->lineEdit()->selectAll();
      // Real key presses go to the line edit, since setting the text directly would bypass any
      // completion by the combo box.
      QTest::keyClicks(d.proF->lineEdit(), QString::fromLatin1(c.tape));
      focus(d.proT);
      const auto &messages = env.plateforme().messages;
      QCOMPARE(messages.size(), c.refuse ? 1 : 0);
      if (c.refuse) QCOMPARE(messages[0].texte, QStringLiteral("Le format doit être Char ou Num"));
      QCOMPARE(d.proF->currentText(), QString::fromLatin1(c.reste));
      // A refusal brings the focus back to the combo box. The cast gives both branches of the
      // conditional a common pointer type.
      QCOMPARE(QApplication::focusWidget(), c.refuse ? static_cast<QWidget *>(d.proF) : d.proT);
    }
    clic(d.Commande5);
  }

  // The dialog is never shown here, so these values are all set by its constructor. Coche1 is null
  // for a relation: code that serves both kinds of object must test it before use. The findChild
  // check also rules out a check box held under another name.
  void relationDialogHasNoIdentifier() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::relation(x.m, QStringLiteral("PASSE"));
    GestRel d(x.m, x.canevas, 1);
    QCOMPARE(d.windowTitle(), QStringLiteral("Gestion Relation"));
    QCOMPARE(d.Etiquette1->text(), QStringLiteral("Nom de la relation :"));
    QCOMPARE(d.relation->text(), QStringLiteral("PASSE"));
    QVERIFY(d.Coche1 == nullptr);
    QVERIFY(d.findChild<QCheckBox *>() == nullptr);
  }

  // A rename in ListInd shows at once (the callback) and rebuilds the list.
  void dictionaryListRenames() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    fabrique::individu(x.m, QStringLiteral("ARTICLE"));
    int actualisations = 0;
    ListInd d(x.m, x.canevas);
    d.apresAction = [&] { ++actualisations; };
    QVERIFY(montreActif(d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Individus"));
    QCOMPARE(d.Liste->count(), 2);
    // The list is sorted, so a row is not an object number: ARTICLE, created second, is at row 0,
    // and CLIENT, number 1 in the model, is at row 1.
    QCOMPARE(d.Liste->item(0)->text(), QStringLiteral("ARTICLE"));
    QVERIFY(!d.Commande1->isEnabled());

    // The click goes to the viewport because that is the widget which receives the mouse events of
    // an item view.
    QTest::mouseClick(d.Liste->viewport(), Qt::LeftButton, {}, d.Liste->visualItemRect(d.Liste->item(1)).center());
    suit();
    QCOMPARE(d.ind->text(), QStringLiteral("CLIENT"));
    QVERIFY(d.Commande1->isEnabled());
    focus(d.ind);
    d.ind->selectAll();
    QTest::keyClicks(d.ind, QStringLiteral("acheteur"));
    // Counted just before the click, so that calls made earlier by selecting or typing cannot
    // satisfy the check.
    const int avant = actualisations;
    clic(d.Commande1);
    QVERIFY(actualisations > avant);
    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("acheteur"), 16));
    // "acheteur" now comes before "ARTICLE", so the sort ignores case: by character code the
    // capital "A" would come first. Rebuilding the list also drops the selection, which empties
    // the name box and disables the rename button again.
    QCOMPARE(d.Liste->item(0)->text(), QStringLiteral("acheteur"));
    QVERIFY(d.Liste->selectedItems().isEmpty());
    QVERIFY(!d.Commande1->isEnabled());
    QCOMPARE(d.ind->text(), QString());
    clic(d.Commande2);
    QVERIFY(!d.isVisible());
  }

  // A click on an option changes the label before OK; only OK closes.
  void cardinalityOptionsChangeTheLabelAtOnce() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    fabrique::relation(x.m, QStringLiteral("PASSE"));
    // The caption "(1)" is the one that stands for Option[4], so the dialog must open with that
    // option checked.
    fabrique::lien(x.m, 1, 1, QStringLiteral("(1)"));
    int actualisations = 0;
    cards d(x.m, 1);
    d.apresOption = [&] { ++actualisations; };
    QVERIFY(montreActif(d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Cardinalités"));
    QCOMPARE(d.Option[4]->text(), QStringLiteral("Lien identifiant"));
    QVERIFY(d.Option[4]->isChecked());
    clic(d.Option[1]);
    QCOMPARE(x.m.Cardins[1].Caption, QStringLiteral("0,N"));
    QCOMPARE(actualisations, 1);
    QVERIFY(!d.Option[4]->isChecked());
    // The caption has already changed, but the model is marked as modified only by OK. Escape is
    // ignored, so it cannot close the dialog with a changed label and an unmarked model.
    QVERIFY(!x.m.ModeleModifie);
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    clic(d.Commande1);
    QVERIFY(!d.isVisible());
    QVERIFY(x.m.ModeleModifie);

    // A caption that matches none of the options leaves them all unchecked instead of falling back
    // on one. The second dialog is not shown, so the choice is made in its constructor.
    x.m.Cardins[1].Caption = QStringLiteral("N,M");
    cards e(x.m, 1);
    for (QRadioButton *o : e.Option) QVERIFY(!o->isChecked());
  }
};

// The .moc file has to be included after the class, because a Q_OBJECT class defined in a .cpp has
// no header through which the generated code could see it.
ZO_TEST_MAIN(TstFormes)
#include "tst_formes.moc"
