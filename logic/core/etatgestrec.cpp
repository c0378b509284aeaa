/*
 * Edits one record on a working copy and hands it to the store at the end. The constructor unpacks
 * the stored attribute lines into Listpr, Listpr_Click loads one line into the boxes, and
 * ajouteOuModifie checks the boxes and packs them into a line again. Commande7_Click stores the
 * list, and Commande4_Click does so too before it writes the name and description. The
 * "AvantSaisie" fields hold the values that refusals put back, so they must be noted before the
 * user types. The flag primaire spans the whole list and limits it to one primary attribute chosen
 * through the editor.
 */
#include "etatgestrec.h"

#include <algorithm>

#include "generemcd.h"
#include "messagesnoms.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

// controleFormat() writes these spellings into the box whatever case was typed, so "char" becomes
// "Char".
const QStringList kFormatsAttribut = {QStringLiteral("Char"), QStringLiteral("Num"),  QStringLiteral("Bool"),
                                      QStringLiteral("Int"),  QStringLiteral("Long"), QStringLiteral("Real"),
                                      QStringLiteral("Dbl"),  QStringLiteral("Date")};

namespace {

const QString kErreur = QStringLiteral("Erreur !");

// Only these two formats carry a size. Blanks and case are ignored because both typed text and
// fields cut from a line are passed in.
bool aTaille(const QString &format) {
  const QString f = zo::Trim(majuscules(format));
  return f == QLatin1String("CHAR") || f == QLatin1String("NUM");
}

}  // namespace

QString EtatGestRec::Trim(const QString &s) { return zo::Trim(s); }

// The index must name an existing record: it is used unchecked here and kept in i_ for the later
// handlers.
EtatGestRec::EtatGestRec(ModeleMLD &modele, int i) : m(modele), i_(i) {
  m.ObjetCourant = static_cast<qint16>(i);
  const bool c = m.ModeCodasyl;
  Caption = c ? QStringLiteral("Gestion Record") : QStringLiteral("Gestion Table");
  Etiquette1 = c ? QStringLiteral("Nom du Record :") : QStringLiteral("Nom de la Table :");
  Cadre1 = c ? QStringLiteral("Attributs") : QStringLiteral("Colonnes");
  Etiquette2 = c ? QStringLiteral("Attribut") : QStringLiteral("Colonne");
  Coche2Caption = c ? QStringLiteral("Clé") : QStringLiteral("Index");
  record = m.record[i].nom();
  indlib = m.descriptionRecord(i);
  for (QString l : lignesAttributs(m, i)) {
    EntreeAttribut e = EntreeAttribut::depuisTexte(l);
    if (!aTaille(e.format)) {
      // Blanks of the same length replace the size, so the line keeps its fixed width.
      e.taille.fill(QLatin1Char(' '));
      l = e.texte();
    }
    if (e.estPrimaire()) {
      primaire = true;
      // With a primary attribute already present, the box is closed to new entries; selecting the
      // primary line opens it again.
      Coche1Enabled = false;
    }
    Listpr << l;
  }
  // From here Listpr is the working copy; Commande7_Click fills Tag again when storing.
  m.record[i].Tag.clear();
}

// Shows the message and sets the focus only; putting the old value back is left to the caller.
void EtatGestRec::refuse(const QString &texte, ChampGestRec champ) {
  MsgBox(texte, vbExclamation, kErreur);
  focus = champ;
}

// ---- Name and descriptions ------------------------------------------------------------

void EtatGestRec::record_GotFocus() {
  nomAvantSaisie_ = Trim(record);
  selectionTexte = ChampGestRec::record;
}

void EtatGestRec::record_Change() {
  if (record.size() <= kLongueurNom) return;
  MessageNomTropLong();
  // The whole previous name returns, not the typed text cut to length.
  record = nomAvantSaisie_;
  selectionTexte = ChampGestRec::record;
}

void EtatGestRec::record_LostFocus() {
  const QString nom = Left(Trim(record), kLongueurNom).replace(QLatin1Char(' '), QLatin1Char('_'));
  // An emptied box is left without a message here; ControleNomSaisi() refuses it on OK.
  if (nom.isEmpty()) return;
  if (ControleNomSaisi(nom)) record = nom;
}

// An empty name and one the store reports as taken end alike: message, focus, and the name noted
// by record_GotFocus back in the box. Commande4_Click calls it again, so OK never relies on the
// box having lost the focus.
bool EtatGestRec::ControleNomSaisi(const QString &nom) {
  QString refus;
  if (Trim(nom).isEmpty()) {
    refus = QStringLiteral("Saisie obligatoire du nom !");
  } else {
    m.ObjetCourant = static_cast<qint16>(i_);
    m.TypeObjetCourant = 1;
    if (m.ControleNomRecord(nom) != 0) refus = m.texteNomDejaPris();
  }
  if (refus.isEmpty()) return true;
  refuse(refus, ChampGestRec::record);
  record = nomAvantSaisie_;
  selectionTexte = ChampGestRec::record;
  return false;
}

