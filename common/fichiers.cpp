#include "fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "texte.h"

namespace zo {

FichierAcces::~FichierAcces() { ferme(); }

bool FichierAcces::ouvre(const QString &chemin, int longueurFiche) {
  ferme();
  longueur_ = longueurFiche;
  fichier_.setFileName(chemin);
  return fichier_.open(QIODevice::ReadWrite);
}

void FichierAcces::ferme() {
  if (fichier_.isOpen()) fichier_.close();
}

bool FichierAcces::vide() { return fichier_.isOpen() && fichier_.resize(0); }

QByteArray FichierAcces::lit(qint64 numero) {
  QByteArray fiche(longueur_, '\0');
  if (!fichier_.isOpen() || numero < 1) return fiche;
  if (!fichier_.seek((numero - 1) * longueur_)) return fiche;
  const QByteArray lu = fichier_.read(longueur_);
  std::copy(lu.begin(), lu.end(), fiche.begin());
  return fiche;
}

bool FichierAcces::ecrit(qint64 numero, const QByteArray &fiche) {
  if (!fichier_.isOpen() || numero < 1) return false;
  QByteArray f = fiche.left(longueur_);
  if (f.size() < longueur_) f.append(QByteArray(longueur_ - f.size(), '\0'));
  const qint64 position = (numero - 1) * longueur_;
  if (fichier_.size() < position && !fichier_.resize(position)) return false;
  return fichier_.seek(position) && fichier_.write(f) == longueur_ && fichier_.flush();
}

bool FichierAcces::ecritSuite(qint64 premier, const QByteArray &fiches) {
  if (!fichier_.isOpen() || premier < 1 || fiches.size() % longueur_ != 0) return false;
  const qint64 position = (premier - 1) * longueur_;
  if (fichier_.size() < position && !fichier_.resize(position)) return false;
  return fichier_.seek(position) && fichier_.write(fiches) == fiches.size() && fichier_.flush();
}

qint64 FichierAcces::nombre() const {
  return fichier_.isOpen() ? fichier_.size() / longueur_ : 0;
}

namespace {

// The system's reasons that Qt's translation leaves in the words of the C
// library, in French. Qt translates a full disk, a refused permission, a
// missing file and too many open files itself.
constexpr struct {
  int numero;
  const char *texte;
} kRaisonsFrancaises[] = {
    {EROFS, "Système de fichiers en lecture seule"},
    {EDQUOT, "Quota de disque dépassé"},
    {EIO, "Erreur d'entrée/sortie"},
    {ENAMETOOLONG, "Nom de fichier trop long"},
    {ENOTDIR, "Un élément du chemin n'est pas un dossier"},
    {EISDIR, "C'est un dossier"},
    {EEXIST, "Le fichier existe déjà"},
    {EPERM, "Opération non permise"},
    {ETXTBSY, "Fichier occupé"},
    {EBUSY, "Périphérique ou ressource occupé"},
    {EFBIG, "Fichier trop volumineux"},
    {ELOOP, "Trop de niveaux de liens symboliques"},
};

}  // namespace

QString raisonEnFrancais(const QString &raison) {
  QString r = raison;
  for (const auto &e : kRaisonsFrancaises) {
    const QString systeme = QString::fromLocal8Bit(std::strerror(e.numero));
    if (!systeme.isEmpty() && r.contains(systeme)) r.replace(systeme, QString::fromUtf8(e.texte));
  }
  return r;
}

QString raisonSysteme(int numero) { return raisonEnFrancais(qt_error_string(numero)); }

void installeTraductionQt() {
  static QTranslator traduction;
  static const bool chargee = traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (chargee && QCoreApplication::instance()) QCoreApplication::installTranslator(&traduction);
}

QString avecRaison(const QString &message, const QString &raison) {
  const QString r = raisonEnFrancais(raison.trimmed());
  return r.isEmpty() ? message : message + QLatin1Char('\n') + r;
}

bool ecritFichierSur(const QString &chemin, const QByteArray &contenu, QString *erreur, QFileDevice::Permissions droits) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || (droits && !f.setPermissions(droits))) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  if (!ecritEtVide(f, contenu)) {
    if (erreur) *erreur = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  return true;
}

