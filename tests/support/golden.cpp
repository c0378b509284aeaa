#include "golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "fichiers.h"

namespace zo {

namespace {

QString lisible(const QByteArray &ligne) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString texte = utf8(ligne);
  return utf8.hasError() ? QString::fromLatin1(ligne) : texte;
}

QStringList lignes(const QByteArray &octets) {
  QStringList l;
  for (const QByteArray &ligne : octets.split('\n')) l << lisible(ligne);
  return l;
}

// A differing line as shown: its line end spelled out when only the line
// ends differ, so that the two shown texts differ too.
QString montre(const QString &ligne, const QString &autre) {
  auto sansFin = [](QString l) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return l;
  };
  if (sansFin(ligne) != sansFin(autre)) return sansFin(ligne);
  QString l = ligne;
  return l.replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

}  // namespace

QString Golden::premiereDifference(const QStringList &obtenu, const QStringList &attendu) {
  const qsizetype n = std::max(obtenu.size(), attendu.size());
  for (qsizetype i = 0; i < n; ++i) {
    const QString o = i < obtenu.size() ? obtenu.at(i) : QStringLiteral("<absent>");
    const QString a = i < attendu.size() ? attendu.at(i) : QStringLiteral("<absent>");
    if (o != a) return QStringLiteral("line %1:\n  got      [%2]\n  expected [%3]").arg(i + 1).arg(montre(o, a), montre(a, o));
  }
  return {};
}

QString Golden::premiereDifference(const QByteArray &obtenu, const QByteArray &attendu) {
  if (obtenu == attendu) return {};
  const QString ecart = premiereDifference(lignes(obtenu), lignes(attendu));
  return ecart.isEmpty() ? QStringLiteral("same lines, different bytes") : ecart;
}

bool Golden::miseAJour() { return qEnvironmentVariableIntValue("ZO_MAJ_GOLDEN") != 0; }

QString Golden::compareFichier(const QByteArray &obtenu, const QString &chemin) {
  if (miseAJour()) {
    QDir().mkpath(QFileInfo(chemin).path());
    QString erreur;
    if (!ecritFichierSur(chemin, obtenu, &erreur)) return QStringLiteral("%1: cannot rewrite the golden file: %2").arg(chemin, erreur);
  }
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("%1: no golden file (ZO_MAJ_GOLDEN=1 writes it)").arg(chemin);
  const QString ecart = premiereDifference(obtenu, f.readAll());
  return ecart.isEmpty() ? QString() : chemin + QLatin1Char('\n') + ecart;
}

QString Golden::compareDossier(const QString &sortie, const QString &dores, const QStringList &fichiers,
                               const Verification &verifie) {
  const QDir ecrits(sortie), golden(dores);
  const bool tout = fichiers.isEmpty();
  const QStringList noms = tout ? ecrits.entryList(QDir::Files, QDir::Name) : fichiers;
  if (miseAJour()) {
    if (tout) QDir(dores).removeRecursively();
    QDir().mkpath(dores);
    for (const QString &f : noms) {
      QFile::remove(golden.filePath(f));
      if (!QFile::copy(ecrits.filePath(f), golden.filePath(f)))
        return QStringLiteral("%1: cannot rewrite the golden file").arg(golden.filePath(f));
    }
  }
  if (tout) {
    const QStringList attendus = golden.entryList(QDir::Files, QDir::Name);
    if (noms != attendus)
      return QStringLiteral("files written: %1\ngolden files: %2").arg(noms.join(u' '), attendus.join(u' '));
  }
  for (const QString &f : noms) {
    QFile attendu(golden.filePath(f));
    if (!attendu.open(QIODevice::ReadOnly)) return f + QStringLiteral(": no golden file (ZO_MAJ_GOLDEN=1 writes it)");
    QFile obtenu(ecrits.filePath(f));
    if (!obtenu.open(QIODevice::ReadOnly)) return f + QStringLiteral(": not written");
    const QByteArray o = obtenu.readAll(), a = attendu.readAll();
    if (o != a) return f + QStringLiteral(", ") + premiereDifference(o, a);
    if (verifie) {
      const QString echec = verifie(f, ecrits.filePath(f));
      if (!echec.isEmpty()) return f + QStringLiteral(": ") + echec;
    }
  }
  return {};
}

}  // namespace zo
