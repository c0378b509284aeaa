#include "lance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "fichiers.h"
#include "lanceur.h"
#include "plateforme.h"
#include "texte.h"
#include "trouvefichier.h"

namespace zo::lanceur {

const QString kTitreErreur = QStringLiteral("Erreur !");
const QString kMessageLancement = QStringLiteral("Impossible de lancer le programme :");
const QString kMessageCreation = QStringLiteral("Impossible de créer le fichier");
const QString kMessageHomonymes = QStringLiteral(
    "D'autres fichiers ne diffèrent de ce modèle que par la casse des lettres :\r%1\rLe plus récent est pris : %2");

namespace {

// Starts Programmes(Num) with its arguments; a failure is told with the
// command that could not run.
bool demarre(int Num, const QStringList &arguments) {
  Commande c = commandeDepuisTexte(etatLanceur().Programmes[Num], QString::fromLatin1(kProgrammes[Num].executable));
  c.arguments += arguments;
  if (!c.estVide() && Plateforme::instance().lance(c)) return true;
  const QString ligne = (QStringList{c.programme} + c.arguments).join(QLatin1Char(' '));
  MsgBox(kMessageLancement + QLatin1Char(' ') + Trim(ligne), vbExclamation, kTitreErreur);
  return false;
}

// A new empty file; never opens an existing one.
bool creeVide(const QString &chemin, QString &raison) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    raison = f.errorString();
    return false;
  }
  f.close();
  return true;
}

}  // namespace

ProgrammeALancer programmeALancer(int Num) {
  static const ProgrammeALancer table[7] = {{"", ""},
                                            {"MCD", "Zo Case Conception"},
                                            {"MLD", "Zo Case Logique"},
                                            {"MLD", "Zo Case Physique"},
                                            {"MLD", "Zo Case Maquettage"},
                                            {"MLD", "Zo Case Prototype"},
                                            {"MLD", "Zo Case Web"}};
  return (Num >= 1 && Num <= 6) ? table[Num] : table[0];
}

bool Lance(EtatZocase &barre, int Num) {
  if (Num < 1 || Num > 6) return false;
  const QString Modl = QString::fromLatin1(programmeALancer(Num).Modl);
  EtatLanceur &e = etatLanceur();
  if (Trim(e.ModeleCourant).isEmpty()) {
    if (!ChoisitModele(barre, Modl, QString::fromUtf8(programmeALancer(Num).Titre))) return false;
    const QString fichier = fichierModele(e.ModeleCourant + QLatin1Char('.') + Modl);
    if (!FichierExiste(fichier)) return false;
    return demarre(Num, {fichier});
  }
  // A model still to be made goes into the existing folder its path names.
  const QString fichier = fichierModele(cheminComplet(e.ModeleCourant + QLatin1Char('.') + Modl));
  bool cree = false;
  if (!QFileInfo::exists(fichier)) {
    QString raison;
    if (!creeVide(fichier, raison)) {
      MsgBox(avecRaison(kMessageCreation + QLatin1Char(' ') + fichier, raison), vbExclamation, kTitreErreur);
      return false;
    }
    cree = true;
  }
  if (demarre(Num, {fichier})) return true;
  // The empty file was made only for the program that did not start.
  if (cree) QFile::remove(fichier);
  return false;
}

bool LancePreferences() { return demarre(7, {}); }

bool ChoisitModele(EtatZocase &barre, const QString &Modl, const QString &Titre) {
  const QString choisi =
      Plateforme::instance().dialogueOuvrir(Titre, filtreModele(Modl, Modl), dossierModeleCourant());
  if (choisi.isEmpty()) return false;
  etatLanceur().ModeleCourant = sansExtension(choisi);
  barre.montreModele();
  return true;
}

QString cheminComplet(const QString &chemin) {
  return QDir::cleanPath(QDir(dossierDeDepart()).absoluteFilePath(chemin));
}

QString dossierModeleCourant() {
  const QString modele = Trim(etatLanceur().ModeleCourant);
  if (modele.isEmpty()) return dossierDeDepart();
  // The model's folder as the other programs find it, typed in any case.
  const QFileInfo dossier(trouveDossier(QFileInfo(cheminComplet(modele)).path()));
  return dossier.isDir() ? dossier.filePath() : dossierDeDepart();
}

QString fichierModele(const QString &chemin) {
  QStringList autres;
  const QString fichier = trouveFichier(cheminComplet(chemin), &autres);
  QStringList &signales = etatLanceur().homonymesSignales;
  if (!autres.isEmpty() && !signales.contains(fichier)) {
    signales << fichier;
    MsgBox(kMessageHomonymes.arg(QStringList(autres).join(QLatin1Char('\r')), fichier), vbInformation);
  }
  return fichier;
}

bool FichierExiste(const QString &chemin) {
  QFile f(chemin);
  if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  f.close();
  return true;
}

QString sansExtension(const QString &chemin) {
  const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
  const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
  return point > barre + 1 ? chemin.left(point) : chemin;
}

QString filtreModele(const QString &libelle, const QString &extension) {
  return QStringLiteral("%1 (*.%2 *.%3)").arg(libelle, majuscules(extension), minuscules(extension));
}

}  // namespace zo::lanceur
