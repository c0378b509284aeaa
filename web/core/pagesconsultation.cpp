#include "pagesconsultation.h"

#include "fragments.h"
#include "lignesweb.h"
#include "pagesphp.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace gabaritConsultation = modeles::consultation;

QString nomPageSelection(const ContexteSite &c, int i) { return nomPageDeTable(QStringLiteral("Sel_"), c, i); }
QString nomPageRequete(const ContexteSite &c, int i) { return nomPageDeTable(QStringLiteral("Req_"), c, i); }

QString titreTable(const IndexListes &index, const QString &table) {
  const QString libelle = Trim(index.libelle(table));
  if (!libelle.isEmpty()) return libelle;
  return majuscules(Left(table, 1)) + minuscules(Mid(table, 2));
}

QStringList GenereConsultationCadres(const ContexteSite &c, bool vertical) {
  QStringList meta;
  if (!vertical) ecritNoCache(meta);
  ecritNoms(meta);
  return lignesModele(gabaritConsultation::cadres,
                      ValeursModele{{u"enTete", lignePhpEnTete(false, c.nomBase)},
                                    {u"banniere", banniere()},
                                    {u"cadres", ligneModele(vertical ? gabaritConsultation::cadresVertical
                                                                     : gabaritConsultation::cadresHorizontal)}}
                          .lignes(u"meta", meta));
}

QStringList GenereMenuConsultation(const ContexteSite &c, bool vertical) {
  const PreferencesWeb &p = c.p;
  const QString NOMBASE = majuscules(c.nomBase);

  // One link per table, to its search page as written.
  const QStringList &tables = c.listes ? c.listes->tables : QStringList();
  QStringList liens;
  for (int i = 0; i < tables.size(); ++i) {
    const QString table = Trim(LigneIdentifiant::depuisTexte(tables[i]).table);
    const QString texte = vertical ? titreTable(c.index(), table) : majuscules(Left(table, 1)) + Mid(table, 2);
    liens << ligneModele(gabaritConsultation::lien,
                         {{u"page", lienHtml(nomPageSelection(c, i))}, {u"texte", echappeHtml(texte)}});
  }

  return pageMenu(p, vertical, QStringLiteral("CONSULTATION"), "+1", QStringLiteral("Consultation ") + NOMBASE, NOMBASE,
                  liens);
}

}  // namespace zo::web
