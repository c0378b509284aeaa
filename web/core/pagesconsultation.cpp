#include "pagesconsultation.h"

#include "fragments.h"
#include "lignesweb.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

QString nomPageSelection(const ContexteSite &c, int i) { return nomPageDeTable(QStringLiteral("Sel_"), c, i); }
QString nomPageRequete(const ContexteSite &c, int i) { return nomPageDeTable(QStringLiteral("Req_"), c, i); }

QString titreTable(const IndexListes &index, const QString &table) {
  const QString libelle = Trim(index.libelle(table));
  if (!libelle.isEmpty()) return libelle;
  return majuscules(Left(table, 1)) + minuscules(Mid(table, 2));
}

QStringList GenereConsultationCadres(const ContexteSite &, bool vertical) {
  QStringList l;
  l << lignePhpEnTete(false) << banniere() << QStringLiteral("<html>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  if (!vertical) ecritNoCache(l);
  ecritNoms(l);
  l << QStringLiteral("</HEAD>");
  l << (vertical ? QStringLiteral("<FRAMESET COLS='190,*' FRAMEBORDER='No'>")
                 : QStringLiteral("<FRAMESET ROWS='11%,*' FRAMESPACING=0 BORDER=0 FRAMEBORDER='Yes'>"));
  l << QStringLiteral("  <FRAME NAME='menu' SRC='menu.htm' SCROLLING='No' NORESIZE>")
    << QStringLiteral("  <FRAME NAME='bas' SRC='reqvide.php3' NORESIZE>") << QStringLiteral("<NOFRAMES>")
    << QStringLiteral("<BODY>") << QStringLiteral("</BODY>") << QStringLiteral("</NOFRAMES>")
    << QStringLiteral("</FRAMESET>") << QStringLiteral("</HTML>");
  return l;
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
    liens << QStringLiteral("<A HREF=\"") + lienHtml(nomPageSelection(c, i)) + QStringLiteral("\" TARGET=\"bas\"><B>") +
                 echappeHtml(texte) + QStringLiteral("</B></A>");
  }

  return pageMenu(p, vertical, QStringLiteral("CONSULTATION"), "+1", QStringLiteral("Consultation ") + NOMBASE, NOMBASE,
                  liens);
}

}  // namespace zo::web
