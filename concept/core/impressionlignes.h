#pragma once
// Lines of fixed-pitch text printed page by page on a paged device (a
// printer, or a PDF file): the printed form of the documentation dossier.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "dossiermcd.h"

namespace zo::mcd {

class SortieImprimanteDossier : public SortieDossier {
 public:
  // `lignesPage` lines and about `colonnes` characters must fit a page: the
  // font is sized for that.
  SortieImprimanteDossier(QPagedPaintDevice *appareil, int lignesPage, int colonnes = 80);
  ~SortieImprimanteDossier() override;

  // Starts the print document; false when the device refuses it.
  bool commence();
  void ligne(const QString &texte) override;
  void finPage() override;
  // Ends the print document; false when a page could not be started or the
  // device reported a failure.
  bool termine();

  int pages() const { return pages_; }

 private:
  QPagedPaintDevice *appareil_;
  QPainter peintre_;
  QFont police_;
  int lignesPage_;
  int colonnes_;
  int ligne_ = 0;
  int pages_ = 0;
  qreal hauteurLigne_ = 0;
  qreal ascendant_ = 0;
  bool pageEnAttente_ = false;
  bool echec_ = false;
};

// The printer run of the dossier on `appareil`: false when the device
// refused the document or a page.
bool imprimeDossier(QPagedPaintDevice *appareil, SourceDossier &source, const QString &date, const QString &auteur);

}  // namespace zo::mcd
