#include "etatacmaq.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "chemins.h"
#include "dictionnaire.h"
#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::proto {

namespace {

const QString kCaption = QStringLiteral("Zo Case Prototype");

bool lisible(const QString &chemin) {
  const QFileInfo info(trouveFichier(chemin));
  return info.isFile() && info.isReadable();
}

void fichierMPTInexistant() {
  SourisNormale();
  MsgBox(QStringLiteral("Fichier MPT inexistant !"), vbExclamation, QStringLiteral("Erreur !"));
}

}  // namespace

const std::array<QString, 11> EtatAcMaq::kBulles = {
    QStringLiteral("Ouvrir MLD"),     QStringLiteral("Base Access"),    QStringLiteral("Ouvrir MPT"),
    QStringLiteral("Enregistrer"),    QStringLiteral("Imprimer"),       QStringLiteral("Générique"),
    QStringLiteral("Menu principal"), QStringLiteral("Spécifications"), QStringLiteral("Générer VB"),
    QStringLiteral("A propos"),       QStringLiteral("Aide")};

EtatAcMaq::EtatAcMaq() {
  for (const ArticleFichiers i : kFichiersModele) M0[i].Enabled = false;
  for (const ArticleTraitement i : kTraitementModele) M1[i].Enabled = false;
  M2[kMenuAideZoCase].Visible = false;
  for (const BoutonAtelier k : kBoutonsModele) st[k].Enabled = false;
}

bool EtatAcMaq::Form_Load(const QString &ligneCommande) {
  modele.VersionCible = QStringLiteral("432");
  modele.ChargeParametres();
  modele.GrapheCharge = false;
  modele.MessagesCharges = false;
  modele.ModeleSauve = true;
  if (!Trim(ligneCommande).isEmpty() && !OuvreModeleCommande(ligneCommande)) return false;
  // The model's name shows in the caption only after a later open or save.
  modele.Caption = kCaption;
  SourisNormale();
  return true;
}

bool EtatAcMaq::OuvreModeleCommande(const QString &ligneCommande) {
  // Trailing blanks are no part of the name; the model's folder (that of the
  // file the path names, whatever its case, the user told which one when
  // twins answer and none is spelt so) is where its bare names are found
  // and its first output folder.
  const QString chemin = modele.entreDansDossier(fichierAOuvrir(RTrim(ligneCommande)));
  modele.RepertoireTravail.clear();
  modele.CheminModele = chemin;
  modele.CheminMPT = cheminMPTCommande(chemin);
  if (lisible(modele.CheminMPT)) {
    if (modele.ChargeMPT()) ActiveCommandesModele();
    if (!modele.MPTRefuse) return true;
  }
  // No processing model (or a file refused as none, told): the logical
  // model alone, and a save never proposes the refused file.
  if (lisible(modele.CheminModele)) {
    OuvreModeleLogique();
    if (modele.MPTRefuse) modele.CheminMPT.clear();
    return true;
  }
  SourisNormale();
  MsgBox(QStringLiteral("Modèle Logique non trouvé"), vbOKOnly | vbCritical);
  return false;
}

bool EtatAcMaq::OuvreModeleLogique() {
  ModeleTraitement &m = modele;
  if (!lisible(m.cheminModele(m.CheminModele))) {
    fichierMPTInexistant();
    return false;
  }
  SourisSablier();
  if (!m.LitMLD()) {
    if (m.MLDRefuse) {
      // No logical model: named, and nothing is opened.
      SourisNormale();
      m.signaleLectureMLD();
    } else {
      fichierMPTInexistant();
    }
    return false;
  }
  const QString chemin = Trim(m.CheminModele);
  m.CheminMPT = chemin.left(qMax(0, int(chemin.size()) - 4)) + QStringLiteral(".MPT");
  NomFichierSeul(m.CheminModele);
  // The file's own name, so that two files named alike but for case are
  // told apart.
  m.Caption = kCaption + QLatin1Char(' ') + m.CheminModele;
  QString base;
  if (!baseAvant(m.CheminModele, QStringLiteral(".mld"), base)) {
    fichierMPTInexistant();
    return false;
  }
  // The names of a processing model already held give way; its menus,
  // transactions, fields and attachments stay.
  m.NomProjet = base;
  m.NomBaseAccess = base + QStringLiteral(".mdb");
  m.NomAppli = base;
  m.TitreAppli = QStringLiteral("Application ") + majuscules(base);
  ActiveCommandesModele();
  if (m.Parametres.graphique() && m.reconstruitMenusApercu) m.reconstruitMenusApercu();
  SourisNormale();
  m.signaleLectureMLD();  // a damaged model, read as far as it goes
  return true;
}

void EtatAcMaq::ActiveCommandesModele() {
  for (const ArticleFichiers i : kFichiersModele) M0[i].Enabled = true;
  for (const ArticleTraitement i : kTraitementModele) M1[i].Enabled = true;
  for (const BoutonAtelier k : kBoutonsModele) st[k].Enabled = true;
}

