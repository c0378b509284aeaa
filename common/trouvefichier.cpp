#include "trouvefichier.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

#include "texte.h"

namespace zo {

namespace sanscasse {

// What stat() tells of an entry.
struct Etat {
  bool existe = false;
  bool dossier = false;
  dev_t peripherique = 0;
  ino_t inode = 0;
  qint64 modifie = 0;  // nanoseconds since the epoch
  qint64 change = 0;   // the last change of the entry itself or, for a folder, of its names
  bool memeEntree(const Etat &autre) const { return peripherique == autre.peripherique && inode == autre.inode; }
};

// A folder whose names changed this recently is read again at every look:
// a change within the file system's time granularity (two seconds on FAT)
// may leave its times as they were.
constexpr qint64 kAgeGardeNs = 3'000'000'000;
// How many names' matches are kept at most; past that they start again.
constexpr qsizetype kFormesGardees = 4096;

qint64 nanosecondes(const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// The path as the system takes it: "" is the current folder.
QByteArray pourSysteme(const QString &chemin) {
  return chemin.isEmpty() ? QByteArrayLiteral(".") : QFile::encodeName(chemin);
}

Etat etatDe(const QString &chemin) {
  struct stat s {};
  if (::stat(pourSysteme(chemin).constData(), &s) != 0) return {};
  return {true, S_ISDIR(s.st_mode), s.st_dev, s.st_ino, nanosecondes(s.st_mtim), nanosecondes(s.st_ctim)};
}

// `nom` in the folder `dossier` ("" for the current folder, "/" the root).
QString dans(const QString &dossier, const QString &nom) {
  if (dossier.isEmpty()) return nom;
  return dossier.endsWith(QLatin1Char('/')) ? dossier + nom : dossier + QLatin1Char('/') + nom;
}

// The names of the folder `dossier` equal to `nom` regardless of case, in
// sorted order, from one unsorted reading of the folder; `lu` is false when
// it cannot be read. The case pairs majuscules() knows (a-z, à-þ, š œ ž ÿ
// and their capitals) take as many bytes in UTF-8 as one another, so only
// the names as long as `nom` are decoded: a large folder costs its reading.
QStringList litCorrespondances(const QString &dossier, const QString &nom, bool &lu) {
  DIR *d = ::opendir(pourSysteme(dossier).constData());
  lu = d != nullptr;
  if (!d) return {};
  const QByteArray octets = QFile::encodeName(nom);
  const size_t longueur = size_t(octets.size());
  QStringList trouves;
  while (const dirent *e = ::readdir(d)) {
    if (std::strlen(e->d_name) != longueur) continue;
    if (std::memcmp(e->d_name, octets.constData(), longueur) == 0) {
      trouves << nom;
      continue;
    }
    const QString entree = QFile::decodeName(e->d_name);
    if (egalSansCasse(entree, nom)) trouves << entree;
  }
  ::closedir(d);
  std::sort(trouves.begin(), trouves.end());
  return trouves;
}

// The matches found in a folder, by upper-cased name, while the folder is
// in the state `etat`.
struct Garde {
  Etat etat;
  QHash<QString, QStringList> formes;
};

QMutex verrouGardes;
QHash<QString, Garde> gardes;
qsizetype formesGardees = 0;

bool memeEtat(const Etat &a, const Etat &b) {
  return a.memeEntree(b) && a.modifie == b.modifie && a.change == b.change;
}

// The names of the folder `dossier` (whose state stat() told as `etat`)
// equal to `nom` regardless of case: the one spelt as written first, then
// the others in sorted order. What a folder held is kept while its identity
// and times stay the same (adding, removing or renaming a name changes
// them), so that a path whose folders have not changed costs a stat() a
// folder.
QStringList correspondances(const QString &dossier, const Etat &etat, const QString &nom) {
  const QString forme = majuscules(nom);
  const auto ordonne = [&nom](QStringList trouves) {
    if (trouves.removeOne(nom)) trouves.prepend(nom);
    return trouves;
  };
  {
    const QMutexLocker verrou(&verrouGardes);
    const auto garde = gardes.constFind(dossier);
    if (garde != gardes.cend() && memeEtat(garde->etat, etat)) {
      const auto trouves = garde->formes.constFind(forme);
      if (trouves != garde->formes.cend()) return ordonne(*trouves);
    }
  }
  bool lu = false;
  QStringList trouves = litCorrespondances(dossier, nom, lu);
  // A folder that cannot be listed still lets a name as written through.
  if (!lu) return etatDe(dans(dossier, nom)).existe ? QStringList{nom} : QStringList{};
  timespec maintenant {};
  ::clock_gettime(CLOCK_REALTIME, &maintenant);
  if (nanosecondes(maintenant) - std::max(etat.modifie, etat.change) > kAgeGardeNs) {
    const QMutexLocker verrou(&verrouGardes);
    if (formesGardees >= kFormesGardees) {
      gardes.clear();
      formesGardees = 0;
    }
    Garde &garde = gardes[dossier];
    if (!memeEtat(garde.etat, etat)) {
      formesGardees -= garde.formes.size();
      garde = {etat, {}};
    }
    if (!garde.formes.contains(forme)) ++formesGardees;
    garde.formes.insert(forme, trouves);
  }
  return ordonne(std::move(trouves));
}

// What a lookup looks for at the last name of its path.
enum class Genre { Fichier, Dossier };

// The kind of the entry at `chemin`; an entry gone meanwhile is neither.
std::optional<Genre> genreDe(const QString &chemin) {
  const Etat e = etatDe(chemin);
  if (!e.existe) return std::nullopt;
  return e.dossier ? Genre::Dossier : Genre::Fichier;
}

// A path reached down the names of the one asked for.
struct Pas {
  QString chemin;
  bool exact = true;  // every name so far as written
};

// The lookup of trouveFichier() and trouveDossier().
QString trouve(const QString &chemin, Genre genre, QStringList *autres) {
  if (autres) autres->clear();
  if (chemin.isEmpty()) return chemin;
  // An entry of the kind looked for at the very path given is that entry,
  // whatever twins it has: one stat().
  if (genreDe(chemin) == genre) return chemin;
  // Down from the root, or the current folder, name by name: every entry
  // matching the name regardless of case in every folder reached so far is
  // followed, the one spelt as written first, then the others in sorted
  // order, so that the first path reached is also the one the folder rule
  // names. Empty names (doubled separators) and "." change nothing; ".."
  // goes up from each folder reached.
  const QStringList noms = chemin.split(QLatin1Char('/'));
  const auto sansEffet = [](const QString &nom) { return nom.isEmpty() || nom == QLatin1String("."); };
  qsizetype dernier = noms.size() - 1;
  while (dernier >= 0 && sansEffet(noms[dernier])) --dernier;
  QList<Pas> atteints{{chemin.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString(), true}};
  // The existing folder the path names so far, and the first name past it.
  Pas dossierNomme = atteints.first();
  qsizetype suite = 0;
  for (qsizetype k = 0; k <= dernier; ++k) {
    const QString &nom = noms[k];
    if (sansEffet(nom)) continue;
    QList<Pas> suivants;
    QList<Etat> vus;
    for (const Pas &p : atteints) {
      const Etat e = etatDe(p.chemin);
      // Only folders lead further; one folder reached twice (through ".."
      // or a link) is followed once.
      if (!e.dossier || std::any_of(vus.cbegin(), vus.cend(), [&e](const Etat &v) { return v.memeEntree(e); }))
        continue;
      if (vus.isEmpty()) {
        dossierNomme = p;
        suite = k;
      }
      vus << e;
      if (nom == QLatin1String("..")) {
        suivants << Pas{dans(p.chemin, nom), p.exact};
        continue;
      }
      for (const QString &n : correspondances(p.chemin, e, nom)) {
        const Pas pas{dans(p.chemin, n), p.exact && n == nom};
        // The last name regards the kind looked for alone: a folder named
        // like the file is no file, and the file still to be made goes
        // beside it.
        if (k == dernier && genreDe(pas.chemin) != genre) continue;
        suivants << pas;
      }
    }
    // Nothing there: the file still to be made goes into the folder named,
    // the names past it as written.
    if (suivants.isEmpty())
      return dossierNomme.exact ? chemin : dans(dossierNomme.chemin, noms.mid(suite).join(QLatin1Char('/')));
    atteints = std::move(suivants);
  }
  if (atteints.size() == 1) return atteints.first().exact ? chemin : atteints.first().chemin;

  // Twins, none spelt as given: the newest file, the first reached on equal
  // times; one file reached by two paths counts once. Only folders: the
  // first reached.
  qsizetype retenu = -1;
  qint64 recent = 0;
  QList<qsizetype> fichiers;
  QList<Etat> vus;
  for (qsizetype i = 0; i < atteints.size(); ++i) {
    const Etat e = etatDe(atteints[i].chemin);
    if (!e.existe || e.dossier || std::any_of(vus.cbegin(), vus.cend(), [&e](const Etat &v) { return v.memeEntree(e); }))
      continue;
    vus << e;
    fichiers << i;
    if (retenu < 0 || e.modifie > recent) {
      retenu = i;
      recent = e.modifie;
    }
  }
  if (retenu < 0) retenu = 0;
  if (autres)
    for (const qsizetype i : fichiers)
      if (i != retenu) *autres << atteints[i].chemin;
  return atteints[retenu].exact ? chemin : atteints[retenu].chemin;
}

}  // namespace sanscasse

QString trouveFichier(const QString &chemin, QStringList *autres) {
  return sanscasse::trouve(chemin, sanscasse::Genre::Fichier, autres);
}

QString trouveDossier(const QString &chemin) { return sanscasse::trouve(chemin, sanscasse::Genre::Dossier, nullptr); }

FichiersDossier::FichiersDossier(const QString &dossier) : dossier_(trouveDossier(dossier)) {
  DIR *d = ::opendir(sanscasse::pourSysteme(dossier_).constData());
  lu_ = d != nullptr;
  if (!d) return;
  while (const dirent *e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    const QString nom = QFile::decodeName(e->d_name);
    noms_[majuscules(nom)] << nom;
  }
  ::closedir(d);
}

QString FichiersDossier::chemin(const QString &nom) const {
  const QString exact = sanscasse::dans(dossier_, nom);
  if (!lu_ || nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom == QLatin1String(".") ||
      nom == QLatin1String(".."))
    return trouveFichier(exact);
  const auto pareils = noms_.constFind(majuscules(nom));
  if (pareils == noms_.cend()) return exact;
  // A file spelt as given is that file. Only files answer; twins are left
  // to trouveFichier, which takes the newest.
  if (pareils->contains(nom) && sanscasse::genreDe(exact) == sanscasse::Genre::Fichier) return exact;
  QString fichier;
  for (const QString &n : *pareils) {
    if (sanscasse::genreDe(sanscasse::dans(dossier_, n)) != sanscasse::Genre::Fichier) continue;
    if (!fichier.isEmpty()) return trouveFichier(exact);
    fichier = n;
  }
  return fichier.isEmpty() ? exact : sanscasse::dans(dossier_, fichier);
}

void FichiersDossier::ajoute(const QString &nom) {
  QStringList &pareils = noms_[majuscules(nom)];
  if (!pareils.contains(nom)) pareils << nom;
}

}  // namespace zo
