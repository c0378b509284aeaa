// The processing model file (.mpt): tagged text lines, Windows-1252, CR LF.

#include <QFileInfo>

#include "chemins.h"
#include "fichiers.h"
#include "lecturefiches.h"
#include "modeletraitement.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

namespace {

// The tags read back are 8 characters, the value from column 9 (the table
// and index lines are written only: they are rebuilt from the logical model).
constexpr int kLargeurTag = 8;
const QString kTagModele = QStringLiteral("MODELE =");
const QString kTagAppli = QStringLiteral("APPLI  =");
const QString kTagVersion = QStringLiteral("VERSION=");
const QString kTagMenu = QStringLiteral("MENU   =");
const QString kTagSousMenu = QStringLiteral("S/MENU =");
const QString kTagChamp = QStringLiteral("CHAMP  =");
const QString kTagAttache = QStringLiteral("ATTACHE=");
const QString kTagTable = QStringLiteral("TABLE=");
const QString kTagIndex = QStringLiteral("INDEX=");

// The application line after its tag: name 1-16, then the title (30
// characters written, all of it read); trailing blanks are not written.
struct LigneAppli {
  QString nom;
  QString titre;

  static LigneAppli depuisTexte(const QString &reste) { return {Mid(reste, 1, 16), Mid(reste, 17)}; }
  QString texte() const { return RTrim(aLargeur(nom, 16) + Left(titre, 30)); }
};

// True when one line at least carries a tag of the file: a text that holds
// none (a note, a picture renamed .mpt) is no processing model.
bool estModeleTraitement(const QStringList &lignes) {
  for (const QString &ligne : lignes) {
    const QString tag = majuscules(Left(ligne, kLargeurTag));
    for (const QString &t : {kTagModele, kTagAppli, kTagVersion, kTagMenu, kTagSousMenu, kTagChamp, kTagAttache})
      if (tag == t) return true;
    for (const QString &t : {kTagTable, kTagIndex})
      if (tag.startsWith(t)) return true;
  }
  return false;
}

// The numbers of the lists that are no decimal text, one line each: a
// transaction whose menu number reads as none belongs to no menu, an added
// field whose length reads as none has none. The first ten are named.
QStringList nombresIllisibles(const ListeLignes &sousmenus, const ListeLignes &adds) {
  QStringList lignes;
  for (const QString &l : sousmenus.lignes()) {
    if (LigneSousMenu::numeroLu(l) >= 0) continue;
    const QString numero = LigneSousMenu::numeroTexte(l);
    lignes << QStringLiteral("Transaction %1 : numéro de menu %2, dans aucun menu")
                  .arg(Trim(LigneSousMenu::depuisTexte(l).transaction.titre),
                       numero.isEmpty() ? QStringLiteral("absent") : QStringLiteral("« %1 » illisible").arg(numero));
  }
  for (const QString &l : adds.lignes()) {
    const LigneChamp c = LigneChamp::depuisTexte(l);
    if (Trim(c.longueur).isEmpty() || entierDecimal(c.longueur) >= 0) continue;
    lignes << QStringLiteral("Champ %1 de %2 : longueur « %3 » illisible, aucune longueur")
                  .arg(Trim(c.nom), Trim(c.transaction), Trim(c.longueur));
  }
  constexpr int kNommes = 10;
  if (lignes.size() > kNommes) {
    const qsizetype autres = lignes.size() - kNommes;
    lignes.resize(kNommes);
    lignes << QStringLiteral("… et %1 autres").arg(autres);
  }
  return lignes;
}

void modeleInexistant() {
  SourisNormale();
  MsgBox(QStringLiteral("Modèle inexistant !"), vbExclamation, QStringLiteral("Erreur !"));
}

}  // namespace

QByteArray ModeleTraitement::texteMPT() const {
  QStringList lignes;
  lignes << kTagModele + CheminModele;
  lignes << kTagAppli + LigneAppli{NomAppli, TitreAppli}.texte();
  lignes << kTagVersion + Trim(VersionCible);
  // The lines read back keep their leading blanks (a blank first field, as
  // a blank menu number): without them every column would move left, and
  // again at each save. The information lines are written trimmed.
  auto groupe = [&lignes](const QString &tag, const ListeLignes &liste, QString (*coupe)(const QString &)) {
    for (const QString &l : liste.lignes()) lignes << tag + coupe(l);
  };
  groupe(kTagMenu, menus, RTrim);
  groupe(kTagSousMenu, sousmenus, RTrim);
  groupe(kTagChamp, adds, RTrim);
  groupe(kTagAttache, att, RTrim);
  groupe(kTagTable, Liste, Trim);
  groupe(kTagIndex, id, Trim);
  return lignesAnsi(lignes);
}

