#include "modelemld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "texte.h"

namespace zo::logique {

QSizeF mesureApprochee(const QString &texte, const Police &police) {
  const double em = (police.taille > 0 ? police.taille : 8.25) * 20.0;
  const QStringList lignes = texte.split(QLatin1Char('\r'));
  qsizetype caracteres = 0;
  for (const QString &l : lignes) caracteres = std::max(caracteres, l.size());
  return QSizeF(static_cast<double>(arrondi(static_cast<double>(caracteres) * em * 0.6)),
                static_cast<double>(arrondi(static_cast<double>(lignes.size()) * em * 1.2)));
}

QSizeF tailleBoiteNiveau(int niveau) {
  switch (niveau) {
    case 2: return QSizeF(1602, 810);
    case 3: return QSizeF(1922, 972);
    default: return QSizeF(kLargeurBoite, kHauteurBoite);
  }
}

void Commandes::activeCommandesModele() {
  enregistrer = imprimer = dossier = exporter = genererMCD = genererScript = maquettage = prototype = true;
}

namespace {

// A record's name (or caption) for the look-ups of the store.
RepertoireNoms repertoire(Casse casse, const qint16 &nombre, const QList<BoiteRecord> &records,
                          std::optional<QString> (*nom)(const BoiteRecord &)) {
  return RepertoireNoms(
      casse, [&nombre, &records] { return std::min(static_cast<int>(nombre), static_cast<int>(records.size()) - 1); },
      [&records, nom](int i) { return nom(records[i]); });
}

std::optional<QString> nomRecord(const BoiteRecord &r) { return r.nom(); }
std::optional<QString> nomVivant(const BoiteRecord &r) {
  return r.estSupprime() ? std::nullopt : std::optional<QString>(r.nom());
}
std::optional<QString> captionRecord(const BoiteRecord &r) { return Trim(r.Caption); }

}  // namespace

ModeleMLD::ModeleMLD(const QString &idSession)
    : IdSession(idSession),
      noms_(repertoire(Casse::Exacte, NbRecords, record, nomRecord)),
      nomsCasse_(repertoire(Casse::Ignoree, NbRecords, record, nomRecord)),
      vivants_(repertoire(Casse::Exacte, NbRecords, record, nomVivant)),
      captions_(repertoire(Casse::Exacte, NbRecords, record, captionRecord)) {
  // The templates: a yellow record box in Arial 8.25 bold, a grey set label
  // with dark blue text, black lines.
  BoiteRecord modele;
  modele.Caption = QStringLiteral("Record");
  modele.police.nom = QStringLiteral("Arial");
  modele.police.taille = 8.25;
  modele.police.gras = true;
  record = {modele};
  LabelSet label;
  label.Caption = QStringLiteral("Set");
  label.police = modele.police;
  sets = {label};
  ajusteTaille(sets[0]);
  trait1 = {Trait{}};
  trait2 = {Trait{}};
  InitEditeurMLD();
  CreeFichierAttributs();
}

// ---- Attribute swap file ----------------------------------------------------

void ModeleMLD::CreeFichierAttributs() { attributs_.cree(cheminFichierTravail(QLatin1Char('a'), IdSession, numeroTravail())); }

bool ModeleMLD::RangeAttributsRecord(int i) {
  // Trailing blanks only: a leading blank (a first attribute without a name)
  // belongs to the first line's columns.
  const QString lignes = RTrim(record[i].Tag);
  if (!FichierAttributs::tient(lignes) || !attributs_.ecrit(i, lignes)) return false;
  record[i].Tag.clear();
  return true;
}

bool ModeleMLD::ChargeAttributsRecord(int i) {
  if (!attributs_.estOuvert()) return false;
  if (attributsEnCours_) {
    const auto enCours = attributsEnCours_->constFind(i);
    if (enCours != attributsEnCours_->constEnd()) {
      record[i].Tag = enCours->relues();
      return true;
    }
  }
  QString lignes;
  if (attributs_.litLignes(i, kLongueurEntree, lignes)) record[i].Tag = lignes;
  return true;
}

// ---- Names ------------------------------------------------------------------

int ModeleMLD::ControleNomRecord(const QString &nom) {
  const QString cherche = Trim(nom);
  const bool pris = TypeObjetCourant == 1 ? nomsCasse_.autreQue(cherche, ObjetCourant) : nomsCasse_.contient(cherche);
  return pris ? 1 : 0;
}

void ModeleMLD::RenommeRecordDansSets(const QString &nomAncien, const QString &nomNouveau) {
  const QString ancien = aLargeur(nomAncien, kLongueurNom);
  const QString nouveau = aLargeur(nomNouveau, kLongueurNom);
  for (int k = 1; k <= NbSets; ++k) {
    Set set = DecodeSet(sets[k].Tag);
    bool change = false;
    if (aLargeur(set.proprietaire, kLongueurNom) == ancien) {
      set.proprietaire = nouveau;
      change = true;
    }
    if (aLargeur(set.membre, kLongueurNom) == ancien) {
      set.membre = nouveau;
      change = true;
    }
    if (change) sets[k].Tag = EncodeSet(set);
  }
  // The record's index lines follow its new name, so that the next save
  // still finds their record.
  QStringList renommees;
  for (int n = listind.nombre() - 1; n >= 0; --n) {
    if (aLargeur(listind.at(n), kLongueurNom) != ancien) continue;
    LigneIndex x = indexDuModele(listind.at(n));
    x.table = nouveau;
    // Any text past the line's columns stays as it was.
    renommees.prepend(x.texte() + listind.at(n).mid(kLongueurLigneIndex));
    listind.retire(n);
  }
  for (const QString &ligne : renommees) listind.ajoute(ligne);
}

QString ModeleMLD::texteNomDejaPris() const {
  return ModeCodasyl ? QStringLiteral("Un record porte déjà ce nom !") : QStringLiteral("Une table porte déjà ce nom !");
}

// ---- Boxes ------------------------------------------------------------------

void ModeleMLD::ajusteTaille(BoiteRecord &boite) const {
  if (!boite.AutoSize || !mesureTexte) return;
  const QSizeF t = mesureTexte(boite.Caption, boite.police);
  boite.Width = t.width();
  boite.Height = t.height();
}

void ModeleMLD::ajusteTaille(LabelSet &label) const {
  if (!label.AutoSize || !mesureTexte) return;
  const QSizeF t = mesureTexte(label.Caption, label.police);
  label.Width = t.width();
  label.Height = t.height();
}

void ModeleMLD::TailleBoiteRecord() {
  if (NiveauZoom < 1 || NiveauZoom > 3) return;
  const QSizeF t = tailleBoiteNiveau(NiveauZoom);
  record[ObjetCourant].Width = t.width();
  record[ObjetCourant].Height = t.height();
}

int ModeleMLD::maxLignesBoite() const {
  bool entierValide = false;
  const int max = Trim(MaxLignesBoite).toInt(&entierValide);
  return entierValide ? max : std::numeric_limits<int>::max();
}

void ModeleMLD::ComposeBoiteRecord() {
  composeBoite();
  RetraceSetsRecord();
}

void ModeleMLD::composeBoite() {
  const int i = ObjetCourant;
  BoiteRecord &boite = record[i];
  ChargeAttributsRecord(i);
  int n = lignesTag(i);
  if (n == 0) {
    boite.AutoSize = false;
    TailleBoiteRecord();
  } else {
    // A negative Max shows no line, as 0 does.
    const int max = maxLignesBoite();
    bool coupe = false;
    if (n > max) {
      n = std::max(max, 0);
      coupe = true;
    }
    QString caption = boite.nom() + QLatin1Char('\r') + QString(16, QLatin1Char('_'));
    for (int k = 1; k <= n; ++k) {
      const EntreeAttribut e = EntreeAttribut::depuisTexte(boite.Tag.mid((k - 1) * kLongueurEntree, kLongueurEntree));
      caption += QLatin1Char('\r') + e.cle + Trim(e.nom);
    }
    boite.Tag.clear();
    if (coupe) caption += QStringLiteral("\r...");
    boite.Caption = caption;
    boite.AutoSize = true;
    ajusteTaille(boite);
  }
}

void ModeleMLD::placeSet(int k, const Set &set) {
  LabelSet &label = sets[k];
  label.Left = set.x3 - label.Width / 2;
  label.Top = set.y3 - label.Height / 2;
  trait1[k].X1 = set.x1;
  trait1[k].Y1 = set.y1;
  trait1[k].X2 = set.x3;
  trait1[k].Y2 = set.y3;
  trait2[k].X1 = set.x3;
  trait2[k].Y1 = set.y3;
  trait2[k].X2 = set.x2;
  trait2[k].Y2 = set.y2;
  label.Visible = trait1[k].Visible = trait2[k].Visible = true;
}

void ModeleMLD::RetraceSetsRecord() {
  const BoiteRecord &boite = record[ObjetCourant];
  const auto cx = static_cast<qint32>(arrondi(boite.Left + boite.Width / 2));
  const auto cy = static_cast<qint32>(arrondi(boite.Top + boite.Height / 2));
  const QString nom = Trim(boite.nom());
  const auto tend = [this](Set &set) {
    if (!LiensTendus) return;
    set.x3 = static_cast<qint32>(arrondi((static_cast<double>(set.x1) + set.x2) / 2));
    set.y3 = static_cast<qint32>(arrondi((static_cast<double>(set.y1) + set.y2) / 2));
  };
  for (int k = 1; k <= NbSets; ++k) {
    Set set = DecodeSet(sets[k].Tag);
    if (Trim(set.proprietaire) == nom) {
      set.x1 = cx;
      set.y1 = cy;
      tend(set);
      sets[k].Tag = EncodeSet(set);
      placeSet(k, set);
    }
    if (Trim(set.membre) == nom) {
      set.x2 = cx;
      set.y2 = cy;
      tend(set);
      sets[k].Tag = EncodeSet(set);
      placeSet(k, set);
    }
  }
}

void ModeleMLD::ActiveObjets() {
  for (int i = 1; i <= NbRecords; ++i) record[i].Enabled = !record[i].estSupprime();
  for (int k = 1; k <= NbSets; ++k) sets[k].Enabled = !sets[k].estSupprime();
}

// ---- Model ------------------------------------------------------------------

void ModeleMLD::NouveauModeleMLD() {
  CreeFichierAttributs();
  cadreVisible = false;
  record.resize(1);
  descR.Tag.clear();
  DescS.Tag.clear();
  sets.resize(1);
  trait1.resize(1);
  trait2.resize(1);
  listind.vide();
  cadreVisible = true;
  InitEditeurMLD();
}

void ModeleMLD::InitEditeurMLD() {
  NbSets = 0;
  NbRecords = 0;
  NiveauZoom = 1;
  Echelle = 1.0f;
  ModeleModifie = false;
  BoiteRecord &modele = record[0];
  modele.Width = kLargeurBoite;
  modele.Height = kHauteurBoite;
  modele.police.taille = 8.25;
  modele.Top = 1;
  modele.Left = 1;
  sets[0].police.taille = 8.25;
  ajusteTaille(sets[0]);
  descR.Caption = QString(kLongueurSelection, QLatin1Char('0'));
  commandes = Commandes{};
}

bool ModeleMLD::tientDansLesCompteurs(long long recordsEnPlus, long long setsEnPlus) const {
  constexpr long long maximum = std::numeric_limits<qint16>::max();
  return NbRecords + recordsEnPlus <= maximum && NbSets + setsEnPlus <= maximum;
}

void ModeleMLD::signaleTropDObjets() const {
  MsgBox(QString::fromUtf16(kTropDObjets).arg(CheminModele), vbExclamation, QStringLiteral("Erreur !"));
}

int ModeleMLD::ajouteRecord() {
  BoiteRecord boite = record[0];
  boite.Visible = false;
  boite.Tag.clear();
  record.append(boite);
  NbRecords = static_cast<qint16>(record.size() - 1);
  ajouteCaseBlanche(descR.Tag, NbRecords, kLongueurDescription);
  // The selection string grows with the model past its first 256 places.
  // It grows in place: a load adds one record at a time.
  if (descR.Caption.size() < NbRecords) descR.Caption.append(QString(NbRecords - descR.Caption.size(), QLatin1Char('0')));
  return NbRecords;
}

void ModeleMLD::reserveObjets(qsizetype records, qsizetype sets) {
  record.reserve(record.size() + records);
  descR.Tag.reserve(descR.Tag.size() + records * kLongueurDescription);
  descR.Caption.reserve(std::max<qsizetype>(descR.Caption.size(), record.size() + records));
  this->sets.reserve(this->sets.size() + sets);
  trait1.reserve(trait1.size() + sets);
  trait2.reserve(trait2.size() + sets);
  DescS.Tag.reserve(DescS.Tag.size() + sets * kLongueurDescription);
}

int ModeleMLD::ajouteSet() {
  LabelSet label = sets[0];
  label.Visible = false;
  label.Tag.clear();
  sets.append(label);
  Trait t1 = trait1[0], t2 = trait2[0];
  t1.Visible = t2.Visible = false;
  trait1.append(t1);
  trait2.append(t2);
  NbSets = static_cast<qint16>(sets.size() - 1);
  ajouteCaseBlanche(DescS.Tag, NbSets, kLongueurDescription);
  return NbSets;
}

QString ModeleMLD::descriptionRecord(int i) const {
  return Champ(descR.Tag, (i - 1) * kLongueurDescription + 1, kLongueurDescription);
}

void ModeleMLD::ecritDescriptionRecord(int i, const QString &description) {
  placeColonnes(descR.Tag, (i - 1) * kLongueurDescription + 1, kLongueurDescription, description);
}

QString ModeleMLD::descriptionSet(int k) const {
  return Champ(DescS.Tag, (k - 1) * kLongueurDescription + 1, kLongueurDescription);
}

void ModeleMLD::ecritDescriptionSet(int k, const QString &description) {
  placeColonnes(DescS.Tag, (k - 1) * kLongueurDescription + 1, kLongueurDescription, description);
}

bool ModeleMLD::estSelectionne(int i) const {
  return i >= 1 && i <= descR.Caption.size() && descR.Caption[i - 1] == QLatin1Char('1');
}

void ModeleMLD::marqueSelection(int i, bool selectionne) {
  if (i < 1) return;
  if (descR.Caption.size() < i) descR.Caption = descR.Caption.leftJustified(i, QLatin1Char('0'));
  descR.Caption[i - 1] = selectionne ? QLatin1Char('1') : QLatin1Char('0');
}

}  // namespace zo::logique
