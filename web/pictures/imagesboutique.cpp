#include "imagesboutique.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "fichiers.h"
#include "imagesfixes.h"

namespace zo::web {

namespace {

// A read-only picture stays as it is, even for a user whom the system
// would let replace it.
bool imageRemplacable(const QString &chemin) {
  const QFileInfo existant(chemin);
  constexpr auto ecriture = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return !existant.exists() || (existant.isFile() && existant.isWritable() && (existant.permissions() & ecriture));
}

const ImageFixe *trouve(const QString &nom) {
  for (int i = 0; i < kNombreImagesFixes; ++i)
    if (nom == QLatin1String(kImagesFixes[i].nom)) return &kImagesFixes[i];
  return nullptr;
}

const ImageFixe &image(const char *nom) {
  const ImageFixe *i = trouve(QLatin1String(nom));
  Q_ASSERT(i);
  return *i;
}

QByteArray octets(const ImageFixe &i) {
  return QByteArray::fromRawData(reinterpret_cast<const char *>(i.octets), static_cast<qsizetype>(i.taille));
}

// A split picture is cut at half of its length, rounded down.
QByteArray tete(const ImageFixe &i) { return octets(i).first(static_cast<qsizetype>(i.taille / 2)); }
QByteArray queue(const ImageFixe &i) { return octets(i).sliced(static_cast<qsizetype>(i.taille / 2)); }

bool ecritEntiere(const QString &dossier, const char *nom) {
  Fichier2 fichier;
  const ImageFixe &i = image(nom);
  return fichier.ouvre(dossier, i, tete(i)) && fichier.termine(i, queue(i));
}

bool ecritTete(const QString &dossier, Fichier2 &fichier2, const char *nom) {
  const ImageFixe &i = image(nom);
  return fichier2.ouvre(dossier, i, tete(i));
}

bool ecritQueue(Fichier2 &fichier2, const char *nom) {
  const ImageFixe &i = image(nom);
  return fichier2.termine(i, queue(i));
}

}  // namespace

Fichier2::Fichier2() = default;
Fichier2::~Fichier2() { libere(); }

QString Fichier2::image() const { return image_ ? QString::fromLatin1(image_->nom) : QString(); }

void Fichier2::libere() {
  if (fichier_) fichier_->cancelWriting();
  fichier_.reset();
  image_ = nullptr;
  ecrits_ = 0;
  chemin_.clear();
  tete_.clear();
}

bool Fichier2::ouvre(const QString &dossier, const ImageFixe &image, const QByteArray &octets) {
  if (!libre()) return false;
  const QString chemin = QDir(dossier).filePath(QString::fromLatin1(image.fichier));
  if (!imageRemplacable(chemin)) return false;
  if (lot_) {
    chemin_ = chemin;
    tete_ = octets;
    image_ = &image;
    ecrits_ = octets.size();
    return true;
  }
  auto fichier = std::make_unique<QSaveFile>(chemin);
  if (!fichier->open(QIODevice::WriteOnly)) return false;
  if (!ecritEtVide(*fichier, octets)) {
    fichier->cancelWriting();
    return false;
  }
  fichier_ = std::move(fichier);
  image_ = &image;
  ecrits_ = octets.size();
  return true;
}

bool Fichier2::termine(const ImageFixe &image, const QByteArray &octets) {
  if (image_ != &image) return false;
  if (lot_) {
    numeroLot_ = lot_->ajoute(chemin_, tete_ + octets);
    libere();
    return numeroLot_ >= 0;
  }
  const bool ecrit = ecritEtVide(*fichier_, octets) && fichier_->commit();
  if (ecrit) fichier_.reset();
  libere();
  return ecrit;
}

QByteArray octetsImage(const QString &nom) {
  const ImageFixe *i = trouve(nom);
  return i ? QByteArray(reinterpret_cast<const char *>(i->octets), static_cast<qsizetype>(i->taille)) : QByteArray();
}

QString fichierImage(const QString &nom) {
  const ImageFixe *i = trouve(nom);
  return i ? QString::fromLatin1(i->fichier) : QString();
}

int ajouteImage(LotEcrituresSures &lot, const QString &dossier, const QString &nom) {
  const ImageFixe *i = trouve(nom);
  if (!i) return -1;
  const QString chemin = QDir(dossier).filePath(QString::fromLatin1(i->fichier));
  return imageRemplacable(chemin) ? lot.ajoute(chemin, octets(*i)) : -1;
}

QStringList nomsImages() {
  QStringList noms;
  for (int i = 0; i < kNombreImagesFixes; ++i) noms << QString::fromLatin1(kImagesFixes[i].nom);
  return noms;
}

bool GenereGifDevise(const QString &dossier) { return ecritEntiere(dossier, "devise"); }
bool GenereGifPhoto(const QString &dossier) { return ecritEntiere(dossier, "photo"); }
bool GenereGifNoPhoto(const QString &dossier) { return ecritEntiere(dossier, "nophoto"); }
bool GenereGifCaddy(const QString &dossier) { return ecritEntiere(dossier, "caddy"); }

bool GenereGifPaquet1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "paquet"); }
bool GenereGifPaquet2(Fichier2 &f) { return ecritQueue(f, "paquet"); }
bool GenereGifPanier1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "panier"); }
bool GenereGifPanier2(Fichier2 &f) { return ecritQueue(f, "panier"); }
bool GenereGifCommande1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "commande"); }
bool GenereGifCommande2(Fichier2 &f) { return ecritQueue(f, "commande"); }
bool GenereGifCommandeN1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "commanden"); }
bool GenereGifCommandeN2(Fichier2 &f) { return ecritQueue(f, "commanden"); }
bool GenereGifSelectV1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "select-v"); }
bool GenereGifSelectV2(Fichier2 &f) { return ecritQueue(f, "select-v"); }
bool GenereGifSelectNV1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "selectn-v"); }
bool GenereGifSelectNV2(Fichier2 &f) { return ecritQueue(f, "selectn-v"); }
bool GenereGifSelectH1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "select-h"); }
bool GenereGifSelectH2(Fichier2 &f) { return ecritQueue(f, "select-h"); }
bool GenereGifSelectNH1(const QString &dossier, Fichier2 &f) { return ecritTete(dossier, f, "selectn-h"); }
bool GenereGifSelectNH2(Fichier2 &f) { return ecritQueue(f, "selectn-h"); }

}  // namespace zo::web