namespace {

// What stands at a file's name when it is no file a program can replace by
// another: the reason it is refused.
constexpr struct {
  mode_t genre;
  const char *raison;
} kPasUnFichier[] = {
    {S_IFDIR, "C'est un dossier"},
    {S_IFIFO, "C'est un tube nommé (FIFO), pas un fichier"},
    {S_IFCHR, "C'est un périphérique, pas un fichier"},
    {S_IFBLK, "C'est un périphérique, pas un fichier"},
    {S_IFSOCK, "C'est un point de connexion (socket), pas un fichier"},
};

}  // namespace

QString raisonNonEcrivable(const QString &chemin) {
  // The folder takes the new file under a name of its own, renamed over the
  // file; an existing file must be a plain one and writable, as QSaveFile
  // asks. Nothing existing is opened (a FIFO would block, and the user's
  // file is not touched before he agrees to replace it). A new name is made
  // and dropped, so that the name itself is tried (its length, what the
  // file system takes): no one else's file can be opened so.
  const QByteArray nom = QFile::encodeName(chemin);
  if (::access(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(), W_OK | X_OK) != 0)
    return raisonSysteme(errno);
  struct stat etat {};
  if (::stat(nom.constData(), &etat) == 0) {
    for (const auto &p : kPasUnFichier)
      if ((etat.st_mode & S_IFMT) == p.genre) return QString::fromUtf8(p.raison);
    return ::access(nom.constData(), W_OK) == 0 ? QString() : raisonSysteme(errno);
  }
  if (errno != ENOENT) return raisonSysteme(errno);
  const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return raisonSysteme(errno);
  ::close(fd);
  ::unlink(nom.constData());
  return QString();
}

bool ecritEtVide(QFileDevice &fichier, const QByteArray &octets) {
  // A disk that takes part of a write refuses only the next one; Qt reports
  // the short write with no reason ("Unknown error"). So the rest is tried
  // again while bytes still go out: the refusal that ends it carries the
  // system's reason into errorString.
  qint64 fait = 0, enAttente = -1;
  for (;;) {
    if (fait < octets.size()) {
      const qint64 n = fichier.write(octets.constData() + fait, octets.size() - fait);
      if (n > 0) {
        fait += n;
        continue;
      }
    } else if (fichier.flush()) {
      return true;
    }
    const qint64 attente = fichier.bytesToWrite();
    if (attente == enAttente) return false;
    enAttente = attente;
  }
}

