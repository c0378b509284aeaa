#include "modeleweb.h"

#include <QDir>
#include <QFileInfo>

#include "cheminsmodele.h"
#include "lecturefiches.h"
#include "texte.h"
#include "trouvefichier.h"

namespace zo::web {

ModeleWeb ouvreModeleWeb(const QString &saisi) {
  ModeleWeb m;
  const QString chemin = Trim(saisi);
  if (chemin.isEmpty()) return m;
  // The file spelt as the box names it; else, of its twins, the newest, the
  // user told which one.
  m.lu = litModeleMLD(fichierAOuvrir(chemin));
  if (!m.lu.lu) return m;
  // A file that is no model is named and refused; a damaged one is named
  // and generated as far as it reads.
  if (!signaleLectureModele(m.lu.chemin, m.lu.lecture)) {
    m.issue = ModeleWeb::Issue::Illisible;
    m.refus = messageFichierIllisible(m.lu.chemin);
    return m;
  }
  m.issue = ModeleWeb::Issue::Lu;
  return m;
}

QString dossierModeleSaisi(const QString &chemin) {
  const QFileInfo modele(trouveFichier(chemin));
  if (modele.isFile()) return QDir::cleanPath(modele.absolutePath());
  const QFileInfo dossier(trouveDossier(chemin.left(chemin.lastIndexOf(QLatin1Char('/')) + 1)));
  return dossier.isDir() ? QDir::cleanPath(dossier.absoluteFilePath()) : QString();
}

}  // namespace zo::web
