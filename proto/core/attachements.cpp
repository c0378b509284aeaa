#include "attachements.h"

#include "codeutilisateur.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

const QString kMessageNomModule = QStringLiteral("Vous devez préciser un nom de module");
const QString kMessageEvenement = QStringLiteral("Vous devez préciser un évènement");

namespace {

const QStringList &evenementsFiche() {
  static const QStringList e = {
      QStringLiteral("Form_Load"),      QStringLiteral("Form_Activate"),  QStringLiteral("Cde_Nouv_Click"),
      QStringLiteral("Cde_Maj_Click"),  QStringLiteral("Cde_Supp_Click"), QStringLiteral("Cde_Actu_Click"),
      QStringLiteral("Cde_Rech_Click"), QStringLiteral("Cde_Quit_Click"), QStringLiteral("Ctrl_Saisie"),
      QStringLiteral("Ctrl_Supp")};
  return e;
}

const QStringList &evenementsMultiLignes() {
  static const QStringList e = {
      QStringLiteral("Form_Load"),      QStringLiteral("Form_Activate"),  QStringLiteral("Cde_Nouv_Click"),
      QStringLiteral("Cde_Maj_Click"),  QStringLiteral("Cde_Aban_Click"), QStringLiteral("Cde_Supp_Click"),
      QStringLiteral("Cde_Mod_Click"),  QStringLiteral("Cde_Quit_Click"), QStringLiteral("Ctrl_Saisie"),
      QStringLiteral("Ctrl_Supp")};
  return e;
}

struct Explication {
  const char *evenement;
  const char *texte;
};
// The fixed names, compared exactly, in the order they are tested.
const Explication kExplications[] = {
    {"Form_Load", "Chargement de la feuille"},
    {"Form_Activate", "Activation de la feuille"},
    {"Cde_Nouv_Click", "Click sur [Nouveau]"},
    {"Cde_Maj_Click", "Click sur [Mettre à jour]"},
    {"Cde_Aban_Click", "Click sur [Abandon]"},
    {"Cde_Supp_Click", "Click sur [Supprimer]"},
    {"Cde_Mod_Click", "Click sur [Modifier]"},
    {"Cde_Quit_Click", "Click sur [Quitter]"},
    {"Cde_Actu_Click", "Click sur [Actualiser]"},
    {"Cde_Rech_Click", "Click sur [Rechercher]"},
    {"Ctrl_Saisie", "Contrôles de saisie"},
    {"Ctrl_Supp", "Contrôles avant suppression"},
};

// The name in parentheses after `marque`: the text after the next "(",
// trimmed, without its last character; the whole event taken the same way
// when no "(" follows.
QString nomEntreParentheses(const QString &evenement, const QString &marque) {
  const int apres = int(evenement.indexOf(marque)) + int(marque.size());
  const int parenthese = int(evenement.indexOf(QLatin1Char('('), apres));
  const QString reste = Trim(parenthese < 0 ? evenement : evenement.mid(parenthese + 1));
  return majuscules(reste.left(qMax(0, int(reste.size()) - 1)));
}

}  // namespace

QStringList EvenementsChamps(ModeleTraitement &m) {
  QStringList evenements;
  const int position = m.chercheTransaction(m.TitreTransactionCourante);
  if (position < 0) return evenements;
  m.TableTransactionCourante = Trim(LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction.table);
  const QString table = majuscules(m.TableTransactionCourante);
  int n = 0;
  const TablesReferencees references = m.tablesReferencees();
  for (const QString &l : m.attrs.lignes()) {
    const LigneAttribut a = LigneAttribut::depuisTexte(l);
    if (majuscules(Trim(a.table)) != table) continue;
    const QString nom = QStringLiteral(" (") + Trim(a.nom) + QLatin1Char(')');
    if (a.genreEcran(references) == QLatin1Char('B')) evenements << QStringLiteral("Box%1_Click").arg(n) + nom;
    evenements << QStringLiteral("Texte%1_Change").arg(n) + nom;
    ++n;
  }
  return evenements;
}

QStringList EvenementsTransaction(ModeleTraitement &m) {
  const int position = m.chercheTransaction(m.TitreTransactionCourante);
  if (position < 0) return {};
  const FicheTransaction ligne = LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction;
  // Only the management screens call attached subs: the others get no
  // event offered (a typed one is named by the generation run).
  if (!ligne.estGestion()) return {};
  QStringList evenements = EvenementsChamps(m);
  if (!ligne.multiLignes) {
    evenements << Trim(ligne.table) + QStringLiteral("_Reposition");
    evenements << evenementsFiche();
  } else {
    evenements << evenementsMultiLignes();
  }
  return evenements;
}

QString ExpliqueEvenement(const QString &evenement, const QString &tableCourante) {
  for (const Explication &e : kExplications)
    if (evenement == QString::fromUtf8(e.evenement)) return QString::fromUtf8(e.texte);
  if (evenement.contains(QLatin1String("_Reposition")))
    return QStringLiteral("Autre enregistrement ") + majuscules(Trim(tableCourante));
  if (evenement.contains(QLatin1String("_Change")))
    return QStringLiteral("Modification du champ ") + nomEntreParentheses(evenement, QStringLiteral("_Change"));
  if (evenement.contains(QLatin1String("_Click")))
    return QStringLiteral("Click sur liste ") + nomEntreParentheses(evenement, QStringLiteral("_Click"));
  return QStringLiteral("Autres évènements...");
}

EtatAcAttach::EtatAcAttach(ModeleTraitement &modele) : m(modele) {
  SourisSablier();
  if (litFichierSpec(m, m.FichierSpecCourant, ficspc) != LectureSpec::Lu) ficspc.clear();
  const QString titre = majuscules(Trim(m.TitreTransactionCourante));
  for (int i = 0; i < m.att.nombre();) {
    const QString &l = m.att.at(i);
    const LigneAttache a = LigneAttache::depuisTexte(l);
    if (majuscules(Trim(a.transaction)) == titre) {
      Liste.ajoute(a.texteAttache());
      m.att.retire(i);
    } else {
      ++i;
    }
  }
  subsEntrees = ListeSubsSpec(ficspc);
  evenEntrees = EvenementsTransaction(m);
  SourisNormale();
}

EtatAcAttach::~EtatAcAttach() { Cde_Quit_Click(); }

void EtatAcAttach::even_Click() { explic = ExpliqueEvenement(even, m.TableTransactionCourante); }

void EtatAcAttach::Liste_Click(int position) {
  if (position < 0 || position >= Liste.nombre()) return;
  const LigneAttache a = LigneAttache::depuisTexteAttache(Liste.at(position));
  subs = Trim(a.sub);
  even = Trim(a.evenement);
  even_Click();
  Liste.retire(position);
  ListeIndex = -1;
}

void EtatAcAttach::Cde_Val_Click() {
  if (Trim(subs).isEmpty()) {
    MsgBox(kMessageNomModule, vbExclamation);
    return;
  }
  if (Trim(even).isEmpty()) {
    MsgBox(kMessageEvenement, vbExclamation);
    return;
  }
  Liste.ajoute(LigneAttache{{}, subs, even}.texteAttache());
  subs.clear();
  even.clear();
  explic.clear();
}

void EtatAcAttach::Cde_Quit_Click() {
  if (!rendu_) {
    rendu_ = true;
    for (const QString &l : Liste.lignes()) {
      LigneAttache a = LigneAttache::depuisTexteAttache(l);
      a.transaction = m.TitreTransactionCourante;
      m.att.ajoute(a.texte());
    }
  }
  ferme = true;
}

}  // namespace zo::proto