void EtatAcMaq::OuvrirMLD() {
  if (DemandeSauvegarde() == 2) return;
  const QString choisi = Plateforme::instance().dialogueOuvrir(QStringLiteral("Ouvrir MLD"),
                                                               QStringLiteral("M.L.D. (*.mld)"), modele.DossierModele);
  if (choisi.isEmpty()) return;
  const QString cheminAvant = modele.CheminModele, dossierAvant = modele.DossierModele,
                travailAvant = modele.RepertoireTravail;
  modele.CheminModele = modele.entreDansDossier(choisi);
  modele.RepertoireTravail.clear();
  modele.MLDRefuse = false;
  if (!OuvreModeleLogique() && modele.MLDRefuse) {
    // No logical model: the model held stays as it was.
    modele.CheminModele = cheminAvant;
    modele.DossierModele = dossierAvant;
    modele.RepertoireTravail = travailAvant;
    return;
  }
  // The processing model of the new logical model has not been saved.
  modele.ModeleSauve = false;
}

void EtatAcMaq::OuvrirMPT() {
  if (DemandeSauvegarde() == 2) return;
  const QString choisi = Plateforme::instance().dialogueOuvrir(QStringLiteral("Ouvrir MPT"),
                                                               QStringLiteral("M.P.T. (*.mpt)"), modele.DossierModele);
  if (choisi.isEmpty()) return;
  const QString mptAvant = modele.CheminMPT, dossierAvant = modele.DossierModele,
                travailAvant = modele.RepertoireTravail;
  modele.CheminMPT = modele.entreDansDossier(choisi);
  modele.RepertoireTravail.clear();
  if (modele.ChargeMPT()) ActiveCommandesModele();
  if (modele.MPTRefuse) {
    // Nothing was read: the model held stays, with its paths and its saved
    // state, and no save proposes the refused file.
    modele.CheminMPT = mptAvant;
    modele.DossierModele = dossierAvant;
    modele.RepertoireTravail = travailAvant;
    return;
  }
  modele.ModeleSauve = true;
}

void EtatAcMaq::EnregistrerMPT() {
  QString propose = QStringLiteral("*.mpt");
  if (!modele.CheminMPT.isEmpty()) {
    // The file on the disk, whatever the case of its name, so that the
    // dialog asks before replacing it.
    modele.CheminMPT = trouveFichier(QDir(modele.DossierModele).filePath(modele.CheminMPT));
    NomFichierSeul(modele.CheminMPT);
    propose = modele.CheminMPT;
  }
  // The dialog gives the file on the disk, whatever the case it was typed
  // in, once its replacement is confirmed.
  const QString choisi =
      Plateforme::instance().dialogueEnregistrer(QStringLiteral("Enregistrer MPT"), QStringLiteral("M.P.T. (*.mpt)"),
                                                 QDir(modele.DossierModele).filePath(propose), QStringLiteral("mpt"));
  if (choisi.isEmpty()) return;
  modele.CheminMPT = modele.entreDansDossier(choisi);
  modele.SauveMPT();
}

void EtatAcMaq::Imprimer() {
  const int nombre = modele.menus.nombre();
  PagesImpression pages{1, qMax(1, nombre), 1, qMax(1, nombre)};
  const auto sortie = Plateforme::instance().dialogueImpressionPages(
      QStringLiteral("Imprimer dossier"), pages, modele.pdfPropose(QStringLiteral("Dictionnaire des traitements")));
  if (!sortie) return;
  SourisSablier();
  // A printer error ends the printing without a message; a PDF file takes
  // its place once the dictionary is printed whole, or says why it cannot.
  const bool imprime = imprimeDictionnaire(sortie->appareil(), modele, pages.de, pages.a, dateDictionnaire());
  SourisNormale();
  if (imprime) sortie->termine();
}

void EtatAcMaq::Editeur() { lanceCommande(modele.Parametres.Editeur, {}); }
void EtatAcMaq::Compilateur() { lanceCommande(modele.Parametres.Compilateur, {}); }
void EtatAcMaq::Report() { lanceCommande(modele.Parametres.Report, {}); }

void EtatAcMaq::AideZoCase() {
  lanceCommande(QStringLiteral("winhelp.exe"),
                {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zocase.Hlp"))});
}

int EtatAcMaq::DemandeSauvegarde() {
  if (modele.ModeleSauve) return 0;
  const int reponse =
      MsgBox(QStringLiteral("Vous n'avez pas enregistré\nvotre modèle de traitement.\nEnregistrer maintenant ?"),
             vbYesNoCancel | vbQuestion);
  if (reponse == vbYes) {
    EnregistrerMPT();
    return modele.ModeleSauve ? vbYes : 2;
  }
  return reponse == vbNo ? 0 : 2;
}

bool EtatAcMaq::FermeAtelier() {
  if (DemandeSauvegarde() == 2) return false;
  modele.ModeleSauve = true;
  if (modele.GrapheCharge && fermeApercu) fermeApercu();
  if (modele.MessagesCharges && fermeMessages) fermeMessages();
  return true;
}

void EtatAcMaq::st_MouseMove(int bouton) {
  if (bouton < 0 || bouton >= int(kBulles.size())) return;
  Expl = kBulles[size_t(bouton)];
  ExplVisible = true;
}

void EtatAcMaq::fond_MouseMove() { ExplVisible = false; }

void EtatAcMaq::st_Click() { ExplVisible = false; }

void EtatAcMaq::fond_Click() {
  if (modele.Parametres.debug()) listesVisibles = !listesVisibles;
}

}  // namespace zo::proto