bool processusEnCours(qint64 pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

namespace {

bool ecritTout(int fd, const QByteArray &contenu) {
  const char *d = contenu.constData();
  qsizetype reste = contenu.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, d, static_cast<size_t>(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // nothing taken, and no reason given
    if (n <= 0) return false;
    d += n;
    reste -= n;
  }
  return true;
}

// The system's reason in the words QFile gives it, so that every writer
// tells a full disk alike, in French (raisonEnFrancais).
QString texteErreur(int numero) { return raisonSysteme(numero); }

// The mark of the batch's temporaries: "<file>.~zo<pid>-<alea>".
constexpr char kMarque[] = ".~zo";
constexpr int kLongueurAlea = 6;
static_assert(kLongueurNomLot == 255 - int(sizeof kMarque - 1) - 10 - 1 - kLongueurAlea);

QByteArray nomTemporaire(const QByteArray &cible) {
  QByteArray alea = QByteArray::number(QRandomGenerator::global()->bounded(quint64(36) * 36 * 36 * 36 * 36 * 36), 36);
  alea.prepend(QByteArray(kLongueurAlea - alea.size(), '0'));
  return cible + kMarque + QByteArray::number(::getpid()) + '-' + alea;
}

// What SQLite keeps beside a database while it writes it: a temporary
// database built aside leaves them too when its run is killed.
constexpr const char *kCompagnonsSQLite[] = {"-journal", "-wal", "-shm"};

// The number of process ids the system hands out: a pid is below it. The
// kernel's own ceiling when the system does not tell.
qint64 finPids() {
  static const qint64 fin = [] {
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    bool ok = false;
    const qint64 n = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong(&ok) : 0;
    return ok && n > 1 ? n : qint64(4194304);
  }();
  return fin;
}

// The process id in the name of a temporary of one of `cibles` (the names
// of the files the batch writes in that folder), or of what SQLite keeps
// beside one, or 0 when the name is not exactly of that form or holds no
// pid the system can give: a file of the user's that merely looks alike.
qint64 pidTemporaire(QByteArray nom, const QSet<QByteArray> &cibles) {
  for (const char *compagnon : kCompagnonsSQLite)
    if (nom.endsWith(compagnon)) {
      nom.chop(qsizetype(std::strlen(compagnon)));
      break;
    }
  // Read from the end: "-<alea>", then the pid's digits, then the mark.
  const qsizetype tiret = nom.size() - kLongueurAlea - 1;
  if (tiret < 1 || nom[tiret] != '-') return 0;
  for (qsizetype i = tiret + 1; i < nom.size(); ++i)
    if (!((nom[i] >= '0' && nom[i] <= '9') || (nom[i] >= 'a' && nom[i] <= 'z'))) return 0;
  qsizetype debutPid = tiret;
  while (debutPid > 0 && nom[debutPid - 1] >= '0' && nom[debutPid - 1] <= '9') --debutPid;
  const qsizetype chiffres = tiret - debutPid;
  if (chiffres < 1 || chiffres > 10 || nom[debutPid] == '0') return 0;
  const qsizetype marque = debutPid - qsizetype(sizeof kMarque - 1);
  if (marque < 1 || nom.mid(marque, sizeof kMarque - 1) != kMarque || !cibles.contains(nom.left(marque))) return 0;
  const qint64 pid = nom.mid(debutPid, chiffres).toLongLong();
  return pid < finPids() ? pid : 0;
}

// Only a regular file of this user's, named exactly as a temporary of one
// of `cibles`, whose process no longer runs.
void retireTemporaires(const QByteArray &dossier, const QSet<QByteArray> &cibles) {
  const uid_t moi = ::geteuid();
  DIR *d = ::opendir(dossier.constData());
  if (!d) return;
  const int fd = ::dirfd(d);
  while (const dirent *entree = ::readdir(d)) {
    const qint64 pid = pidTemporaire(QByteArray(entree->d_name), cibles);
    if (pid == 0 || pid == ::getpid() || processusEnCours(pid)) continue;
    struct stat st {};
    if (::fstatat(fd, entree->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid == moi)
      ::unlinkat(fd, entree->d_name, 0);
  }
  ::closedir(d);
}

// Makes what was written in the folder of `chemin` durable: its entries.
bool syncDossier(const QByteArray &chemin, int *numero) {
  const QByteArray dossier = QFile::encodeName(QFileInfo(QFile::decodeName(chemin)).absolutePath());
  const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *numero = errno;
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) *numero = errno;
  ::close(fd);
  return ok;
}

}  // namespace

LotEcrituresSures::~LotEcrituresSures() {
  for (Entree &e : entrees_) abandonne(e);
  for (const Systeme &s : systemes_) ::close(s.fd);
}

void LotEcrituresSures::abandonne(Entree &e) {
  if (!e.ecrit && !e.temporaire.isEmpty()) ::unlink(e.temporaire.constData());
  e.temporaire.clear();
}

int LotEcrituresSures::ajoute(const QString &chemin, const QByteArray &contenu, QString *erreur) {
  const auto echec = [this, erreur](const QString &raison) {
    const QString r = note(raison);
    if (erreur) *erreur = r;
    return -1;
  };
  // The same checks and words as ecritFichierSur: a link is followed to its
  // file. A plain file or a new one is looked at with one lstat.
  const auto nonModifiable = [](const QString &c) {
    return QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable").arg(c);
  };
  const auto estDossier = [] { return QCoreApplication::translate("QSaveFile", "Filename refers to a directory"); };
  QString cible = chemin;
  const QByteArray nom = QFile::encodeName(chemin);
  struct stat se {};
  bool remplace = ::lstat(nom.constData(), &se) == 0;
  if (remplace && !S_ISLNK(se.st_mode)) {
    if (::access(nom.constData(), W_OK) != 0)
      return echec(nonModifiable(chemin));
    if (S_ISDIR(se.st_mode)) return echec(estDossier());
  } else if (remplace) {
    QFileInfo existant(chemin);
    if (existant.exists() && !existant.isWritable()) return echec(nonModifiable(chemin));
    if (existant.isDir()) return echec(estDossier());
    for (int profondeur = 0; profondeur < 128 && existant.isSymLink(); ++profondeur) {
      existant.setFile(existant.symLinkTarget());
      cible = existant.filePath();
    }
    remplace = ::stat(QFile::encodeName(cible).constData(), &se) == 0;
  }
  Entree e;
  e.cible = QFile::encodeName(cible);

  // The folder of the file system is opened before the first temporary is
  // written to it, so that its sync reports any failure of those writes;
  // a folder already seen by the batch is not opened again.
  const QByteArray dossier = QFile::encodeName(QFileInfo(cible).absolutePath());
  if (!dossiers_.contains(dossier)) {
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier < 0) return echec(texteErreur(errno));
    struct stat sd {};
    if (::fstat(fdDossier, &sd) != 0) {
      const int numero = errno;
      ::close(fdDossier);
      return echec(texteErreur(numero));
    }
    const bool connu = std::any_of(systemes_.cbegin(), systemes_.cend(),
                                   [&sd](const Systeme &s) { return s.dev == sd.st_dev; });
    if (connu) ::close(fdDossier);
    else systemes_.append({sd.st_dev, fdDossier});
    dossiers_.insert(dossier, {});
  }
  dossiers_[dossier].insert(QFile::encodeName(QFileInfo(cible).fileName()));

  // A new file gets the default rights; a replaced one keeps its own.
  int fd = -1;
  for (int essai = 0; essai < 100 && fd < 0; ++essai) {
    e.temporaire = nomTemporaire(e.cible);
    fd = ::open(e.temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, remplace ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int numero = errno;
    e.temporaire.clear();
    return echec(texteErreur(numero));
  }
  const bool ok = ecritTout(fd, contenu) && (!remplace || ::fchmod(fd, se.st_mode & 0777) == 0);
  int numero = errno;
  const bool ferme = ::close(fd) == 0;
  if (ok && !ferme) numero = errno;
  if (!ok || !ferme) {
    abandonne(e);
    return echec(texteErreur(numero));
  }
  entrees_ << e;
  attendus_.insert(chemin, static_cast<int>(entrees_.size() - 1));
  return static_cast<int>(entrees_.size() - 1);
}

bool LotEcrituresSures::valide() {
  // One sync a file system; should one fail, each file alone.
  bool durable = true;
  int raisonSync = 0;
  for (const Systeme &s : systemes_)
    if (::syncfs(s.fd) != 0) {
      durable = false;
      raisonSync = errno;
    }
  bool tous = true;
  for (Entree &e : entrees_) {
    if (e.ecrit || e.temporaire.isEmpty()) continue;
    bool pret = durable;
    int numero = raisonSync;
    if (!pret) {
      const int fd = ::open(e.temporaire.constData(), O_RDONLY | O_CLOEXEC);
      pret = fd >= 0 && ::fsync(fd) == 0;
      if (!pret) numero = errno;
      if (fd >= 0) ::close(fd);
    }
    if (pret && std::rename(e.temporaire.constData(), e.cible.constData()) != 0) {
      pret = false;
      numero = errno;
    }
    e.ecrit = pret;
    if (!e.ecrit) {
      tous = false;
      e.raison = note(texteErreur(numero));
    }
    abandonne(e);
  }
  retireRestes();
  return tous;
}

QString LotEcrituresSures::note(const QString &raison) {
  if (!raison.isEmpty() && !raisons_.contains(raison)) raisons_ << raison;
  return raison;
}

void LotEcrituresSures::retireRestes() const {
  for (auto dossier = dossiers_.cbegin(); dossier != dossiers_.cend(); ++dossier)
    retireTemporaires(dossier.key(), dossier.value());
}

QString temporaireAupres(const QString &chemin) {
  const QByteArray cible = QFile::encodeName(chemin);
  QByteArray nom;
  struct stat st {};
  for (int essai = 0; essai < 100; ++essai) {
    nom = nomTemporaire(cible);
    if (::lstat(nom.constData(), &st) != 0) break;
  }
  return QFile::decodeName(nom);
}

void retireTemporairesAbandonnes(const QString &chemin) {
  const QFileInfo fichier(chemin);
  retireTemporaires(QFile::encodeName(fichier.absolutePath()), {QFile::encodeName(fichier.fileName())});
}

void retireCompagnons(const QString &chemin) {
  const QByteArray nom = QFile::encodeName(chemin);
  for (const char *compagnon : kCompagnonsSQLite) ::unlink((nom + compagnon).constData());
}

void retireAvecCompagnons(const QString &chemin) {
  ::unlink(QFile::encodeName(chemin).constData());
  retireCompagnons(chemin);
}

bool metEnPlace(const QString &temporaire, const QString &cible, bool remplace, QString *raison) {
  const QByteArray source = QFile::encodeName(temporaire), destination = QFile::encodeName(cible);
  int numero = 0;
  const auto echec = [&] {
    if (raison) *raison = texteErreur(numero);
    return false;
  };
  const int fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    numero = errno;
    return echec();
  }
  const bool durable = ::fsync(fd) == 0;
  if (!durable) numero = errno;
  ::close(fd);
  if (!durable) return echec();
  if (remplace) {
    if (std::rename(source.constData(), destination.constData()) != 0) {
      numero = errno;
      return echec();
    }
  } else if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) != 0) {
    // A file system that cannot rename without replacing: a second name,
    // which is refused where a file is, then the first one dropped.
    if (errno != EINVAL && errno != ENOSYS) {
      numero = errno;
      return echec();
    }
    if (::link(source.constData(), destination.constData()) != 0) {
      numero = errno;
      return echec();
    }
    ::unlink(source.constData());
  }
  return syncDossier(destination, &numero) || echec();
}

