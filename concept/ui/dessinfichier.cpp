// The File menu of Dessin, item by item.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "dessin.h"
#include "texte.h"

namespace zo::mcd {

namespace {

// The file chosen in a dialog with its default extension, or empty when the
// dialog was cancelled.
QString avecExtension(const QString &fichier, const QString &extension) {
  if (fichier.isEmpty()) return fichier;
  return QFileInfo(fichier).suffix().isEmpty() ? fichier + QLatin1Char('.') + extension : fichier;
}

QString dansDossierCourant(const QString &nom) { return QDir::current().filePath(nom); }

}  // namespace

void Dessin::M1_Click(int index) {
  canevas.termineLasso();
  // The commands with a file dialog: Cancel or a failure ends the command
  // with the modified flag as it was when the command started.
  const bool modifieAuDebut = modele.ModeleModifie;
  const auto abandonne = [&] {
    modele.ModeleModifie = modifieAuDebut;
    SourisNormale();
    rafraichit();
  };
  Plateforme &p = Plateforme::instance();

  switch (index) {
    case 0: {  // "&Nouveau"
      Reponse = vbOK;
      if (modele.NiveauZoom == 0) MessageVuePanoramique();
      if (Reponse == vbOK && modele.NiveauZoom != 0 && modele.ModeleModifie) QuestionEnregistrer();
      if (modele.ModeleModifie) break;
      modele.NomModele = aLargeur(QStringLiteral("Sans_Nom"), 12);
      modele.fenetre.Caption = captionFenetre();
      canevas.oublie();
      modele.NouveauModele();
      break;
    }
    case 1: {  // "&Ouvrir..."
      if (modele.ModeleModifie) QuestionEnregistrer();
      if (modele.ModeleModifie) break;
      const QString fichier = p.dialogueOuvrir(QStringLiteral("Ouvrir MCD"), QStringLiteral("M.C.D. (*.mcd)"),
                                               QDir::currentPath());
      if (fichier.isEmpty()) {
        abandonne();
        return;
      }
      modele.CheminModele = fichier;
      canevas.oublie();
      modele.ChargeModele();
      modele.ActiveObjets();
      break;
    }
    case 2: {  // "&Enregistrer..."
      const QString fichier = avecExtension(
          p.dialogueEnregistrer(QStringLiteral("Enregistrer MCD"), QStringLiteral("M.C.D. (*.mcd)"),
                                dansDossierCourant(Trim(modele.NomModele))),
          QStringLiteral("mcd"));
      if (fichier.isEmpty()) {
        abandonne();
        return;
      }
      modele.CheminModele = fichier;
      if (!modele.SauveModele()) {
        abandonne();
        return;
      }
      break;
    }
    case 4: Imprimer(); break;
    case 5: DossierModele(); break;
    case 7: {  // "E&xporter..."
      const QString nom = Trim(modele.NomModele).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt");
      const QString fichier = avecExtension(
          p.dialogueEnregistrer(QStringLiteral("Exporter MCD"), QStringLiteral("Export MCD (*.txt)"),
                                dansDossierCourant(nom)),
          QStringLiteral("txt"));
      if (fichier.isEmpty()) {
        abandonne();
        return;
      }
      modele.CheminModele = fichier;
      if (!modele.ExporteTexteMCD()) {
        abandonne();
        return;
      }
      break;
    }
    case 8: {  // "&Importer..."
      bool fusion = false;
      if (modele.ModeleModifie) {
        Reponse = MsgBox(QStringLiteral("Voulez vous fusionner\navec le modèle en cours ?"), vbYesNoCancel + vbQuestion);
        if (Reponse == vbYes) {
          fusion = true;
          modele.ModeleModifie = false;
        } else if (Reponse == vbNo) {
          QuestionEnregistrer();
          if (Reponse == vbNo) {
            canevas.oublie();
            modele.NouveauModele();
            modele.ModeleModifie = false;
          }
        }
      }
      if (!modele.ModeleModifie) {
        const QString fichier = p.dialogueOuvrir(QStringLiteral("Importer MCD"), QStringLiteral("Import MCD (*.txt)"),
                                                 QDir::currentPath());
        if (fichier.isEmpty()) {
          abandonne();
          return;
        }
        modele.CheminModele = fichier;
        if (!fusion) {
          canevas.oublie();
          modele.NouveauModele();
        }
        modele.ModeleModifie = false;
        // An import error has been told; what was read stays, marked modified.
        modele.ImporteTexteMCD();
      }
      modele.ActiveObjets();
      modele.fenetre.cadreVisible = true;
      break;
    }
    case 10: {  // "&Générer MLD..."
      Reponse = vbOK;
      if (modele.NiveauZoom == 0) MessageVuePanoramique();
      if (Reponse == vbOK && modele.NiveauZoom != 0 && modele.ModeleModifie) QuestionEnregistrer();
      if (modele.ModeleModifie) break;
      CommandeMLD = Commande{};
      GenererMLD();
      QCoreApplication::processEvents();
      if (!CommandeMLD.estVide()) {
        SourisSablier();
        p.lance(CommandeMLD);
        close();
        return;
      }
      break;
    }
    case 12: FinSession(); return;
    default: break;
  }
  rafraichit();
}

}  // namespace zo::mcd
