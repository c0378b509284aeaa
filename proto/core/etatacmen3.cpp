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
  for (QChar c : t)
    if (!c.isDigit() || c.unicode() > 127) return false;
  return t.toInt() >= 1;
}

}  // namespace

EtatAcMen3::EtatAcMen3(ModeleTraitement &modele) : m(modele) {
  TitMenu = m.TitreAjoutChamps;
  IntMenu = m.LibelleAjoutChamps;
  for (const QString &l : m.adds.lignes())
    if (memeTitre(Champ(l, 1, 16), TitMenu)) chps << Mid(l, 17);
  SourisNormale();
}

bool EtatAcMen3::demandeLongueur(const QString &type) {
  const QString t = RTrim(type);
  return t == QLatin1String("Char") || t == QLatin1String("Num");
}

void EtatAcMen3::chps_Click(int position) {
  if (position < 0 || position >= chps.size()) return;
  chpsIndex = PositionSelectionnee = position;
  const QString &l = chps[position];
  NomChp = Trim(Champ(l, 1, 16));
  typchp = Trim(Champ(l, 18, 4));
  lg = Trim(Champ(l, 23, 3));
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
    lg.clear();
  }
  return aLargeur(Left(NomChp, 16), 16) + QLatin1Char(' ') + aLargeur(Left(typchp, 4), 4) + QLatin1Char(' ') +
         aLargeur(Left(Trim(lg), 3), 3);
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
  for (int i = m.adds.nombre() - 1; i >= 0; --i)
    if (memeTitre(Champ(m.adds.at(i), 1, 16), TitMenu)) m.adds.retire(i);
  const QString titre = aLargeur(Left(titreDesChamps(TitMenu), 16), 16);
  for (const QString &l : chps) m.adds.ajoute(aLargeur(titre + l, 50));
  suite.ferme = suite.valide = true;
}

void EtatAcMen3::Cde_Fin_Click() { suite.ferme = true; }

}  // namespace zo::proto
