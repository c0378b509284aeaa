#pragma once
// The state and handlers of the form Imprime ("Impression du M.C.D.") as
// plain data: the page count shown before printing, the printer set-up and
// the print of the diagram.

#include <QPagedPaintDevice>
#include <QString>
#include <memory>

#include "impressionschema.h"
#include "modeleconceptuel.h"

namespace zo::mcd {

class EtatImprime {
 public:
  // `maxLignesBoite`: the [Conceptuel] Max setting, as the canvas uses it.
  EtatImprime(ModeleConceptuel &modele, const QString &maxLignesBoite);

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
  std::unique_ptr<QPagedPaintDevice> imprimante;
  bool ferme = false;

  void Form_Load();
  void Commande1_Click();
  void Commande2_Click();
  void Commande3_Click();
  // The PDF file the print dialog offers when there is no printer: the
  // model's own name with ".pdf", beside the model file.
  QString pdfPropose() const;

 private:
  ModeleConceptuel &m_;
  QString maxLignesBoite_;
};

}  // namespace zo::mcd
