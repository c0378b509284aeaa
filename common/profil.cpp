#include "profil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <memory>
#include <sys/stat.h>

#include "fichiers.h"
#include "texte.h"

namespace zo {

namespace {

struct Ligne {
  QByteArray texte;  // without its line end
  QByteArray fin;    // "\r\n", "\n", "\r" or "" for a last line without one
};

QList<Ligne> decoupe(const QByteArray &octets, qsizetype debut) {
  QList<Ligne> lignes;
  const qsizetype n = octets.size();
  for (qsizetype i = debut; i < n; ++i) {
    if (octets[i] != '\r' && octets[i] != '\n') continue;
    Ligne l{octets.mid(debut, i - debut), {}};
    if (octets[i] == '\r' && i + 1 < n && octets[i + 1] == '\n') {
      l.fin = "\r\n";
      ++i;
    } else {
      l.fin = QByteArray(1, octets[i]);
    }
    lignes << l;
    debut = i + 1;
  }
  if (debut < n) lignes << Ligne{octets.mid(debut), {}};
  return lignes;
}

// "[Name]" -> Name trimmed; empty when the line opens no section.
bool estSection(const QString &ligne, QString &nom) {
  const QString t = ligne.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype fin = t.indexOf(QLatin1Char(']'));
  nom = (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
  return true;
}

// "key=value" -> key trimmed; false for comments and others.
bool estCle(const QString &ligne, QString &cle) {
  const qsizetype egal = ligne.indexOf(QLatin1Char('='));
  if (egal < 0) return false;
  cle = ligne.left(egal).trimmed();
  return !cle.startsWith(QLatin1Char(';'));
}

// A name as the index compares it: trimmed, without regard to case.
QString cleIndex(const QString &nom) { return majuscules(nom.trimmed()); }

const QByteArray kMarqueUtf8("\xEF\xBB\xBF");

// A settings file split once into lines, with the first section of each
// name and the first key of each name in it: a read costs a look-up, and
// the file is read again only when it changes.
struct Profil {
  struct Section {
    int entete = -1;     // the "[Name]" line
    int derniere = -1;   // its last non-blank line
    QHash<QString, int> cles;
  };
  QByteArray marque;  // a leading UTF-8 byte-order mark, kept as it was
  QList<Ligne> lignes;
  QHash<QString, Section> sections;

  explicit Profil(const QByteArray &octets = {}) {
    const qsizetype debut = octets.startsWith(kMarqueUtf8) ? kMarqueUtf8.size() : 0;
    marque = octets.left(debut);
    lignes = decoupe(octets, debut);
    Section *courante = nullptr;
    for (int i = 0; i < lignes.size(); ++i) {
      const QString texte = depuisAnsi(lignes[i].texte);
      QString nom;
      if (estSection(texte, nom)) {
        const QString cle = cleIndex(nom);
        courante = sections.contains(cle) ? nullptr : &sections[cle];
        if (courante) courante->entete = courante->derniere = i;
      } else if (courante) {
        if (!texte.trimmed().isEmpty()) courante->derniere = i;
        // The first line of a key name is the one read and written.
        if (estCle(texte, nom) && !courante->cles.contains(cleIndex(nom))) courante->cles.insert(cleIndex(nom), i);
      }
    }
  }

  // The line of `cle` in `section`, or -1; the section's header in `entete`.
  int ligne(const QString &section, const QString &cle, int *entete = nullptr, int *derniere = nullptr) const {
    const auto s = sections.constFind(cleIndex(section));
    if (entete) *entete = s == sections.cend() ? -1 : s->entete;
    if (derniere) *derniere = s == sections.cend() ? -1 : s->derniere;
    return s == sections.cend() ? -1 : s->cles.value(cleIndex(cle), -1);
  }

  // The value of line `i`: what follows its "=", up to a NUL, trimmed.
  QString valeur(int i) const {
    const QByteArray &t = lignes[i].texte;
    const qsizetype egal = t.indexOf('=');
    qsizetype fin = t.indexOf('\0', egal + 1);
    if (fin < 0) fin = t.size();
    return depuisAnsi(t.mid(egal + 1, fin - egal - 1)).trimmed();
  }

  QByteArray octets() const {
    QByteArray b = marque;
    for (const Ligne &l : lignes) b += l.texte + l.fin;
    return b;
  }
};

// What tells a file changed: a rewrite by rename gives a new inode, one in
// place a new size or time.
struct Empreinte {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t taille = -1;
  timespec modifie{}, change{};
  bool operator==(const Empreinte &e) const {
    return dev == e.dev && ino == e.ino && taille == e.taille && modifie.tv_sec == e.modifie.tv_sec &&
           modifie.tv_nsec == e.modifie.tv_nsec && change.tv_sec == e.change.tv_sec &&
           change.tv_nsec == e.change.tv_nsec;
  }
};

bool empreinte(const QString &chemin, Empreinte &e) {
  struct stat st {};
  if (::stat(QFile::encodeName(chemin).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  e = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

// A file changed less than this long before it was read could change again
// within the same tick of the file system's clock without showing it: its
// reading is not kept.
constexpr qint64 kMargeHorlogeMs = 50;

struct EntreeCache {
  Empreinte empreinte;
  std::shared_ptr<const Profil> profil;
};

QMutex verrouCache;
QHash<QString, EntreeCache> cache;

// The settings file `chemin` (already found whatever its case) as last read;
// an empty profile when it is missing or unreadable.
std::shared_ptr<const Profil> profil(const QString &chemin) {
  Empreinte avant;
  if (!empreinte(chemin, avant)) {
    const QMutexLocker verrou(&verrouCache);
    cache.remove(chemin);
    return std::make_shared<const Profil>();
  }
  {
    const QMutexLocker verrou(&verrouCache);
    const auto trouve = cache.constFind(chemin);
    if (trouve != cache.cend() && trouve->empreinte == avant) return trouve->profil;
  }
  QByteArray contenu;
  if (!litFichier(chemin, contenu)) return std::make_shared<const Profil>();
  auto lu = std::make_shared<const Profil>(contenu);
  Empreinte apres;
  const qint64 age = QDateTime::currentMSecsSinceEpoch() -
                     (qint64(avant.modifie.tv_sec) * 1000 + avant.modifie.tv_nsec / 1000000);
  const QMutexLocker verrou(&verrouCache);
  if (empreinte(chemin, apres) && apres == avant && age > kMargeHorlogeMs)
    cache.insert(chemin, {avant, lu});
  else
    cache.remove(chemin);
  return lu;
}

}  // namespace

QString LitProfil(const QString &fichier, const QString &section, const QString &cle, const QString &defaut) {
  const auto p = profil(trouveFichier(fichier));
  const int i = p->ligne(section, cle);
  return (i < 0 ? defaut : p->valeur(i)).left(kLongueurMaxValeur);
}

namespace {
QString &raisonProfil() {
  static QString raison;
  return raison;
}
}  // namespace

QString raisonEcritureProfil() { return raisonProfil(); }

bool EcritProfil(const QString &fichier, const QString &section, const QString &cle, const QString &valeur) {
  // The value ends at a NUL, as a read would end it.
  QString v = valeur.left(valeur.indexOf(QChar(0)));
  v.replace(QLatin1String("\r\n"), QLatin1String(" "));
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  // The file is Windows-1252: a character it cannot hold would be stored
  // as "?", and the value read back would not be the one given.
  if (depuisAnsi(versAnsi(v)) != v) {
    raisonProfil().clear();
    return false;
  }
  const QString nomSection = section.trimmed();
  const QByteArray nouvelleLigne = versAnsi(cle.trimmed() + QLatin1Char('=') + v);

  const QString chemin = trouveFichier(fichier);
  Profil p = *profil(chemin);
  QList<Ligne> &lignes = p.lignes;
  int debutSection = -1, derniereCle = -1;
  const int ligneCle = p.ligne(nomSection, cle, &debutSection, &derniereCle);
  if (ligneCle >= 0) {
    lignes[ligneCle].texte = nouvelleLigne;
  } else if (debutSection >= 0) {
    if (lignes[derniereCle].fin.isEmpty()) lignes[derniereCle].fin = "\r\n";
    lignes.insert(derniereCle + 1, Ligne{nouvelleLigne, "\r\n"});
  } else {
    if (!lignes.isEmpty() && lignes.last().fin.isEmpty()) lignes.last().fin = "\r\n";
    lignes << Ligne{versAnsi(QLatin1Char('[') + nomSection + QLatin1Char(']')), "\r\n"};
    lignes << Ligne{nouvelleLigne, "\r\n"};
  }

  // The settings folder and zoc.ini (which holds the MySQL password of the
  // generated sites) are the user's alone.
  const QString dossier = QFileInfo(chemin).absolutePath();
  if (!QFileInfo::exists(dossier) && QDir().mkpath(dossier))
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const bool prive = QFileInfo(chemin).absoluteFilePath() == QFileInfo(trouveFichier(cheminPreferences())).absoluteFilePath();
  return ecritFichierSur(chemin, p.octets(), &raisonProfil(),
                         prive ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions());
}

QString dossierParametres() {
  const QString config = qEnvironmentVariable("ZOCASE_CONFIG");
  if (!config.isEmpty()) return config;
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!xdg.isEmpty()) return QDir(xdg).filePath(QStringLiteral("zocase"));
  return QDir(QDir::homePath()).filePath(QStringLiteral(".config/zocase"));
}

QString cheminParametres(const QString &nomFichier) { return QDir(dossierParametres()).filePath(nomFichier); }
QString cheminPreferences() { return cheminParametres(QStringLiteral("zoc.ini")); }
QString cheminModules() { return cheminParametres(QStringLiteral("zocase.ini")); }

QString LitCle(const QString &section, const QString &cle) {
  return Trim(LitProfil(cheminPreferences(), section, cle, QString()));
}
bool EcritCle(const QString &section, const QString &cle, const QString &valeur) {
  return EcritProfil(cheminPreferences(), section, cle, valeur);
}
QString LitModule(const QString &cle) {
  return Trim(LitProfil(cheminModules(), QStringLiteral("Modules"), cle, QString()));
}
bool EcritModule(const QString &cle, const QString &valeur) {
  return EcritProfil(cheminModules(), QStringLiteral("Modules"), cle, valeur);
}

bool estOui(const QString &valeur) { return majuscules(valeur) == QLatin1String("OUI"); }
bool actifSaufNon(const QString &valeur) { return majuscules(valeur) != QLatin1String("NON"); }

QString nomAuteur() {
  const QString nom = Trim(LitProfil(cheminModules(), QStringLiteral("Systeme"), QStringLiteral("Auteur")));
  return nom.isEmpty() ? QStringLiteral("Zo Case") : nom;
}

}  // namespace zo
