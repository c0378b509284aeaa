#include "etatoptimise.h"

#include <algorithm>

#include "generemcd.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

namespace {

// Moves the selected items of one list, top to bottom, to the end of the other.
void deplace(QStringList &de, QStringList &vers, const QList<int> &selection) {
  QList<int> s = selection;
  std::sort(s.begin(), s.end());
  s.erase(std::unique(s.begin(), s.end()), s.end());
  for (int k : s)
    if (k >= 0 && k < de.size()) vers << de[k];
  for (auto it = s.crbegin(); it != s.crend(); ++it)
    if (*it >= 0 && *it < de.size()) de.removeAt(*it);
}

}  // namespace

EtatOptimise::EtatOptimise(ModeleMLD &modele, int i) : m(modele), i_(i) {
  Etiquette4 = m.ModeCodasyl ? QStringLiteral("Record :") : QStringLiteral("Table :");
  Etiquette2 = m.ModeCodasyl ? QStringLiteral("       Attributs                     existants")
                             : QStringLiteral("       Colonnes                    existantes");
  Etiquette3 = m.ModeCodasyl ? QStringLiteral("      Attributs                    de l'index")
                             : QStringLiteral("      Colonnes                    de l'index");
  record = m.record[i].nom();
  indlib = m.descriptionRecord(i);
  for (const QString &e : lignesAttributs(m, i)) {
    const QString nom = Left(e, 16);
    attributs_ << nom;
    const QString taille = Mid(e, 29, 3);
    const bool booleen = Trim(taille).isEmpty() && majuscules(Mid(e, 21, 4)) == QLatin1String("BOOL");
    if (booleen || Val(taille) >= 256) continue;
    collist << nom;
  }
  for (int k = 0; k < m.listind.nombre();) {
    const QString l = m.listind.at(k);
    if (Trim(Left(l, 16)) == record) {
      listind << aLargeur(Mid(l, 17), 129);
      m.listind.retire(k);
    } else {
      ++k;
    }
  }
  SourisNormale();
}

EtatOptimise::~EtatOptimise() {
  if (!ferme) Cde_Quit_Click();
}

void EtatOptimise::collist_Click() {
  Cde_AjoutEnabled = true;
  Cde_EnleveEnabled = false;
}

void EtatOptimise::indlist_Click() {
  Cde_AjoutEnabled = false;
  Cde_EnleveEnabled = true;
}

void EtatOptimise::Cde_Ajout_Click(const QList<int> &selection) {
  deplace(collist, indlist, selection);
  Cde_ValEnabled = true;
  Cde_AjoutEnabled = false;
}

void EtatOptimise::Cde_Enleve_Click(const QList<int> &selection) {
  deplace(indlist, collist, selection);
  Cde_EnleveEnabled = false;
  if (indlist.isEmpty()) Cde_ValEnabled = false;
}

void EtatOptimise::VideEditeurIndex() {
  NomInd.clear();
  indlist.clear();
  collist = attributs_;
  uniq = false;
}

void EtatOptimise::listind_Click(int k) {
  if (k < 0 || k >= listind.size()) return;
  VideEditeurIndex();
  const QString e = listind[k];
  NomInd = Left(e, 16);
  for (int c = 0; c < kColonnesIndex; ++c) {
    const QString col = Mid(e, 17 + 16 * c, 16);
    if (!Trim(col).isEmpty()) indlist << col;
  }
  uniq = Mid(e, 129, 1) == QLatin1String("1");
  collist.erase(std::remove_if(collist.begin(), collist.end(), [this](const QString &a) { return indlist.contains(a); }),
                collist.end());
  listind.removeAt(k);
  Cde_ValEnabled = true;
  focus = ChampOptimise::NomInd;
}

void EtatOptimise::refuse(const QString &texte, int style, const QString &titre, ChampOptimise champ) {
  MsgBox(texte, style, titre);
  focus = champ;
}

void EtatOptimise::Cde_Val_Click() {
  focus = ChampOptimise::Aucun;
  const QString nom = Trim(NomInd);
  const auto memeNom = [&nom](const QString &autre) { return egalSansCasse(Trim(autre), nom); };
  if (nom.isEmpty()) return refuse(QStringLiteral("Vous devez donner un nom d'index"), vbOKOnly, {}, ChampOptimise::NomInd);
  for (int r = 1; r <= m.NbRecords; ++r)
    if (!m.record[r].estSupprime() && memeNom(m.record[r].nom()))
      return refuse(m.texteNomDejaPris(), vbExclamation, QStringLiteral("Erreur !"), ChampOptimise::NomInd);
  for (const QString &e : listind)
    if (memeNom(Left(e, 16)))
      return refuse(QStringLiteral("Un index porte déjà ce nom !"), vbExclamation, QStringLiteral("Erreur !"),
                    ChampOptimise::NomInd);
  for (const QString &l : m.listind.lignes())
    if (memeNom(Mid(l, 17, 16)))
      return refuse(QStringLiteral("Un autre index porte déjà ce nom !"), vbExclamation, QStringLiteral("Erreur !"),
                    ChampOptimise::NomInd);
  if (indlist.isEmpty() || Trim(indlist[0]).isEmpty())
    return refuse(QStringLiteral("Vous devez préciser la clé"), vbOKOnly, {}, ChampOptimise::collist);

  QString e = aLargeur(NomInd, 16);
  for (int c = 0; c < kColonnesIndex; ++c) e += aLargeur(c < indlist.size() ? indlist[c] : QString(), 16);
  e += uniq ? QStringLiteral("1") : QStringLiteral("0");
  listind << e;
  VideEditeurIndex();
  Cde_ValEnabled = false;
}

void EtatOptimise::Cde_Quit_Click() {
  if (ferme) return;
  for (const QString &e : listind) m.listind.ajoute(aLargeur(aLargeur(record, 16) + e, kLongueurLigneIndex));
  m.ModeleModifie = true;
  ferme = true;
}

}  // namespace zo::logique
