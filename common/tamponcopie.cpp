/*
 * Locates, writes and checks the copy buffer files, and finds names for pasted objects that do not
 * clash with those already there.
 */
#include "tamponcopie.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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
  return RenommageCollage(noms, c0, numeroCollage).renomme(nom);
}

RenommageCollage::RenommageCollage(const QList<QString> &noms, int c0, int numeroCollage)
    : numero_(QString::number(numeroCollage)) {
  // Names count from index 1, entry 0 being skipped. Indexes are appended in rising order, which
  // the binary search in renomme() relies on.
  for (int j = 1; j <= c0 && j < noms.size(); ++j) rangs_[Trim(noms[j])].append(j);
}

QString RenommageCollage::renomme(const QString &nom) const {
  constexpr int kLargeurNom = 16;
  QString n = Trim(nom);
  // The next clash after the last one, as the walk over the names finds it.
  int depuis = 0;
  for (;;) {
    const auto rangs = rangs_.constFind(n);
    if (rangs == rangs_.cend()) break;
    // Only clashes after the last one are looked for, so depuis keeps rising and the loop ends
    // even when the cut at 16 characters leaves the name unchanged. With number 2, "CLIENT"
    // becomes "CLIENT2", then "CLIENT22" if "CLIENT2" stands further on.
    const auto suivant = std::upper_bound(rangs->cbegin(), rangs->cend(), depuis);
    if (suivant == rangs->cend()) break;
    depuis = *suivant;
    n = Trim(Left(n + numero_, kLargeurNom));
  }
  return n;
}

}  // namespace zo
