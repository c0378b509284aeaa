// The individu and relation dialogs: load, property list editing, the
// checks of every box, and OK writing the object back to the store.

#include "etatgestobjet.h"

#include "plateforme.h"
#include "texte.h"

namespace zo::mcd {

const QString kMessageProprieteUtilisee = QStringLiteral("Nom de propriété déjà utilisé !");
const QString kMessageFormat = QStringLiteral("Le format doit être Char ou Num");
const QString kMessageTailleNumerique = QStringLiteral("La taille doit être numérique");
const QString kMessageTailleBornes = QStringLiteral("La taille doit être comprise entre 1 et 999");
const QString kMessageIndividuUtilise = QStringLiteral("Un individu porte déjà ce nom !");
const QString kMessageRelationUtilisee = QStringLiteral("Une relation porte déjà ce nom !");
const QString kMessageNomObligatoire = QStringLiteral("Saisie obligatoire du nom !");
const QString kMessageTropDeProprietes =
    QStringLiteral("Un objet ne peut pas avoir plus de 99 propriétés !\rLa propriété n'est pas ajoutée.");
const QString kTitreErreur = QStringLiteral("Erreur !");

namespace {

void erreur(const QString &texte) { MsgBox(texte, vbExclamation, kTitreErreur); }

const QString kChar = QStringLiteral("Char");
const QString kNum = QStringLiteral("Num");

}  // namespace

bool controleNomObjet(ModeleConceptuel &m, bool individu, const QString &nom) {
  if (Trim(nom).isEmpty()) {
    erreur(kMessageNomObligatoire);
    return false;
  }
  m.TypeObjetCourant = individu ? 1 : 2;
  const int porte = m.ControleNomUnique(nom);
  if (porte == 1) erreur(kMessageIndividuUtilise);
  if (porte == 2) erreur(kMessageRelationUtilisee);
  return porte == 0;
}

void renommeObjet(ModeleConceptuel &m, bool individu, const QString &nouveau) {
  const int i = m.ObjetCourant;
  QString &nom = individu ? m.NomsIndividus[i] : m.NomsRelations[i];
  const QString ancien = Trim(nom);
  if (ancien != nouveau) {
    if (individu)
      m.RenommeIndividuDansLiens(ancien, nouveau);
    else
      m.RenommeRelationDansLiens(ancien, nouveau);
  }
  nom = aLargeur(nouveau, kLargeurNom);
}

EtatGestObjet::EtatGestObjet(ModeleConceptuel &modele, CanevasMCD &canevas, bool estIndividu)
    : individu(estIndividu), m(modele), canevas_(canevas) {}

// ---- Opening ---------------------------------------------------------------------------

bool EtatGestObjet::charge(int i) {
  const int n = individu ? m.NbIndividus : m.NbRelations;
  if (i < 1 || i > n) return false;
  m.ObjetCourant = i;

  // Load: the property string goes into the list, the Tag is emptied.
  IdentifiantPresent = 0;
  QString &tag = individu ? m.Texte1[i].Tag : m.Rel[i].Tag;
  if (individu)
    m.ChargeProprietesIndividu(i);
  else
    m.ChargeProprietesRelation(i);
  Listpr = decoupeEntrees(tag);
  tag.clear();
  ListprIndex = -1;
  recalculeIdentifiant();
  proT.clear();
  proF = kChar;
  ProprieteAvantSaisie.clear();
  TailleAvantSaisie.clear();
  FormatAvantSaisie = kChar;
  EntreeEditee = 999;
  EntreeSelectionnee = -1;

  NomObjet = Trim(individu ? m.NomsIndividus[i] : m.NomsRelations[i]);
  DescriptionObjet = individu ? m.descriptionIndividu(i) : m.descriptionRelation(i);
  NomAvantSaisie = NomObjet;
  return true;
}

void EtatGestObjet::termine() {
  if (individu)
    canevas_.RafraichitIndividus();
  else
    canevas_.RedessineRelations();
}

// ---- The property list ---------------------------------------------------------------

bool EtatGestObjet::estIdentifiant(const QString &entree) {
  return EntreePropriete::depuisTexte(entree).estIdentifiant();
}

// The identifier box follows the list: an individu holds one identifier at
// most, so the box is available only while no entry carries the mark.
void EtatGestObjet::recalculeIdentifiant() {
  if (!individu) return;
  IdentifiantPresent = 0;
  for (const QString &e : std::as_const(Listpr))
    if (estIdentifiant(e)) IdentifiantPresent = 1;
  Coche1Enabled = IdentifiantPresent != 1;
}

void EtatGestObjet::Listpr_Click(int k) {
  if (k < 0 || k >= Listpr.size()) return;
  ListprIndex = k;
  EntreeSelectionnee = EntreeEditee = k;
  const EntreePropriete e = EntreePropriete::depuisTexte(Listpr[k]);
  Propriete = Trim(e.nom);
  proF = Trim(e.format);
  proT = Trim(e.longueur);
  prolib = Trim(e.description);
  ProprieteAvantSaisie = Propriete;
  FormatAvantSaisie = e.format;
  TailleAvantSaisie = e.longueur;
  if (individu) {
    if (e.estIdentifiant()) {
      Coche1Enabled = true;
      Coche1 = true;
      IdentifiantPresent = 1;
    } else {
      Coche1 = false;
      Coche1Enabled = IdentifiantPresent != 1;
    }
  }
  Commande1Enabled = false;
  Commande2Enabled = Commande3Enabled = true;
  focus = ChampGest::Propriete;
}

void EtatGestObjet::Commande6_Click() {
  Propriete.clear();
  prolib.clear();
  proT.clear();
  proF = kChar;
  ProprieteAvantSaisie.clear();
  FormatAvantSaisie = kChar;
  TailleAvantSaisie.clear();
  EntreeEditee = 999;
  if (individu) {
    Coche1 = false;
    // Not left as it was: after the identifier entry was clicked the box is
    // available, and a new entry must not become a second identifier.
    Coche1Enabled = IdentifiantPresent != 1;
  }
  focus = ChampGest::Propriete;
}

void EtatGestObjet::Commande1_Click() {
  // The work record holds 99 whole entries; a 100th would be cut when stored.
  if (Listpr.size() >= kEntreesParObjet) {
    erreur(kMessageTropDeProprietes);
    focus = ChampGest::Propriete;
    return;
  }
  if (!controleEntree(true)) return;
  placeEntree(true);
}

void EtatGestObjet::Commande2_Click() {
  if (EntreeSelectionnee < 0 || EntreeSelectionnee >= Listpr.size()) return;
  if (!controleEntree(false)) return;
  placeEntree(false);
}

bool EtatGestObjet::controleEntree(bool ajout) {
  // 1. Inner blanks of the name become "_".
  if (!Trim(Propriete).isEmpty()) Propriete = blancsEnSoulignes(Propriete);

  // 2. A name used by another entry. A new entry is none of the list, so
  // every entry counts; a modified one skips itself.
  const QString cle = majuscules(Trim(Propriete));
  for (int k = 0; k < Listpr.size(); ++k) {
    if (!ajout && k == EntreeEditee) continue;
    if (majuscules(Trim(EntreePropriete::depuisTexte(Listpr[k]).nom)) == cle) {
      erreur(kMessageProprieteUtilisee);
      Propriete = ProprieteAvantSaisie;
      focus = selection = ChampGest::Propriete;
      return false;
    }
  }

  // 3. Name length.
  const QString nom = Trim(Propriete);
  if (nom.isEmpty() || nom.size() > kLargeurNom) {
    ModeleConceptuel::MessageNomTropLong();
    Propriete = ProprieteAvantSaisie;
    focus = ChampGest::Propriete;
    return false;
  }

  // 4, 5. Format and digits: a refused value is put back and the entry goes on.
  controleFormat();
  controleChiffres();

  // 6. Length 1 to 999.
  proT = Trim(proT);
  if (proT.isEmpty() || proT.size() > 3 || Val(proT) == 0) {
    refuseTaille();
    return false;
  }
  return true;
}

void EtatGestObjet::placeEntree(bool ajout) {
  EntreePropriete e{Trim(Propriete), Trim(proF), proT, QString(), prolib};
  if (individu && Coche1Enabled && Coche1) {
    // A new mark goes on only while no other entry holds it; an entry that
    // already carries it keeps it (a loaded model may mark several).
    bool autre = false;
    for (int k = 0; k < Listpr.size(); ++k)
      if ((ajout || k != EntreeSelectionnee) && estIdentifiant(Listpr[k])) autre = true;
    const bool dejaMarquee = !ajout && estIdentifiant(Listpr[EntreeSelectionnee]);
    if (!autre || dejaMarquee) e.identifiant = QStringLiteral("*");
  }
  const QString entree = e.texte();
  if (ajout)
    Listpr << entree;
  else
    Listpr[EntreeSelectionnee] = entree;
  if (individu) {
    Coche1 = false;
    recalculeIdentifiant();
  }
  Commande6_Click();
}

void EtatGestObjet::Commande3_Click() {
  if (EntreeSelectionnee < 0 || EntreeSelectionnee >= Listpr.size()) return;
  Listpr.removeAt(EntreeSelectionnee);
  ListprIndex = -1;
  if (individu) {
    recalculeIdentifiant();
    Coche1 = false;
  }
  Commande1Enabled = true;
  Commande2Enabled = Commande3Enabled = false;
  focus = ChampGest::Propriete;
}

void EtatGestObjet::mvt_Click(int k) {
  const int i = ListprIndex;
  const int n = static_cast<int>(Listpr.size());
  int j;
  if (k == 0) {
    if (i <= 0 || i >= n) return;
    j = i - 1;
  } else {
    if (i < 0 || i > n - 2) return;
    j = i + 1;
  }
  Listpr.move(i, j);
  Listpr_Click(j);
  EntreeEditee = j;
}

// ---- Inputs ------------------------------------------------------------------------

void EtatGestObjet::Propriete_GotFocus() {
  selection = ChampGest::Propriete;
  if (Trim(Propriete).isEmpty()) {
    Commande1Enabled = true;
    Commande2Enabled = Commande3Enabled = false;
  }
}

void EtatGestObjet::Propriete_Change() {
  if (Trim(Propriete).size() <= kLargeurNom) return;
  ModeleConceptuel::MessageNomTropLong();
  Propriete = ProprieteAvantSaisie;
  selection = ChampGest::Propriete;
}

bool EtatGestObjet::controleFormat() {
  const QString f = Trim(proF);
  if (f == kChar || f == kNum) return true;
  erreur(kMessageFormat);
  proF = FormatAvantSaisie;
  focus = ChampGest::proF;
  return false;
}

void EtatGestObjet::proF_LostFocus() { controleFormat(); }

// Every character of the length must be a digit. Checking them all, not only
// the last one typed, also refuses a pasted "1a2" or "1 2".
bool EtatGestObjet::controleChiffres() {
  const QString t = Trim(proT);
  for (QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      erreur(kMessageTailleNumerique);
      proT = TailleAvantSaisie;
      focus = ChampGest::proT;
      return false;
    }
  }
  return true;
}

