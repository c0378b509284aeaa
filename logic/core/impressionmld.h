#pragma once
// Printing the logical diagram: each page of the grid drawn with the sets
// (two segments and a label) and the record boxes that reach into its
// window, at the canvas's own scale and the current zoom level.

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>

#include "etatformeimprime.h"
#include "grillepages.h"
#include "modelemld.h"
#include "texte.h"

namespace zo::logique {

// Draws page (colonne, ligne), counted from 1, on `peintre`, whose page
// window 11904 x 15555 twips fills `cible` (device pixels): the sets first,
// then the record boxes in slot order.
void dessinePageSchemaMLD(QPainter &peintre, const QRectF &cible, ModeleMLD &modele, int colonne, int ligne);

// The whole print on `appareil`, one twip of the canvas to one twip of
// paper, pages down the first column, then down the next. A device that
// refuses the document shows "Impression impossible" and gives false.
bool ImprimeSchemaMLD(ModeleMLD &modele, const GrillePages &grille, QPagedPaintDevice *appareil);

// The form Imprime ("Impression du M.L.D.") as plain data. `etendue` gives
// the drawing's extent (the canvas's EtendueModeleMLD).
class EtatImprimeMLD : public EtatFormeImprime {
 public:
  EtatImprimeMLD(ModeleMLD &modele, std::function<EtendueSchema()> etendue)
      : EtatFormeImprime(QStringLiteral("Impression du M.L.D."), QStringLiteral("Schéma logique")), m_(modele), etendue_(std::move(etendue)) {}

 protected:
  EtendueSchema calculeEtendue() override { return etendue_(); }
  // The form shows NomFichierMLD in upper case.
  QString nomModele() const override { return majuscules(m_.NomModele); }
  QString cheminModele() const override { return m_.CheminModele; }
  bool imprime(QPagedPaintDevice *appareil) override { return ImprimeSchemaMLD(m_, grille, appareil); }

 private:
  ModeleMLD &m_;
  std::function<EtendueSchema()> etendue_;
};

}  // namespace zo::logique