bool LotEcrituresSures::ecrit(int numero) const {
  return numero >= 0 && numero < entrees_.size() && entrees_[numero].ecrit;
}

QString LotEcrituresSures::raison(int numero) const {
  return numero >= 0 && numero < entrees_.size() ? entrees_[numero].raison : QString();
}

QString LotEcrituresSures::raisons() const { return raisons_.join(QLatin1Char('\n')); }

bool LotEcrituresSures::attend(const QString &chemin, bool *lisible) const {
  const auto trouve = attendus_.constFind(chemin);
  if (trouve == attendus_.cend()) return false;
  const Entree &e = entrees_.at(*trouve);
  if (e.ecrit || e.temporaire.isEmpty()) return false;
  // The temporary already has the rights the file will have.
  if (lisible) *lisible = ::access(e.temporaire.constData(), R_OK) == 0;
  return true;
}

QByteArray lignesAnsi(const QStringList &lignes, const char *finLigne) {
  // One byte a character, written in place: the size is known before the
  // first line, and a page runs to thousands of lines.
  const qsizetype fin = qsizetype(std::strlen(finLigne));
  qsizetype taille = fin * lignes.size();
  for (const QString &l : lignes) taille += l.size();
  QByteArray b(taille, Qt::Uninitialized);
  char *d = b.data();
  for (const QString &l : lignes) {
    const char16_t *c = reinterpret_cast<const char16_t *>(l.constData());
    const qsizetype n = l.size();
    if (estAscii(l.constData(), n))
      for (qsizetype i = 0; i < n; ++i) d[i] = char(c[i]);
    else
      for (qsizetype i = 0; i < n; ++i) d[i] = versAnsi(QChar(c[i]));
    d += n;
    std::memcpy(d, finLigne, size_t(fin));
    d += fin;
  }
  return b;
}

