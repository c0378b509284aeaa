#include "pagesconsultation.h"

#include "fragments.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

QString corps(const PreferencesWeb &p) {
  const QString &tx = p.CouleurTextes;
  return QStringLiteral("<BODY BGCOLOR='#") + p.CouleurMenu + QStringLiteral("' TEXT='#") + tx +
         QStringLiteral("' LINK='#") + tx + QStringLiteral("' VLINK='#") + tx + QStringLiteral("' ALINK='#") + tx +
         QLatin1Char('\'');
}

}  // namespace

QString nomPageSelection(const QString &table) { return nomPageDeTable(QStringLiteral("Sel_"), table); }
QString nomPageRequete(const QString &table) { return nomPageDeTable(QStringLiteral("Req_"), table); }

QString titreTable(const ListesModele &listes, const QString &table) {
  const QString libelle = Trim(libelleTable(listes, table));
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
  const bool gras = titresGras(p);
  const auto enGras = [gras](const QString &x) { return gras ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x; };
  const QString NOMBASE = majuscules(c.nomBase);
  QStringList l;
  l << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << metaCharset()
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");

  // One link per table, to its search page as written.
  const QStringList &tables = c.listes ? c.listes->tables : QStringList();
  QStringList liens;
  for (const QString &entree : tables) {
    const QString table = Trim(Left(entree, 16));
    const QString texte = vertical ? titreTable(*c.listes, table) : majuscules(Left(table, 1)) + Mid(table, 2);
    liens << QStringLiteral("<A HREF=\"") + nomPageSelection(table).toHtmlEscaped() +
                 QStringLiteral("\" TARGET=\"bas\"><B>") + texte + QStringLiteral("</B></A>");
  }

  if (vertical) {
    l << corps(p) + QStringLiteral(" LEFTMARGIN=5>") << QStringLiteral("<CENTER>");
    l << QStringLiteral("<TABLE WIDTH=100% BORDER=1>") << QStringLiteral("    <TR>");
    l << QStringLiteral("      <TD ALIGN=\"CENTER\" BGCOLOR='#") + p.Couleur + QStringLiteral("'>");
    const QString police = QStringLiteral("   <FONT FACE='") + p.PoliceTitres + QLatin1Char('\'');
    l << police + QStringLiteral(" SIZE=+1 COLOR='#FFFFFF'>") + enGras(QStringLiteral("CONSULTATION")) +
             QStringLiteral("</FONT><BR>");
    l << police + QStringLiteral(" COLOR='#FFFFFF'>") + enGras(t("Base de données")) + QStringLiteral("</FONT><BR>");
    l << police + QStringLiteral(" SIZE=+2 COLOR='#FFFFFF'>") + enGras(QLatin1Char(' ') + NOMBASE) +
             QStringLiteral("</FONT>");
    l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR>");
    l << QStringLiteral("<TABLE WIDTH=100%>") << QStringLiteral("    <TR>") << QStringLiteral("      <TD>");
    for (const QString &lien : liens) l << lien + QStringLiteral("<BR>");
    l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>");
  } else {
    l << corps(p) + QLatin1Char('>') << QStringLiteral("<CENTER>");
    l << QStringLiteral("<TABLE width=100%>") << QStringLiteral("  <COL SPAN=2>") << QStringLiteral("    <TR>")
      << QStringLiteral("      <TD>");
    l << QStringLiteral("<FONT FACE='") + p.PoliceTitres + QStringLiteral("' SIZE=+1 COLOR='#") + p.Couleur +
             QStringLiteral("'>") + enGras(QStringLiteral("Consultation ") + NOMBASE) + QStringLiteral("</FONT>");
    l << QStringLiteral("      </TD>") << QStringLiteral("      <TD>");
    for (qsizetype i = 0; i < liens.size(); ++i)
      l << liens[i] + (i + 1 < liens.size() ? QStringLiteral(" | ") : QString());
    l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>");
  }
  l << QStringLiteral("<HR>") << QStringLiteral("</CENTER></BODY>") << QStringLiteral("</HTML>");
  return l;
}

}  // namespace zo::web
