#include "profil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "fichiers.h"
#include "texte.h"

namespace zo {

namespace {

struct Ligne {
  QByteArray texte;  // without its line end
  QByteArray fin;    // "\r\n", "\n", "\r" or "" for a last line without one
};

QList<Ligne> decoupe(const QByteArray &octets) {
  QList<Ligne> lignes;
  qsizetype debut = 0;
  const qsizetype n = octets.size();
  for (qsizetype i = 0; i < n; ++i) {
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

// "key=value" -> key trimmed and the value; false for comments and others.
bool estCle(const QString &ligne, QString &cle, QString &valeur) {
  const qsizetype egal = ligne.indexOf(QLatin1Char('='));
  if (egal < 0) return false;
  cle = ligne.left(egal).trimmed();
  if (cle.startsWith(QLatin1Char(';'))) return false;
  valeur = ligne.mid(egal + 1);
  return true;
}

QString nettoieNom(const QString &s) { return s.trimmed(); }

}  // namespace

QString LitProfil(const QString &fichier, const QString &section, const QString &cle, const QString &defaut) {
  QByteArray contenu;
  QString trouve = defaut;
  if (litFichier(fichier, contenu)) {
    bool dansSection = false;
    for (const Ligne &l : decoupe(contenu)) {
      const QString texte = depuisAnsi(l.texte);
      QString nom, valeur;
      if (estSection(texte, nom)) {
        if (dansSection) break;
        dansSection = egalSansCasse(nom, nettoieNom(section));
      } else if (dansSection && estCle(texte, nom, valeur) && egalSansCasse(nom, nettoieNom(cle))) {
        trouve = valeur.trimmed();
        break;
      }
    }
  }
  return trouve.left(kLongueurMaxValeur);
}

bool EcritProfil(const QString &fichier, const QString &section, const QString &cle, const QString &valeur) {
  QString v = valeur;
  v.replace(QLatin1String("\r\n"), QLatin1String(" "));
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString nomSection = nettoieNom(section);
  const QString nomCle = nettoieNom(cle);
  const QByteArray nouvelleLigne = versAnsi(nomCle + QLatin1Char('=') + v);

  const QString chemin = trouveFichier(fichier);
  QByteArray contenu;
  litFichier(chemin, contenu);
  QList<Ligne> lignes = decoupe(contenu);

  int debutSection = -1;  // index of the section's header line
  int derniereCle = -1;   // last non-blank line of the section
  int ligneCle = -1;
  for (int i = 0; i < lignes.size(); ++i) {
    const QString texte = depuisAnsi(lignes[i].texte);
    QString nom, val;
    if (estSection(texte, nom)) {
      if (debutSection >= 0) break;
      if (egalSansCasse(nom, nomSection)) debutSection = derniereCle = i;
    } else if (debutSection >= 0) {
      if (!texte.trimmed().isEmpty()) derniereCle = i;
      if (estCle(texte, nom, val) && egalSansCasse(nom, nomCle)) {
        ligneCle = i;
        break;
      }
    }
  }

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

  QByteArray sortie;
  for (const Ligne &l : lignes) sortie += l.texte + l.fin;
  // The settings folder and zoc.ini (which holds the MySQL password of the
  // generated sites) are the user's alone.
  const QString dossier = QFileInfo(chemin).absolutePath();
  if (!QFileInfo::exists(dossier) && QDir().mkpath(dossier))
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const bool prive = QFileInfo(chemin).absoluteFilePath() == QFileInfo(trouveFichier(cheminPreferences())).absoluteFilePath();
  return ecritFichierSur(chemin, sortie, nullptr,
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

}  // namespace zo
