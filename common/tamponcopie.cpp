#include "tamponcopie.h"

#include <QDir>
#include <QFileInfo>

#include "fichiers.h"
#include "plateforme.h"
#include "texte.h"

namespace zo {

QString cheminTampon(const QString &nom) { return QDir(dossierPrive()).filePath(nom); }

bool ecritTampon(const QString &chemin, const QByteArray &octets) {
  QString raison;
  if (ecritFichierSur(chemin, octets, &raison)) return true;
  MsgBox(avecRaison(QStringLiteral("Impossible d'écrire le tampon de copie\r%1").arg(chemin), raison), vbExclamation,
         QStringLiteral("Erreur !"));
  return false;
}

bool tamponRempli(const QString &chemin, int longueurFiche) {
  const QFileInfo info(chemin);
  return info.isFile() && info.size() >= longueurFiche;
}

QString renommeCollage(const QString &nom, const QList<QString> &noms, int c0, int numeroCollage) {
  constexpr int kLargeurNom = 16;
  QString n = Trim(nom);
  for (int j = 1; j <= c0 && j < noms.size(); ++j)
    if (Trim(noms[j]) == n) n = Trim(Left(n + QString::number(numeroCollage), kLargeurNom));
  return n;
}

}  // namespace zo
