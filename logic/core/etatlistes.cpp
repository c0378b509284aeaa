#include "etatlistes.h"

#include "messagesnoms.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

QString ligneListe(const QString &nom, int slot) { return LigneListe{nom, slot}.texte(); }

int slotDeLigne(const QString &ligne) { return LigneListe::depuisTexte(ligne).numero; }

namespace {

// The new name typed: trimmed, cut to 16, blanks to "_".
QString nomSaisi(const QString &texte) { return Left(Trim(texte), 16).replace(QLatin1Char(' '), QLatin1Char('_')); }

}  // namespace

// ---- Listrec -------------------------------------------------------------------------

EtatListeRecords::EtatListeRecords(ModeleMLD &modele) : m(modele) {
  Caption = m.ModeCodasyl ? QStringLiteral("Records") : QStringLiteral("Tables");
  Etiquette1 = m.ModeCodasyl ? QStringLiteral("Record :") : QStringLiteral("Table :");
  RemplitListeRecords();
}

void EtatListeRecords::RemplitListeRecords() {
  Liste.vide();
  for (int i = 1; i <= m.NbRecords; ++i)
    if (m.record[i].Visible) Liste.ajoute(ligneListe(m.record[i].nom(), i));
}

void EtatListeRecords::Liste_Click(int k) {
  if (k < 0 || k >= Liste.nombre()) return;
  m.ObjetCourant = static_cast<qint16>(slotDeLigne(Liste.at(k)));
  rec = Trim(LigneListe::depuisTexte(Liste.at(k)).nom);
  Commande1Enabled = true;
}

void EtatListeRecords::Commande1_Click() {
  const int i = m.ObjetCourant;
  if (i < 1 || i > m.NbRecords) return;
  const QString nom = nomSaisi(rec);
  if (nom.isEmpty()) return;
  m.TypeObjetCourant = 1;  // skip the record renamed
  if (m.ControleNomRecord(nom) != 0) {
    MsgBox(m.texteNomDejaPris(), vbExclamation, QStringLiteral("Erreur !"));
    rec.clear();
    focus = ChampListe::Nom;
    return;
  }
  rec = nom;
  const QString ancien = m.record[i].nom();
  if (ancien != nom) m.RenommeRecordDansSets(ancien, nom);
  m.record[i].Caption = nom;
  if (m.AfficheAttributs) m.ComposeBoiteRecord();
  rec.clear();
  Commande1Enabled = false;
  RemplitListeRecords();
  m.ModeleModifie = true;
  focus = ChampListe::Liste;
}

// ---- ListSET -------------------------------------------------------------------------

EtatListeSets::EtatListeSets(ModeleMLD &modele) : m(modele) {
  Caption = m.ModeCodasyl ? QStringLiteral("Sets") : QStringLiteral("Index");
  Etiquette1 = m.ModeCodasyl ? QStringLiteral("Set :") : QStringLiteral("Index :");
  RemplitListeSets();
}

void EtatListeSets::RemplitListeSets() {
  Liste.vide();
  for (int k = 1; k <= m.NbSets; ++k)
    if (m.sets[k].Visible) Liste.ajoute(ligneListe(m.sets[k].Caption, k));
}

void EtatListeSets::Liste_Click(int k) {
  if (k < 0 || k >= Liste.nombre()) return;
  m.ObjetCourant = static_cast<qint16>(slotDeLigne(Liste.at(k)));
  nomset = Trim(LigneListe::depuisTexte(Liste.at(k)).nom);
  descSET = Trim(m.descriptionSet(m.ObjetCourant));
  nomAvantSaisie_ = nomset;
  Commande1Enabled = true;
}

void EtatListeSets::nomset_GotFocus() {
  nomAvantSaisie_ = nomset;
  selection = ChampListe::Nom;
}

void EtatListeSets::nomset_Change() {
  if (nomset.size() <= kLongueurNom) return;
  MessageNomTropLong();
  nomset = Trim(nomAvantSaisie_);
  selection = ChampListe::Nom;
}

void EtatListeSets::descSET_GotFocus() { selection = ChampListe::Description; }

void EtatListeSets::descSET_Change() {
  if (Trim(descSET).size() <= kLongueurDescription) return;
  MessageDescriptionTropLongue();
  descSET = Trim(Left(descSET, kLongueurDescription));
  selection = ChampListe::Description;
}

void EtatListeSets::Commande1_Click() {
  const int k = m.ObjetCourant;
  if (k < 1 || k > m.NbSets) return;
  const QString nom = nomSaisi(nomset);
  if (nom.isEmpty()) return;
  m.TypeObjetCourant = 0;  // compare with every record
  if (m.ControleNomRecord(nom) != 0) {
    MsgBox(m.texteNomDejaPris(), vbExclamation, QStringLiteral("Erreur !"));
    nomset = Trim(nomAvantSaisie_);
    focus = ChampListe::Nom;
    return;
  }
  // The name goes into the set line too: leaving the panoramic view and the
  // dossier read it from there.
  LabelSet &s = m.sets[k];
  s.Caption = nom;
  Set set = DecodeSet(s.Tag);
  set.nom = nom;
  s.Tag = EncodeSet(set);
  m.ajusteTaille(s);
  m.ecritDescriptionSet(k, aLargeur(descSET, kLongueurDescription));
  nomset.clear();
  descSET.clear();
  Commande1Enabled = false;
  RemplitListeSets();
  m.ModeleModifie = true;
  focus = ChampListe::Liste;
}

}  // namespace zo::logique
