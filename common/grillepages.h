#pragma once
// The grid of pages a diagram is printed on, shared by both editors: pages
// step by 11404 twips across and 15000 down, and each shows a window of
// 11904 x 15555, so neighbours overlap. One twip of the canvas is one twip
// on paper.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QtGlobal>
#include <functional>

namespace zo {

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

// Enough columns and rows for the windows to reach the extent, so objects at
// the right or bottom edge land on a page; no page for an empty drawing.
GrillePages CalculePages(const EtendueSchema &etendue);

// Whether a coordinate moved onto a page lies in its window.
inline bool surPageX(double x) { return x >= 0 && x <= kFenetrePageX; }
inline bool surPageY(double y) { return y >= 0 && y <= kFenetrePageY; }

// The step before the "..." line of a cut box, by zoom level.
int pasPointsSuspension(int niveauZoom);

// The print job: every page of `grille` drawn by `dessinePage` (column and
// row from 1; `cible` is the device's page in pixels), down the first
// column, then down the next. A device that refuses the document shows
// "Impression impossible" (title "Incident") and gives false.
bool imprimeGrille(QPagedPaintDevice *appareil, const GrillePages &grille,
                   const std::function<void(QPainter &peintre, const QRectF &cible, int colonne, int ligne)> &dessinePage);

}  // namespace zo