namespace {
// A description cut to 50 characters with the message.
void coupeDescription(QString &texte) {
  // Blanks at both ends are not counted, so a short text padded to full width raises no message.
  if (Trim(texte).size() <= kLongueurDescription) return;
  MessageDescriptionTropLongue();
  texte = Trim(Left(texte, kLongueurDescription));
}
}  // namespace

void EtatGestRec::indlib_Change() { coupeDescription(indlib); }
void EtatGestRec::prolib_Change() { coupeDescription(prolib); }

// ---- Attribute editor ---------------------------------------------------------------

void EtatGestRec::Propriete_GotFocus() {
  selectionTexte = ChampGestRec::Propriete;
  // Text in the box means an entry is under way, so the buttons stay as they are; an empty box
  // allows adding only.
  if (!Propriete.isEmpty()) return;
  Commande1Enabled = true;
  Commande2Enabled = Commande3Enabled = false;
}

void EtatGestRec::Propriete_Change() {
  if (Trim(Propriete).size() <= kLongueurNom) return;
  MessageNomTropLong();
  Propriete = Trim(proprieteAvantSaisie_);
  selectionTexte = ChampGestRec::Propriete;
}

// A known format also settles the size box: "bool" becomes "Bool" and empties and disables it,
// while "num" becomes "Num", enables it and moves the focus there. An unknown one puts the
// previous format back.
bool EtatGestRec::controleFormat() {
  const QString lu = majuscules(Trim(proF));
  for (const QString &f : kFormatsAttribut) {
    if (majuscules(f) != lu) continue;
    proF = f;
    if (aTaille(f)) {
      proTEnabled = true;
      focus = ChampGestRec::proT;
    } else {
      proT.clear();
      proTEnabled = false;
    }
    return true;
  }
  refuse(QStringLiteral("Le format est incorrect"), ChampGestRec::proF);
  proF = Trim(formatAvantSaisie_);
  return false;
}

// Every character must be a digit: a pasted "1a2" is refused as a whole.
bool EtatGestRec::controleTaille() {
  const QString t = Trim(proT);
  // all_of is true for an empty text, so an empty size passes here; ajouteOuModifie() demands one
  // for Char and Num.
  const bool chiffres = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  if (!chiffres) {
    refuse(QStringLiteral("La taille doit être numérique"), ChampGestRec::proT);
    proT = Trim(tailleAvantSaisie_);
    return false;
  }
  // The upper limit is tested by length: "999" passes, "1000" does not.
  if (proT.size() >= 4) {
    refuse(QStringLiteral("La taille doit être comprise entre 1 et 999"), ChampGestRec::proT);
    proT = Trim(tailleAvantSaisie_);
    return false;
  }
  return true;
}

void EtatGestRec::proT_LostFocus() {
  proT = Trim(proT);
  controleTaille();
}

void EtatGestRec::Listpr_Click(int k) {
  if (k < 0 || k >= Listpr.size()) return;
  selection = k;
  const EntreeAttribut e = EntreeAttribut::depuisTexte(Listpr[k]);
  Propriete = Trim(e.nom);
  proF = Trim(e.format);
  proT = Trim(e.taille);
  prolib = Trim(e.description);
  proprieteAvantSaisie_ = e.nom;
  formatAvantSaisie_ = e.format;
  tailleAvantSaisie_ = e.taille;
  if (e.estPrimaire()) {
    // The line that holds the mark keeps the box enabled so that it can be unticked; other lines
    // get it only while the record has no primary attribute.
    Coche1 = Coche1Enabled = primaire = true;
  } else {
    Coche1 = false;
    Coche1Enabled = !primaire;
  }
  Coche2 = e.estCle();
  Commande1Enabled = false;
  Commande2Enabled = Commande3Enabled = true;
  focus = ChampGestRec::Propriete;
}

// A primary attribute is also a key: ticking this box ticks Coche2, and unticking Coche2 clears
// this one.
void EtatGestRec::Coche1_Click(bool coche) {
  Coche1 = coche;
  if (coche) Coche2 = true;
}

void EtatGestRec::Coche2_Click(bool coche) {
  Coche2 = coche;
  if (!coche) Coche1 = false;
}