QStringList decoupeLignes(const QByteArray &octets) {
  QStringList lignes;
  qsizetype debut = 0;
  const qsizetype n = octets.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (octets[i] == '\r' || octets[i] == '\n') {
      lignes << depuisAnsi(octets.mid(debut, i - debut));
      if (octets[i] == '\r' && i + 1 < n && octets[i + 1] == '\n') ++i;
      debut = i + 1;
    }
  }
  if (debut < n) lignes << depuisAnsi(octets.mid(debut));
  return lignes;
}

bool litFichier(const QString &chemin, QByteArray &contenu) { return litFichierTrouve(trouveFichier(chemin), contenu); }

bool litFichierTrouve(const QString &trouve, QByteArray &contenu) {
  if (!QFileInfo(trouve).isFile()) return false;  // a folder is no file to read
  QFile f(trouve);
  if (!f.open(QIODevice::ReadOnly)) return false;
  contenu = f.readAll();
  return true;
}

QStringList litLignesAnsi(const QString &chemin, bool *ok) {
  QByteArray contenu;
  const bool lu = litFichier(chemin, contenu);
  if (ok) *ok = lu;
  return lu ? decoupeLignes(contenu) : QStringList();
}

QString nomSansDossier(const QString &chemin) {
  const qsizetype separateur = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
  return chemin.mid(separateur + 1);
}

QString nomModeleFichier(const QString &chemin, const QString &extension) {
  QString nom = nomSansDossier(chemin);
  const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
  if (point >= 0) nom.truncate(point);
  return majuscules(nom + extension);
}

}  // namespace zo
