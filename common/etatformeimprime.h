#pragma once
// The form Imprime of both editors ("Impression du M.C.D.", "Impression du
// M.L.D.") as plain data: the page count shown before printing, the printer
// set-up and the print of the diagram. Each editor derives it with its
// drawing's extent and its print.

#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "grillepages.h"
#include "sortieimpression.h"

namespace zo {

class EtatFormeImprime {
 public:
  // `document`: what the print is called in the PDF file it proposes.
  EtatFormeImprime(const QString &titre, const QString &document) : titre(titre), document_(document) {}
  virtual ~EtatFormeImprime() = default;

  // The form's caption, also the title of its messages.
  const QString titre;

  // What "&Imprimer..." runs before showing the form: the extent and the
  // page count. False when the drawing is empty: the user is told and the
  // form is not shown.
  bool prepare();

  EtendueSchema etendue;
  GrillePages grille;

  // Captions of the panels.
  QString NomModele;
  QString page;
  QString Libel = QStringLiteral("Ce modèle comprend              page");
  // The printer chosen with "&Configurer...", kept for the print.
  std::unique_ptr<SortieImpression> imprimante;
  bool ferme = false;

  void Form_Load();
  void Commande1_Click();
  void Commande2_Click();
  void Commande3_Click();
  // The PDF file the print dialog offers: beside the model file, named from
  // the model and the document.
  QString pdfPropose() const;

 protected:
  virtual EtendueSchema calculeEtendue() = 0;
  // The model's 12-character name, and its file's path (empty when unsaved).
  virtual QString nomModele() const = 0;
  virtual QString cheminModele() const = 0;
  // Prints every page of `grille` on `appareil`; false when the device
  // refused the document (the user has been told).
  virtual bool imprime(QPagedPaintDevice *appareil) = 0;

 private:
  QString document_;
};

}  // namespace zo
