// The rules of the individu and relation dialogs, the dictionary lists and
// the cardinality dialog, run on their state classes without a window.

#include <QTest>

#include "environnement.h"
#include "etatcards.h"
#include "etatgestobjet.h"
#include "etatlisteobjets.h"
#include "fabrique.h"
#include "principal.h"
#include "texte.h"

using namespace zo;
using namespace zo::mcd;

namespace {

// The carriage return is part of the text the tests compare, so a message with a blank or a line
// feed at that place fails. Property names share this text, even when the name is empty.
const QString kNomTropLong = QStringLiteral("Un nom d'objet doit être sur\r16 caractères Maximum");
const QString kDescriptionTropLongue = QStringLiteral("La description doit être sur\r50 caractères Maximum");

// Builds one property with its fields in the order name, format, length, identifier mark,
// description. The defaults give an unmarked Char of length 30; texte() then yields the line as
// the dialog's list holds it.
EntreePropriete prop(const QString &nom, const QString &format = QStringLiteral("Char"),
                     const QString &longueur = QStringLiteral("30"), const QString &id = QString(),
                     const QString &description = QString()) {
  return {nom, format, longueur, id, description};
}

// Individus CLIENT (CODE identifier, NOM) and ARTICLE, relations PASSE and
// FACTURE, links PASSE-CLIENT, PASSE-ARTICLE, FACTURE-CLIENT.
struct Exemple : fabrique::Modele {
  // Objects are numbered from 1 in order of creation, and the tests rely on it: CLIENT is individu
  // 1 and ARTICLE 2, PASSE is relation 1 and FACTURE 2. Adding an object or a link before these
  // shifts the numbers used below.
  Exemple() {
    fabrique::individu(m, QStringLiteral("CLIENT"), 1000, 1000);
    fabrique::individu(m, QStringLiteral("ARTICLE"), 1000, 4000);
    fabrique::relation(m, QStringLiteral("PASSE"), 5000, 1000);
    fabrique::relation(m, QStringLiteral("FACTURE"), 5000, 4000);
    // The arguments are the relation's number, then the individu's. Links 1 and 3 both end on
    // CLIENT and link 2 on ARTICLE, so a rename of CLIENT has two links to change and one to leave
    // alone.
    fabrique::lien(m, 1, 1);
    fabrique::lien(m, 1, 2, QStringLiteral("1,1"));
    fabrique::lien(m, 2, 1, QStringLiteral("(1)"));
    // CODE becomes entry 0 of the dialog's list and NOM entry 1; the clicks on 0 and 1 in the
    // tests depend on this order. The list's index starts at 0, unlike the object numbers.
    fabrique::proprietes(m, true, 1, {prop(QStringLiteral("CODE"), QStringLiteral("Num "), QStringLiteral("6"), QStringLiteral("*")),
                                      prop(QStringLiteral("NOM"))});
    m.setDescriptionIndividu(1, QStringLiteral("Les clients"));
  }
};

// Each value stands for one box filled and one handler called, in the switch of the test that uses
// it. The enum is unscoped and travels as int, so the data tables need no metatype for it.
enum Action { NomChange, NomPerte, NomOK, DescChange, ProlibChange, ProprieteChange, Modifier, FormatPerte,
              TailleChange, TailleModifier };
enum Champ { ChNom, ChDescription, ChProlib, ChPropriete, ChFormat, ChTaille };

// Reads back the box a row names in its "champ" column. The default branch serves ChTaille, so a
// new Champ value without its own case would silently compare the length box.
QString valeur(const EtatGestObjet &e, int champ) {
  switch (champ) {
    case ChNom: return e.NomObjet;
    case ChDescription: return e.DescriptionObjet;
    case ChProlib: return e.prolib;
    case ChPropriete: return e.Propriete;
    case ChFormat: return e.proF;
    default: return e.proT;
  }
}

}  // namespace