// Adds a line, or replaces the selected one. The checks run on the boxes and on a copy of the
// list, and Listpr is assigned only after the last of them, so a refusal leaves the list as it
// was.
bool EtatGestRec::ajouteOuModifie(bool ajout) {
  Propriete = Trim(Propriete).replace(QLatin1Char(' '), QLatin1Char('_'));
  const QString cherche = majuscules(Propriete);
  for (int k = 0; k < Listpr.size(); ++k) {
    // When modifying, the selected line is skipped, otherwise an attribute could not keep its own
    // name.
    if (!ajout && k == selection) continue;
    // Names are compared without case: "code" clashes with "CODE".
    if (majuscules(Trim(EntreeAttribut::depuisTexte(Listpr[k]).nom)) != cherche) continue;
    refuse(QStringLiteral("Nom déjà utilisé !"), ChampGestRec::Propriete);
    Propriete = Trim(proprieteAvantSaisie_);
    selectionTexte = ChampGestRec::Propriete;
    return false;
  }
  if (Propriete.isEmpty() || Propriete.size() > kLongueurNom) {
    MessageNomTropLong();
    Propriete = Trim(proprieteAvantSaisie_);
    focus = ChampGestRec::Propriete;
    return false;
  }
  controleFormat();
  controleTaille();
  proT = Trim(proT);
  if (aTaille(proF) && (proT.isEmpty() || proT.size() > 3)) {
    refuse(QStringLiteral("La taille doit être comprise entre 1 et 999"), ChampGestRec::proT);
    proT = Trim(tailleAvantSaisie_);
    return false;
  }
  EntreeAttribut e;
  e.nom = Propriete;
  e.format = proF;
  e.taille = aTaille(proF) ? proT : QString();
  e.description = prolib;
  // A disabled box means another line holds the mark, so a tick left in it is ignored.
  if (Coche1Enabled && Coche1) e.primaire = QStringLiteral("*");
  if (Coche2) e.cle = QStringLiteral("*");
  const QString l = e.texte();
  // The list must still fit the record's swap record, as OK will require.
  QStringList lignes = Listpr;
  if (ajout) lignes << l;
  else if (selection >= 0 && selection < lignes.size()) lignes[selection] = l;
  if (!FichierAttributs::tient(RTrim(lignes.join(QString())))) {
    MessageTropDAttributs();
    return false;
  }
  // Runs before Commande6_Click, which derives the box's state from primaire. With the box ticked,
  // primaire becomes true and the next entry finds it disabled; unticked, the mark is free again.
  if (Coche1Enabled) {
    primaire = Coche1;
    Coche1Enabled = !Coche1;
    Coche1 = false;
  }
  Coche2 = false;
  Listpr = lignes;
  Commande6_Click();
  return true;
}

void EtatGestRec::Commande1_Click() { ajouteOuModifie(true); }

void EtatGestRec::Commande2_Click() { ajouteOuModifie(false); }

void EtatGestRec::Commande3_Click() {
  if (selection < 0 || selection >= Listpr.size()) return;
  Listpr.removeAt(selection);
  // The lines after the removed one have moved up, so the old index would name another attribute.
  // The boxes keep the deleted text, and "A&jouter" can put it back at the end of the list.
  selection = -1;
  if (Coche1) {
    Coche1 = false;
    Coche1Enabled = true;
    primaire = false;
  }
  Coche2 = false;
  Commande1Enabled = true;
  Commande2Enabled = Commande3Enabled = false;
  focus = ChampGestRec::Propriete;
}

void EtatGestRec::Commande6_Click() {
  Propriete.clear();
  prolib.clear();
  proT.clear();
  proF = QStringLiteral("Char");
  proTEnabled = true;
  proprieteAvantSaisie_.clear();
  formatAvantSaisie_ = QStringLiteral("Char");
  tailleAvantSaisie_.clear();
  selection = -1;
  Coche1 = Coche2 = false;
  // primaire describes the list and not the boxes, so it survives the reset.
  Coche1Enabled = !primaire;
  Commande1Enabled = true;
  Commande2Enabled = Commande3Enabled = false;
  focus = ChampGestRec::Propriete;
}

void EtatGestRec::mvt_Click(int k) {
  const int cible = selection + (k == 0 ? -1 : 1);
  if (selection < 0 || cible < 0 || cible >= Listpr.size()) return;
  Listpr.move(selection, cible);
  // Selects the line at its new place and reloads the boxes from it, dropping edits not yet
  // applied.
  Listpr_Click(cible);
}

bool EtatGestRec::Commande7_Click() {
  m.record[i_].Tag = Listpr.join(QString());
  if (m.RangeAttributsRecord(i_)) return true;
  m.record[i_].Tag.clear();
  MessageTropDAttributs();
  return false;
}

void EtatGestRec::MessageTropDAttributs() {
  MsgBox(QStringLiteral("Trop d'attributs pour ce record"), vbExclamation, kErreur);
}

void EtatGestRec::Commande4_Click() {
  const QString nom = Left(Trim(record), kLongueurNom).replace(QLatin1Char(' '), QLatin1Char('_'));
  if (!ControleNomSaisi(nom)) return;
  // The lines are stored first: when they cannot be, nothing else changes.
  if (!Commande7_Click()) return;
  // Read before Caption is overwritten, because the sets are searched by the old name. Comparing
  // both names at width 16 keeps padding from counting as a rename.
  const QString ancien = m.record[i_].nom();
  if (aLargeur(ancien, 16) != aLargeur(nom, 16)) m.RenommeRecordDansSets(ancien, nom);
  m.record[i_].Caption = nom;
  m.ecritDescriptionRecord(i_, aLargeur(indlib, kLongueurDescription));
  Listpr.clear();
  // ComposeBoiteRecord() takes no index, so the current object is set first.
  m.ObjetCourant = static_cast<qint16>(i_);
  if (m.AfficheAttributs) m.ComposeBoiteRecord();
  m.ModeleModifie = true;
  // Reached only when the name and the lines were accepted; a refusal leaves the dialog open.
  ferme = true;
}

}  // namespace zo::logique
