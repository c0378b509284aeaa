#include "etatacgen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "chemins.h"
#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

const QString kLangueBase = QStringLiteral(";LANGID=0x0809;CP=1252;COUNTRY=0");

namespace {

// Type code (upper-cased) -> field type and size; CHAR depends on its length.
struct TypeCode {
  const char *code;
  int type;
  int taille;
};
constexpr TypeCode kTypes[] = {
    {"BOOL", ChampBooleen, 1},    {"NUM", ChampMonetaire, 8},  {"INT", ChampEntier, 2}, {"LONG", ChampLong, 4},
    {"REAL", ChampReelSimple, 4}, {"DBL", ChampReelDouble, 8}, {"DATE", ChampDate, 8},
};

QString vrai(bool valeur) { return valeur ? QStringLiteral("True") : QStringLiteral("False"); }

// "+A;+B": each name after "+", separated by ";".
QString colonnesPlus(const QStringList &noms) {
  QStringList parties;
  for (const QString &nom : noms) parties << QLatin1Char('+') + nom;
  return parties.join(QLatin1Char(';'));
}

// A trace line of a column or an index: " <n>=>  " and the parts, one
// blank between them.
QString ligneTrace(int numero, const QStringList &parties) {
  return QLatin1Char(' ') + QString::number(numero) + QStringLiteral("=>  ") + parties.join(QLatin1Char(' '));
}

bool estIdentifiant(const QString &ligneAttribut) { return LigneAttribut::depuisTexte(ligneAttribut).estIdentifiant(); }

void supprimeSiPresent(const QString &chemin) {
  if (QFileInfo(chemin).isFile()) QFile::remove(chemin);
}

}  // namespace

NomsBaseAccess nomsBaseAccess(const QString &cheminModele) {
  const QString nom = nomFichier(cheminModele);
  QString base;
  if (!baseAvant(nom, QStringLiteral(".mld"), base)) {
    const int point = int(nom.indexOf(QLatin1Char('.')));
    base = minuscules(point < 0 ? nom : nom.left(point));
  }
  return {base + QStringLiteral(".mdb"), base + QStringLiteral(".ldb")};
}

ChampDefini champDeLigne(const QString &ligneAttribut) {
  ChampDefini champ;
  const LigneAttribut a = LigneAttribut::depuisTexte(ligneAttribut);
  champ.nom = Trim(a.nom);
  champ.attributs = AttributFixe;
  const QString code = majuscules(Trim(a.format));
  if (code == QLatin1String("CHAR")) {
    const int longueur = int(Val(a.taille));
    if (longueur <= 255) {
      champ.type = ChampTexte;
      champ.taille = longueur;
    } else {
      champ.type = ChampMemo;
      champ.attributs = AttributVariable;
    }
    return champ;
  }
  for (const TypeCode &t : kTypes)
    if (code == QLatin1String(t.code)) {
      champ.type = t.type;
      champ.taille = t.taille;
    }
  return champ;
}

EtatAcgen::EtatAcgen(ModeleTraitement &modele_, QString dossier_) : modele(modele_), dossier(std::move(dossier_)) {}

void EtatAcgen::Form_Load() {
  Version[0] = modele.VersionCible == QLatin1String("300");
  Version[1] = modele.VersionCible == QLatin1String("416") || modele.VersionCible == QLatin1String("432");
}

QString EtatAcgen::cheminBase() const { return QDir(dossier).filePath(nomsBaseAccess(modele.CheminModele).base); }