class TstRegles : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Every refused entry of GestInd: the exact message, the exclamation icon
  // and the title, and the box back to its value before the entry. Property
  // rows run on the entry NOM (Char, 30) clicked in the list.
  void refusedEntryShowsItsMessageAndPutsTheFieldBack_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("remis");
    const QString client = QStringLiteral("CLIENT");
    // The typed name has 17 characters: 7 + 1 + 7 + 1 + 1. The box goes back to the whole former
    // name and is not cut to the first 16 characters, unlike the description boxes below.
    QTest::newRow("17th character of the name") << int(NomChange) << QStringLiteral("CLIENTS_FIDELES_X") << kNomTropLong
                                               << int(ChNom) << client;
    // Lower case and a trailing blank still collide with ARTICLE: names are compared trimmed and
    // without regard to case.
    QTest::newRow("name of another individu") << int(NomPerte) << QStringLiteral("article ")
                                             << QStringLiteral("Un individu porte déjà ce nom !") << int(ChNom) << client;
    QTest::newRow("name of a relation") << int(NomPerte) << QStringLiteral("Facture")
                                       << QStringLiteral("Une relation porte déjà ce nom !") << int(ChNom) << client;
    // OK repeats the name check by itself. A user who presses it without leaving the box first
    // must not get past the rule applied on lost focus.
    QTest::newRow("relation name on OK") << int(NomOK) << QStringLiteral("PASSE")
                                        << QStringLiteral("Une relation porte déjà ce nom !") << int(ChNom) << client;
    // Three blanks count as an empty name, so the test for emptiness has to look at the trimmed
    // text.
    QTest::newRow("empty name on OK") << int(NomOK) << QStringLiteral("   ")
                                     << QStringLiteral("Saisie obligatoire du nom !") << int(ChNom) << client;
    // A description that is too long is cut to its first 50 characters and not put back to "Les
    // clients": what fits of the typed text is kept.
    QTest::newRow("description of 51") << int(DescChange) << QString(51, QLatin1Char('d')) << kDescriptionTropLongue
                                      << int(ChDescription) << QString(50, QLatin1Char('d'));
    // The 53 characters are 2 blanks, 48 p and " xy". Cut to 50 they leave the blanks and the 48
    // p, and trimming then leaves the 48 p. Trimming first would leave 51 characters, and the cut
    // would end in " x", so the expected value fixes the order of the two steps.
    QTest::newRow("property description of 51, cut then trimmed")
        << int(ProlibChange) << QStringLiteral("  ") + QString(48, QLatin1Char('p')) + QStringLiteral(" xy")
        << kDescriptionTropLongue << int(ChProlib) << QString(48, QLatin1Char('p'));
    QTest::newRow("17th character of a property") << int(ProprieteChange) << QStringLiteral("ABCDEFGHIJKLMNOPQ")
                                                 << kNomTropLong << int(ChPropriete) << QStringLiteral("NOM");
    // NOM is the edited entry, so the collision is with CODE, entry 0, found in spite of case and
    // the blanks around the name.
    QTest::newRow("property name of another entry") << int(Modifier) << QStringLiteral(" code ")
                                                   << QStringLiteral("Nom de propriété déjà utilisé !")
                                                   << int(ChPropriete) << QStringLiteral("NOM");
    // An empty property name is refused with the text about 16 characters, not with the "Saisie
    // obligatoire" text of the object's name.
    QTest::newRow("empty property name") << int(Modifier) << QString() << kNomTropLong << int(ChPropriete)
                                        << QStringLiteral("NOM");
    // The format, unlike names, is compared with its case: "char" is refused although "Char" is
    // valid.
    QTest::newRow("format in lower case") << int(FormatPerte) << QStringLiteral("char")
                                         << QStringLiteral("Le format doit être Char ou Num") << int(ChFormat)
                                         << QStringLiteral("Char");
    // The value put back is "30 " with its trailing blank: the length takes three characters in
    // the list's entry and comes back at that width.
    QTest::newRow("letter after a digit") << int(TailleChange) << QStringLiteral("1a")
                                         << QStringLiteral("La taille doit être numérique") << int(ChTaille)
                                         << QStringLiteral("30 ");
    QTest::newRow("pasted letter inside") << int(TailleChange) << QStringLiteral("1a2")
                                         << QStringLiteral("La taille doit être numérique") << int(ChTaille)
                                         << QStringLiteral("30 ");
    QTest::newRow("fourth digit") << int(TailleChange) << QStringLiteral("1000")
                                 << QStringLiteral("La taille doit être comprise entre 1 et 999") << int(ChTaille)
                                 << QStringLiteral("30 ");
    // Zero in one to three digits and an empty box are refused when Modifier is clicked. The four
    // texts are set without calling proT_Change, so the refusal comes from the click itself.
    for (const char *zero : {"0", "00", "000", ""})
      QTest::newRow(qPrintable(QStringLiteral("length '%1' on Modifier").arg(QLatin1String(zero))))
          << int(TailleModifier) << QString::fromLatin1(zero)
          << QStringLiteral("La taille doit être comprise entre 1 et 999") << int(ChTaille) << QStringLiteral("30 ");
  }

  void refusedEntryShowsItsMessageAndPutsTheFieldBack() {
    QFETCH(int, action);
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    QFETCH(int, champ);
    QFETCH(QString, remis);
    EnvironnementTest env;
    Exemple x;
    // The last argument picks the dialog: true for an individu, false for a relation. The same
    // number 1 then means CLIENT or PASSE.
    EtatGestObjet e(x.m, x.canevas, true);
    QVERIFY(e.charge(1));
    e.NomObjet_GotFocus();
    // Clicking entry 1 copies NOM, Char and 30 into the input boxes and makes it the entry that
    // Commande2_Click replaces. Without the click, the property rows would have no former value to
    // return to.
    e.Listpr_Click(1);
    QCOMPARE(e.Propriete, QStringLiteral("NOM"));

    // Setting a field of the state class triggers nothing, so the handler a window would call is
    // called by hand: _Change for typing, _LostFocus for leaving the box, Commande4 for OK,
    // Commande2 for Modifier.
    switch (action) {
      case NomChange: e.NomObjet = saisie; e.NomObjet_Change(); break;
      case NomPerte: e.NomObjet = saisie; e.NomObjet_LostFocus(); break;
      case NomOK: e.NomObjet = saisie; e.Commande4_Click(); break;
      case DescChange: e.DescriptionObjet = saisie; e.DescriptionObjet_Change(); break;
      case ProlibChange: e.prolib = saisie; e.prolib_Change(); break;
      case ProprieteChange: e.Propriete = saisie; e.Propriete_Change(); break;
      case Modifier: e.Propriete = saisie; e.Commande2_Click(); break;
      case FormatPerte: e.proF = saisie; e.proF_LostFocus(); break;
      case TailleChange: e.proT = saisie; e.proT_Change(); break;
      case TailleModifier: e.proT = saisie; e.Commande2_Click(); break;
    }

    const auto &messages = env.plateforme().messages;
    // Exactly one message: a check that ran again on the value put back and refused it would show
    // up here as a second one.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].texte, message);
    QCOMPARE(messages[0].style, int(vbExclamation));
    QCOMPARE(messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(valeur(e, champ), remis);
    // Nothing was written: the dialog is open, the list and the model as before.
    QVERIFY(!e.ferme);
    QCOMPARE(e.Listpr.size(), 2);
    QCOMPARE(Trim(Left(e.Listpr[1], 16)), QStringLiteral("NOM"));
    // The model keeps names padded with blanks to 16 characters, so the comparison needs aLargeur;
    // a bare "CLIENT" would not be equal.
    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("CLIENT"), 16));
    QVERIFY(!x.m.ModeleModifie);
  }

  // The relation dialog's name box: the same refusals against individus and
  // the other relations, its own name in another case accepted.
  void relationDialogNameChecks_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");  // empty: accepted
    // 17 characters again: 8 + 1 + 6 + 1 + 1.
    QTest::newRow("17th character") << int(NomChange) << QStringLiteral("COMMANDE_PASSEE_X") << kNomTropLong;
    QTest::newRow("name of an individu") << int(NomPerte) << QStringLiteral("client")
                                         << QStringLiteral("Un individu porte déjà ce nom !");
    QTest::newRow("name of another relation") << int(NomPerte) << QStringLiteral("Facture")
                                              << QStringLiteral("Une relation porte déjà ce nom !");
    QTest::newRow("individu name on OK") << int(NomOK) << QStringLiteral("ARTICLE")
                                         << QStringLiteral("Un individu porte déjà ce nom !");
    QTest::newRow("description of 51") << int(DescChange) << QString(51, QLatin1Char('d')) << kDescriptionTropLongue;
    // The dialog is open on PASSE itself, so the search for a namesake has to skip the object
    // being edited; otherwise changing only the case of a name would be refused.
    QTest::newRow("own name, other case") << int(NomOK) << QStringLiteral("passe") << QString();
  }
  void relationDialogNameChecks() {
    QFETCH(int, action);
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, false);
    QVERIFY(e.charge(1));
    QCOMPARE(e.NomObjet, QStringLiteral("PASSE"));
    e.NomObjet_GotFocus();
    switch (action) {
      case NomChange: e.NomObjet = saisie; e.NomObjet_Change(); break;
      case NomPerte: e.NomObjet = saisie; e.NomObjet_LostFocus(); break;
      case NomOK: e.NomObjet = saisie; e.Commande4_Click(); break;
      // The table has four actions, so the default branch is DescChange. A row with another action
      // added to the table would land here and test the description instead.
      default: e.DescriptionObjet = saisie; e.DescriptionObjet_Change(); break;
    }
    const auto &messages = env.plateforme().messages;
    // An empty expected message marks a row to be accepted. Such a row must use NomOK, since the
    // checks that follow expect the dialog closed and the name already written to the model.
    if (message.isEmpty()) {
      QVERIFY(messages.isEmpty());
      QVERIFY(e.ferme);
      QCOMPARE(x.m.NomsRelations[1], aLargeur(saisie, 16));
      // The name is stored in the case typed, "passe", and link 1 follows it. nomsLien gives the
      // relation's name first and the individu's second, without padding.
      QCOMPARE(fabrique::nomsLien(x.m, 1).first, saisie);
      return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].texte, message);
    QCOMPARE(messages[0].titre, QStringLiteral("Erreur !"));
    // A refused description keeps its first 50 characters, while a refused name returns to PASSE,
    // so the two need different expectations.
    if (action == DescChange)
      QCOMPARE(e.DescriptionObjet, QString(50, QLatin1Char('d')));
    else
      QCOMPARE(e.NomObjet, QStringLiteral("PASSE"));
    QVERIFY(!e.ferme);
    QCOMPARE(x.m.NomsRelations[1], aLargeur(QStringLiteral("PASSE"), 16));
    QCOMPARE(fabrique::nomsLien(x.m, 1).first, QStringLiteral("PASSE"));
  }

  // A failed format or digit check puts the value back and the entry goes
  // on with it; two refusals in one click give two messages.
  void formatAndDigitRefusalsLetTheEntryGoOn() {
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(1);
    e.Listpr_Click(1);
    // proF_LostFocus is not called, so the bad format is still in the box when Modifier is clicked
    // and the click has to check it.
    e.proF = QStringLiteral("Texte");
    e.prolib = QStringLiteral("Nom du client");
    e.Commande2_Click();
    QCOMPARE(env.plateforme().messages.size(), 1);
    // The click went through in spite of its message: the entry has the new description, with the
    // format back at Char and the length still 30.
    QCOMPARE(e.Listpr[1], prop(QStringLiteral("NOM"), QStringLiteral("Char"), QStringLiteral("30"), QString(),
                               QStringLiteral("Nom du client")).texte());
  }

  // The entry's columns as typed, names with inner blanks, the lengths at
  // the ends of the range, "Num" stored as "Num ".
  void acceptedEntriesAreBuiltColumnByColumn() {
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, true);
    // ARTICLE has no properties, so the list starts empty and last() below is the entry just
    // added.
    e.charge(2);
    QCOMPARE(e.Listpr.size(), 0);
    // The texts are UTF-8 literals, decoded with fromUtf8 so that "Née le" keeps its accents. The
    // first row also shows how names are treated: outer blanks go, the inner one becomes "_",
    // which gives date_naissance.
    const struct {
      const char *nom, *format, *taille, *description;
      bool identifiant;
      QString attendu;
    } cas[] = {
        {"  date naissance ", "Char", "8", "Née le", false,
         prop(QStringLiteral("date_naissance"), QStringLiteral("Char"), QStringLiteral("8"), QString(), QStringLiteral("Née le")).texte()},
        {"REF", " Num", " 999 ", "", true,
         prop(QStringLiteral("REF"), QStringLiteral("Num "), QStringLiteral("999"), QStringLiteral("*")).texte()},
        {"prix", "Num", "1", "", false, prop(QStringLiteral("prix"), QStringLiteral("Num"), QStringLiteral("1")).texte()},
    };
    for (const auto &c : cas) {
      e.Propriete = QString::fromUtf8(c.nom);
      e.proF = QString::fromUtf8(c.format);
      e.proT = QString::fromUtf8(c.taille);
      e.prolib = QString::fromUtf8(c.description);
      e.Coche1 = c.identifiant;
      e.Commande1_Click();
      QCOMPARE(e.Listpr.last(), c.attendu);
      // "&Nouveau" ran: the inputs are empty for the next entry.
      QCOMPARE(e.Propriete, QString());
      QCOMPARE(e.proF, QStringLiteral("Char"));
      // 999 means that no entry is being edited. It cannot clash with a real index, as the list
      // holds at most 99 entries.
      QCOMPARE(e.EntreeEditee, 999);
    }
    QVERIFY(env.plateforme().messages.isEmpty());
    QCOMPARE(e.Listpr.size(), 3);
    // Positions count from 1: the format starts at 21 and the length at 29. Reading them directly
    // checks the layout itself, which a comparison with texte() alone could miss if both sides
    // shared the same mistake.
    QCOMPARE(Mid(e.Listpr[1], 21, 4), QStringLiteral("Num "));
    QCOMPARE(Mid(e.Listpr[1], 29, 3), QStringLiteral("999"));
  }

  // Duplicates: checked from the very first action, a modified entry may
  // keep its own name, and a new entry never skips an entry of the list
  // (after a removal the edited index points at another entry).
  void duplicatePropertyNames() {
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(1);
    // No entry has been clicked yet, and the name differs from NOM only in case: the refusal
    // depends neither on a former click nor on the spelling.
    e.Propriete = QStringLiteral("Nom");
    e.proT = QStringLiteral("10");
    e.Commande1_Click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Nom de propriété déjà utilisé !"));
    QCOMPARE(e.Listpr.size(), 2);

    // Messages pile up in the test environment, so the earlier refusal has to be dropped before
    // the check that this modification gives none.
    env.plateforme().oublie();
    e.Listpr_Click(1);
    e.proT = QStringLiteral("40");
    // The box still holds NOM, the entry's own name: Modifier leaves the edited entry out of the
    // search for duplicates, so only the length changes, to "40 ".
    e.Commande2_Click();
    QVERIFY(env.plateforme().messages.isEmpty());
    QCOMPARE(Mid(e.Listpr[1], 29, 3), QStringLiteral("40 "));

    e.Listpr_Click(0);
    e.Commande3_Click();  // CODE goes; NOM is now entry 0, the edited index
    QCOMPARE(e.Listpr.size(), 1);
    QVERIFY(e.Commande1Enabled);
    // The edited index may be left out of the search only for Modifier. If the addition skipped
    // entry 0 too, this "nom" would slip in beside NOM.
    e.Propriete = QStringLiteral("nom");
    e.proT = QStringLiteral("5");
    e.Commande1_Click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Nom de propriété déjà utilisé !"));
    QCOMPARE(e.Listpr.size(), 1);
  }

  // The identifier box: unavailable while another entry is the identifier,
  // available and ticked on the identifier, free again once the mark is
  // removed or the entry deleted. An individu never gets two identifiers,
  // whatever the order of clicks.
  void oneIdentifierAtMost() {
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(1);
    QCOMPARE(e.IdentifiantPresent, 1);
    // CODE carries the mark from loading on, so the box is unavailable before any entry is
    // clicked.
    QVERIFY(!e.Coche1Enabled);
    e.Listpr_Click(1);
    QVERIFY(!e.Coche1Enabled);
    QVERIFY(!e.Coche1);
    e.Listpr_Click(0);
    QVERIFY(e.Coche1Enabled);
    QVERIFY(e.Coche1);

    // After the identifier was clicked, a new entry cannot take the mark.
    e.Commande6_Click();
    QVERIFY(!e.Coche1Enabled);
    e.Listpr_Click(0);
    // The click on CODE left the box ticked and the length at 6. Emptying the name and returning
    // to its box opens the way to an addition with the tick still on, the case in which a second
    // identifier could appear.
    e.Propriete.clear();
    e.Propriete_GotFocus();  // an empty name makes "A&jouter" available
    QVERIFY(e.Commande1Enabled);
    QVERIFY(e.Coche1);
    e.Propriete = QStringLiteral("VILLE");
    e.Commande1_Click();
    QCOMPARE(e.Listpr.size(), 3);
    // Position 36 of an entry is the mark, "*" or a blank. CODE keeps it, and VILLE, added as
    // entry 2 with the box ticked, does not receive it.
    QCOMPARE(Mid(e.Listpr[0], 36, 1), QStringLiteral("*"));
    QCOMPARE(Mid(e.Listpr[2], 36, 1), QStringLiteral(" "));

    // Untick the identifier and modify: the mark goes, the box is free.
    e.Listpr_Click(0);
    e.Coche1 = false;
    e.Commande2_Click();
    QCOMPARE(Mid(e.Listpr[0], 36, 1), QStringLiteral(" "));
    QCOMPARE(e.IdentifiantPresent, 0);
    // No entry has the mark any more, so an entry that never had it, VILLE, can now take it.
    e.Listpr_Click(2);
    QVERIFY(e.Coche1Enabled);
    e.Coche1 = true;
    e.Commande2_Click();
    QCOMPARE(Mid(e.Listpr[2], 36, 1), QStringLiteral("*"));
    QVERIFY(!e.Coche1Enabled);

    // Deleting the identifier frees the box, also after another click.
    e.Listpr_Click(2);
    e.Commande3_Click();
    QVERIFY(e.Coche1Enabled);
    QVERIFY(!e.Coche1);
    e.Listpr_Click(1);
    QVERIFY(e.Coche1Enabled);
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  // A loaded model may mark several identifiers: modifying one that keeps
  // its tick keeps its mark; unticking it removes only that mark.
  void modifiedIdentifierKeepsItsMarkBesideAnother() {
    EnvironnementTest env;
    Exemple x;
    const QString etoile = QStringLiteral("*");
    // The properties are written straight into the model, past the dialog's rule of a single
    // identifier. A and B both have the mark, C has none.
    fabrique::proprietes(x.m, true, 2, {prop(QStringLiteral("A"), QStringLiteral("Char"), QStringLiteral("5"), etoile),
                                        prop(QStringLiteral("B"), QStringLiteral("Char"), QStringLiteral("5"), etoile),
                                        prop(QStringLiteral("C"))});
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(2);
    e.Listpr_Click(1);
    QVERIFY(e.Coche1Enabled && e.Coche1);
    e.proT = QStringLiteral("12");
    e.Commande2_Click();
    // Another marked entry exists, A, but that must not cost B its own mark while its tick is on;
    // only the length changes, from 5 to 12.
    QCOMPARE(e.Listpr[1], prop(QStringLiteral("B"), QStringLiteral("Char"), QStringLiteral("12"), etoile).texte());
    QCOMPARE(Mid(e.Listpr[0], 36, 1), etoile);

    e.Listpr_Click(1);
    e.Coche1 = false;
    e.Commande2_Click();
    QCOMPARE(Mid(e.Listpr[1], 36, 1), QStringLiteral(" "));
    QCOMPARE(Mid(e.Listpr[0], 36, 1), etoile);
    // A still has the mark, so the box stays unavailable for other entries after B has lost its
    // own.
    QVERIFY(!e.Coche1Enabled);
    QVERIFY(env.plateforme().messages.isEmpty());
  }

  // Both dialogs share one state class, so the box exists as a field even for a relation. Its
  // value has to be ignored there, and the entry expected has no mark.
  void relationEntriesNeverCarryTheMark() {
    EnvironnementTest env;
    Exemple x;
    EtatGestObjet e(x.m, x.canevas, false);
    e.charge(1);
    e.Propriete = QStringLiteral("DATE");
    e.proT = QStringLiteral("8");
    e.Coche1 = true;  // no such box on GestRel
    e.Commande1_Click();
    QCOMPARE(e.Listpr, QStringList{prop(QStringLiteral("DATE"), QStringLiteral("Char"), QStringLiteral("8")).texte()});
  }

  // mvt_Click(0) moves the current entry up and mvt_Click(1) down. A move with nothing current or
  // past either end leaves the list alone, without wrapping round.
  void moveButtons() {
    EnvironnementTest env;
    Exemple x;
    fabrique::proprietes(x.m, true, 2, {prop(QStringLiteral("A")), prop(QStringLiteral("B")), prop(QStringLiteral("C"))});
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(2);
    const QStringList avant = e.Listpr;
    e.mvt_Click(0);  // nothing current
    e.Listpr_Click(0);
    e.mvt_Click(0);  // already first
    e.Listpr_Click(2);
    e.mvt_Click(1);  // already last
    QCOMPARE(e.Listpr, avant);

    // From A, B, C the list becomes A, C, B. The selection and the edited index follow the entry
    // to 1; if they stayed at 2, the next Modifier or removal would hit B.
    e.mvt_Click(0);  // C up
    QCOMPARE(e.Listpr, (QStringList{avant[0], avant[2], avant[1]}));
    QCOMPARE(e.ListprIndex, 1);
    QCOMPARE(e.EntreeEditee, 1);
    QCOMPARE(e.Propriete, QStringLiteral("C"));
    QVERIFY(e.Commande2Enabled && e.Commande3Enabled && !e.Commande1Enabled);
    e.Listpr_Click(0);
    // A goes from 0 to 1, which turns A, C, B into C, A, B.
    e.mvt_Click(1);  // A down
    QCOMPARE(e.Listpr, (QStringList{avant[2], avant[0], avant[1]}));
    QCOMPARE(e.ListprIndex, 1);
  }

  // The work record holds 99 whole entries: the 100th is refused when added,
  // and 99 are stored and read back intact.
  void hundredthPropertyIsRefused() {
    EnvironnementTest env;
    Exemple x;
    QList<EntreePropriete> pleines;
    // P1 to P99 have lengths equal to their numbers, so an entry that was cut, shifted or swapped
    // in the record would differ from its neighbours and be noticed.
    for (int k = 1; k <= 99; ++k) pleines << prop(QStringLiteral("P%1").arg(k), QStringLiteral("Num "), QString::number(k));
    fabrique::proprietes(x.m, true, 2, pleines);
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(2);
    QCOMPARE(e.Listpr.size(), 99);
    e.Propriete = QStringLiteral("P100");
    e.proT = QStringLiteral("3");
    e.Commande1_Click();
    QCOMPARE(env.plateforme().messages.size(), 1);
    QCOMPARE(env.plateforme().messages[0].texte, kMessageTropDeProprietes);
    QCOMPARE(env.plateforme().messages[0].titre, QStringLiteral("Erreur !"));
    QCOMPARE(e.Listpr.size(), 99);
    QCOMPARE(e.Propriete, QStringLiteral("P100"));  // kept, to be used elsewhere

    // Taken after the refusal and compared with what is read back from the model once OK has
    // written it: all 99 entries must survive, the last one included.
    const QStringList attendu = e.Listpr;
    e.Commande4_Click();
    QVERIFY(e.ferme);
    QCOMPARE(fabrique::entrees(x.m, true, 2), attendu);
  }

  // OK on an individu: new name (blanks to "_") carried into its links only,
  // description, the edited properties in list order, the box composed, the
  // model modified; the relation dialog likewise renames its links.
  void okWritesTheObjectBack() {
    EnvironnementTest env;
    Exemple x;
    // With the property display on, the box caption contains the properties, which lets the end of
    // the test check their order there too.
    x.m.AfficheProprietes = true;
    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(1);
    QCOMPARE(e.NomObjet, QStringLiteral("CLIENT"));
    // The description arrives in the box padded to 50 characters, as the model stores it.
    QCOMPARE(e.DescriptionObjet, aLargeur(QStringLiteral("Les clients"), 50));
    QVERIFY(x.m.Texte1[1].Tag.isEmpty());
    e.NomObjet = QStringLiteral(" bon client ");
    e.NomObjet_LostFocus();
    QCOMPARE(e.NomObjet, QStringLiteral("bon_client"));
    e.DescriptionObjet = QStringLiteral("Clients fidèles");
    // NOM is moved above CODE, so the stored properties and the caption must both show the new
    // order and not the one first loaded.
    e.Listpr_Click(1);
    e.mvt_Click(0);
    e.Commande4_Click();
    QVERIFY(e.ferme && e.valide);
    QVERIFY(env.plateforme().messages.isEmpty());

    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("bon_client"), 16));
    QCOMPARE(x.m.descriptionIndividu(1), aLargeur(QStringLiteral("Clients fidèles"), 50));
    // Links 1 and 3 end on the renamed individu and change on that side only; link 2 ends on
    // ARTICLE and must keep both its names.
    QCOMPARE(fabrique::nomsLien(x.m, 1), qMakePair(QStringLiteral("PASSE"), QStringLiteral("bon_client")));
    QCOMPARE(fabrique::nomsLien(x.m, 2), qMakePair(QStringLiteral("PASSE"), QStringLiteral("ARTICLE")));
    QCOMPARE(fabrique::nomsLien(x.m, 3), qMakePair(QStringLiteral("FACTURE"), QStringLiteral("bon_client")));
    const QStringList props = fabrique::entrees(x.m, true, 1);
    QCOMPARE(props.size(), 2);
    QCOMPARE(Trim(Left(props[0], 16)), QStringLiteral("NOM"));
    QCOMPARE(Trim(Left(props[1], 16)), QStringLiteral("CODE"));
    QVERIFY(x.m.Texte1[1].Caption.startsWith(QStringLiteral("bon_client\r")));
    // Each property has its own line, opened by a carriage return, then "*" for the identifier or
    // a blank for the others.
    QVERIFY(x.m.Texte1[1].Caption.endsWith(QStringLiteral("\r NOM\r*CODE")));
    QVERIFY(x.m.Texte1[1].Tag.isEmpty());
    QVERIFY(x.m.ModeleModifie);

    // The second dialog works on the model the first one has just changed, so link 3 must end up
    // with both new names, EMET and bon_client.
    EtatGestObjet r(x.m, x.canevas, false);
    r.charge(2);
    r.NomObjet = QStringLiteral("EMET");
    r.Commande4_Click();
    QCOMPARE(x.m.NomsRelations[2], aLargeur(QStringLiteral("EMET"), 16));
    QCOMPARE(fabrique::nomsLien(x.m, 3), qMakePair(QStringLiteral("EMET"), QStringLiteral("bon_client")));
    QCOMPARE(fabrique::nomsLien(x.m, 1).first, QStringLiteral("PASSE"));
  }

  // Quit after list changes leaves the object as it was; OK without a
  // change still marks the model modified. The own name in another case is
  // accepted.
  void quitChangesNothingOkAlwaysMarksModified() {
    EnvironnementTest env;
    Exemple x;
    const QStringList avant = fabrique::entrees(x.m, true, 1);
    {
      // The edits touch the list, the inputs and the name. All of these live in the dialog's state
      // until OK, so Commande5_Click has nothing to undo in the model.
      EtatGestObjet e(x.m, x.canevas, true);
      e.charge(1);
      e.Listpr_Click(0);
      e.Commande3_Click();
      e.Propriete = QStringLiteral("X");
      e.proT = QStringLiteral("1");
      e.Commande1_Click();
      e.NomObjet = QStringLiteral("AUTRE");
      e.Commande5_Click();
      // Both ways out set ferme; valide tells OK from Quit.
      QVERIFY(e.ferme && !e.valide);
    }
    QCOMPARE(fabrique::entrees(x.m, true, 1), avant);
    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("CLIENT"), 16));
    QVERIFY(!x.m.ModeleModifie);

    EtatGestObjet e(x.m, x.canevas, true);
    e.charge(1);
    e.Commande4_Click();
    QVERIFY(e.ferme);
    QVERIFY(x.m.ModeleModifie);
    QCOMPARE(fabrique::entrees(x.m, true, 1), avant);

    EtatGestObjet f(x.m, x.canevas, true);
    f.charge(1);
    f.NomObjet = QStringLiteral("client");
    f.Commande4_Click();
    QVERIFY(f.ferme);
    QCOMPARE(fabrique::nomsLien(x.m, 1).second, QStringLiteral("client"));
  }

  // ---- Dictionary lists ---------------------------------------------------------------

  void listShowsVisibleObjectsSortedByName() {
    EnvironnementTest env;
    fabrique::Modele x;
    fabrique::individu(x.m, QStringLiteral("CLIENT"));
    fabrique::individu(x.m, QStringLiteral("ARTICLE"));
    fabrique::individu(x.m, QStringLiteral("ANCIEN"));
    fabrique::individu(x.m, QStringLiteral("COMMANDE"));
    // ANCIEN would sort first if it were still listed. Its number 3 is not given to another
    // object: COMMANDE stays number 4.
    fabrique::supprimeIndividu(x.m, 3);
    EtatListeObjets l(x.m, x.canevas, true);
    l.charge();
    // A row is the name padded to 50 characters, a blank and the object's number. The number links
    // the sorted row to its object: row 2 leads to object 4 below.
    QCOMPARE(l.Liste.lignes(), (QStringList{
                                   aLargeur(QStringLiteral("ARTICLE"), 50) + QStringLiteral(" 2"),
                                   aLargeur(QStringLiteral("CLIENT"), 50) + QStringLiteral(" 1"),
                                   aLargeur(QStringLiteral("COMMANDE"), 50) + QStringLiteral(" 4"),
                               }));
    QVERIFY(!l.Commande1Enabled);
    l.Liste_Click(2);
    QCOMPARE(x.m.ObjetCourant, 4);
    QCOMPARE(l.NomObjet, QStringLiteral("COMMANDE"));
    QVERIFY(l.Commande1Enabled);
  }

  // A rename from the list: "_" for blanks, the links, the box caption with
  // and without the property display, the list rebuilt with nothing chosen,
  // the model modified; and the saved .mcd carries the new name everywhere.
  void listRenameReachesLinksCaptionAndFile() {
    for (const bool affiche : {false, true}) {
      EnvironnementTest env;
      Exemple x;
      x.m.AfficheProprietes = affiche;
      x.m.CheminModele = env.chemin(QStringLiteral("ventes.mcd"));
      EtatListeObjets l(x.m, x.canevas, true);
      l.charge();
      // Sorted by name, ARTICLE is row 0 and CLIENT row 1, although CLIENT is object 1.
      l.Liste_Click(1);  // CLIENT
      QCOMPARE(l.NomObjet, QStringLiteral("CLIENT"));
      l.NomObjet_GotFocus();
      // NomObjet_LostFocus is not called, so replacing the blank with "_" falls to the rename
      // button.
      l.NomObjet = QStringLiteral("bon client");
      l.Commande1_Click();
      QVERIFY(env.plateforme().messages.isEmpty());

      QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("bon_client"), 16));
      QCOMPARE(Left(x.m.Texte1[1].Caption, 10), QStringLiteral("bon_client"));
      // A carriage return appears in the caption only when the properties are displayed, so its
      // presence must equal the setting.
      QCOMPARE(x.m.Texte1[1].Caption.contains(QLatin1Char('\r')), affiche);
      QCOMPARE(fabrique::nomsLien(x.m, 1).second, QStringLiteral("bon_client"));
      QCOMPARE(fabrique::nomsLien(x.m, 2).second, QStringLiteral("ARTICLE"));
      QCOMPARE(fabrique::nomsLien(x.m, 3).second, QStringLiteral("bon_client"));
      QCOMPARE(l.Liste.at(1), aLargeur(QStringLiteral("bon_client"), 50) + QStringLiteral(" 1"));
      QCOMPARE(l.ListeIndex, -1);
      QVERIFY(!l.Commande1Enabled);
      QCOMPARE(l.NomObjet, QString());
      QVERIFY(x.m.ModeleModifie);

      QVERIFY(x.m.SauveModele());
      // The file is read back record by record. One individu, links 1 and 3, and the properties
      // CODE and NOM must name the new owner: 1, 2 and 2.
      int individus = 0, liens = 0, proprietes = 0;
      for (const FicheMCD &f : fabrique::fiches(x.m.CheminModele)) {
        if (f.type == FicheIndividu && Trim(f.nom) == QStringLiteral("bon_client")) ++individus;
        if (f.type == FicheLien && Trim(f.nomIndividu) == QStringLiteral("bon_client")) ++liens;
        if (f.type == FicheProprieteIndividu && Trim(f.proprietaire) == QStringLiteral("bon_client")) ++proprietes;
        // The search is case-sensitive, so "bon_client" does not count as the old name. A new name
        // in capitals containing CLIENT would make this check fail.
        QVERIFY2(!f.nom.contains(QStringLiteral("CLIENT")) && !f.nomIndividu.contains(QStringLiteral("CLIENT")) &&
                     !f.proprietaire.contains(QStringLiteral("CLIENT")),
                 "the old name is left in the file");
      }
      QCOMPARE(individus, 1);
      QCOMPARE(liens, 2);
      QCOMPARE(proprietes, 2);
    }
  }

  // The row chosen at the start stays current through the refusals, which lets the last click
  // rename CLIENT without another choice in the list.
  void listRenameRefusalsAndSameName() {
    EnvironnementTest env;
    Exemple x;
    EtatListeObjets l(x.m, x.canevas, true);
    l.charge();
    l.Liste_Click(1);  // CLIENT
    l.NomObjet_GotFocus();
    l.NomObjet = QStringLiteral("facture");
    l.Commande1_Click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Une relation porte déjà ce nom !"));
    QCOMPARE(l.NomObjet, QStringLiteral("CLIENT"));
    QCOMPARE(x.m.NomsIndividus[1], aLargeur(QStringLiteral("CLIENT"), 16));
    l.NomObjet = QStringLiteral("Article");
    l.Commande1_Click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Un individu porte déjà ce nom !"));
    l.NomObjet = QStringLiteral("CLIENT_FIDELE_XYZ");
    l.NomObjet_Change();
    QCOMPARE(env.plateforme().dernierMessage(), kNomTropLong);
    QCOMPARE(l.NomObjet, QStringLiteral("CLIENT"));
    QVERIFY(!x.m.ModeleModifie);

    // An empty box: nothing, no message.
    env.plateforme().oublie();
    // Blank input is passed over in silence here, whereas OK in the object dialog answers it with
    // a message.
    l.NomObjet = QStringLiteral("  ");
    l.Commande1_Click();
    QVERIFY(env.plateforme().messages.isEmpty());
    QVERIFY(!x.m.ModeleModifie);

    // The unchanged name: accepted, no link renamed, model modified.
    const auto noms = [&] {
      // Reads the names of all links afresh at each call, numbered from 1 to NbLiens, to compare
      // them before and after the click.
      QList<QPair<QString, QString>> n;
      for (int k = 1; k <= x.m.NbLiens; ++k) n << fabrique::nomsLien(x.m, k);
      return n;
    };
    const auto avant = noms();
    l.NomObjet = QStringLiteral("CLIENT");
    l.Commande1_Click();
    QVERIFY(env.plateforme().messages.isEmpty());
    QVERIFY(x.m.ModeleModifie);
    QCOMPARE(noms(), avant);
    // Equality before and after would also hold if the links had been wrong from the start, so one
    // known name is checked as well.
    QCOMPARE(avant[0].second, QStringLiteral("CLIENT"));
  }

  void relationListRenamesAndRedraws() {
    EnvironnementTest env;
    Exemple x;
    EtatListeObjets l(x.m, x.canevas, false);
    l.charge();
    QCOMPARE(Trim(Left(l.Liste.at(0), 16)), QStringLiteral("FACTURE"));
    // FACTURE sorts before PASSE, so row 0 is relation 2, the reverse of the order of creation.
    l.Liste_Click(0);
    QCOMPARE(x.m.ObjetCourant, 2);
    l.NomObjet = QStringLiteral("client");  // an individu's name in another case
    l.Commande1_Click();
    QCOMPARE(env.plateforme().dernierMessage(), QStringLiteral("Un individu porte déjà ce nom !"));
    l.Liste_Click(0);
    l.NomObjet = QStringLiteral("EMET");
    l.Commande1_Click();
    QCOMPARE(x.m.NomsRelations[2], aLargeur(QStringLiteral("EMET"), 16));
    QCOMPARE(fabrique::nomsLien(x.m, 3).first, QStringLiteral("EMET"));
    // Redrawn with its name, at once.
    QCOMPARE(x.canevas.dessinRelation(2).placeNom, 2);
  }

  // ---- Cardinality dialog ----------------------------------------------------------------

  void cardinalityDialog() {
    EnvironnementTest env;
    Exemple x;
    x.m.CheminModele = env.chemin(QStringLiteral("c.mcd"));
    EtatCards c(x.m);
    QVERIFY(c.charge(3));
    QCOMPARE(c.Option, 4);  // "(1)": Lien identifiant
    // "2,N" is none of the dialog's five choices. Loading still succeeds, with no option chosen
    // (-1), and the caption must survive until it is saved below.
    x.m.Cardins[1].Caption = QStringLiteral("2,N");
    QVERIFY(c.charge(1));
    QCOMPARE(c.Option, -1);
    // The model has three links, so number 4 is refused. Link 3 is loaded again next, before an
    // option is clicked.
    QVERIFY(!c.charge(4));

    c.charge(3);
    // A width that is plainly wrong shows that the option click measures the label again for its
    // new text.
    x.m.Cardins[3].Width = 1;
    c.Option_Click(1);
    QCOMPARE(x.m.Cardins[3].Caption, QStringLiteral("0,N"));  // before OK
    QCOMPARE(x.m.Cardins[3].Width, x.m.vue().tailleTexte(QStringLiteral("0,N"), x.m.Cardins[3]).width());
    // The option click writes the caption at once, but only Commande1_Click marks the model as
    // modified.
    QVERIFY(!x.m.ModeleModifie);
    c.Commande1_Click();
    QVERIFY(c.ferme);
    QVERIFY(x.m.ModeleModifie);

    // Each of the five options is put on link 2 and saved without OK: the file takes the captions
    // as they stand. Links 1 and 3 must keep "2,N" and "0,N" on every pass. The option's index is
    // also the index in kCardinalites, as with 1 for "0,N".
    for (int k = 0; k < 5; ++k) {
      c.charge(2);
      c.Option_Click(k);
      QVERIFY(x.m.SauveModele());
      QStringList cards;
      for (const FicheMCD &f : fabrique::fiches(x.m.CheminModele))
        if (f.type == FicheLien) cards << f.cardinalite;
      QCOMPARE(cards, (QStringList{QStringLiteral("2,N"), kCardinalites[k], QStringLiteral("0,N")}));
    }
  }
};

// The tests drive state classes only, so the program runs without a GUI. The .moc include that
// follows is needed because the Q_OBJECT class is declared in a source file and not in a header.
ZO_TEST_GUILESS_MAIN(TstRegles)
#include "tst_regles.moc"
