#pragma once
// The platform layer on this desktop: Qt message boxes and dialogs, the
// override cursor, QProcess and the system clipboard.

#include <QFontMetrics>

#include "plateforme.h"

namespace zo {

class PlateformeQt : public Plateforme {
 public:
  int message(const QString &texte, int style, const QString &titre) override;
  std::optional<QString> saisie(const QString &invite, const QString &titre, const QString &defaut) override;
  QString dialogueOuvrir(const QString &titre, const QString &filtre, const QString &dossier) override;
  QString dialogueEnregistrer(const QString &titre, const QString &filtre, const QString &propose,
                              const QString &extension) override;
  std::optional<qint32> dialogueCouleur(qint32 initiale, const QString &titre = QString()) override;
  std::optional<Police> dialoguePolice(const Police &initiale, const QString &titre = QString()) override;
  std::unique_ptr<SortieImpression> dialogueImpression(const QString &titre, const QString &pdfPropose = QString()) override;
  std::unique_ptr<SortieImpression> dialogueImpressionPages(const QString &titre, PagesImpression &pages,
                                                            const QString &pdfPropose = QString()) override;
  void pointeur(bool sablier) override;
  bool lance(const Commande &commande) override;
  void copieImage(const QImage &image) override;
  void copieTexte(const QString &texte) override;
  std::unique_ptr<SortieImpression> sortieImage(const QString &titre, const QString &pdfPropose) override;
  void bip() override;

 private:
  bool sablier_ = false;
};

// The save dialog's question before it replaces the file named `nom`.
QString questionRemplacement(const QString &nom);
// The save dialog's refusals: a folder that does not exist, a name of
// blanks and dots alone.
QString dossierAbsent(const QString &dossier);
QString nomIncorrect(const QString &nom);
// The open dialog's refusal of a name that no file answers.
QString fichierAbsent(const QString &chemin);
// A file dialog's refusal of several names where one file is asked for.
QString unSeulFichier();

// `texte` with a break opportunity (an invisible zero-width space) in every
// word wider than `largeur` pixels in `fm`'s face: after its last "/" that
// fits, else after its last character that fits. A message naming a long
// path then wraps within its box at the face's size; the boxes copy their
// text (Ctrl+C) as given, without these.
QString texteCoupable(const QString &texte, const QFontMetrics &fm, int largeur);

// Installs the Qt platform for the running program.
void installePlateformeQt();

}  // namespace zo
