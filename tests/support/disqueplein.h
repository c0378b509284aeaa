#pragma once
// A full disk for tests: a small tmpfs mounted on a folder and filled until
// a write is refused. Mounting needs the right to (the superuser); where it
// is refused the tests that need it are skipped, saying why.

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace zo::test {

class DisquePlein {
 public:
  // The file that fills the disk, left in its folder.
  static inline const QString kRemplissage = QStringLiteral("remplissage");

  // Mounts a tmpfs of 512 Kio on `point`, an existing empty folder.
  explicit DisquePlein(const QString &point) : point_(point) {
    monte_ = ::mount("tmpfs", QFile::encodeName(point_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") == 0;
    if (!monte_) raison_ = QStringLiteral("tmpfs impossible à monter ici : ") + QString::fromLocal8Bit(std::strerror(errno));
  }
  ~DisquePlein() {
    if (monte_) ::umount2(QFile::encodeName(point_).constData(), MNT_DETACH);
  }
  DisquePlein(const DisquePlein &) = delete;
  DisquePlein &operator=(const DisquePlein &) = delete;

  bool monte() const { return monte_; }
  // Why it is not mounted.
  const QString &raison() const { return raison_; }
  const QString &dossier() const { return point_; }

  // Empties the disk.
  bool vide() const {
    const QDir d(point_);
    for (const QString &n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
      if (!QFile::remove(d.filePath(n))) return false;
    return true;
  }

  // Fills the disk until a write is refused; with `unePageLibre`, gives its
  // last page back, so that the next write larger than a page is taken in
  // part.
  bool remplis(bool unePageLibre = false) const {
    QFile f(QDir(point_).filePath(kRemplissage));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray bloc(4096, 'x');
    for (int i = 0; i < 100000; ++i)
      if (f.write(bloc) != bloc.size()) break;
    // What is left of the last page.
    while (f.write("x", 1) == 1) {
    }
    return !unePageLibre || f.resize(f.size() / bloc.size() * bloc.size() - bloc.size());
  }

 private:
  QString point_;
  bool monte_ = false;
  QString raison_;
};

}  // namespace zo::test
