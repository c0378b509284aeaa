#pragma once
// Lines of fixed-pitch text printed page by page on a paged device (a
// printer, or a PDF file): the printed form of the documentation dossier and
// of the processing dictionary.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace zo {

class ImprimanteLignes {
 public:
  // `lignesPage` lines and about `colonnes` characters must fit a page: the
  // font is sized for that.
  ImprimanteLignes(QPagedPaintDevice *appareil, int lignesPage, int colonnes = 80);
  ~ImprimanteLignes();
  ImprimanteLignes(const ImprimanteLignes &) = delete;
  ImprimanteLignes &operator=(const ImprimanteLignes &) = delete;

  // Starts the print document; false when the device refuses it.
  bool commence();
  // Prints a line; a line past the sheet's last one goes on the next sheet.
  void ligne(const QString &texte);
  // The page ends: the next line starts a new sheet.
  void finPage();
  // Ends the print document; false when a page could not be started or the
  // device reported a failure.
  bool termine();

  int pages() const { return pages_; }
  // Lines in bold (set before commence()).
  bool gras = false;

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

}  // namespace zo
