#include "menufichiermld.h"

#include "canevasmld.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::logique {

namespace {
const QString kFiltreMLD = QStringLiteral("M.L.D. (*.mld)");
}

MenuFichierMLD::MenuFichierMLD(ModeleMLD &modele, EtatDessin &etat, CanevasMLD &canevas)
    : m_(modele), etat_(etat), canevas_(canevas) {}

QString MenuFichierMLD::dossierModele() const { return m_.FichierModele.dossierPropose(); }

QString MenuFichierMLD::fichierPropose() const {
  return m_.FichierModele.fichierPropose(m_.CheminModele, m_.NomModele, QStringLiteral("mld"));
}

QString MenuFichierMLD::exportPropose() const { return m_.FichierModele.exportPropose(m_.NomModele); }

bool MenuFichierMLD::ouvre(const QString &chemin) {
  const QString avant = m_.CheminModele;
  m_.CheminModele = chemin;
  bool refuse = false;
  const bool charge = m_.ChargeMLD(&refuse);
  if (refuse) {
    // Not a logical model: the open one stays as it was.
    m_.CheminModele = avant;
    return false;
  }
  canevas_.oublie();
  canevas_.paletteADegager = true;
  m_.FichierModele.noteOuverture(m_.CheminModele, charge, m_.fichierEndommage());
  return charge;
}

bool MenuFichierMLD::enregistre(const QString &chemin) {
  return m_.FichierModele.enregistre(chemin, [&] {
    m_.CheminModele = chemin;
    return m_.SauveMLD();
  });
}

void MenuFichierMLD::MessageVuePanoramique() {
  etat_.Reponse = MsgBox(QStringLiteral("Vous ètes en Vue Panoramique\rImpossible de Sauvegarder !"),
                         vbOKCancel + vbCritical, QStringLiteral("ATTENTION !"));
}

bool MenuFichierMLD::QuestionEnregistrer() {
  etat_.Reponse = MsgBox(QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?"),
                         vbYesNoCancel + vbQuestion);
  if (etat_.Reponse == vbYes) {
    M1_Click(FichierEnregistrer);
    return !m_.ModeleModifie;
  }
  // No goes on without saving: the model stays marked modified, so the next
  // question still comes.
  return etat_.Reponse == vbNo;
}

bool MenuFichierMLD::QuestionGardee() {
  etat_.Reponse = vbOK;
  if (m_.NiveauZoom == 0) {
    // The panoramic view cannot save: a modified model stops the command,
    // whatever the answer.
    MessageVuePanoramique();
    return !m_.ModeleModifie;
  }
  return !m_.ModeleModifie || QuestionEnregistrer();
}

bool MenuFichierMLD::QuitteEditeurMLD() {
  etat_.Reponse = vbOK;
  if (m_.NiveauZoom == 0) {
    // The panoramic view cannot save: with changes, back to the view.
    MessageVuePanoramique();
    return !m_.ModeleModifie;
  }
  return !m_.ModeleModifie || QuestionEnregistrer();
}

bool MenuFichierMLD::LanceProgramme(Programme programme) {
  canevas_.annuleSetEnCours();
  if (!QuestionGardee()) return false;
  const Commande c = etat_.commandeProgramme(programme);
  if (!c.estVide() && Plateforme::instance().lance(c)) return true;
  MsgBox(QStringLiteral("Impossible de lancer le programme : %1").arg(c.programme), vbExclamation,
         QStringLiteral("Erreur !"));
  return false;
}

SuiteFichier MenuFichierMLD::M1_Click(ArticleFichier article) {
  canevas_.termineLasso();
  // The commands with a file dialog: Cancel or a failure ends the command
  // without a message.
  Plateforme &p = Plateforme::instance();
  switch (article) {
    case FichierNouveau:
      if (QuestionGardee()) nouveauModele();
      break;
    case FichierOuvrir: {
      if (m_.ModeleModifie && !QuestionEnregistrer()) break;
      const QString fichier = p.dialogueOuvrir(QStringLiteral("Ouvrir MLD"), kFiltreMLD, dossierModele());
      if (fichier.isEmpty()) {
        SourisNormale();
        break;
      }
      ouvre(fichier);
      m_.ActiveObjets();
      canevas_.PremierPlanObjets();
      break;
    }
    case FichierEnregistrer: {
      const QString fichier =
          p.dialogueEnregistrer(QStringLiteral("Enregistrer MLD"), kFiltreMLD, fichierPropose(), QStringLiteral("mld"));
      if (fichier.isEmpty() || !enregistre(fichier)) SourisNormale();
      break;
    }
    case FichierImprimer:
      canevas_.EtendueModeleMLD();
      return SuiteFichier::Imprimer;
    case FichierDossier: return SuiteFichier::Dossier;
    case FichierExporter: {
      const QString fichier = p.dialogueEnregistrer(QStringLiteral("Exporter MLD"), QStringLiteral("Export MLD (*.txt)"),
                                                    exportPropose(), QStringLiteral("txt"));
      if (fichier.isEmpty()) {
        SourisNormale();
        break;
      }
      m_.CheminModele = fichier;
      m_.ExporteTexteMLD();
      break;
    }
    case FichierImporter: importe(); break;
    case FichierGenererMCD:
      return QuestionGardee() ? SuiteFichier::GenererMCD : SuiteFichier::Rien;
    case FichierGenererScript: LanceProgramme(Programme::Physique); break;
    case FichierQuitter: return SuiteFichier::Quitter;
  }
  return SuiteFichier::Rien;
}

void MenuFichierMLD::nouveauModele() {
  m_.NomModele = QStringLiteral("Sans_Nom");
  m_.Caption = captionFenetre();
  m_.FichierModele.oublie();
  m_.CheminModele.clear();
  canevas_.oublie();
  m_.NouveauModeleMLD();
}

// "&Importer...": a modified model is merged with the file, or saved and
// emptied first; one without unsaved changes takes the file's objects
// without a question.
void MenuFichierMLD::importe() {
  const bool modifieAuDebut = m_.ModeleModifie;
  bool fusion = false;
  if (m_.ModeleModifie) {
    etat_.Reponse =
        MsgBox(QStringLiteral("Voulez vous fusionner\navec le modèle en cours ?"), vbYesNoCancel + vbQuestion);
    if (etat_.Reponse == vbYes) {
      fusion = true;
      m_.ModeleModifie = false;
    } else if (etat_.Reponse == vbNo) {
      if (QuestionEnregistrer()) {
        m_.FichierModele.oublie();
        canevas_.oublie();
        m_.NouveauModeleMLD();
        m_.ModeleModifie = false;
      }
    }
  }
  if (!m_.ModeleModifie) {
    const QString fichier = Plateforme::instance().dialogueOuvrir(QStringLiteral("Importer MLD"),
                                                                  QStringLiteral("Import MLD (*.txt)"), dossierModele());
    if (fichier.isEmpty()) {
      // A merge given up keeps the model's unsaved changes marked.
      if (fusion) m_.ModeleModifie = modifieAuDebut;
      SourisNormale();
    } else {
      m_.CheminModele = fichier;
      if (m_.ImporteTexteMLD() == ModeleMLD::ResultatImport::FichierIllisible) {
        if (fusion) m_.ModeleModifie = modifieAuDebut;
      } else {
        // The model now bears the imported file's name, not a .mld of its own.
        m_.FichierModele.oublie();
        canevas_.paletteADegager = true;
      }
    }
  }
  m_.ActiveObjets();
  m_.cadreVisible = true;
}

}  // namespace zo::logique
