/*
 * Plays back answers queued beforehand and appends what the program asks for to lists that can be
 * read afterwards. Questions take the head of their queue, so answers go in the order the program
 * will ask; the open and save dialogs share one queue. Whether a print dialog succeeds is not
 * queued: fichierPdf decides between a PDF output and a cancelled dialog.
 */
#include "plateformescriptee.h"

#include "cheminsmodele.h"

namespace zo {

int PlateformeScriptee::message(const QString &texte, int style, const QString &titre) {
  messages << Message{texte, style, titre};
  if (!reponses.isEmpty()) return reponses.dequeue();
  // The low three bits hold the buttons: vbYesNo + vbQuestion + vbDefaultButton2 is 292, and 292 &
  // 7 is 4, so the answer is vbYes whatever the icon or default button.
  switch (style & 7) {
    case vbYesNo:
    case vbYesNoCancel: return vbYes;
    case vbAbortRetryIgnore: return vbAbort;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
  }
}

std::optional<QString> PlateformeScriptee::saisie(const QString &, const QString &, const QString &defaut) {
  // A queued nullopt plays a cancelled box, while an empty queue accepts the proposed text.
  if (!saisies.isEmpty()) return saisies.dequeue();
  return defaut;
}

QString PlateformeScriptee::dialogueOuvrir(const QString &titre, const QString &filtre, const QString &dossier) {
  dialogues << Dialogue{titre, filtre, dossier};
  if (fichiers.isEmpty()) return QString();
  const QString saisi = fichiers.dequeue();
  QStringList jumeaux;
  const QString fichier = fichierOuvert(saisi, extensionDuFiltre(filtre), &jumeaux);
  if (fichier.isEmpty()) return saisi;
  // Going through message() records this notice and uses up one queued answer, if there is one, so
  // a test must count it.
  if (!jumeaux.isEmpty()) message(fichierJumeauOuvert(saisi, fichier), vbOKOnly + vbInformation, titre);
  return fichier;
}

QString PlateformeScriptee::dialogueEnregistrer(const QString &titre, const QString &filtre, const QString &propose,
                                               const QString &extension) {
  dialogues << Dialogue{titre, filtre, propose};
  return fichiers.isEmpty() ? QString() : fichierEnregistre(fichiers.dequeue(), extension);
}

std::optional<qint32> PlateformeScriptee::dialogueCouleur(qint32, const QString &titre) {
  titresDialogues << titre;
  return couleurs.isEmpty() ? std::nullopt : couleurs.dequeue();
}

std::optional<Police> PlateformeScriptee::dialoguePolice(const Police &initiale, const QString &titre) {
  titresDialogues << titre;
  policesProposees << initiale;
  return polices.isEmpty() ? std::nullopt : polices.dequeue();
}

std::unique_ptr<SortieImpression> PlateformeScriptee::dialogueImpression(const QString &titre, const QString &pdfPropose) {
  titresImpression << titre;
  pdfProposes << pdfPropose;
  if (fichierPdf.isEmpty()) return nullptr;
  auto sortie = std::make_unique<SortieImpression>(fichierPdf);
  sortie->pdf()->setResolution(1440);
  return sortie;
}

std::unique_ptr<SortieImpression> PlateformeScriptee::dialogueImpressionPages(const QString &titre,
                                                                         PagesImpression &pages,
                                                                         const QString &pdfPropose) {
  auto appareil = dialogueImpression(titre, pdfPropose);
  // A cancelled dialog leaves the queued range for the next one.
  if (appareil && !pagesImpression.isEmpty()) {
    const auto [de, a] = pagesImpression.dequeue();
    // The end is bounded by the start just chosen, so the range never runs backwards: with pages 1
    // to 5, a queued (4, 2) gives 4 to 4 and (0, 9) gives 1 to 5.
    pages.de = qBound(pages.premiere, de, pages.derniere);
    pages.a = qBound(pages.de, a, pages.derniere);
  }
  return appareil;
}

void PlateformeScriptee::pointeur(bool s) {
  sablier = s;
  ++changementsPointeur;
}

bool PlateformeScriptee::lance(const Commande &commande) {
  lancements << commande;
  return lancementReussi;
}

void PlateformeScriptee::copieImage(const QImage &image) { presseParpier = image; }

void PlateformeScriptee::copieTexte(const QString &texte) { textesCopies << texte; }

bool PlateformeScriptee::imprimeImage(const QImage &image, const QString &titre, const QString &pdfPropose) {
  titresImpression << titre;
  pdfProposes << pdfPropose;
  imagesImprimees << image;
  // The base method prints where sortieImage() sends it; that override records nothing, since the
  // title and proposed file are already noted here.
  return fichierPdf.isEmpty() || Plateforme::imprimeImage(image, titre, pdfPropose);
}

std::unique_ptr<SortieImpression> PlateformeScriptee::sortieImage(const QString &, const QString &) {
  if (fichierPdf.isEmpty()) return nullptr;
  auto sortie = std::make_unique<SortieImpression>(fichierPdf);
  sortie->pdf()->setResolution(300);
  return sortie;
}

bool PlateformeScriptee::creeEntreeBureau(const QString &fichier, const QString &nom, const QString &programme) {
  entreesBureau << EntreeBureau{fichier, nom, programme};
  return !ecritEntreesBureau || Plateforme::creeEntreeBureau(fichier, nom, programme);
}

// Queued answers, fichierPdf and the success flag stay in force, as do the pointer state, its
// change count and the clipboard image.
void PlateformeScriptee::oublie() {
  touchesEnvoyees.clear();
  echangesDde.clear();
  entreesBureau.clear();
  messages.clear();
  lancements.clear();
  titresImpression.clear();
  dialogues.clear();
  imagesImprimees.clear();
  bips = 0;
  titresDialogues.clear();
  policesProposees.clear();
  pdfProposes.clear();
  textesCopies.clear();
}

}  // namespace zo
