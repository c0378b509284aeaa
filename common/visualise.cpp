#include "visualise.h"

#include "plateforme.h"

namespace zo {

void visualiseTexte(const QString &chemin) {
  Commande editeur = commandeDepuisTexte(QStringLiteral("notepad.exe"));
  editeur.arguments << chemin;
  Plateforme &p = Plateforme::instance();
  if (p.lance(editeur)) return;
  // The editor of the environment may be missing: the desktop's own opener
  // then shows the file.
  const Commande bureau{QStringLiteral("xdg-open"), {chemin}};
  if (editeur.programme != bureau.programme && p.lance(bureau)) return;
  MsgBox(QString::fromUtf8("Impossible de lancer le programme %1 pour visualiser %2").arg(editeur.programme, chemin),
         vbOKOnly + vbExclamation, QStringLiteral("Erreur !"));
}

}  // namespace zo
