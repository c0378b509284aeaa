#pragma once
// The platform layer on this desktop: Qt message boxes and dialogs, the
// override cursor, QProcess and the system clipboard.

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
  std::unique_ptr<QPagedPaintDevice> dialogueImpression(const QString &titre, const QString &pdfPropose = QString()) override;
  std::unique_ptr<QPagedPaintDevice> dialogueImpressionPages(const QString &titre, PagesImpression &pages,
                                                             const QString &pdfPropose = QString()) override;
  void pointeur(bool sablier) override;
  bool lance(const Commande &commande) override;
  void copieImage(const QImage &image) override;
  void copieTexte(const QString &texte) override;
  bool imprimeImage(const QImage &image, const QString &titre, const QString &pdfPropose = QString()) override;
  void bip() override;

 private:
  bool sablier_ = false;
};

// The save dialog's question before it replaces the file named `nom`.
QString questionRemplacement(const QString &nom);

// Installs the Qt platform for the running program.
void installePlateformeQt();

}  // namespace zo
