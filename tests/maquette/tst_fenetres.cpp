// The mock-up's forms under the offscreen platform: the start on a model,
// the transaction loop, the record screen in its four modes with its input
// checks and printing, the selection screen, the test data dialog and the
// editor.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

#include "../../maquette/ui/demarrage.h"
#include "acces.h"
#include "controles.h"
#include "editeur.h"
#include "gestion.h"
#include "jeu.h"
#include "maquette.h"
#include "modact.h"
#include "modeles.h"
#include "pdfrenomme.h"
#include "principal.h"
#include "tables.h"
#include "texte.h"

using namespace zo;
using namespace zo::maq;
using namespace zo::maq::essai;

namespace {

template <typename T>
T *visible() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) return t;
  return nullptr;
}

void fermeTout() {
  for (QWidget *w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void attend() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The table list: pick a table and validate.
void choisitTable(const QString &nom) {
  Tables *t = visible<Tables>();
  QVERIFY(t);
  const auto items = t->table->findItems(nom, Qt::MatchStartsWith);
  QVERIFY(!items.isEmpty());
  t->table->setCurrentItem(items.first());
  t->table_Click();
  t->valider_Click();
  attend();
}

// The bar with the model opened by "&Ouvrir...", and the loop started.
// Opens `modele` and starts the loop. The clients model's reading stops at
// its record of an unknown kind: ZoMaq says so, and the message ends here.
void ouvre(Maquette &bar, PlateformeScriptee &p, const QString &modele) {
  bar.show();
  p.fichiers.enqueue(modele);
  bar.M_Ouvrir->trigger();
  bar.TransactionsMaquette();
  for (const auto &m : p.messages) QVERIFY2(m.texte.contains(u"inattendu à cette place"), qPrintable(m.texte));
  p.messages.clear();
}

void choisitMode(int option) {
  Modact *m = visible<Modact>();
  QVERIFY(m);
  m->Option[option]->click();
  m->valider_Click();
  attend();
}

// A message box as the desktop shows one: a window of its own, which stays
// the active one until the window manager gives the activation back.
class BoiteActive : public PlateformeScriptee {
 public:
  QWidget fenetre;
  bool activee = false;
  int message(const QString &texte, int style, const QString &titre) override {
    fenetre.show();
    fenetre.activateWindow();
    activee = QTest::qWaitForWindowActive(&fenetre);
    return PlateformeScriptee::message(texte, style, titre);
  }
};

}  // namespace

class TstFenetres : public QObject {
  Q_OBJECT
 private:
  EnvironnementTest env_;
  QString modele_;

  PlateformeScriptee &p() { return env_.plateforme(); }

 private Q_SLOTS:
  void initTestCase() { modele_ = ecritModele(env_, QStringLiteral("clients.mld"), modeleClients()); }
  void init() {
    QDir::setCurrent(env_.dossier());
    for (const QString &f : QDir(env_.dossier()).entryList({QStringLiteral("*.maq"), QStringLiteral("*.MAQ")}, QDir::Files))
      QFile::remove(env_.chemin(f));
    p().oublie();
    p().reponses.clear();
    p().fichiers.clear();
    p().saisies.clear();
    p().fichierPdf.clear();
  }
  void cleanup() { fermeTout(); }

  // Started on a model: the table list comes first, and leaving it ends the
  // program; the model's folder is the one of the test data files, and the
  // process's folder stays where it was.
  void startedOnAModelTheTableListComesFirst() {
    QDir::setCurrent(QDir::rootPath());
    demarreZoMaq(modele_);
    attend();
    Tables *t = visible<Tables>();
    QVERIFY(t);
    QCOMPARE(t->windowTitle(), QStringLiteral("Liste des tables"));
    QCOMPARE(QDir::currentPath(), QDir::rootPath());
    QPointer<Maquette> bar = visible<Maquette>();
    QVERIFY(bar);
    QCOMPARE(bar->etat.dossierJeux(), env_.dossier());
    QCOMPARE(bar->windowTitle(), QStringLiteral("Zo Case Maquette - ") + modele_);
    // Sorted, the first shown in the panel and none selected.
    QCOMPARE(t->table->count(), 3);
    QCOMPARE(t->table->item(0)->text(), QStringLiteral("CLIENT          "));
    QCOMPARE(t->table->item(1)->text(), QStringLiteral("client          "));
    QCOMPARE(t->NomTab->text(), QStringLiteral("CLIENT"));
    QVERIFY(t->table->selectedItems().isEmpty());
    t->quitter->click();
    attend();
    QVERIFY(!bar || !bar->isVisible());
  }

  // A PDF renamed .MLD is no model: named on the command line and by
  // "&Ouvrir...", it opens nothing (no table list, the model open before
  // stays). A file of whole records of no known kind is named and opens as
  // an empty model, as in the editors.
  void aFileThatIsNoModelIsNamed() {
    const QString pdf = env_.chemin(QStringLiteral("Plan du musée.MLD"));
    QVERIFY(test::ecritPdfRenomme(pdf));
    demarreZoMaq(pdf);
    attend();
    QVERIFY(!visible<Tables>());
    QPointer<Maquette> bar = visible<Maquette>();
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Zo Case Maquettage"));
    QVERIFY(!bar->M_Transactions->isEnabled());
    QCOMPARE(p().messages.size(), 1);
    QCOMPARE(p().dernierMessage(), QStringLiteral("Fichier illisible : ") + pdf);
    QCOMPARE(p().messages.last().titre, QStringLiteral("Erreur !"));

    p().fichiers.enqueue(modele_);
    bar->M_Ouvrir->trigger();
    // The clients model's reading stops at its record of an unknown kind.
    QCOMPARE(p().messages.size(), 2);
    QVERIFY(p().dernierMessage().startsWith(QStringLiteral("Le modèle ") + modele_ + QStringLiteral(" est endommagé")));
    p().fichiers.enqueue(pdf);
    bar->M_Ouvrir->trigger();
    QCOMPARE(p().messages.size(), 3);
    QCOMPARE(bar->windowTitle(), QStringLiteral("Zo Case Maquette - ") + modele_);
    QCOMPARE(bar->etat.Liste.size(), 3);
    // A note shorter than one record is no model either.
    const QString note = env_.chemin(QStringLiteral("Note texte.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(note, "Pain, lait\r\n"));
    p().fichiers.enqueue(note);
    bar->M_Ouvrir->trigger();
    QCOMPARE(p().messages.size(), 4);
    QCOMPARE(p().dernierMessage(), QStringLiteral("Fichier illisible : ") + note);
    QCOMPARE(bar->etat.Liste.size(), 3);

    const QString sansFiche = env_.chemin(QStringLiteral("vide.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(sansFiche, QByteArray(2 * kLongueurFicheMLD, '\xff')));
    p().fichiers.enqueue(sansFiche);
    bar->M_Ouvrir->trigger();
    QCOMPARE(p().messages.size(), 5);
    QVERIFY(p().dernierMessage().startsWith(QStringLiteral("Le fichier ") + sansFiche + QStringLiteral(" ne contient")));
    QVERIFY(bar->etat.Liste.isEmpty() && bar->M_Transactions->isEnabled());
  }

  void withoutAModelTransactionsWaitForOne() {
    Maquette bar;
    bar.show();
    QCOMPARE(bar.windowTitle(), QStringLiteral("Zo Case Maquettage"));
    QVERIFY(!bar.M_Transactions->isEnabled() && !bar.Bouton[1]->isEnabled());
    QVERIFY(bar.M_Jeu->isEnabled());
    p().fichiers.enqueue(modele_);
    bar.M_Ouvrir->trigger();
    QVERIFY(bar.M_Transactions->isEnabled() && bar.Bouton[1]->isEnabled());
    QVERIFY(!visible<Tables>());  // opening does not start the loop
    QCOMPARE(bar.etat.Liste.size(), 3);
  }

  // The loop in mode C: the record screen with today's date until the first
  // creation, the record appended; back at the table list with the last
  // table selected; a table with records offers every mode.
  void creationThroughTheLoop() {
    Maquette bar;
    ouvre(bar, p(), modele_);
    choisitTable(QStringLiteral("CLIENT"));
    Modact *m = visible<Modact>();
    QVERIFY(m);
    QVERIFY(m->Option[0]->isChecked() && !m->Option[1]->isEnabled() && !m->Option[3]->isEnabled());
    QVERIFY(QFileInfo::exists(env_.chemin(QStringLiteral("CLIENT.MAQ"))));
    choisitMode(0);
    Gestion *g = visible<Gestion>();
    QVERIFY(g);
    QVERIFY(!visible<Modact>());
    QCOMPARE(g->windowTitle(), QStringLiteral("Création CLIENT          "));
    QCOMPARE(g->cd_valider->text(), QStringLiteral("&Créer"));
    const QString jour = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(g->champ[4]->text(), jour);
    QVERIFY(g->champ.contains(1) && g->champ.contains(2) && g->Coche.contains(3));
    QCOMPARE(g->Etiquette[1]->text(), QStringLiteral("NUMCLI :"));

    g->champ[1]->setFocus();
    QTest::keyClicks(g->champ[1], QStringLiteral("c00001"));
    QCOMPARE(g->champ[1]->text(), QStringLiteral("C00001"));
    g->champ[2]->setText(QStringLiteral("DUPONT"));
    g->Coche[3]->setChecked(true);
    g->champ[4]->setText(QStringLiteral("12/03/1997"));
    g->cd_valider->trigger();
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("CLIENT.MAQ"))),
             QByteArray("C00001DUPONT              112/03/1997\r\n"));
    // Cleared for the next record, the date left empty.
    QCOMPARE(g->champ[1]->text(), QString());
    QCOMPARE(g->champ[4]->text(), QString());
    QVERIFY(!g->Coche[3]->isChecked());
    QVERIFY(p().messages.isEmpty());
    g->cd_sortir->trigger();
    attend();
    Tables *t = visible<Tables>();
    QVERIFY(t);
    QCOMPARE(t->table->currentItem()->text(), QStringLiteral("CLIENT          "));
    choisitTable(QStringLiteral("CLIENT"));
    QVERIFY(visible<Modact>()->Option[1]->isEnabled());
    visible<Modact>()->quitter_Click();
    attend();
    QVERIFY(visible<Tables>());
    visible<Tables>()->quitter_Click();
    attend();
    QVERIFY(!visible<Tables>());
    QVERIFY(bar.isVisible());  // opened from the bar: the program goes on
  }

  // In both lists a Click drives, moving the highlighted entry with the
  // keyboard is the same Click: the panel above and the entry Valider takes
  // follow it, whatever moved it. The tables and the records of Vin hold
  // the same six names, so one table of keys serves both lists.
  void listsFollowTheKeyboard() {
    const QStringList noms{QStringLiteral("Cave"),  QStringLiteral("Chai"),  QStringLiteral("Parcelle"),
                           QStringLiteral("Rang"),  QStringLiteral("Vigne"), QStringLiteral("Vin")};
    QList<FicheMLD> fiches;
    for (const QString &n : noms) fiches << ficheTable(n);
    fiches << test::ficheAttribut(QStringLiteral("Vin"), QStringLiteral("NOM"), QStringLiteral("Char"), 8,
                                  QStringLiteral("**"));
    const QString modele = ecritModele(env_, QStringLiteral("vignes.mld"), fiches);
    QByteArray jeu;
    for (auto n = noms.crbegin(); n != noms.crend(); ++n) jeu += n->toLatin1().leftJustified(8, ' ') + "\r\n";
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("Vin.MAQ")), jeu);

    const struct {
      const char *cas;
      int clic;           // the entry clicked first
      QList<int> touches;  // then these keys
      const char *frappe;  // then these letters typed
      int attendue;
    } cas[] = {
        {"arrows down", 2, {Qt::Key_Down, Qt::Key_Down}, "", 4},
        {"arrow up", 2, {Qt::Key_Up}, "", 1},
        {"End", 2, {Qt::Key_End}, "", 5},
        {"Home", 4, {Qt::Key_Home}, "", 0},
        {"page down", 1, {Qt::Key_PageDown}, "", 5},
        {"page up", 4, {Qt::Key_PageUp}, "", 0},
        {"a typed letter", 0, {}, "r", 3},
        {"the mouse alone", 4, {}, "", 4},
    };
    // Clicks `clic` with the mouse, then the keys: the entry highlighted.
    const auto essaie = [&](QListWidget *liste, const auto &c) {
      QVERIFY(QTest::qWaitForWindowActive(liste->window()));
      QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(c.clic)).center());
      for (const int touche : c.touches) QTest::keyClick(liste, Qt::Key(touche));
      if (*c.frappe) QTest::keyClicks(liste, QString::fromLatin1(c.frappe));
      QVERIFY2(liste->currentRow() == c.attendue && liste->currentItem()->isSelected(), c.cas);
    };

    Maquette bar;
    ouvre(bar, p(), modele);
    for (const auto &c : cas) {
      Tables *t = visible<Tables>();
      QVERIFY(t);
      essaie(t->table, c);
      QVERIFY2(t->NomTab->text() == noms[c.attendue], c.cas);
      // Valider opens the table highlighted.
      t->valider_Click();
      attend();
      QVERIFY2(Trim(bar.etat.NomTable) == noms[c.attendue], c.cas);
      visible<Modact>()->quitter_Click();
      attend();
    }

    for (const auto &c : cas) {
      choisitTable(QStringLiteral("Vin"));
      choisitMode(2);  // Interrogation
      Acces *a = visible<Acces>();
      QVERIFY(a);
      essaie(a->valeurs, c);
      QVERIFY2(Trim(a->clef->text()) == noms[c.attendue], c.cas);
      QVERIFY2(bar.etat.IndexFiche == c.attendue, c.cas);
      // Valider shows the record highlighted.
      a->valider_Click();
      attend();
      Gestion *g = visible<Gestion>();
      QVERIFY(g);
      QVERIFY2(Trim(g->aff[1]->text()) == noms[c.attendue], c.cas);
      g->cd_sortir->trigger();
      attend();
    }
  }

  // Modes M, I and S go through the selection screen; its closing rewrites
  // the file sorted; deleting the last record leaves an empty file and only
  // creation is offered then.
  void selectionModificationAndDeletion() {
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("client.maq")),
                                   "C2    ZOE                 0\r\nc1    BOB                 101/01/2000\r\n\r\n");
    Maquette bar;
    ouvre(bar, p(), modele_);
    choisitTable(QStringLiteral("CLIENT"));
    choisitMode(2);  // Interrogation
    Acces *a = visible<Acces>();
    QVERIFY(a);
    QCOMPARE(a->windowTitle(), QStringLiteral("Sélection CLIENT"));
    QVERIFY(!a->fichier->isVisible());  // the hidden record list never shows
    QCOMPARE(a->valeurs->count(), 2);
    QCOMPARE(a->clef->text(), QStringLiteral("c1    "));
    a->valeurs->setCurrentRow(1);
    a->valeurs_Click();
    a->valider_Click();
    attend();
    Gestion *g = visible<Gestion>();
    QVERIFY(g && !a->isVisible());
    QCOMPARE(g->windowTitle(), QStringLiteral("Interrogation CLIENT          "));
    QVERIFY(!g->cd_valider->isVisible());
    QVERIFY(g->aff.contains(1) && g->aff.contains(2) && g->Coche.contains(3) && g->aff.contains(4));
    QCOMPARE(g->aff[2]->text(), QStringLiteral("ZOE                 "));
    // Escape acts as Quitter: the selection closes and rewrites.
    QTest::keyClick(g, Qt::Key_Escape);
    attend();
    QVERIFY(!visible<Acces>());
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("client.maq"))),
             QByteArray("c1    BOB                 101/01/2000\r\nC2    ZOE                 0\r\n"));

    choisitTable(QStringLiteral("CLIENT"));
    choisitMode(1);  // Modification of the first record
    visible<Acces>()->valider_Click();
    attend();
    g = visible<Gestion>();
    QCOMPARE(g->champ[1]->text(), QStringLiteral("C1"));  // loading upper-cases the identifier
    g->champ[1]->setText(QStringLiteral("C9"));
    g->cd_valider->trigger();
    attend();
    QVERIFY(!visible<Gestion>() && !visible<Acces>());
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("client.maq"))),
             QByteArray("C2    ZOE                 0\r\nC9    BOB                 101/01/2000\r\n"));

    for (int k = 0; k < 2; ++k) {
      choisitTable(QStringLiteral("CLIENT"));
      choisitMode(3);  // Suppression
      visible<Acces>()->valider_Click();
      attend();
      QCOMPARE(visible<Gestion>()->cd_valider->text(), QStringLiteral("Supprimer"));
      visible<Gestion>()->cd_valider->trigger();
      attend();
    }
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("client.maq"))), QByteArray());
    choisitTable(QStringLiteral("CLIENT"));
    Modact *m = visible<Modact>();
    QVERIFY(m->Option[0]->isEnabled() && !m->Option[1]->isEnabled() && !m->Option[2]->isEnabled() &&
            !m->Option[3]->isEnabled());
    QVERIFY(p().messages.isEmpty());
  }

  // Typed keys through the real events: refused keys, too long, dates and
  // references, each message with its icon and title; what was typed stays
  // to be corrected, and the date and reference refusals keep the focus.
  void inputChecksOnTheScreen() {
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("CLIENT.MAQ")), "ZZ0001X,\"B,2\" , AA0001\r\n");
    EtatMaquette etat;
    etat.CheminModele = modele_;
    etat.ChargeColonnesTable(QStringLiteral("COMMANDE"));
    etat.FichierJeu = etat.cheminJeu(QStringLiteral("COMMANDE.MAQ"));
    Gestion g(etat, nullptr);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QCOMPARE(g.ref[2]->count(), 3);
    QCOMPARE(g.ref[2]->itemText(0), QStringLiteral("AA0001"));
    QCOMPARE(g.ref[2]->itemText(1), QStringLiteral("B,2"));
    QCOMPARE(g.ref[2]->currentText(), QString());

    g.champ[1]->setFocus();
    QTest::keyClicks(g.champ[1], QStringLiteral("12a"));
    QCOMPARE(p().messages.size(), 1);
    QCOMPARE(p().messages[0].texte, QStringLiteral("Le champ NUMCDE doit être numérique !"));
    QCOMPARE(p().messages[0].style, int(vbExclamation));
    QCOMPARE(p().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(g.champ[1]->text(), QStringLiteral("12"));
    QTest::keyClicks(g.champ[1], QStringLiteral("3456"));
    QCOMPARE(p().dernierMessage(), QStringLiteral("La longueur de NUMCDE est\nde 5 caractères maximum !"));
    QCOMPARE(g.champ[1]->text(), QStringLiteral("12345"));

    // A reference not in the referenced file: refused, the focus stays.
    p().oublie();
    g.ref[2]->setFocus();
    QTest::keyClicks(g.ref[2]->lineEdit(), QStringLiteral("zz9"));
    QCOMPARE(g.ref[2]->currentText(), QStringLiteral("ZZ9"));
    g.champ[3]->setFocus();
    attend();
    QCOMPARE(p().dernierMessage(), QStringLiteral("Valeur de NUMCLI inconnue !"));
    QCOMPARE(g.ref[2]->currentText(), QStringLiteral("ZZ9"));
    QCOMPARE(QApplication::focusWidget(), g.ref[2]->lineEdit() ? static_cast<QWidget *>(g.ref[2]) : nullptr);
    QTest::keyClicks(g.ref[2]->lineEdit(), QStringLiteral("aa0001"));
    p().oublie();
    g.champ[3]->setFocus();
    attend();
    QVERIFY(p().messages.isEmpty());
    QCOMPARE(g.ref[2]->currentText(), QStringLiteral("AA0001"));

    // "." in a REAL field is let through.
    QTest::keyClicks(g.champ[3], QStringLiteral("12.5"));
    QCOMPARE(g.champ[3]->text(), QStringLiteral("12.5"));
    QVERIFY(p().messages.isEmpty());

    // A refused key leaves the caret where it stood, ready for the next.
    g.champ[1]->setFocus();
    attend();
    g.champ[1]->selectAll();
    QTest::keyClicks(g.champ[1], QStringLiteral("123"));
    g.champ[1]->setCursorPosition(1);
    QTest::keyClick(g.champ[1], Qt::Key_X);
    QCOMPARE(p().dernierMessage(), QStringLiteral("Le champ NUMCDE doit être numérique !"));
    QCOMPARE(g.champ[1]->text(), QStringLiteral("123"));
    QCOMPARE(g.champ[1]->cursorPosition(), 1);
    QTest::keyClicks(g.champ[1], QStringLiteral("9"));
    QCOMPARE(g.champ[1]->text(), QStringLiteral("1923"));

    // Suppr types no character (the DEL this keyboard reports with it is
    // none): it deletes, and is refused in no field.
    const qsizetype messages = p().messages.size();
    g.champ[1]->setCursorPosition(0);
    QTest::sendKeyEvent(QTest::Click, g.champ[1], Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(g.champ[1]->text(), QStringLiteral("923"));
    QCOMPARE(p().messages.size(), messages);
  }

  // However Créer is reached (the menu by the mouse leaves the focus where
  // it is; Alt+F, C goes through the menu bar), a value that fails its
  // leaving check is refused again, once, keeps the focus and nothing is
  // written; mended, the record is written and the emptied screen shows no
  // message.
  void aRefusedValueIsNeverSaved_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("refusee");
    QTest::addColumn<QString>("corrigee");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("clavier");
    const QString date = QStringLiteral("La date CREATION\ndoit être au format jj/mm/aaaa !");
    QTest::newRow("date, menu by the mouse") << "CLIENT" << 4 << "31/13/2020" << "12/03/1997" << date << false;
    QTest::newRow("date, Alt+F then C") << "CLIENT" << 4 << "31/13/2020" << "12/03/1997" << date << true;
    QTest::newRow("reference, menu by the mouse")
        << "COMMANDE" << 2 << "zz9" << "aa0001" << QStringLiteral("Valeur de NUMCLI inconnue !") << false;
    QTest::newRow("reference, Alt+F then C")
        << "COMMANDE" << 2 << "zz9" << "aa0001" << QStringLiteral("Valeur de NUMCLI inconnue !") << true;
  }
  void aRefusedValueIsNeverSaved() {
    QFETCH(QString, table);
    QFETCH(int, colonne);
    QFETCH(QString, refusee);
    QFETCH(QString, corrigee);
    QFETCH(QString, message);
    QFETCH(bool, clavier);
    if (table == QLatin1String("COMMANDE"))
      QVERIFY(EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("CLIENT.MAQ")), "AA0001DUPONT\r\n"));
    EtatMaquette etat;
    etat.CheminModele = modele_;
    etat.ChargeColonnesTable(table);
    etat.FichierJeu = etat.cheminJeu(table + QStringLiteral(".MAQ"));
    Gestion g(etat, nullptr);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    g.champ[1]->setText(QStringLiteral("12"));
    QWidget *controle = g.controle(colonne);
    QLineEdit *ligne = g.ref.contains(colonne) ? g.ref[colonne]->lineEdit() : g.champ[colonne];
    controle->setFocus();
    attend();
    ligne->selectAll();
    QTest::keyClicks(ligne, refusee);
    QVERIFY(p().messages.isEmpty());
    const auto cree = [&] {
      if (!clavier) return g.cd_valider->trigger();
      QTest::keyClick(&g, Qt::Key_F, Qt::AltModifier);
      attend();
      QWidget *menu = QApplication::activePopupWidget();
      QVERIFY(menu);
      QTest::keyClick(menu, Qt::Key_C);
      attend();
    };
    cree();
    attend();
    QCOMPARE(p().messages.size(), 1);
    QCOMPARE(p().dernierMessage(), message);
    QCOMPARE(EnvironnementTest::litOctets(etat.FichierJeu), QByteArray());
    QCOMPARE(QApplication::focusWidget(), controle);
    QCOMPARE(ligne->text(), g.ref.contains(colonne) ? majuscules(refusee) : refusee);

    ligne->selectAll();
    QTest::keyClicks(ligne, corrigee);
    cree();
    attend();
    QCOMPARE(p().messages.size(), 1);
    const QByteArray fiche = EnvironnementTest::litOctets(etat.FichierJeu);
    QVERIFY2(fiche.contains(majuscules(corrigee).toLatin1()) && fiche.endsWith("\r\n") && fiche.count('\n') == 1,
             fiche.constData());
    QCOMPARE(ligne->text(), QString());
  }

  // In consultation an 80-character value shows in the same fixed face, at
  // the same size, as a short one, cut at its panel's edge, never narrowed.
  void aLongValueKeepsThePanelsFace() {
    const QString chemin = ecritModele(env_, QStringLiteral("long.mld"),
                                       {ficheTable(QStringLiteral("T")),
                                        test::ficheAttribut(QStringLiteral("T"), QStringLiteral("C1"), QStringLiteral("Char"), 6),
                                        test::ficheAttribut(QStringLiteral("T"), QStringLiteral("C2"), QStringLiteral("Char"), 80)});
    EtatMaquette etat;
    etat.CheminModele = chemin;
    etat.ChargeColonnesTable(QStringLiteral("T"));
    etat.ModeTravail = QLatin1Char('I');
    Gestion g(etat, nullptr);
    QVERIFY(g.aff.contains(1) && g.aff.contains(2));
    g.aff[1]->setText(QStringLiteral("ABC123"));
    g.aff[2]->setText(QString(80, QLatin1Char('W')));
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QCOMPARE(g.aff[2]->font(), g.aff[1]->font());
    // Fixed as drawn: every letter takes the same room, whatever the
    // machine's fonts say of their pitch.
    const QFontMetrics fm(g.aff[2]->font());
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiiiiiiiii")), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    QVERIFY(fm.horizontalAdvance(g.aff[2]->text()) > g.aff[2]->width());
  }

  // A reference left empty at creation is stored as blanks; reopened for a
  // change, its combo passes its leaving check as an empty one does.
  void anEmptyReferenceIsAcceptedAfterAReopen() {
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("CLIENT.MAQ")), "AA0001\r\n");
    Maquette bar;
    ouvre(bar, p(), modele_);
    choisitTable(QStringLiteral("COMMANDE"));
    choisitMode(0);
    Gestion *g = visible<Gestion>();
    QVERIFY(g);
    g->champ[1]->setText(QStringLiteral("7"));
    g->cd_valider->trigger();
    g->cd_sortir->trigger();
    attend();
    choisitTable(QStringLiteral("COMMANDE"));
    choisitMode(1);
    visible<Acces>()->valider_Click();
    attend();
    g = visible<Gestion>();
    QVERIFY(g);
    QCOMPARE(g->ref[2]->currentText(), QStringLiteral("      "));
    g->ref[2]->setFocus();
    attend();
    g->champ[3]->setFocus();
    attend();
    QVERIFY2(p().messages.isEmpty(), qPrintable(p().dernierMessage()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g->champ[3]));
    g->cd_valider->trigger();
    attend();
    QVERIFY(!visible<Gestion>());
    QVERIFY(p().messages.isEmpty());
  }

  // The museum model: a Musée, then a Salle in it. Salle's own num_salle
  // names no table's identifier and is typed as a plain number; its
  // code_musée keeps the list of the Musées.
  void aSalleIsCreatedInItsMusee() {
    const QString modele = env_.chemin(QStringLiteral("musees.MLD"));
    QFile::remove(modele);
    QVERIFY(QFile::copy(EnvironnementTest::fixture(QStringLiteral("concept_generation/musees/expected.mld")), modele));
    Maquette bar;
    ouvre(bar, p(), modele);
    choisitTable(QString::fromUtf8("Musée"));
    choisitMode(0);
    Gestion *g = visible<Gestion>();
    QVERIFY(g);
    g->champ[1]->setText(QStringLiteral("LOUVR"));
    g->champ[2]->setText(QStringLiteral("Louvre"));
    g->cd_valider->trigger();
    g->cd_sortir->trigger();
    attend();
    choisitTable(QStringLiteral("Salle"));
    choisitMode(0);
    g = visible<Gestion>();
    QVERIFY(g);
    QVERIFY(g->champ.contains(1) && !g->ref.contains(1));
    QCOMPARE(g->ref[3]->count(), 1);
    QCOMPARE(g->ref[3]->itemText(0), QStringLiteral("LOUVR"));
    g->champ[1]->setFocus();
    QTest::keyClicks(g->champ[1], QStringLiteral("12"));
    g->champ[2]->setFocus();
    QTest::keyClicks(g->champ[2], QStringLiteral("Denon"));
    g->ref[3]->setFocus();
    QTest::keyClicks(g->ref[3]->lineEdit(), QStringLiteral("louvr"));
    g->champ[1]->setFocus();
    attend();
    QVERIFY2(p().messages.isEmpty(), qPrintable(p().dernierMessage()));
    g->cd_valider->trigger();
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("Salle.MAQ"))),
             QByteArray("12 Denon                         LOUVR\r\n"));
    QVERIFY(p().messages.isEmpty());
  }

  // After a refused key's message the value typed so far stays, the caret
  // after it, and the next key goes there: even when the screen is drawn
  // before the window manager gives it back its focus.
  void aRefusedKeyKeepsTheCaretAfterTheMessage_data() {
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("avant");  // the field's text when it takes the focus
    QTest::addColumn<QString>("tape");   // typed after End, the refused key last
    QTest::addColumn<QString>("suite");  // typed once the message is answered
    QTest::addColumn<QString>("attendu");
    QTest::newRow("End in 7, then 8, z, 5") << 1 << "7" << "8z" << "5" << "785";
    QTest::newRow("12a, then 120") << 1 << "" << "12a" << "120" << "12120";
    QTest::newRow("real: 3.5x, then 1") << 3 << "" << "3.5x" << "1" << "3.51";
  }
  void aRefusedKeyKeepsTheCaretAfterTheMessage() {
    QFETCH(int, colonne);
    QFETCH(QString, avant);
    QFETCH(QString, tape);
    QFETCH(QString, suite);
    QFETCH(QString, attendu);
    EtatMaquette etat;
    etat.CheminModele = modele_;
    etat.ChargeColonnesTable(QStringLiteral("COMMANDE"));
    etat.FichierJeu = etat.cheminJeu(QStringLiteral("COMMANDE.MAQ"));
    // The programs' drawing rules, as a program installs them at its start.
    installeReglageTextes();
    Gestion g(etat, nullptr);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QLineEdit *champ = g.champ[colonne];
    champ->setText(avant);
    champ->setFocus();
    attend();
    QTest::keyClick(champ, Qt::Key_End);
    BoiteActive boite;
    Plateforme *scriptee = Plateforme::installe(&boite);
    QTest::keyClicks(champ, tape);
    Plateforme::installe(scriptee);
    QCOMPARE(boite.messages.size(), 1);
    QVERIFY(boite.activee);
    QCOMPARE(champ->text(), tape.chopped(1).prepend(avant));
    // The screen is drawn while the box's window is still the active one,
    // then the window manager gives the screen back its activation.
    attend();
    champ->repaint();
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(champ));
    QVERIFY(!champ->hasSelectedText());
    QTest::keyClicks(champ, suite);
    QCOMPARE(champ->text(), attendu);
    QCOMPARE(boite.messages.size(), 1);
  }

  // A bad date stays as typed, to be corrected, and keeps the focus.
  void aBadDateKeepsTheFocus() {
    EtatMaquette etat;
    etat.CheminModele = modele_;
    etat.ChargeColonnesTable(QStringLiteral("CLIENT"));
    etat.FichierJeu = etat.cheminJeu(QStringLiteral("CLIENT.MAQ"));
    Gestion g(etat, nullptr);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    g.champ[4]->setFocus();
    attend();
    QTest::keyClicks(g.champ[4], QStringLiteral("1/2/1997"));
    g.champ[2]->setFocus();
    attend();
    QCOMPARE(p().dernierMessage(), QStringLiteral("La date CREATION\ndoit être au format jj/mm/aaaa !"));
    QCOMPARE(g.champ[4]->text(), QStringLiteral("1/2/1997"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g.champ[4]));
  }

  void printingTheScreenGivesOnePdfPage() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) QSKIP("pdftoppm is not installed");
    EtatMaquette etat;
    etat.CheminModele = modele_;
    etat.ChargeColonnesTable(QStringLiteral("CLIENT"));
    Gestion g(etat, nullptr);
    g.show();
    p().fichierPdf = env_.chemin(QStringLiteral("ecran.pdf"));
    g.cd_imp->trigger();
    QCOMPARE(p().imagesImprimees.size(), 1);
    QCOMPARE(p().imagesImprimees[0].size(), g.size());
    QCOMPARE(p().titresImpression, QStringList({g.windowTitle()}));
    // Offered beside the model, named from it and the screen.
    QCOMPARE(p().pdfProposes, QStringList({env_.chemin(QStringLiteral("clients - ") + Trim(g.windowTitle()) + QStringLiteral(".pdf"))}));
    QVERIFY(EnvironnementTest::lanceProgramme(QStringLiteral("pdftoppm"),
                                              {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                               p().fichierPdf, env_.chemin(QStringLiteral("page"))}));
    const QStringList pages = QDir(env_.dossier()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
  }

  // The test data dialog opens on the model's folder and moves the folder
  // of the test data files; a unit that cannot be read beeps and goes back;
  // deleting asks first.
  void testDataDialog() {
    QDir().mkpath(env_.chemin(QStringLiteral("jeux")));
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("jeux/a.Maq")), "C1 DUPONT\r\nC2 Dupont\r\n");
    EnvironnementTest::ecritOctets(env_.chemin(QStringLiteral("jeux/b.txt")), "");
    EtatMaquette etat;
    etat.CheminModele = modele_;
    Jeu jeu(etat);
    QCOMPARE(jeu.Repertoire->text(), QDir::toNativeSeparators(env_.dossier()));
    jeu.ListeRep_Change(env_.chemin(QStringLiteral("jeux/absent")));
    QCOMPARE(jeu.dossier(), env_.dossier());
    jeu.ListeRep_Change(env_.chemin(QStringLiteral("jeux")));
    QCOMPARE(jeu.dossier(), env_.chemin(QStringLiteral("jeux")));
    QCOMPARE(etat.cheminJeu(QStringLiteral("A.MAQ")), env_.chemin(QStringLiteral("jeux/a.Maq")));
    QCOMPARE(jeu.ListeFic->count(), 1);
    QCOMPARE(jeu.ListeRep->item(0)->text(), QStringLiteral(".."));
    QVERIFY(!jeu.supprimer->isEnabled());

    const int avant = jeu.Drive->currentIndex();
    jeu.Drive->addItem(QStringLiteral("/absent"), QStringLiteral("/absent-unit"));
    jeu.Drive->setCurrentIndex(jeu.Drive->count() - 1);
    QCOMPARE(p().bips, 1);
    QCOMPARE(jeu.Drive->currentIndex(), avant);
    QCOMPARE(jeu.dossier(), env_.chemin(QStringLiteral("jeux")));

    // An opening failure is told with its number.
    jeu.NomFic->setText(QStringLiteral("absent.maq"));
    jeu.editer_Click();
    QCOMPARE(p().messages.last().titre, QStringLiteral("Erreur 53 !"));
    QCOMPARE(p().messages.last().texte, QStringLiteral("Fichier introuvable"));

    jeu.ListeFic->setCurrentRow(0);
    jeu.ListeFic_Click();
    QVERIFY(jeu.supprimer->isEnabled());
    p().reponses.enqueue(vbNo);
    jeu.supprimer_Click();
    QCOMPARE(p().messages.last().texte, QStringLiteral("Suppression de a.Maq ?"));
    QCOMPARE(p().messages.last().titre, QStringLiteral("Confirmation"));
    QVERIFY(QFileInfo::exists(env_.chemin(QStringLiteral("jeux/a.Maq"))));
    jeu.supprimer_Click();  // Yes
    QVERIFY(!QFileInfo::exists(env_.chemin(QStringLiteral("jeux/a.Maq"))));
    QCOMPARE(jeu.ListeFic->count(), 0);
    QCOMPARE(jeu.NomFic->text(), QString());
  }

  // Whatever folder the program starts in and however the model is named,
  // the test data files are created, appended to and read back beside the
  // model (or in the folder the test data dialog moved to), an existing one
  // found whatever the case of its name; every dialog starts there; the
  // process's folder never moves.
  void testDataFilesLieBesideTheModel_data() {
    QTest::addColumn<QString>("depart");    // the process's folder
    QTest::addColumn<QString>("modeles");   // the model's folder
    QTest::addColumn<QString>("commande");  // the command line; empty: opened from the bar
    QTest::addColumn<QString>("parcouru");  // the folder the test data dialog moves to; empty: none
    QTest::addColumn<QString>("existant");  // CLIENT's test data file as it is named on the disk
    QTest::newRow("started beside the model") << "modeles" << "modeles" << "clients.mld" << "" << "CLIENT.MAQ";
    QTest::newRow("started above it, relative path") << "." << "modeles" << "modeles/clients.mld" << "" << "client.maq";
    QTest::newRow("started below it, ../") << "modeles/sous" << "modeles" << "../clients.mld" << "" << "CLIENT.MAQ";
    QTest::newRow("started elsewhere, opened from the bar") << "ailleurs" << "modeles" << "" << "" << "Client.Maq";
    QTest::newRow("accented folder typed in another case")
        << "ailleurs" << QString::fromUtf8("Mes modèles") << QString::fromUtf8("../MES MODÈLES/CLIENTS.MLD") << ""
        << "CLIENT.MAQ";
    QTest::newRow("the dialog moves elsewhere") << "ailleurs" << "modeles" << "" << "jeux" << "client.maq";
    QTest::newRow("the dialog moves to the start folder")
        << "ailleurs" << "modeles" << "../modeles/clients.mld" << "ailleurs" << "CLIENT.MAQ";
  }
  void testDataFilesLieBesideTheModel() {
    QFETCH(QString, depart);
    QFETCH(QString, modeles);
    QFETCH(QString, commande);
    QFETCH(QString, parcouru);
    QFETCH(QString, existant);
    const QDir racine(env_.dossierNeuf(QStringLiteral("paires")));
    const auto dossier = [&racine](const QString &nom) { return QDir::cleanPath(racine.absoluteFilePath(nom)); };
    for (const QString &d : {depart, modeles, parcouru}) QVERIFY(QDir().mkpath(dossier(d)));
    const QString modele = QDir(dossier(modeles)).filePath(QStringLiteral("clients.mld"));
    QVERIFY(EnvironnementTest::ecritOctets(modele, encodeFichesMLD(modeleClients())));
    const QString jeux = dossier(parcouru.isEmpty() ? modeles : parcouru);
    QVERIFY(EnvironnementTest::ecritOctets(QDir(jeux).filePath(existant), "BB0002MARTIN\r\nAA0001DUPONT\r\n"));
    // Files of the start folder are none of the model's.
    const QString leurre = QDir(dossier(depart)).filePath(QStringLiteral("client.maq"));
    const bool ailleurs = dossier(depart) != jeux;
    if (ailleurs) QVERIFY(EnvironnementTest::ecritOctets(leurre, "ZZ9999LEURRE\r\n"));
    QVERIFY(QDir::setCurrent(dossier(depart)));
    const QString courant = QDir::currentPath();

    Maquette bar(commande);
    bar.show();
    if (commande.isEmpty()) {
      p().fichiers.enqueue(modele);
      bar.M_Ouvrir->trigger();
    }
    QCOMPARE(bar.etat.Liste.size(), 3);
    QCOMPARE(QDir::currentPath(), courant);
    if (!parcouru.isEmpty()) {
      Jeu jeu(bar.etat, &bar);
      QCOMPARE(jeu.Repertoire->text(), QDir::toNativeSeparators(dossier(modeles)));
      jeu.ListeRep_Change(jeux);
      QCOMPARE(jeu.Repertoire->text(), QDir::toNativeSeparators(jeux));
      QCOMPARE(jeu.ListeFic->count(), 1);
      QCOMPARE(jeu.ListeFic->item(0)->text(), existant);
    }
    // The open dialog starts in the folder of the test data files.
    p().dialogues.clear();
    bar.M_Ouvrir->trigger();
    QCOMPARE(p().dialogues.size(), 1);
    QCOMPARE(p().dialogues[0].dossier, jeux);

    // Creation: COMMANDE's file made there, its reference combo read from
    // CLIENT's, the record appended.
    bar.TransactionsMaquette();
    choisitTable(QStringLiteral("COMMANDE"));
    QVERIFY(visible<Modact>());
    QVERIFY(!visible<Modact>()->Option[2]->isEnabled());
    const QString commandes = QDir(jeux).filePath(QStringLiteral("COMMANDE.MAQ"));
    QVERIFY(QFileInfo::exists(commandes));
    choisitMode(0);
    Gestion *g = visible<Gestion>();
    QVERIFY(g);
    QCOMPARE(g->ref[2]->count(), 2);
    QCOMPARE(g->ref[2]->itemText(0), QStringLiteral("AA0001"));
    QCOMPARE(g->ref[2]->itemText(1), QStringLiteral("BB0002"));
    g->champ[1]->setText(QStringLiteral("12"));
    g->ref[2]->setEditText(QStringLiteral("BB0002"));
    g->champ[3]->setText(QStringLiteral("5.5"));
    g->cd_valider->trigger();
    const QByteArray fiche = "12   BB00025.5         " + QByteArray(400, ' ') + "\r\n";
    QCOMPARE(EnvironnementTest::litOctets(commandes), fiche);
    g->cd_sortir->trigger();
    attend();

    // Consultation reads it back and rewrites it as it was.
    choisitTable(QStringLiteral("COMMANDE"));
    QVERIFY(visible<Modact>()->Option[2]->isEnabled());
    choisitMode(2);
    Acces *a = visible<Acces>();
    QVERIFY(a);
    QCOMPARE(a->valeurs->count(), 1);
    QCOMPARE(a->valeurs->item(0)->text(), QStringLiteral("12   "));
    a->quitter_Click();
    attend();
    QCOMPARE(EnvironnementTest::litOctets(commandes), fiche);

    // The editor proposes to save there.
    bar.etat.FichierJeu.clear();
    Editeur e(bar.etat, QStringLiteral("X"));
    p().dialogues.clear();
    p().fichiers.clear();
    QVERIFY(!e.EnregistreEditeur());
    QCOMPARE(p().dialogues.size(), 1);
    QCOMPARE(p().dialogues[0].dossier, QDir(jeux).filePath(QStringLiteral("*.maq")));

    // One file per table there, CLIENT's untouched; nothing in the start
    // folder; the process's folder where it was.
    QStringList attendus{QStringLiteral("COMMANDE.MAQ"), existant};
    attendus.sort();
    QCOMPARE(QDir(jeux).entryList({QStringLiteral("*.maq")}, QDir::Files, QDir::Name), attendus);
    QCOMPARE(EnvironnementTest::litOctets(QDir(jeux).filePath(existant)),
             QByteArray("BB0002MARTIN\r\nAA0001DUPONT\r\n"));
    if (ailleurs) {
      QCOMPARE(QDir(dossier(depart)).entryList({QStringLiteral("*.maq")}, QDir::Files),
               QStringList({QStringLiteral("client.maq")}));
      QCOMPARE(EnvironnementTest::litOctets(leurre), QByteArray("ZZ9999LEURRE\r\n"));
    }
    QCOMPARE(QDir::currentPath(), courant);
    fermeTout();
  }

  void theEditor() {
    EtatMaquette etat;
    etat.FichierJeu = QStringLiteral("CLIENT.MAQ");
    Editeur e(etat, QStringLiteral("C1 DUPONT\r\nC2 Dupont\r\n"));
    e.show();
    // The search ignores letter case; Suivant after "Recherche terminée."
    // finds the first again.
    p().saisies.enqueue(QStringLiteral("dupont"));
    e.M_Rechercher->trigger();
    QCOMPARE(e.Texte1->textCursor().selectedText(), QStringLiteral("DUPONT"));
    e.M_Suivant->trigger();
    QCOMPARE(e.Texte1->textCursor().selectedText(), QStringLiteral("Dupont"));
    e.M_Suivant->trigger();
    QCOMPARE(p().dernierMessage(), QStringLiteral("Recherche terminée."));
    QCOMPARE(p().messages.last().titre, QStringLiteral("Editeur Zo Case"));
    e.M_Suivant->trigger();
    QCOMPARE(e.Texte1->textCursor().selectedText(), QStringLiteral("DUPONT"));
    p().saisies.enqueue(QStringLiteral("absent"));
    e.M_Rechercher->trigger();
    QCOMPARE(p().dernierMessage(), QStringLiteral("Chaîne introuvable."));

    // Quitter on a changed text, Yes, then the save cancelled: the editor
    // stays open with its text.
    e.Texte1->setFocus();
    e.Texte1->moveCursor(QTextCursor::Start);
    QTest::keyClicks(e.Texte1, QStringLiteral("X"));
    QVERIFY(etat.TexteModifie);
    p().oublie();
    e.M_Quitter->trigger();
    QCOMPARE(p().dernierMessage(), QStringLiteral("Enregistrer maintenant ?"));
    QVERIFY(e.isVisible());
    QVERIFY(e.Texte1->toPlainText().startsWith(QLatin1Char('X')));

    // A name of another extension is refused and the dialog comes back; the
    // text is written with CR LF and one more line end.
    p().oublie();
    p().fichiers.enqueue(env_.chemin(QStringLiteral("autre.txt")));
    p().fichiers.enqueue(env_.chemin(QStringLiteral("autre")));
    QVERIFY(e.EnregistreEditeur());
    QCOMPARE(p().messages.size(), 1);
    QCOMPARE(p().messages[0].texte, QStringLiteral("Nom de modèle non valide"));
    QCOMPARE(p().messages[0].titre, QStringLiteral("Erreur"));
    QCOMPARE(EnvironnementTest::litOctets(env_.chemin(QStringLiteral("autre.maq"))),
             QByteArray("XC1 DUPONT\r\nC2 Dupont\r\n\r\n"));
    QVERIFY(!etat.TexteModifie);
    QCOMPARE(etat.FichierJeu, env_.chemin(QStringLiteral("autre.maq")));

    // A failed write keeps the old file and says so.
    const QString ancien = env_.chemin(QString(250, QLatin1Char('m')) + QStringLiteral(".maq"));
    EnvironnementTest::ecritOctets(ancien, "ANCIEN\r\n");
    p().fichiers.enqueue(ancien);
    QVERIFY(!e.EnregistreEditeur());
    QVERIFY(p().dernierMessage().startsWith(QStringLiteral("Impossible d'enregistrer le jeu d'essai\r") + ancien + u'\n'));
    QCOMPARE(p().messages.last().titre, QStringLiteral("Erreur !"));
    QCOMPARE(EnvironnementTest::litOctets(ancien), QByteArray("ANCIEN\r\n"));

    // The close box and Escape act as Quitter: a changed text is asked
    // about first; an unchanged one closes at once.
    QTest::keyClicks(e.Texte1, QStringLiteral("Y"));
    p().oublie();
    p().reponses.enqueue(vbCancel);
    e.close();
    QCOMPARE(p().dernierMessage(), QStringLiteral("Enregistrer maintenant ?"));
    QVERIFY(e.isVisible());
    p().reponses.enqueue(vbCancel);
    QTest::keyClick(&e, Qt::Key_Escape);
    QCOMPARE(p().messages.size(), 2);
    QVERIFY(e.isVisible());
    etat.TexteModifie = false;
    e.close();
    QVERIFY(!e.isVisible());

    // Escape typed in an unchanged text leaves at once, as the close box
    // does: it is no change of the text.
    Editeur f(etat, QStringLiteral("C1 DUPONT\r\n"));
    f.show();
    f.Texte1->setFocus();
    p().oublie();
    QTest::keyClick(f.Texte1, Qt::Key_Escape);
    QVERIFY2(p().messages.isEmpty(), qPrintable(p().dernierMessage()));
    QVERIFY(!f.isVisible());
    QVERIFY(!etat.TexteModifie);
  }
};

ZO_TEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