IssueBase EtatAcgen::CreeBaseAccess() {
  if (modele.GenerationEnCours) return IssueBase::Occupee;
  // Tables the engine would take for one, or names a damaged file gave
  // control characters, are refused before the old base is touched.
  if (!modele.RefusNomsMLD.isEmpty()) {
    MsgBox(modele.RefusNomsMLD, vbExclamation, QStringLiteral("Erreur !"));
    return IssueBase::Refusee;
  }
  const NomsBaseAccess noms = nomsBaseAccess(modele.CheminModele);
  modele.NomBaseAccess = noms.base;
  const QString chemin = cheminBase();
  const QString existant = trouveFichier(chemin);
  const QFileInfo infoExistant(existant);
  const bool remplace = infoExistant.isFile() && infoExistant.isReadable();
  if (remplace) {
    const int reponse =
        MsgBox(QStringLiteral("La base %1 existe déjà !\nVoulez-vous la recréer ?").arg(majuscules(noms.base)),
               vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Contrôle existence"));
    if (reponse != vbYes) return IssueBase::Refusee;
  }

  modele.GenerationEnCours = true;
  Cmd_ImportEnabled = false;
  repeint();
  SourisSablier();
  Records.vide();
  for (const QString &ligne : modele.Liste.lignes()) Records.ajoute(ligne);
  cles.vide();
  for (const QString &ligne : modele.indx.lignes()) cles.ajoute(ligne);
  Attrs.vide();
  for (const QString &ligne : modele.attrs.lignes()) Attrs.ajoute(ligne);

  // The new base is built aside, beside the old one, which stays whole
  // until the new one is complete and closed: a run killed or a disk full
  // meanwhile leaves the old base and a temporary the next run removes.
  cheminConstruit_ = temporaireAupres(chemin);
  moteur_ = fabriqueMoteur();
  IssueBase issue = IssueBase::Construite;
  bool construite = CreeBase();
  bool ecrite = false;  // the file holds what the build appended
  ErreurMoteur erreur;
  if (construite) {
    construite = CreeTables();
    if (!construite) erreur = moteur_->erreur();
    // The tables appended, those before a refused one too, are written in
    // one go; a file that cannot take them is told as a refused table is.
    ecrite = moteur_->valide();
    if (!ecrite && construite) {
      construite = false;
      erreur = moteur_->erreur();
    }
  } else {
    erreur = moteur_->erreur();
  }
  moteur_->ferme();
  moteur_.reset();
  // Complete, the new base takes the old one's place; refused midway, the
  // tables built before the refusal stay only where there was no base.
  QString message;
  if (!construite) {
    // The file named in French, then the engine's number and text, and the
    // system's reason when the engine failed on its file.
    message =
        avecRaison(QStringLiteral("Impossible de construire la base %1\nMessage du moteur de base :").arg(chemin) +
                       QStringLiteral(" %1 %2").arg(erreur.numero).arg(erreur.texte),
                   erreur.raison);
  }
  if (ecrite && (construite || !remplace)) {
    if (remplace) {
      // What SQLite kept beside the old base would be read into the new one.
      for (const QString &ancien : {existant, chemin}) retireCompagnons(ancien);
    }
    QString raison;
    if (metEnPlace(cheminConstruit_, chemin, remplace, &raison)) {
      if (remplace) {
        if (existant != chemin) supprimeSiPresent(existant);
        supprimeSiPresent(trouveFichier(QDir(dossier).filePath(noms.verrou)));
      }
    } else if (construite) {
      construite = false;
      message = avecRaison(QStringLiteral("Impossible de construire la base %1").arg(chemin), raison);
    }
  }
  retireAvecCompagnons(cheminConstruit_);
  retireTemporairesAbandonnes(chemin);
  if (!construite) {
    issue = IssueBase::Erreur;
    MsgBox(message, vbCritical);
  }
  Etiquette1Visible = Etiquette2Visible = Etiquette3Visible = false;
  PanelVisible = true;
  SourisNormale();
  modele.GenerationEnCours = false;
  Cmd_ImportEnabled = true;
  ferme = true;
  repeint();
  return issue;
}

bool EtatAcgen::CreeBase() {
  if (Coche) {
    modele.Journal.montre();
    modele.Journal.vide();
    trace(QStringLiteral("Base générée : ") + modele.NomBaseAccess);
  }
  return moteur_->creeBase(cheminConstruit_, kLangueBase, Version[0] ? 1 : 2);
}

bool EtatAcgen::CreeTables() {
  PanelVisible = false;
  Etiquette1Visible = Etiquette2Visible = Etiquette3Visible = true;
  repeint();
  attrsParTable_.clear();
  clesParTable_.clear();
  for (const QString &ligne : Attrs.lignes()) attrsParTable_[LigneAttribut::depuisTexte(ligne).table] << ligne;
  for (const QString &ligne : cles.lignes()) clesParTable_[Trim(LigneIndex::depuisTexte(ligne).table)] << ligne;
  // Each table leaves Records once built; the list is cut once at the end.
  const QStringList tables = Records.lignes();
  qsizetype faites = 0;
  const auto retireFaites = [&] {
    Records.vide();
    for (qsizetype i = faites; i < tables.size(); ++i) Records.ajoute(tables[i]);
  };
  for (const QString &record : tables) {
    tableCourante_ = aLargeur(Trim(record), 16);  // a Liste line is the record name
    trace(QStringLiteral(" "));
    trace(QStringLiteral("TABLE: ") + tableCourante_);
    definition_ = TableDefinie{tableCourante_, {}, {}};
    Etiquette2 = QStringLiteral("TABLE: ") + tableCourante_;
    repeint();
    CreeColonnesIndex();
    if (!moteur_->ajouteTable(definition_)) {
      retireFaites();
      return false;
    }
    repeint();
    ++faites;
  }
  retireFaites();
  return true;
}

void EtatAcgen::CreeColonnesIndex() {
  compteurChamps_ = compteurCles_ = compteurIndex_ = 0;
  identifiantFait_ = false;
  const QStringList attributs = attrsParTable_.value(tableCourante_);
  trace(QStringLiteral("COLONNES: "));
  for (const QString &ligne : attributs) CreeColonne(ligne);
  trace(QStringLiteral("INDEX: "));
  for (const QString &ligne : attributs)
    if (LigneAttribut::depuisTexte(ligne).estCle()) CreeIndexCle(ligne);
  CreeIndexModele();
}

void EtatAcgen::CreeColonne(const QString &ligne) {
  const LigneAttribut a = LigneAttribut::depuisTexte(ligne);
  Etiquette3 = QStringLiteral("Colonne: ") + a.nom;
  repeint();
  ++compteurChamps_;
  const ChampDefini champ = champDeLigne(ligne);
  trace(ligneTrace(compteurChamps_, {champ.nom, a.format, QString::number(champ.taille)}));
  definition_.champs << champ;
  repeint();
}

void EtatAcgen::CreeIndexCle(const QString &ligne) {
  const bool identifiant = estIdentifiant(ligne);
  // An identifier of several attributes is one key over all of them, made
  // at its first attribute.
  if (identifiant && identifiantFait_) return;
  const QString attribut = LigneAttribut::depuisTexte(ligne).nom;
  Etiquette3 = QStringLiteral("Index: ") + attribut;
  repeint();
  ++compteurCles_;
  IndexDefini index;
  index.nom = RTrim(tableCourante_) + QString::number(compteurCles_);
  index.colonnes = Trim(attribut);
  if (identifiant) {
    QStringList noms;
    for (const QString &l : attrsParTable_.value(tableCourante_))
      if (const LigneAttribut a = LigneAttribut::depuisTexte(l); a.estIdentifiant()) noms << Trim(a.nom);
    if (noms.size() > 1) index.colonnes = colonnesPlus(noms);
    index.primaire = index.unique = true;
    identifiantFait_ = true;
  }
  traceIndex(compteurCles_, index);
  definition_.index << index;
  compteurIndex_ = compteurCles_;
}

void EtatAcgen::CreeIndexModele() {
  for (const QString &ligne : clesParTable_.value(Trim(tableCourante_))) {
    const LigneIndex lu = LigneIndex::depuisTexte(ligne);
    Etiquette3 = QStringLiteral("Index: ") + lu.nom;
    repeint();
    ++compteurIndex_;
    QStringList noms;
    for (const QString &colonne : lu.colonnes)
      if (const QString nom = Trim(colonne); !nom.isEmpty()) noms << nom;
    IndexDefini index;
    index.nom = lu.nom;
    index.colonnes = colonnesPlus(noms);
    // Only the flag "1" itself makes the index unique.
    index.unique = lu.unique == QLatin1String("1");
    traceIndex(compteurIndex_, index);
    definition_.index << index;
  }
}

void EtatAcgen::traceIndex(int numero, const IndexDefini &index) {
  trace(ligneTrace(numero, {index.nom, index.colonnes, vrai(index.primaire), vrai(index.unique)}));
}

void EtatAcgen::trace(const QString &ligne) {
  if (!Coche) return;
  modele.Journal.ajoute(ligne);
  repeint();
}

void EtatAcgen::repeint() const {
  if (rafraichit) rafraichit();
}

}  // namespace zo::proto
