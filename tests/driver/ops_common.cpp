// Driver operations on the shared files: .mld records and settings keys.

#include <QDir>
#include <QFileInfo>

#include "driver.h"
#include "fichemld.h"
#include "fichiers.h"
#include "profil.h"
#include "texte.h"

namespace {

using zo::Trim;

// The fields joined by "|". Each text is put as it is; the chain of arg()
// below would also replace a "%1"... that a text holds, so it stays the way
// for texts holding a "%".
QString joint(std::initializer_list<QString> champs) {
  QString ligne;
  for (const QString &c : champs) {
    if (!ligne.isEmpty()) ligne += QLatin1Char('|');
    ligne += c;
  }
  return ligne;
}

bool sansPourcent(std::initializer_list<const QString *> textes) {
  for (const QString *t : textes)
    if (t->contains(QLatin1Char('%'))) return false;
  return true;
}

QString decrit(const zo::FicheMLD &f) {
  const auto t = [](const QString &s) { return Trim(s); };
  const auto n = [](qint32 v) { return QString::number(v); };
  switch (f.type) {
    case zo::FicheRecord:
      if (sansPourcent({&f.nomRecord, &f.description, &f.police}))
        return joint({QStringLiteral("1"), t(f.nomRecord), n(f.haut), n(f.gauche), t(f.description), n(f.couleurFond),
                      n(f.couleurTexte), t(f.police), n(f.gras), n(f.italique),
                      QStringLiteral("%1").arg(static_cast<double>(f.taillePolice))});
      break;
    case zo::FicheSet:
      if (sansPourcent({&f.proprietaire, &f.membre, &f.nomSet, &f.description}))
        return joint({QStringLiteral("2"), t(f.proprietaire), t(f.membre), n(f.x1) + QLatin1Char(',') + n(f.y1),
                      n(f.x2) + QLatin1Char(',') + n(f.y2), n(f.x3) + QLatin1Char(',') + n(f.y3), t(f.nomSet),
                      t(f.description)});
      break;
    case zo::FicheAttribut:
      if (sansPourcent({&f.nomRecord, &f.nomAttribut, &f.format, &f.cle, &f.primaire, &f.description}))
        return joint({QStringLiteral("3"), t(f.nomRecord), t(f.nomAttribut), t(f.format), n(f.taille),
                      f.cle + f.primaire, t(f.description)});
      break;
    default:
      break;
  }
  switch (f.type) {
    case zo::FicheRecord:
      return QStringLiteral("1|%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
          .arg(t(f.nomRecord))
          .arg(f.haut)
          .arg(f.gauche)
          .arg(t(f.description))
          .arg(f.couleurFond)
          .arg(f.couleurTexte)
          .arg(t(f.police))
          .arg(f.gras)
          .arg(f.italique)
          .arg(static_cast<double>(f.taillePolice));
    case zo::FicheSet:
      return QStringLiteral("2|%1|%2|%3,%4|%5,%6|%7,%8|%9|%10")
          .arg(t(f.proprietaire), t(f.membre))
          .arg(f.x1)
          .arg(f.y1)
          .arg(f.x2)
          .arg(f.y2)
          .arg(f.x3)
          .arg(f.y3)
          .arg(t(f.nomSet), t(f.description));
    case zo::FicheAttribut:
      return QStringLiteral("3|%1|%2|%3|%4|%5%6|%7")
          .arg(t(f.nomRecord), t(f.nomAttribut), t(f.format))
          .arg(f.taille)
          .arg(f.cle, f.primaire, t(f.description));
    case zo::FicheIndex: {
      QStringList colonnes;
      for (const QString &c : f.colonnes)
        if (!Trim(c).isEmpty()) colonnes << Trim(c);
      return QStringLiteral("4|%1|%2|%3|%4").arg(t(f.nomRecord), t(f.nomIndex), colonnes.join(QLatin1Char(','))).arg(f.unique);
    }
    default:
      return QString();
  }
}

// A bare name (zoc.ini, zocase.ini) is the file of the settings directory.
QString fichierParametres(const QString &nom) {
  return QFileInfo(nom).fileName() == nom ? zo::cheminParametres(nom) : nom;
}

[[maybe_unused]] const bool mldDump = zo::driver::enregistre(
    "mld-dump", "MODEL.mld  (prints the records one a line: kind|fields...)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 1) {
        err << "usage: driver mld-dump MODEL.mld\n";
        return 2;
      }
      bool ok = false;
      const auto fiches = zo::litFichesMLD(a[0], &ok);
      if (!ok) {
        err << "Fichier illisible : " << a[0] << '\n';
        return 1;
      }
      for (const auto &f : fiches) out << decrit(f) << '\n';
      return 0;
    });

[[maybe_unused]] const bool iniGet = zo::driver::enregistre(
    "ini-get", "FILE SECTION KEY  (FILE: a path, or zoc.ini / zocase.ini of the settings directory)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (a.size() != 3) {
        err << "usage: driver ini-get FILE SECTION KEY\n";
        return 2;
      }
      out << zo::LitProfil(fichierParametres(a[0]), a[1], a[2]) << '\n';
      return 0;
    });

[[maybe_unused]] const bool iniSet = zo::driver::enregistre(
    "ini-set", "FILE SECTION KEY VALUE", [](const QStringList &a, QTextStream &, QTextStream &err) {
      if (a.size() != 4) {
        err << "usage: driver ini-set FILE SECTION KEY VALUE\n";
        return 2;
      }
      if (!zo::EcritProfil(fichierParametres(a[0]), a[1], a[2], a[3])) {
        err << zo::avecRaison(QStringLiteral("Ecriture impossible : ") + a[0], zo::raisonEcritureProfil()) << '\n';
        return 1;
      }
      return 0;
    });

}  // namespace
