#pragma once
// Where a print goes once its dialog has chosen: the device the pages are
// painted on. A print to a PDF file is painted in memory and written to its
// file only once the document is finished, as every other file of the suite
// is replaced (a temporary beside it, made durable, renamed over the old
// one): a full disk or a failed write keeps the old PDF whole and leaves no
// empty or cut one.

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <memory>

namespace zo {

class SortieImpression {
 public:
  // A printer, or any device that puts its output in place itself.
  explicit SortieImpression(std::unique_ptr<QPagedPaintDevice> imprimante);
  // The PDF file `fichier` (already named as the dialogs name it), A4
  // portrait until its writer is told otherwise (pdf()).
  explicit SortieImpression(const QString &fichier);
  ~SortieImpression();
  SortieImpression(const SortieImpression &) = delete;
  SortieImpression &operator=(const SortieImpression &) = delete;

  // The device to paint the pages on.
  QPagedPaintDevice *appareil() const;
  // The writer of a PDF file (its page layout, resolution and title), or
  // nullptr for a printer.
  QPdfWriter *pdf() const { return ecrivain_.get(); }
  // The PDF file, empty for a printer.
  const QString &fichierPdf() const { return fichier_; }

  // Once the pages are painted and the painter has ended: a PDF file is
  // written whole in its place. False when it cannot be, after a message
  // naming the file with the system's reason ("Erreur !"); the old file
  // then stays as it was. True for a printer. Once only.
  bool termine();

 private:
  std::unique_ptr<QPagedPaintDevice> imprimante_;
  QString fichier_;
  QBuffer contenu_;
  std::unique_ptr<QPdfWriter> ecrivain_;
};

// The message of a file that could not be written: "Impossible d'écrire le
// fichier <chemin>", the system's reason on the next line.
QString fichierNonEcrivable(const QString &chemin, const QString &raison);

}  // namespace zo