bool ModeleTraitement::EtablitNomsDerives() {
  NomFichierSeul(CheminModele);
  NomFichierSeul(CheminMPT);
  QString base;
  bool ok = baseAvant(CheminModele, QStringLiteral(".mld"), base);
  NomBaseAccess = (ok ? base : minuscules(CheminModele)) + QStringLiteral(".mdb");
  const bool okProjet = baseAvant(CheminMPT, QStringLiteral(".mpt"), base);
  NomProjet = okProjet ? base : minuscules(CheminMPT);
  // The file's own name, so that two files named alike but for case are
  // told apart.
  Caption = QStringLiteral("Zo Case Prototype ") + CheminMPT;
  return ok && okProjet;
}

bool ModeleTraitement::SauveMPT() {
  SourisSablier();
  // A save replaces the file of that name whatever its letter case, so that
  // STOCK.MPT never lands beside stock.mpt.
  const QString chemin = cheminModele(CheminMPT);
  QString erreur;
  if (Trim(CheminMPT).isEmpty() || QFileInfo(chemin).isDir() || !ecritFichierSur(chemin, texteMPT(), &erreur)) {
    SourisNormale();
    MsgBox(avecRaison(QStringLiteral("Impossible d'enregistrer le modèle de traitement\n%1").arg(CheminMPT), erreur),
           vbExclamation, QStringLiteral("Erreur !"));
    return false;
  }
  // A file name without ".mpt" still names the project by its whole name.
  EtablitNomsDerives();
  CheminMPT = majuscules(CheminMPT);
  ModeleSauve = true;
  SourisNormale();
  return true;
}

bool ModeleTraitement::ChargeMPT() {
  bool lisible = false;
  const QString chemin = cheminModele(CheminMPT);
  const QStringList lignes = litLignesAnsi(chemin, &lisible);
  MPTRefuse = !lisible || !estModeleTraitement(lignes);
  if (!lisible) {
    modeleInexistant();
    return false;
  }
  if (MPTRefuse) {
    SourisNormale();
    signaleFichierIllisible(chemin);
    return false;
  }
  SourisSablier();
  for (ListeLignes *liste : {&Liste, &id, &attrs, &menus, &sousmenus, &adds, &att}) liste->vide();
  for (const QString &ligne : lignes) {
    const QString tag = majuscules(Left(ligne, kLargeurTag));
    const QString reste = Mid(ligne, kLargeurTag + 1);
    if (tag == kTagModele) {
      CheminModele = reste;
    } else if (tag == kTagAppli) {
      const LigneAppli appli = LigneAppli::depuisTexte(reste);
      NomAppli = appli.nom;
      TitreAppli = appli.titre;
    } else if (tag == kTagVersion) {
      VersionCible = aLargeur(Left(reste, 3), 3);
    } else if (tag == kTagMenu) {
      menus.ajoute(reste);
    } else if (tag == kTagSousMenu) {
      sousmenus.ajoute(reste);
    } else if (tag == kTagChamp) {
      adds.ajoute(reste);
    } else if (tag == kTagAttache) {
      att.ajoute(reste);
    }
  }
  if (Parametres.graphique() && reconstruitMenusApercu) reconstruitMenusApercu();
  // The logical model is a bare file name now: it is looked for in the
  // processing model's folder.
  MLDRefuse = false;
  if (!EtablitNomsDerives() || !LitMLD()) {
    if (MLDRefuse) {
      SourisNormale();
      signaleLectureMLD();
    } else {
      modeleInexistant();
    }
    return false;
  }
  ChargeParametres();
  SourisNormale();
  signaleLectureMLD();  // a damaged model, read as far as it goes
  if (const QStringList illisibles = nombresIllisibles(sousmenus, adds); !illisibles.isEmpty())
    MsgBox(QStringLiteral("Nombres illisibles dans %1 :\n").arg(chemin) + illisibles.join(QLatin1Char('\n')),
           vbExclamation, QStringLiteral("ATTENTION !"));
  return true;
}

}  // namespace zo::proto