void EtatGestObjet::refuseTaille() {
  erreur(kMessageTailleBornes);
  proT = TailleAvantSaisie;
  focus = ChampGest::proT;
}

void EtatGestObjet::proT_GotFocus() { selection = ChampGest::proT; }

void EtatGestObjet::proT_Change() {
  if (!controleChiffres()) return;
  if (proT.size() >= 4) refuseTaille();
}

void EtatGestObjet::proT_LostFocus() {
  proT = Trim(proT);
  if (proT.size() >= 4) refuseTaille();
}

namespace {

// A description longer than 50 keeps its first 50 characters, trimmed.
void controleDescription(QString &texte) {
  if (Trim(texte).size() <= kLargeurDescription) return;
  ModeleConceptuel::MessageDescriptionTropLongue();
  texte = Trim(Left(texte, kLargeurDescription));
}

}  // namespace

void EtatGestObjet::DescriptionObjet_GotFocus() { DescriptionObjet = Trim(DescriptionObjet); }
void EtatGestObjet::DescriptionObjet_Change() { controleDescription(DescriptionObjet); }
void EtatGestObjet::prolib_Change() { controleDescription(prolib); }

// ---- The object's name -----------------------------------------------------------------

void EtatGestObjet::NomObjet_GotFocus() {
  NomAvantSaisie = Trim(NomObjet);
  selection = ChampGest::NomObjet;
}

