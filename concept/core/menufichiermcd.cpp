/*
 * Runs the File commands against the model and the canvas, asking first when changes could be
 * lost. M1_Click() is the entry: it carries out a command itself or returns the step left to the
 * window. Two pieces of shared state steer the flow: Reponse, overwritten by each question box,
 * and the model's ModeleModifie flag, which tells whether a save really happened and whether a
 * command may go on. A command given up at its file dialog puts that flag back.
 */
#include "menufichiermcd.h"

#include "canevasmcd.h"
#include "etatdessin.h"
#include "modeleconceptuel.h"
#include "plateforme.h"
#include "texte.h"

namespace zo::mcd {

namespace {
const QString kFiltreMCD = QStringLiteral("M.C.D. (*.mcd)");
}

MenuFichierMCD::MenuFichierMCD(ModeleConceptuel &modele, CanevasMCD &canevas) : m_(modele), canevas_(canevas) {}

QString MenuFichierMCD::dossierModele() const { return m_.FichierModele.dossierPropose(); }

QString MenuFichierMCD::fichierPropose() const {
  return m_.FichierModele.fichierPropose(m_.CheminModele, m_.NomModele, QStringLiteral("mcd"));
}

QString MenuFichierMCD::exportPropose() const { return m_.FichierModele.exportPropose(m_.NomModele); }

bool MenuFichierMCD::ouvre(const QString &chemin) {
  const QString avant = m_.CheminModele;
  // ChargeModele() is given no path, so CheminModele must be set before the call, and put back
  // when the file is refused.
  m_.CheminModele = chemin;
  bool refuse = false;
  const bool charge = m_.ChargeModele(&refuse, [this] { canevas_.oublie(); });
  if (refuse) {
    // Not a conceptual model: the open one stays as it was.
    m_.CheminModele = avant;
    return false;
  }
  canevas_.paletteADegager = true;
  // Noted even when loading failed part way, together with whether the file was found damaged.
  m_.FichierModele.noteOuverture(m_.CheminModele, charge, m_.fichierEndommage());
  return charge;
}

bool MenuFichierMCD::enregistre(const QString &chemin) {
  // The path changes inside the callback, so it keeps its old value as long as the write is not
  // started.
  return m_.FichierModele.enregistre(chemin, [&] {
    m_.CheminModele = chemin;
    return m_.SauveModele();
  });
}

void MenuFichierMCD::MessageVuePanoramique() {
  Reponse = MsgBox(QStringLiteral("Vous ètes en Vue Panoramique\rImpossible de Sauvegarder !"),
                   vbOKCancel + vbCritical, QStringLiteral("ATTENTION !"));
}

bool MenuFichierMCD::QuestionEnregistrer() {
  Reponse = MsgBox(QStringLiteral("Vous n'avez pas enregistré votre modèle. Enregistrer maintenant ?"),
                   vbYesNoCancel + vbQuestion);
  if (Reponse == vbYes) {
    // M1_Click() returns Rien whether the save worked or not, so the flag is what tells: a
    // cancelled dialog leaves it set and the answer is false.
    M1_Click(FichierEnregistrer);
    return !m_.ModeleModifie;
  }
  // No goes on without saving: the model stays marked modified, so the next
  // question still comes; the commands that drop the model clear the flag.
  return Reponse == vbNo;
}

bool MenuFichierMCD::libere() {
  Reponse = vbOK;
  if (m_.NiveauZoom == 0) MessageVuePanoramique();
  // In the panoramic view no save question is asked, and OK or Cancel makes no difference: only an
  // unmodified model lets the command go on.
  if (Reponse != vbOK || m_.NiveauZoom == 0) return !m_.ModeleModifie;
  return !m_.ModeleModifie || QuestionEnregistrer();
}

bool MenuFichierMCD::FinSession() {
  Reponse = vbOK;
  if (m_.NiveauZoom == 0) MessageVuePanoramique();
  if (Reponse == vbOK) {
    // Unlike libere(), OK to the panoramic message gives up the changes here: the flag is cleared
    // and the program may end. Answering No to the save question does the same, while Cancel keeps
    // the flag and gives false.
    if (m_.NiveauZoom == 0 || !m_.ModeleModifie || QuestionEnregistrer()) m_.ModeleModifie = false;
  }
  return !m_.ModeleModifie;
}

SuiteFichier MenuFichierMCD::M1_Click(ArticleFichier article) {
  canevas_.termineLasso();
  // The commands with a file dialog: Cancel or a failure ends the command
  // with the modified flag as it was when the command started.
  const bool modifieAuDebut = m_.ModeleModifie;
  const auto abandonne = [&] {
    m_.ModeleModifie = modifieAuDebut;
    SourisNormale();
    return SuiteFichier::Rien;
  };
  Plateforme &p = Plateforme::instance();

  switch (article) {
    case FichierNouveau:
      if (!libere()) break;
      m_.NomModele = aLargeur(QStringLiteral("Sans_Nom"), 12);
      m_.fenetre.Caption = captionFenetre();
      m_.FichierModele.oublie();
      m_.CheminModele.clear();
      canevas_.oublie();
      m_.NouveauModele();
      break;
    case FichierOuvrir: {
      if (m_.ModeleModifie && !QuestionEnregistrer()) break;
      const QString fichier = p.dialogueOuvrir(QStringLiteral("Ouvrir MCD"), kFiltreMCD, dossierModele());
      if (fichier.isEmpty()) return abandonne();
      ouvre(fichier);
      // Run whatever ouvre() returned, since a refused file leaves the earlier model in place and
      // its objects must be enabled again.
      m_.ActiveObjets();
      break;
    }
    case FichierEnregistrer: {
      const QString fichier =
          p.dialogueEnregistrer(QStringLiteral("Enregistrer MCD"), kFiltreMCD, fichierPropose(), QStringLiteral("mcd"));
      if (fichier.isEmpty() || !enregistre(fichier)) return abandonne();
      break;
    }
    case FichierImprimer: return SuiteFichier::Imprimer;
    case FichierDossier: return SuiteFichier::Dossier;
    case FichierExporter: {
      const QString fichier = p.dialogueEnregistrer(QStringLiteral("Exporter MCD"), QStringLiteral("Export MCD (*.txt)"),
                                                    exportPropose(), QStringLiteral("txt"));
      if (fichier.isEmpty()) return abandonne();
      m_.CheminModele = fichier;
      if (!m_.ExporteTexteMCD()) return abandonne();
      break;
    }
    case FichierImporter: importe(); break;
    case FichierGenererMLD: return libere() ? SuiteFichier::GenererMLD : SuiteFichier::Rien;
    case FichierQuitter: return SuiteFichier::Quitter;
  }
  return SuiteFichier::Rien;
}

// "&Importer...": a modified model is merged with the file, or saved and
// emptied first.
void MenuFichierMCD::importe() {
  const bool modifieAuDebut = m_.ModeleModifie;
  bool fusion = false;
  if (m_.ModeleModifie) {
    Reponse = MsgBox(QStringLiteral("Voulez vous fusionner\navec le modèle en cours ?"), vbYesNoCancel + vbQuestion);
    if (Reponse == vbYes) {
      fusion = true;
      // From here a cleared flag means go ahead. Merging clears it without saving, and a save
      // clears it by itself; Cancel at either question leaves it set, so the file dialog is not
      // reached.
      m_.ModeleModifie = false;
    } else if (Reponse == vbNo) {
      // Reponse now holds the answer to the save question, not to the merge question. Only a No
      // empties the model here; after a save it is emptied further down.
      if (QuestionEnregistrer() && Reponse == vbNo) {
        canevas_.oublie();
        m_.NouveauModele();
        m_.ModeleModifie = false;
      }
    }
  }
  if (!m_.ModeleModifie) {
    const QString fichier = Plateforme::instance().dialogueOuvrir(QStringLiteral("Importer MCD"),
                                                                  QStringLiteral("Import MCD (*.txt)"), dossierModele());
    if (fichier.isEmpty()) {
      // A merge given up at the dialog gets its modified mark back, since the changes are still
      // unsaved.
      m_.ModeleModifie = modifieAuDebut;
      SourisNormale();
      return;
    }
    m_.CheminModele = fichier;
    if (!fusion) {
      // The model now bears the text file's name, not a .mcd of its own.
      m_.FichierModele.oublie();
      canevas_.oublie();
      m_.NouveauModele();
    }
    m_.ModeleModifie = false;
    // An import error has been told; what was read stays, marked modified.
    m_.ImporteTexteMCD();
    canevas_.paletteADegager = true;
  }
  m_.ActiveObjets();
  m_.fenetre.cadreVisible = true;
}

}  // namespace zo::mcd
