#pragma once
// The fixed pictures of a generated online shop and their writers. Each
// writer writes its picture, byte for byte, into the output folder it is
// given; the current folder is never changed.
//
// A picture is never left half-written: a head writer fills a temporary
// file beside the picture and holds it in file number 2; its tail writer
// completes it and puts it in place of the old picture. A failure discards
// the temporary file, leaves the old picture as it was, and comes back as
// a false result; no writer shows a message.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

#include "fichiers.h"

namespace zo::web {

struct ImageFixe;

// File number 2 of the shop run: free, or holding the first half of the
// picture whose head writer opened it.
class Fichier2 {
 public:
  Fichier2();
  ~Fichier2();  // a picture still half-written is discarded
  Fichier2(const Fichier2 &) = delete;
  Fichier2 &operator=(const Fichier2 &) = delete;

  bool libre() const { return !image_; }
  // The picture whose head opened it ("select-v"...), empty when free.
  QString image() const;
  qint64 octetsEcrits() const { return ecrits_; }

  // Opens `fichier` of `dossier` for `image` and writes `octets`; false
  // when it is not free or the file cannot be opened or written.
  bool ouvre(const QString &dossier, const ImageFixe &image, const QByteArray &octets);
  // Writes `octets` after those of `image`'s head and puts the picture in
  // place; false, writing nothing, when `image`'s head did not open it.
  bool termine(const ImageFixe &image, const QByteArray &octets);

  // A run that writes through one batch: from then on the head is held
  // here and the tail puts the whole picture into `lot`, to take its place
  // with the rest of the batch.
  void versLot(LotEcrituresSures *lot) { lot_ = lot; }
  // The number in the batch of the picture the last tail put there, -1
  // when it could not.
  int numeroLot() const { return numeroLot_; }

 private:
  void libere();

  std::unique_ptr<QSaveFile> fichier_;
  const ImageFixe *image_ = nullptr;
  qint64 ecrits_ = 0;
  LotEcrituresSures *lot_ = nullptr;
  QString chemin_;   // with a batch: the picture's file
  QByteArray tete_;  // and its head
  int numeroLot_ = -1;
};

// The whole bytes of a picture by its name ("caddy", "select-v"...), and
// the file it is written under; empty for an unknown name.
QByteArray octetsImage(const QString &nom);
QString fichierImage(const QString &nom);
// The names of the pictures, in the order of the catalogue.
QStringList nomsImages();
// A run writing through one batch: picture `nom` (a name of the catalogue)
// added whole to `lot` under its file in `dossier`, kept out as its writer
// keeps it out. Its number in the batch, or -1 when it cannot be written.
int ajouteImage(LotEcrituresSures &lot, const QString &dossier, const QString &nom);

// Pictures written whole.
bool GenereGifDevise(const QString &dossier);
bool GenereGifPhoto(const QString &dossier);
bool GenereGifNoPhoto(const QString &dossier);
bool GenereGifCaddy(const QString &dossier);

// Pictures written in two halves: the head opens file number 2, the tail
// completes and closes it.
bool GenereGifPaquet1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifPaquet2(Fichier2 &fichier2);
bool GenereGifPanier1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifPanier2(Fichier2 &fichier2);
bool GenereGifCommande1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifCommande2(Fichier2 &fichier2);
bool GenereGifCommandeN1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifCommandeN2(Fichier2 &fichier2);
bool GenereGifSelectV1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifSelectV2(Fichier2 &fichier2);
bool GenereGifSelectNV1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifSelectNV2(Fichier2 &fichier2);
bool GenereGifSelectH1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifSelectH2(Fichier2 &fichier2);
bool GenereGifSelectNH1(const QString &dossier, Fichier2 &fichier2);
bool GenereGifSelectNH2(Fichier2 &fichier2);

}  // namespace zo::web
