/*
 * Holds the device a print is painted on and, for a PDF, the memory that receives it until
 * termine() checks it and writes the file. Exactly one of imprimante_ and ecrivain_ is meant to be
 * set, and the presence of the writer is what marks a PDF print.
 */
#include "sortieimpression.h"

#include <QCoreApplication>

#include "fichiers.h"
#include "plateforme.h"

namespace zo {

namespace {

// A PDF document as the writer finishes it: its header, and its end mark
// after the trailer.
bool documentPdfComplet(const QByteArray &octets) {
  // Trimming lets the end mark be followed by a line break.
  return octets.startsWith("%PDF-") && octets.trimmed().endsWith("%%EOF");
}

}  // namespace

SortieImpression::SortieImpression(std::unique_ptr<QPagedPaintDevice> imprimante)
    : imprimante_(std::move(imprimante)) {}

SortieImpression::SortieImpression(const QString &fichier) : fichier_(fichier) {
  // The buffer must be open before the writer is given it to write into.
  contenu_.open(QIODevice::WriteOnly);
  ecrivain_ = std::make_unique<QPdfWriter>(&contenu_);
  ecrivain_->setPageSize(QPageSize(QPageSize::A4));
  ecrivain_->setPageOrientation(QPageLayout::Portrait);
  ecrivain_->setCreator(QCoreApplication::applicationName());
}

// The writer goes before the memory it writes into.
SortieImpression::~SortieImpression() { ecrivain_.reset(); }

QPagedPaintDevice *SortieImpression::appareil() const {
  return ecrivain_ ? static_cast<QPagedPaintDevice *>(ecrivain_.get()) : imprimante_.get();
}

bool SortieImpression::termine() {
  if (!ecrivain_) return imprimante_ != nullptr;
  // The writer is let go before its bytes are read. From here on appareil() and pdf() return null
  // for a PDF print.
  ecrivain_.reset();
  contenu_.close();
  const QByteArray &octets = contenu_.data();
  QString raison;
  if (!documentPdfComplet(octets))
    raison = QStringLiteral("Le document à imprimer est incomplet.");
  else if (ecritFichierSur(fichier_, octets, &raison))
    return true;
  MsgBox(fichierNonEcrivable(fichier_, raison), vbExclamation, QStringLiteral("Erreur !"));
  return false;
}

QString fichierNonEcrivable(const QString &chemin, const QString &raison) {
  return avecRaison(QStringLiteral("Impossible d'écrire le fichier %1").arg(chemin), raison);
}

}  // namespace zo
