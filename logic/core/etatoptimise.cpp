#include "etatoptimise.h"

#include <algorithm>

#include "generemcd.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

namespace {

// An index as the editor's list shows it: its line without the record name
// (index name, seven columns, unique flag), 129 characters.
constexpr int kLongueurEntreeListe = kLongueurLigneIndex - kLongueurNom - 1;
QString entreeListe(const LigneIndex &x) { return x.texte().mid(kLongueurNom, kLongueurEntreeListe); }
LigneIndex indexDeListe(const QString &entree) { return indexDuModele(Space(kLongueurNom) + entree); }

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
  for (const QString &ligne : lignesAttributs(m, i)) {
    const EntreeAttribut e = EntreeAttribut::depuisTexte(ligne);
    attributs_ << e.nom;
    const bool booleen = Trim(e.taille).isEmpty() && majuscules(e.format) == QLatin1String("BOOL");
    if (booleen || Val(e.taille) >= 256) continue;
    collist << e.nom;
  }
  for (int k = 0; k < m.listind.nombre();) {
    const LigneIndex x = indexDuModele(m.listind.at(k));
    if (Trim(x.table) == record) {
      listind << entreeListe(x);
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
  const LigneIndex x = indexDeListe(listind[k]);
  NomInd = x.nom;
  for (const QString &col : x.colonnes)
    if (!Trim(col).isEmpty()) indlist << col;
  uniq = x.unique == QLatin1String("1");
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
    if (memeNom(indexDeListe(e).nom))
      return refuse(QStringLiteral("Un index porte déjà ce nom !"), vbExclamation, QStringLiteral("Erreur !"),
                    ChampOptimise::NomInd);
  for (const QString &l : m.listind.lignes())
    if (memeNom(indexDuModele(l).nom))
      return refuse(QStringLiteral("Un autre index porte déjà ce nom !"), vbExclamation, QStringLiteral("Erreur !"),
                    ChampOptimise::NomInd);
  if (indlist.isEmpty() || Trim(indlist[0]).isEmpty())
    return refuse(QStringLiteral("Vous devez préciser la clé"), vbOKOnly, {}, ChampOptimise::collist);

  LigneIndex x = nouvelIndex();
  x.nom = NomInd;
  for (int c = 0; c < kColonnesIndex && c < indlist.size(); ++c) x.colonnes[c] = indlist[c];
  x.unique = uniq ? QStringLiteral("1") : QStringLiteral("0");
  listind << entreeListe(x);
  VideEditeurIndex();
  Cde_ValEnabled = false;
}

void EtatOptimise::Cde_Quit_Click() {
  if (ferme) return;
  for (const QString &e : listind) {
    LigneIndex x = indexDeListe(e);
    x.table = record;
    m.listind.ajoute(x.texte());
  }
  m.ModeleModifie = true;
  ferme = true;
}

}  // namespace zo::logique
