#include "etatmaquette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichemld.h"
#include "fichiers.h"
#include "jeuessai.h"
#include "tablesreferencees.h"
#include "texte.h"

namespace zo::maq {

LigneInfo LigneInfo::depuisTexte(const QString &ligne) {
  return {Champ(ligne, 1, 16), Champ(ligne, 17, 4), Champ(ligne, 21, 3), Champ(ligne, 24, 2), Champ(ligne, 26, 50)};
}

QString LigneInfo::texte() const {
  QString ligne = Space(80);
  placeColonnes(ligne, 1, 16, nom);
  placeColonnes(ligne, 17, 4, format);
  placeColonnes(ligne, 21, 3, taille);
  placeColonnes(ligne, 24, 2, marque);
  placeColonnes(ligne, 26, 50, description);
  return ligne;
}

LigneCle LigneCle::depuisTexte(const QString &ligne) { return {Champ(ligne, 1, 16), Champ(ligne, 17, 16)}; }

QString LigneCle::texte() const { return aLargeur(table, 16) + aLargeur(colonne, 16); }

QString construitLigneInfo(const QString &nom, const QString &format, int taille, const QString &marque,
                          const QString &description) {
  return LigneInfo{nom, format, entier(taille), marque, description}.texte();
}

TablesReferencees tablesReferencees(const QStringList &cles) {
  TablesReferencees references(TablesReferencees::Comparaison::Exacte);
  for (const QString &texte : cles) {
    const LigneCle cle = LigneCle::depuisTexte(texte);
    references.ajoute(cle.table, cle.colonne);
  }
  return references;
}

QString nomColonne(const QString &ligneInfo) { return LigneInfo::depuisTexte(ligneInfo).nom; }
QString formatColonne(const QString &ligneInfo) { return majuscules(Trim(LigneInfo::depuisTexte(ligneInfo).format)); }
QString marqueCle(const QString &ligneInfo) { return LigneInfo::depuisTexte(ligneInfo).marque; }
bool estReference(const QString &ligneInfo) { return marqueCle(ligneInfo) == QLatin1String("* "); }
bool estIdentifiant(const QString &ligneInfo) { return marqueCle(ligneInfo) == QLatin1String("**"); }

int LongueurAffichage(const QString &ligneInfo) {
  struct Longueur {
    const char *format;
    int longueur;
  };
  static const Longueur fixes[] = {{"BOOL", 0}, {"INT", 5}, {"LONG", 10}, {"REAL", 12}, {"DBL", 18}, {"DATE", 10}};
  const QString format = formatColonne(ligneInfo);
  for (const Longueur &l : fixes)
    if (format == QLatin1String(l.format)) return l.longueur;
  // CHAR, NUM, and any format the editor does not write: its declared size.
  return static_cast<int>(Val(LigneInfo::depuisTexte(ligneInfo).taille));
}

namespace {

// Reads the model's records up to the first of a kind outside 1 to 4; a
// missing model is created empty, as opening it for record access did.
ModeleMLDLu litModele(const QString &chemin) {
  if (chemin.isEmpty()) return {};
  const QString trouve = trouveFichier(chemin);
  if (!QFileInfo::exists(trouve)) {
    QFile vide(trouve);
    vide.open(QIODevice::WriteOnly);
    return {};
  }
  return litModeleMLD(trouve);
}

}  // namespace

QString EtatMaquette::cheminDepuisArgument(const QString &argument) {
  const QString chemin = RTrim(LTrim(argument));
  return chemin.isEmpty() ? chemin : fichierAOuvrir(chemin);
}

void EtatMaquette::ouvreModele(const QString &chemin) {
  CheminModele = cheminDepuisArgument(QFileInfo(RTrim(LTrim(chemin))).absoluteFilePath());
  RepertoireJeux.clear();
}

QString EtatMaquette::dossierJeux() const {
  if (!RepertoireJeux.isEmpty()) return RepertoireJeux;
  if (!Trim(CheminModele).isEmpty()) return CheminsModele(CheminModele).dossier();
  return dossierDeDepart();
}

QString EtatMaquette::cheminJeu(const QString &nom) const { return fichierJeu(dossierJeux(), nom); }

bool EtatMaquette::choisitDossierJeux(const QString &dossier) {
  const QFileInfo info(dossier);
  if (dossier.isEmpty() || !info.isDir() || !info.isExecutable()) return false;
  RepertoireJeux = QDir::cleanPath(info.absoluteFilePath());
  return true;
}

bool EtatMaquette::ChargeTablesMLD() {
  const ModeleMLDLu modele = litModele(CheminModele);
  // A file that is no model is named and refused, as the editors do.
  if (modele.lu && !signaleLectureModele(trouveFichier(CheminModele), modele.lecture)) return false;
  Liste.clear();
  for (const FicheMLD &f : modele.fiches)
    if (f.type == FicheRecord) Liste << aLargeur(f.nomRecord, 16);
  return true;
}

bool EtatMaquette::chargeModele(const QString &chemin) {
  const QString cheminAvant = CheminModele, jeuxAvant = RepertoireJeux;
  ouvreModele(chemin);
  if (ChargeTablesMLD()) return true;
  CheminModele = cheminAvant;
  RepertoireJeux = jeuxAvant;
  return false;
}

// The path as the file spells it, so that two files named alike but for
// case are told apart.
QString EtatMaquette::captionModele() const { return QStringLiteral("Zo Case Maquette - ") + CheminModele; }

bool EtatMaquette::ChargeColonnesTable(const QString &nomTab) {
  if (Trim(nomTab).isEmpty()) return false;
  NomTable = aLargeur(nomTab, 16);
  infos.clear();
  cles.clear();
  const QString table = Trim(NomTable);
  for (const FicheMLD &f : litModele(CheminModele).fiches) {
    if (f.type != FicheAttribut) continue;
    const QString marque = aLargeur(f.cle, 1) + aLargeur(f.primaire, 1);
    if (Trim(f.nomRecord) == table)
      infos << construitLigneInfo(f.nomAttribut, f.format, f.taille, marque, f.description);
    else if (marque == QLatin1String("**")) {
      cles << LigneCle{f.nomRecord, f.nomAttribut}.texte();
    }
  }
  // A reference that names no other table's identifier has no test data
  // file to choose its values from: it is entered as an ordinary column.
  const TablesReferencees references = tablesReferencees(cles);
  for (QString &info : infos) {
    if (!estReference(info) || references.nommeUneTable(nomColonne(info))) continue;
    LigneInfo ordinaire = LigneInfo::depuisTexte(info);
    ordinaire.marque = QStringLiteral("  ");
    info = ordinaire.texte();
  }
  ResultatTables = 1;
  return true;
}

}  // namespace zo::maq
