/*
 * Turns the command line or the edition into a PlanPrefer by looking up one row of a fixed table.
 * A numeric argument selects a page row, or a refusal when it is out of range; anything else
 * selects an edition row, with the last row as fallback. The chosen row's pages and routine lists
 * are then copied into the plan, which runs nothing itself.
 */
#include "planprefer.h"

#include <cmath>

#include "profil.h"
#include "texte.h"

namespace zo::prefer {

const QString kCaptionPrefer = QStringLiteral("Zo Case Préférences");

namespace {

using R = Routine;

struct Demarrage {
  QString nom;  // the page number, or the edition upper-cased ("" for any other)
  std::array<bool, 6> pages;
  QList<Routine> lectures;
  QList<Routine> ecritures;
  QString suffixe;
};

const QList<Routine> kLitVB = {R::LitVisual, R::LitVB416, R::LitVB432};
const QList<Routine> kEcritVB = {R::EcritVisual, R::EcritVB416, R::EcritVB432};

// Row order matters: the six page rows come first, at the index of their page, then the editions,
// and the row with the empty name must stay last because ligne() returns it when no name matches.
const QList<Demarrage> &tableDemarrage() {
  static const QList<Demarrage> t = {
      {QStringLiteral("0"), {1, 0, 0, 0, 0, 0}, {R::LitConceptuel}, {R::EcritConceptuel}, {}},
      {QStringLiteral("1"), {0, 1, 0, 0, 0, 0}, {R::LitLogique}, {R::EcritLogique}, {}},
      {QStringLiteral("2"), {0, 0, 1, 0, 0, 0}, {R::RemplitCibles, R::LitPhysique}, {R::EcritPhysique}, {}},
      {QStringLiteral("3"), {0, 0, 0, 1, 0, 0}, {}, {}, {}},
      {QStringLiteral("4"), {0, 0, 0, 0, 1, 0}, kLitVB, kEcritVB, {}},
      {QStringLiteral("5"), {0, 0, 0, 0, 0, 1}, {R::LitWeb}, {R::EcritWeb}, {}},
      {QStringLiteral("ALL"),
       {1, 1, 1, 1, 1, 1},
       {R::LitConceptuel, R::LitLogique, R::RemplitCibles, R::LitPhysique, R::LitVisual, R::LitVB416, R::LitVB432,
        R::LitWeb},
       {R::EcritConceptuel, R::EcritLogique, R::EcritPhysique, R::EcritVisual, R::EcritVB416, R::EcritVB432,
        R::EcritWeb},
       {}},
      {QStringLiteral("WEB"),
       {1, 1, 0, 1, 0, 1},
       {R::LitConceptuel, R::LitLogique, R::LitWeb},
       {R::EcritConceptuel, R::EcritLogique, R::EcritWeb},
       QStringLiteral(" - Génération Web")},
      {QStringLiteral("VISUAL"),
       {1, 1, 0, 1, 1, 0},
       {R::LitConceptuel, R::LitLogique, R::LitVisual, R::LitVB416, R::LitVB432},
       {R::EcritConceptuel, R::EcritLogique, R::EcritVisual, R::EcritVB416, R::EcritVB432},
       QStringLiteral(" - Génération Visual")},
      {QStringLiteral("SGBD"),
       {1, 1, 1, 1, 0, 0},
       {R::LitConceptuel, R::LitLogique, R::RemplitCibles, R::LitPhysique},
       {R::EcritConceptuel, R::EcritLogique, R::EcritPhysique},
       QStringLiteral(" - Génération Bases")},
      {QString(),
       {1, 1, 0, 1, 0, 0},
       {R::LitConceptuel, R::LitLogique},
       {R::EcritConceptuel, R::EcritLogique},
       QStringLiteral(" - Modèles de Données")},
  };
  return t;
}

constexpr int kPremiereEdition = 6;  // rows 0 to 5 are the pages

// The search starts at `depuis`, which keeps the two kinds of row apart: an edition spelled "4" is
// looked up from row 6, misses page row "4" and gets the last row.
const Demarrage &ligne(const QString &nom, int depuis) {
  for (int i = depuis; i < tableDemarrage().size(); ++i)
    if (tableDemarrage()[i].nom == nom) return tableDemarrage()[i];
  return tableDemarrage().last();  // any other edition
}

// The command line as a number, when it is one.
bool numero(const QString &texte, double &valeur) {
  bool ok = false;
  valeur = texte.toDouble(&ok);
  return ok && std::isfinite(valeur);
}

void applique(PlanPrefer &plan, const Demarrage &d) {
  plan.pages = d.pages;
  plan.lectures = d.lectures;
  plan.ecritures = d.ecritures;
  plan.hauteurSSTab2 = d.pages[4];
  plan.hauteurSSTab3 = d.pages[5];
}

}  // namespace

PlanPrefer planPrefer(const QString &ligneCommande, const QString &edition) {
  PlanPrefer plan;
  const QString argument = Trim(ligneCommande);
  double valeur = 0;
  if (!argument.isEmpty() && numero(argument, valeur)) {
    plan.modePage = true;
    // The range is tested on the double first, since converting a huge value to int is undefined.
    // The rounded page is tested again for the halves at the edges: 5.5 passes the first test,
    // becomes 6 and is refused, while 2.3 gives page 2.
    if (valeur < -0.5 || valeur > 5.5 || (plan.page = static_cast<int>(arrondi(valeur))) < 0 || plan.page > 5) {
      plan.refuse = true;
      // The condition above may already have stored a page, so it is put back to -1; the page
      // flags and routine lists stay empty.
      plan.page = -1;
      plan.message = QStringLiteral("Page de préférences inconnue : ") + argument;
      return plan;
    }
    applique(plan, ligne(QString::number(plan.page), 0));
    return plan;
  }
  plan.Edition = edition;
  // The lookup ignores case, so "Web" finds row "WEB", while plan.Edition keeps the spelling it
  // was given.
  const Demarrage &d = ligne(majuscules(edition), kPremiereEdition);
  applique(plan, d);
  if (!d.suffixe.isEmpty()) plan.caption = Trim(kCaptionPrefer) + d.suffixe;
  return plan;
}

PlanPrefer planPrefer(const QString &ligneCommande) {
  double valeur = 0;
  const QString argument = Trim(ligneCommande);
  // The argument is tested here as well so that LitEdition is called only in edition mode; in page
  // mode the empty edition passed on is never read.
  const bool modePage = !argument.isEmpty() && numero(argument, valeur);
  return planPrefer(ligneCommande, modePage ? QString() : zo::LitEdition());
}

}  // namespace zo::prefer
