// The File menu of Dessin, item by item, and the program starts.

#include <QDir>
#include <QFileInfo>

#include "dessin.h"
#include "texte.h"

namespace zo::logique {

namespace {

// The file chosen in a dialog with its default extension, or empty when the
// dialog was cancelled.
QString avecExtension(const QString &fichier, const QString &extension) {
  if (fichier.isEmpty()) return fichier;
  return QFileInfo(fichier).suffix().isEmpty() ? fichier + QLatin1Char('.') + extension : fichier;
}

QString dansDossierCourant(const QString &nom) { return QDir::current().filePath(nom); }

const QString kFiltreMLD = QStringLiteral("M.L.D. (*.mld)");

}  // namespace

void Dessin::M1_Click(int index) {
  canevas.termineLasso();
  // The commands with a file dialog: Cancel or a failure ends the command
  // without a message.
  const auto abandonne = [this] {
    SourisNormale();
    rafraichit();
  };
  Plateforme &p = Plateforme::instance();

  switch (index) {
    case 0:  // "&Nouveau"
      if (QuestionGardee()) nouveauModele();
      break;
    case 1: {  // "&Ouvrir..."
      if (modele.ModeleModifie && !QuestionEnregistrer()) break;
      const QString fichier = p.dialogueOuvrir(QStringLiteral("Ouvrir MLD"), kFiltreMLD, QDir::currentPath());
      if (fichier.isEmpty()) return abandonne();
      const QString avant = modele.CheminModele;
      modele.CheminModele = fichier;
      bool refuse = false;
      if (modele.ChargeMLD(&refuse)) {
        etat.fichierModele = fichier;
      } else if (refuse) {
        // Not a logical model: the open one stays as it was.
        modele.CheminModele = avant;
        return abandonne();
      } else {
        etat.fichierModele.clear();
      }
      canevas.oublie();
      modele.ActiveObjets();
      canevas.PremierPlanObjets();
      break;
    }
    case 2: {  // "&Enregistrer..."
      const QString fichier = avecExtension(
          p.dialogueEnregistrer(QStringLiteral("Enregistrer MLD"), kFiltreMLD, dansDossierCourant(Trim(modele.NomModele))),
          QStringLiteral("mld"));
      if (fichier.isEmpty()) return abandonne();
      modele.CheminModele = fichier;
      if (!modele.SauveMLD()) return abandonne();
      etat.fichierModele = fichier;
      break;
    }
    case 4:  // "&Imprimer..."
      canevas.EtendueModeleMLD();
      Imprimer();
      break;
    case 5: DossierModele(); break;
    case 7: {  // "E&xporter..."
      const QString nom = Trim(modele.NomModele).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt");
      const QString fichier = avecExtension(
          p.dialogueEnregistrer(QStringLiteral("Exporter MLD"), QStringLiteral("Export MLD (*.txt)"),
                                dansDossierCourant(nom)),
          QStringLiteral("txt"));
      if (fichier.isEmpty()) return abandonne();
      modele.CheminModele = fichier;
      modele.ExporteTexteMLD();
      break;
    }
    case 8: importe(); break;
    case 10:  // "&Générer MCD..."
      if (QuestionGardee()) GenererMCD();
      break;
    case 11: LanceProgramme(Programme::Physique); break;
    case 13: QuitteEditeurMLD(); return;
    default: break;
  }
  rafraichit();
}

void Dessin::nouveauModele() {
  modele.NomModele = QStringLiteral("Sans_Nom");
  modele.Caption = captionFenetre();
  etat.fichierModele.clear();
  canevas.oublie();
  modele.NouveauModeleMLD();
}

// "&Importer...": a modified model is merged with the file, or saved and
// emptied first; one without unsaved changes takes the file's objects
// without a question.
void Dessin::importe() {
  const bool modifieAuDebut = modele.ModeleModifie;
  bool fusion = false;
  if (modele.ModeleModifie) {
    etat.Reponse =
        MsgBox(QStringLiteral("Voulez vous fusionner\navec le modèle en cours ?"), vbYesNoCancel + vbQuestion);
    if (etat.Reponse == vbYes) {
      fusion = true;
      modele.ModeleModifie = false;
    } else if (etat.Reponse == vbNo) {
      if (QuestionEnregistrer()) {
        etat.fichierModele.clear();
        canevas.oublie();
        modele.NouveauModeleMLD();
        modele.ModeleModifie = false;
      }
    }
  }
  if (!modele.ModeleModifie) {
    const QString fichier = Plateforme::instance().dialogueOuvrir(
        QStringLiteral("Importer MLD"), QStringLiteral("Import MLD (*.txt)"), QDir::currentPath());
    if (fichier.isEmpty()) {
      // A merge given up keeps the model's unsaved changes marked.
      if (fusion) modele.ModeleModifie = modifieAuDebut;
      SourisNormale();
    } else {
      modele.CheminModele = fichier;
      if (modele.ImporteTexteMLD() == ModeleMLD::ResultatImport::FichierIllisible) {
        if (fusion) modele.ModeleModifie = modifieAuDebut;
      } else {
        // The model now bears the imported file's name, not a .mld of its own.
        etat.fichierModele.clear();
      }
    }
  }
  modele.ActiveObjets();
  modele.cadreVisible = true;
}

// A program of the suite on the model: started with the model file's full
// path, or told when it cannot start; ZoLogic keeps running with its model.
bool Dessin::LanceProgramme(Programme programme) {
  canevas.annuleSetEnCours();
  if (!QuestionGardee()) return false;
  const Commande c = etat.commandeProgramme(programme);
  if (!c.estVide() && Plateforme::instance().lance(c)) return true;
  MsgBox(QStringLiteral("Impossible de lancer le programme : %1").arg(c.programme), vbExclamation,
         QStringLiteral("Erreur !"));
  return false;
}

}  // namespace zo::logique
