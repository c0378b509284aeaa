#include "etatoptimise.h"

#include <QRegularExpression>
#include <algorithm>

#include "generemcd.h"
#include "lignecolonne.h"
#include "litteral.h"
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

// The name the scripts give a key's index when `nom` is one they give in
// this model (TABLE_PK for a table's key, TABLE_FKn for its n-th foreign
// key, the table's name cut to 16 characters, "é" and "è" folded as the
// scripts fold them, letter case ignored), with what it indexes; empty
// otherwise.
QString indexDeCleNomme(ModeleMLD &m, const QString &nom) {
  const QString n = majuscules(SansAccents(Trim(Left(nom, kLongueurNom))));
  static const QRegularExpression motif(QStringLiteral("^(.+)_(PK|FK([1-9][0-9]*))$"));
  const QRegularExpressionMatch r = motif.match(n);
  if (!r.hasMatch()) return {};
  const bool primaire = r.captured(2) == QLatin1String("PK");
  const int numero = primaire ? 0 : r.captured(3).toInt();
  for (int i = 1; i <= m.NbRecords; ++i) {
    if (m.record[i].estSupprime()) continue;
    const QString table = Trim(Left(m.record[i].nom(), kLongueurNom));
    if (majuscules(SansAccents(table)) != r.captured(1)) continue;
    int etrangeres = 0;
    for (const QString &ligne : lignesAttributs(m, i)) {
      const EntreeAttribut e = EntreeAttribut::depuisTexte(ligne);
      if (!e.estCle()) continue;
      if (primaire && e.estPrimaire())
        return utf8("L'index %1_PK, que les scripts créent pour la clé de la table %1, porte déjà ce nom !").arg(table);
      if (!primaire && !e.estPrimaire() && ++etrangeres == numero)
        return utf8("L'index %1_FK%2, que les scripts créent pour la clé étrangère %3 de la table %1, porte déjà ce nom !")
            .arg(table, QString::number(numero), Trim(e.nom));
    }
  }
  return {};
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

QString EtatOptimise::indexEcritPareil(const QString &nom) const {
  const QString ecrit = nomIndexEcritSql(record, nom);
  const auto refus = [&ecrit](const LigneIndex &autre, const QString &table) {
    return utf8("Les scripts écriraient cet index %1, comme l'index %2 de la table %3 !")
        .arg(ecrit, Trim(autre.nom), Trim(table));
  };
  for (const QString &e : listind)
    if (const LigneIndex x = indexDeListe(e); nomIndexEcritSql(record, x.nom) == ecrit) return refus(x, record);
  for (const QString &l : m.listind.lignes())
    if (const LigneIndex x = indexDuModele(l); nomIndexEcritSql(x.table, x.nom) == ecrit) return refus(x, x.table);
  return {};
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
  // Every SQL script folds "é" and "è" and the servers ignore letter
  // case: an index the scripts would write as another would be created
  // twice, and every script would be refused.
  if (const QString alike = indexEcritPareil(nom); !alike.isEmpty())
    return refuse(alike, vbExclamation, QStringLiteral("Erreur !"), ChampOptimise::NomInd);
  // The scripts name the index of each key themselves: a model's index
  // under that name would be created twice.
  if (const QString cle = indexDeCleNomme(m, nom); !cle.isEmpty())
    return refuse(cle, vbExclamation, QStringLiteral("Erreur !"), ChampOptimise::NomInd);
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
