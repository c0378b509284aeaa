// The code section of the query screen, from the template coderequete: the
// export of the ticked columns of the selected records as tab-separated
// text, and the query file (".req") that saves and reopens the screen's
// choices. Flat and 3-D check boxes differ in their click procedures and in
// how a saved choice ticks them.

#include "modeletexte.h"
#include "texte.h"
#include "vbrequete.h"
#include "zo_proto_modeles.h"

namespace zo::proto {

void GenereCodeRequete(ContexteGeneration &ctx, const DonneesRequete &e) {
  namespace m = modeles::coderequete;
  const bool plat = !e.troisD;
  ValeursModele v{{u"banniere", kBanniere},
                  {u"table", e.data},
                  {u"tableChaine", dansChaineVB(e.table)},
                  {u"tableSql", dansChaineVB(nomSqlJet(e.table))},
                  {u"forme", e.nom},
                  {u"dialogue", ctx.formeDialogue(2)},
                  {u"max", QString::number(ctx.modele.champs.nombre() - 1)},
                  {u"vrai", plat ? QStringLiteral("1") : QStringLiteral("True")}};
  v.lignes(u"Coche_Click", lignesModele(plat ? m::Coche_Click_plat : m::Coche_Click_3D));
  v.lignes(u"Coche_lue", lignesModele(plat ? m::Coche_lue_plat : m::Coche_lue_3D));
  v.lignes(u"ListeRep_Focus", plat ? lignesModele(m::ListeRep_Focus) : QStringList());
  ctx.forme.ajoute(lignesModele(m::code, v));
  ctx.ferme();
}

}  // namespace zo::proto
