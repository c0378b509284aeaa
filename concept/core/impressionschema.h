#pragma once
// Printing the conceptual diagram: its extent, the grid of pages that covers
// it, and each page drawn with the links, the individu boxes and the
// relations that reach into its window.

#include <QPagedPaintDevice>
#include <QPainter>

#include "grillepages.h"

#include "modeleconceptuel.h"

namespace zo::mcd {

using zo::CalculePages;
using zo::EtendueSchema;
using zo::GrillePages;

// The right and bottom extent of what prints: visible individu boxes, the
// three points of every live link, and the ellipse of every visible relation.
EtendueSchema EtendueModele(ModeleConceptuel &modele);

// Draws page (colonne, ligne), counted from 1, on `peintre`, whose page
// window 11904 x 15555 twips fills `cible` (device pixels).
void dessinePageSchema(QPainter &peintre, const QRectF &cible, ModeleConceptuel &modele, int colonne, int ligne,
                       const QString &maxLignesBoite);

// The whole print on `appareil`, pages down the first column, then down the
// next. A device that refuses the document shows "Impression impossible"
// (title "Incident") and gives false.
bool ImprimeSchema(ModeleConceptuel &modele, const GrillePages &grille, QPagedPaintDevice *appareil,
                   const QString &maxLignesBoite);

}  // namespace zo::mcd