void EtatGestObjet::NomObjet_Change() {
  if (NomObjet.size() <= kLargeurNom) return;
  ModeleConceptuel::MessageNomTropLong();
  NomObjet = NomAvantSaisie;
  selection = ChampGest::NomObjet;
}

void EtatGestObjet::NomObjet_LostFocus() {
  const QString saisi = Trim(NomObjet);
  if (saisi.isEmpty()) return;
  const QString nom = blancsEnSoulignes(saisi);
  if (ControleNom(nom)) NomObjet = nom;
}

bool EtatGestObjet::ControleNom(const QString &nom) {
  if (controleNomObjet(m, individu, nom)) return true;
  NomObjet = NomAvantSaisie;
  focus = selection = ChampGest::NomObjet;
  return false;
}

// ---- OK, Quit ------------------------------------------------------------------------

void EtatGestObjet::Commande4_Click() {
  // The name box's LostFocus has run before the click: blanks are "_".
  const QString nouveau = blancsEnSoulignes(NomObjet);
  if (!ControleNom(nouveau)) return;
  NomObjet = nouveau;

  const int i = m.ObjetCourant;
  renommeObjet(m, individu, nouveau);

  const QString description = Left(DescriptionObjet, kLargeurDescription);
  if (individu)
    m.setDescriptionIndividu(i, description);
  else
    m.setDescriptionRelation(i, description);

  if (individu) {
    m.Texte1[i].Tag = Listpr.join(QString());
    m.RangeProprietesIndividu(i);
  } else {
    m.Rel[i].Tag = Listpr.join(QString());
    m.RangeProprietesRelation(i);
  }
  Listpr.clear();
  ListprIndex = -1;
  if (individu && m.AfficheProprietes) canevas_.ComposeBoiteIndividu(i);
  m.ModeleModifie = true;
  valide = ferme = true;
}

void EtatGestObjet::Commande5_Click() { ferme = true; }

}  // namespace zo::mcd
