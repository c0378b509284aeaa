#pragma once
// Printing the conceptual diagram: its extent, the grid of pages that covers
// it, and each page drawn with the links, the individu boxes and the
// relations that reach into its window.

#include <QPagedPaintDevice>
#include <QPainter>

#include "modeleconceptuel.h"

namespace zo::mcd {

// Page grid, in twips: pages step by 11404 across and 15000 down, and each
// shows a window of 11904 x 15555, so neighbours overlap.
constexpr int kPasPageX = 11404;
constexpr int kPasPageY = 15000;
constexpr int kFenetrePageX = 11904;
constexpr int kFenetrePageY = 15555;
constexpr qint32 kEtendueVide = -32767;

struct EtendueSchema {
  qint32 EtendueX = kEtendueVide;
  qint32 EtendueY = kEtendueVide;
  bool vide() const { return EtendueX == kEtendueVide && EtendueY == kEtendueVide; }
};

struct GrillePages {
  qint16 PagesLargeur = 0;
  qint16 PagesHauteur = 0;
  qint16 NbPages = 0;
};

// The right and bottom extent of what prints: visible individu boxes, the
// three points of every live link, and the ellipse of every visible relation.
EtendueSchema EtendueModele(ModeleConceptuel &modele);
// Enough columns and rows for the windows to reach the extent, so objects at
// the right or bottom edge land on a page; no page for an empty drawing.
GrillePages CalculePages(const EtendueSchema &etendue);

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
