// The .mld logical model file of ZoLogic: SauveMLD, ChargeMLD, NomFichierMLD
// and the two look-ups by which a set finds the boxes of its records.

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "conversionfiche.h"
#include "fichemld.h"
#include "fichiers.h"
#include "modelemld.h"
#include "texte.h"

namespace zo::logique {


void ModeleMLD::centreRecord(const QString &nom, qint32 &x, qint32 &y) {
  const int i = noms_.premier(Trim(nom));
  if (i == 0) {
    x = 0;
    y = 0;
    return;
  }
  x = static_cast<qint32>(arrondi(record[i].Left + record[i].Width / 2));
  y = static_cast<qint32>(arrondi(record[i].Top + record[i].Height / 2));
}

void ModeleMLD::CentreProprietaireSet(Set &set) { centreRecord(set.proprietaire, set.x1, set.y1); }
void ModeleMLD::CentreMembreSet(Set &set) { centreRecord(set.membre, set.x2, set.y2); }

int ModeleMLD::poseRecord(const QString &nom, double haut, double gauche, const FicheMLD &f) {
  const int i = ajouteRecord();
  BoiteRecord &boite = record[i];
  boite.Caption = Trim(nom);
  boite.Top = haut;
  boite.Left = gauche;
  boite.Height = kHauteurBoite;
  boite.Width = kLargeurBoite;
  prendPresentation(boite, f);
  boite.Visible = true;
  ecritDescriptionRecord(i, Trim(f.description));
  return i;
}

int ModeleMLD::poseSet(Set set, const QString &nom, const FicheMLD &f) {
  const int k = ajouteSet();
  set.nom = Trim(nom);
  LabelSet &label = sets[k];
  label.Tag = EncodeSet(set);
  label.Caption = Trim(nom);
  // Centred while it has the template's font; its own font then resizes it
  // around the same top left corner.
  ajusteTaille(label);
  placeSet(k, set);
  trait1[k].BorderColor = trait2[k].BorderColor = couleurTrait(f.couleurFond);
  prendPresentation(label, f);
  ajusteTaille(label);
  ecritDescriptionSet(k, Trim(f.description));
  return k;
}

QString ModeleMLD::captionFichier() const {
  // The file's own name, so that two files named alike but for case are
  // told apart.
  return QStringLiteral("Zo Case Logique - ") + nomSansDossier(CheminModele);
}

void ModeleMLD::NomFichierMLD() {
  // Folders go first ("\" and "/" both separate them), then the extension
  // after the last dot. A short name is padded to 12 characters; a longer one
  // is kept whole.
  NomModele = nomModeleFichier(CheminModele, QStringLiteral(".mld")).leftJustified(12);
}

void ModeleMLD::debuteAttributsEnCours() { attributsEnCours_ = std::make_unique<QHash<int, AttributsEnCours>>(); }

QString ModeleMLD::AttributsEnCours::relues(const QString &suite) const {
  // Read back, lines of NULs alone are none (as the swap file reads them);
  // others are padded to whole lines.
  if (std::all_of(lignes.cbegin(), lignes.cend(), [](QChar c) { return c == QChar(0); })) return suite;
  const qsizetype surplus = lignes.size() % kLongueurEntree;
  const qsizetype blancs = surplus ? kLongueurEntree - surplus : 0;
  QString texte;
  texte.reserve(lignes.size() + blancs + suite.size());
  texte += lignes;
  texte.append(QString(blancs, QLatin1Char(' ')));
  texte += suite;
  return texte;
}

bool ModeleMLD::rangeAttributsEnCours() {
  if (!attributsEnCours_) return true;
  bool ok = true;
  for (auto it = attributsEnCours_->cbegin(); it != attributsEnCours_->cend(); ++it)
    if (it->ecrit && !attributs_.ecrit(it.key(), it->lignes)) ok = false;
  attributsEnCours_.reset();
  return ok;
}

bool ModeleMLD::ajouteAttribut(int i, const QString &ligne) {
  if (attributsEnCours_ && attributs_.estOuvert()) {
    // As below, without writing the swap record at each line: the lines read
    // back so far, this line after them, and when they fit, that text
    // without its trailing blanks is the record's.
    auto enCours = attributsEnCours_->find(i);
    if (enCours == attributsEnCours_->end()) {
      ChargeAttributsRecord(i);
      enCours = attributsEnCours_->insert(i, AttributsEnCours{RTrim(record[i].Tag)});
    }
    record[i].Tag.clear();
    QString lignes = enCours->relues(ligne);
    qsizetype fin = lignes.size();
    while (fin > 0 && lignes[fin - 1] == QLatin1Char(' ')) --fin;
    lignes.truncate(fin);
    if (!FichierAttributs::tient(lignes)) {
      if (!recordsPleins_.contains(record[i].nom())) recordsPleins_ << record[i].nom();
      return false;
    }
    enCours->lignes = lignes;
    enCours->ecrit = true;
    return true;
  }
  if (!ChargeAttributsRecord(i)) {
    erreurAttributs_ = true;
    return false;
  }
  record[i].Tag += ligne;
  if (!FichierAttributs::tient(RTrim(record[i].Tag))) {
    record[i].Tag.clear();
    if (!recordsPleins_.contains(record[i].nom())) recordsPleins_ << record[i].nom();
    return false;
  }
  if (!RangeAttributsRecord(i)) {
    record[i].Tag.clear();
    erreurAttributs_ = true;
    return false;
  }
  return true;
}

void ModeleMLD::signaleAttributsRefuses() {
  if (erreurAttributs_)
    MsgBox(QStringLiteral("Fichier de travail inaccessible : %1").arg(attributs_.chemin()) + QLatin1Char('\r') +
               QStringLiteral("Des attributs n'ont pas pu être chargés."),
           vbExclamation, QStringLiteral("Erreur !"));
  if (!recordsPleins_.isEmpty())
    MsgBox(QStringLiteral("Trop d'attributs pour : %1").arg(recordsPleins_.join(QStringLiteral(", "))) +
               QLatin1Char('\r') + QStringLiteral("Les attributs en trop n'ont pas été chargés."),
           vbExclamation, QStringLiteral("Erreur !"));
  recordsPleins_.clear();
  erreurAttributs_ = false;
}

bool ModeleMLD::ChargeMLD(bool *refuse) {
  if (refuse) *refuse = false;
  SourisSablier();
  // Another program's file is refused before anything changes. A path spelt
  // in another case than its file's, with twins: the user is told which
  // file is opened.
  QString chemin = fichierAOuvrir(CheminModele);
  QByteArray octets;
  const bool existe = QFileInfo::exists(chemin);
  const bool lu = existe && litFichier(chemin, octets);
  LectureFiches lecture = lectureFichesMLD(octets);
  fichierEndommage_ = false;
  if (lu && !lecture.estModele()) {
    if (refuse) *refuse = true;
    SourisNormale();
    signaleFichierIllisible(CheminModele);
    return false;
  }

  NomModele = QStringLiteral("Sans_Nom");
  Caption = QStringLiteral("Zo Case Logique");
  NouveauModeleMLD();
  cadreVisible = false;
  const auto abandonne = [this] {
    cadreVisible = true;
    SourisNormale();
    return false;
  };

  // A missing file is created empty, in the existing folder its path names,
  // and loads as an empty model.
  if (!existe) {
    QFile vide(chemin);
    if (!vide.open(QIODevice::WriteOnly)) return abandonne();
  }
  if (existe && !lu) return abandonne();
  // The file read is the one saved back to.
  CheminModele = chemin;
  // The kinds alone tell how many records and sets the file holds; each
  // record is decoded once, when the loop below takes it.
  int nbRecords = 0, nbSets = 0;
  for (qsizetype r = 0; r < lecture.lisibles; ++r) {
    const qint16 type = typeFicheMLD(octets, r * kLongueurFicheMLD);
    if (type == FicheRecord) ++nbRecords;
    if (type == FicheSet) ++nbSets;
  }
  if (!tientDansLesCompteurs(nbRecords, nbSets)) {
    abandonne();
    signaleTropDObjets();
    return false;
  }

  reserveObjets(nbRecords, nbSets);
  recordsPleins_.clear();
  erreurAttributs_ = false;
  SuiviNoms suivi{&noms_, &captions_};
  LotEcritures lot{&attributs_.fichier()};
  const auto premiereBoite = [this](const QString &nom) { return captions_.premier(Trim(nom)); };
  debuteAttributsEnCours();

  // The records are taken as every program takes them: one left out makes
  // the file told as damaged, since saving it would lose that record.
  TriFichesMLD tri(lecture);
  parcourtFichesMLD(octets, [&](const FicheMLD &f) {
    if (!tri.prend(f)) return;
    switch (f.type) {
      case FicheRecord: {
        poseRecord(f.nomRecord, f.haut, f.gauche, f);
        break;
      }
      case FicheSet: {
        Set set;
        set.proprietaire = f.proprietaire;
        set.membre = f.membre;
        CentreProprietaireSet(set);
        if (set.x1 == 0 && set.y1 == 0) break;
        CentreMembreSet(set);
        if (set.x2 == 0 && set.y2 == 0) break;
        set.x3 = f.x3;
        set.y3 = f.y3;
        poseSet(set, f.nomSet, f);
        break;
      }
      case FicheAttribut: {
        if (const int i = premiereBoite(f.nomRecord)) ajouteAttribut(i, ligneAttribut(f));
        break;
      }
      case FicheIndex: {
        LigneIndex x = nouvelIndex();
        x.table = f.nomRecord;
        x.nom = f.nomIndex;
        for (int k = 0; k < kColonnesIndex; ++k) x.colonnes[k] = f.colonnes[k];
        x.unique = drapeauUnique(f.unique);
        listind.ajoute(x.texte());
        break;
      }
      default:
        break;
    }
  });

  if (!rangeAttributsEnCours()) erreurAttributs_ = true;
  if (!lot.ferme()) erreurAttributs_ = true;
  cadreVisible = true;
  AfficheAttributs = false;
  commandes.activeCommandesModele();
  NomFichierMLD();
  Caption = captionFichier();
  SourisNormale();
  fichierEndommage_ = lu && lecture.endommage();
  if (fichierEndommage_) signaleModeleEndommage(chemin, lecture);
  signaleAttributsRefuses();
  return true;
}

bool ModeleMLD::SauveMLD() {
  SourisSablier();
  const auto echec = [this](const QString &texte) {
    for (int i = 1; i <= NbRecords; ++i) record[i].Tag.clear();
    SourisNormale();
    MsgBox(texte, vbExclamation, QStringLiteral("Erreur !"));
    return false;
  };
  const QString nonEnregistre = QStringLiteral("Impossible d'enregistrer le fichier %1").arg(CheminModele);
  // Without the swap file the attribute lines cannot be read: writing would
  // replace the user's file by a model without attributes.
  if (!attributs_.estOuvert()) return echec(nonEnregistre);

  const double echelle = static_cast<double>(Echelle);
  const auto stocke = [echelle](double v) { return borne16(arrondi(v * echelle)); };
  // The file's bytes, each record encoded as soon as it is made.
  QByteArray octets;
  octets.reserve(static_cast<qsizetype>(NbRecords + NbSets + listind.nombre()) * kLongueurFicheMLD);
  const auto ajoute = [&octets](const FicheMLD &f) { octets += f.versOctets(); };

  for (int i = 1; i <= NbRecords; ++i) {
    const BoiteRecord &boite = record[i];
    if (!boite.Visible) continue;
    FicheMLD f;
    f.type = FicheRecord;
    f.nomRecord = boite.nom();
    f.haut = stocke(boite.Top);
    f.gauche = stocke(boite.Left);
    f.description = descriptionRecord(i);
    donnePresentation(f, boite);
    ajoute(f);
  }

  for (int k = 1; k <= NbSets; ++k) {
    const LabelSet &label = sets[k];
    if (!label.Visible) continue;
    const Set set = DecodeSet(label.Tag);
    FicheMLD f;
    f.type = FicheSet;
    f.nomSet = label.Caption;
    f.proprietaire = set.proprietaire;
    f.membre = set.membre;
    f.x1 = stocke(set.x1);
    f.y1 = stocke(set.y1);
    f.x2 = stocke(set.x2);
    f.y2 = stocke(set.y2);
    f.x3 = stocke(set.x3);
    f.y3 = stocke(set.y3);
    f.description = Trim(descriptionSet(k));
    donnePresentation(f, label);
    ajoute(f);
  }

  for (int i = 1; i <= NbRecords; ++i) {
    if (record[i].Visible) {
      const QString nom = record[i].nom();
      if (!ChargeAttributsRecord(i)) return echec(nonEnregistre);
      const QString &tag = record[i].Tag;
      const auto m = arrondi(static_cast<double>(tag.size()) / kLongueurEntree);
      for (long long j = 1; j <= m; ++j) {
        ajoute(ficheAttribut(nom, entreeDuTag(tag, j)));
      }
    }
    record[i].Tag.clear();
  }

  QSet<QString> visibles;
  for (int i = 1; i <= NbRecords; ++i)
    if (record[i].Visible) visibles.insert(record[i].nom());
  for (const QString &ligne : listind.lignes()) {
    if (!visibles.contains(Trim(Left(ligne, kLongueurNom)))) continue;
    const LigneIndex x = indexDuModele(ligne);
    FicheMLD f;
    f.type = FicheIndex;
    f.brut = reserveEnBlancs(148);
    f.nomRecord = x.table;
    f.nomIndex = x.nom;
    for (int k = 0; k < kColonnesIndex; ++k) f.colonnes[k] = x.colonnes[k];
    // The number that starts at the unique flag's column, as read.
    f.unique = nombreUnique(ligne);
    ajoute(f);
  }

  QString raison;
  if (!ecritFichierSur(CheminModele, octets, &raison)) return echec(avecRaison(nonEnregistre, raison));
  ModeleModifie = false;
  NomFichierMLD();
  Caption = captionFichier();
  SourisNormale();
  return true;
}

}  // namespace zo::logique
