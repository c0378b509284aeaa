/*
 * Edits the extra fields of one transaction, found in the model's `adds` by title. The constructor
 * keeps the field part of the matching lines in `chps`; adding and modifying both pass through
 * `ligneSaisie`, which checks the inputs and builds the list line. `Cde_OK_Click` removes the
 * lines that match the title and writes `chps` back under it, so an emptied list leaves the
 * transaction without added fields.
 */
#include "etatacmen3.h"

#include "nomsvb.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

const QString kRegleNomChamp = QStringLiteral("Un nom de champ doit être sur");
const QString kMessageLongueur = QStringLiteral("Vous devez préciser") + QChar(13) + QStringLiteral("la longueur du champ");

const std::array<QString, 8> EtatAcMen3::kTypes = {
    QStringLiteral("Char"), QStringLiteral("Bool"), QStringLiteral("Num "), QStringLiteral("Int "),
    QStringLiteral("Long"), QStringLiteral("Real"), QStringLiteral("Dbl "), QStringLiteral("Date")};

namespace {

// The title as the model's lines hold it: fields of a title typed with
// blanks at its ends still belong to the trimmed title, and a line written
// to the file never starts with a blank.
QString titreDesChamps(const QString &titre) { return Trim(titre); }

// A length is a whole number from 1.
bool longueurValide(const QString &texte) {
  const QString t = Trim(texte);
  if (t.isEmpty()) return false;
  // `isDigit` also accepts the digits of other scripts, hence the limit to ASCII. Signs and inner
  // blanks are refused here too.
  for (QChar c : t)
    if (!c.isDigit() || c.unicode() > 127) return false;
  // `toInt` gives 0 when the number does not fit an int, so 99999999999 is refused just like 0,
  // while 007 passes as 7.
  return t.toInt() >= 1;
}

}  // namespace

EtatAcMen3::EtatAcMen3(ModeleTraitement &modele) : m(modele) {
  TitMenu = m.TitreAjoutChamps;
  IntMenu = m.LibelleAjoutChamps;
  for (const QString &l : m.adds.lignes())
    if (memeTitre(LigneChamp::depuisTexte(l).transaction, TitMenu)) chps << LigneChamp::partieChamp(l);
  SourisNormale();
}

bool EtatAcMen3::demandeLongueur(const QString &type) {
  // The combo gives "Num " with its blank, but `chps_Click` puts the trimmed "Num" in the box;
  // both must ask for a length.
  const QString t = RTrim(type);
  return t == QLatin1String("Char") || t == QLatin1String("Num");
}

void EtatAcMen3::chps_Click(int position) {
  if (position < 0 || position >= chps.size()) return;
  chpsIndex = PositionSelectionnee = position;
  const LigneChamp c = LigneChamp::depuisTexteChamp(chps[position]);
  NomChp = Trim(c.nom);
  typchp = Trim(c.type);
  lg = Trim(c.longueur);
  Cde_AjoutEnabled = false;
  Cde_ModEnabled = Cde_SupEnabled = true;
  suite.focus = Saisie::NomChp;
}

void EtatAcMen3::NomChp_GotFocus() {
  suite.selection = Saisie::NomChp;
  if (NomChp.isEmpty()) {
    Cde_AjoutEnabled = true;
    Cde_ModEnabled = Cde_SupEnabled = false;
  }
}

void EtatAcMen3::lg_GotFocus() { suite.selection = Saisie::lg; }

void EtatAcMen3::typchp_Click() {
  lgEnabled = typchp == kTypes[0] || typchp == kTypes[2];
  if (!lgEnabled) lg.clear();
}

// Works on the input boxes themselves: the name is rewritten before it is checked, and a refused
// length is emptied. Each refusal sets the focus on the box at fault and returns an empty string,
// on which the callers leave `chps` and the inputs as they are.
QString EtatAcMen3::ligneSaisie() {
  NomChp = blancsEnSoulignes(NomChp);
  if (NomChp.isEmpty()) {
    messageLimite(kRegleNomChamp, kLimiteTitre);
    suite.focus = Saisie::NomChp;
    return {};
  }
  // The name becomes the names of the field's controls in the generated form.
  const QString refus = refusNomVB(NomChp, QStringLiteral("champ"));
  if (!refus.isEmpty()) {
    messageErreur(refus);
    suite.focus = Saisie::NomChp;
    return {};
  }
  if (demandeLongueur(typchp)) {
    if (!longueurValide(lg)) {
      messageErreur(kMessageLongueur);
      lg.clear();
      suite.focus = Saisie::lg;
      return {};
    }
  } else {
    // Drops a length left over from another type, so that an "Int " field is not stored with the
    // 10 of an earlier "Char".
    lg.clear();
  }
  return LigneChamp{{}, NomChp, typchp, Trim(lg)}.texteChamp();
}

void EtatAcMen3::Cde_Ajout_Click() {
  const QString ligne = ligneSaisie();
  if (ligne.isEmpty()) return;
  chps.append(ligne);
  Cde_Nouv_Click();
}

void EtatAcMen3::Cde_Mod_Click() {
  if (PositionSelectionnee < 0 || PositionSelectionnee >= chps.size()) return;
  const QString ligne = ligneSaisie();
  if (ligne.isEmpty()) return;
  chps[PositionSelectionnee] = ligne;
  Cde_Nouv_Click();
}

void EtatAcMen3::Cde_Sup_Click() {
  if (PositionSelectionnee < 0 || PositionSelectionnee >= chps.size()) return;
  chps.removeAt(PositionSelectionnee);
  chpsIndex = -1;
  Cde_AjoutEnabled = true;
  Cde_ModEnabled = Cde_SupEnabled = false;
  suite.focus = Saisie::NomChp;
}

void EtatAcMen3::Cde_Nouv_Click() {
  NomChp.clear();
  typchp.clear();
  lg.clear();
  suite.focus = Saisie::NomChp;
}

void EtatAcMen3::Cde_OK_Click() {
  // Same comparison as in the constructor, so the lines replaced are those that were loaded. The
  // loop runs backwards because each removal moves the later lines up.
  for (int i = m.adds.nombre() - 1; i >= 0; --i)
    if (memeTitre(LigneChamp::depuisTexte(m.adds.at(i)).transaction, TitMenu)) m.adds.retire(i);
  const QString titre = titreDesChamps(TitMenu);
  for (const QString &l : chps) m.adds.ajoute(LigneChamp::texte(titre, l));
  suite.ferme = suite.valide = true;
}

void EtatAcMen3::Cde_Fin_Click() { suite.ferme = true; }

}  // namespace zo::proto
