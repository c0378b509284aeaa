#include "siterequetes.h"

#include <QDir>

#include "clesetrangeres.h"
#include "fragments.h"
#include "imagesboutique.h"
#include "pagerequete.h"
#include "pagesconsultation.h"
#include "pageselection.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

ResultatSite GenereSiteRequetes(EtatGenerateur &etat, const PreferencesWeb &p, ListeTriee *itemsDialogue) {
  ResultatSite r;
  if (!prepareSite(etat, r)) return r;
  FichiersSite fichiers(etat, r);
  const auto ecrit = [&](const QString &nom, const QStringList &lignes) { fichiers.ecrit(nom, lignes); };

  etat.AnimeProgression();
  LitModeleRequetes(r.fiches, etat.listes, [&etat] { etat.AnimeProgression(); });
  if (listesRefusees(etat, r)) return r;
  etat.AnimeProgression();
  ClasseClesEtrangeres(etat.listes);
  etat.AnimeProgression();

  ContexteSite c{r.nomBase, p, &etat.listes, 0};
  const bool vertical = sensVertical(p);
  // The pages that read the database need the connection include, which
  // this run writes as the table-management run does.
  ecrit(nomFichierConnexion(r.nomBase), lignesConnexion(r.nomBase, p));
  ecrit(QStringLiteral("Consult.php3"), GenereConsultationCadres(c, vertical));
  ecrit(QStringLiteral("menu.htm"), GenereMenuConsultation(c, vertical));
  etat.AnimeProgression();
  fichiers.demarrage(QStringLiteral("reqvide.php3"), QStringLiteral("zocase_cons"));
  ListeTriee items;
  const int nombre = static_cast<int>(etat.listes.tables.size());
  for (int i = 0; i < nombre; ++i) {
    etat.IndexTable = c.IndexTable = i;
    etat.AnimeProgression();
    ecrit(nomPageSelection(c, i), GenereSelectionTable(c));
    etat.AnimeProgression();
    items = SelectColonnesTable(c.index(), i);
    etat.AnimeProgression();
    ecrit(nomPageRequete(c, i), items.nombre() > 3 ? GenereRequeteTable(c) : GenereRequeteTableCourte(c));
  }
  if (itemsDialogue) *itemsDialogue = items;
  etat.AnimeProgression();
  fichiers.image(QStringLiteral("photo.gif"), QStringLiteral("photo"));
  // The blank spacer that stands for a missing photo in the page layout.
  fichiers.image(QStringLiteral("nophoto.gif"), QStringLiteral("nophoto"));
  fichiers.termine(p);
  return r;
}

}  // namespace zo::web
