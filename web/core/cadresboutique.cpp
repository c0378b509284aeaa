#include "cadresboutique.h"

#include "etapesboutique.h"
#include "fragments.h"
#include "litteral.h"
#include "pagesphp.h"
#include "profil.h"
#include "texte.h"

namespace zo::web {

namespace {

// The two buttons of the menu: search page and order form, each a link and
// its picture; the pictures change under the mouse (display()).
QStringList boutons(const QString &nomBase) {
  return {QStringLiteral("         <A HREF='") + lienHtml(QStringLiteral("Sel_") + nomBase + QStringLiteral(".php3")) +
              QStringLiteral("' TARGET='bas' ONMOUSEOVER='display(2)' ONMOUSEOUT='display(1)'>"),
          utf8("         <IMG SRC='select.gif' BORDER=0 ALT='Sélectionner...' NAME='im1'></A>"),
          QStringLiteral("         <A HREF='") + lienHtml(QStringLiteral("cmd_") + nomBase + QStringLiteral(".php3")) +
              QStringLiteral("' TARGET='bas' ONMOUSEOVER='display(4)' ONMOUSEOUT='display(3)'>"),
          QStringLiteral("         <IMG SRC='commande.gif' BORDER=0 ALT='Commander...' NAME='im2'></A>")};
}

QString ligneBoutiq() { return QStringLiteral("         <IMG SRC='boutiq.gif' BORDER=0>"); }

}  // namespace

void ecritTeteBoutique(QStringList &page, const TeteBoutique &tete) {
  if (tete.php) page << ligneEnTeteCharset();
  page << banniere() << tete.baliseHtml << QStringLiteral("<HEAD>");
  if (!tete.php) page << metaCharset();
  page << QStringLiteral("<TITLE></TITLE>");
  if (tete.noCache) ecritNoCache(page);
  const QChar q = tete.quotesSimples ? QLatin1Char('\'') : QLatin1Char('"');
  const auto meta = [&](const QString &nom, const QString &valeur) {
    page << QStringLiteral("<META NAME=") + q + nom + q + QStringLiteral(" CONTENT=") + q + valeur + q +
                QLatin1Char('>');
  };
  meta(QStringLiteral("Description"), QString());
  meta(QStringLiteral("Keywords"), QString());
  meta(QStringLiteral("Author"), echappeHtml(auteurPages()));
  meta(QStringLiteral("Generator"), QStringLiteral("Zo Case"));
  if (tete.revisite) meta(QStringLiteral("REVISIT-AFTER"), QStringLiteral("15 days"));
}

QStringList GenereBoutiqueCadres(RunBoutique &, bool vertical) {
  QStringList l;
  TeteBoutique tete;
  tete.baliseHtml = QStringLiteral("<html>");
  tete.noCache = !vertical;
  ecritTeteBoutique(l, tete);
  // The basket: one Item per product key, kept while the frameset stays.
  l << depuis({"<SCRIPT LANGUAGE='JavaScript'>", "<!-- Je cache le script aux autres browsers",
               "var panier = new Object; // Panier a provisions", "function Item(ref, nom, prix, port, quantite, idx)   ",
               "{", "this.ref = ref;", "this.nom = nom;", "this.prix = prix;", "this.port = port;",
               "this.quantite = quantite;", "this.idx = idx;", "}", "//-->", "</SCRIPT>", "</HEAD>"});
  if (vertical)
    l << QStringLiteral("<FRAMESET COLS='112,*' FRAMESPACING=0 BORDER=0 FRAMEBORDER='No'>")
      << QStringLiteral("  <FRAME NAME='menu' SRC='btqmenu.htm' SCROLLING='No' MARGINWIDTH=0 NORESIZE>");
  else
    l << QStringLiteral("<FRAMESET ROWS='11%,*' FRAMESPACING=0 BORDER=0 FRAMEBORDER='Yes'>")
      << QStringLiteral("  <FRAME NAME='menu' SRC='btqmenu.htm' SCROLLING='No' MARGINWIDTH=0 MARGINHEIGHT=0 NORESIZE>");
  l << depuis({"  <FRAME NAME='bas' SRC='btqvide.php3' NORESIZE>", "<NOFRAMES>", "<BODY>", "</BODY>", "</NOFRAMES>",
               "</FRAMESET>", "</HTML>"});
  return l;
}

QStringList GenereMenuBoutique(RunBoutique &run, bool vertical) {
  const PreferencesWeb &p = run.p();
  const bool gras = titresGras(p);
  const QString NOMBASE = echappeHtml(majuscules(run.nomBase));
  const QString police = echappeHtml(p.PoliceTitres);
  const QString tx = echappeHtml(p.CouleurTextes);
  const QStringList deux = boutons(run.nomBase);

  QStringList l;
  TeteBoutique tete;
  tete.php = false;
  ecritTeteBoutique(l, tete);
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << QStringLiteral("<BODY") + couleursCorps(echappeHtml(p.CouleurMenu), tx) +
           (vertical ? QStringLiteral(" LEFTMARGIN=0>") : QStringLiteral(">"));
  EcritScriptImages(l);
  l << QStringLiteral("<CENTER>");

  const auto enGras = [gras](const QString &x) { return gras ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x; };
  if (vertical) {
    const QString fonte = QStringLiteral("   <FONT FACE='") + police + QStringLiteral("' SIZE=+1") +
                          surTheme(p, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral(">");
    l << QStringLiteral("<TABLE WIDTH=100% BORDER=1>") << QStringLiteral("  <COL>") << QStringLiteral("    <TR>");
    l << QStringLiteral("      <TD ALIGN=\"CENTER\"") + attributCouleur("BGCOLOR", echappeHtml(p.Couleur)) + QStringLiteral(">");
    l << fonte + enGras(QStringLiteral("Boutique")) + QStringLiteral("</FONT><BR>");
    l << fonte + enGras(QLatin1Char(' ') + NOMBASE) + QStringLiteral("</FONT>");
    l << QStringLiteral("   </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR>")
      << ligneBoutiq() << QStringLiteral("<HR>");
    l << QStringLiteral("<TABLE width=100%>") << QStringLiteral("  <COL SPAN=1>") << QStringLiteral("    <TR>")
      << QStringLiteral("      <TD ALIGN='CENTER' VALIGN='MIDDLE'>") << QStringLiteral("<BR>");
    l << deux.mid(0, 2) << QStringLiteral("<BR>") << QStringLiteral("<BR>") << QStringLiteral("<HR>")
      << QStringLiteral("<BR>") << deux.mid(2, 2) << QStringLiteral("<BR>") << QStringLiteral("<BR>");
    l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>")
      << QStringLiteral("<HR>") << ligneBoutiq() << QStringLiteral("<HR>");
  } else {
    const QString ouvre = QStringLiteral("      <TD ALIGN='CENTER' VALIGN='MIDDLE'>");
    const QString ferme = QStringLiteral("      </TD>");
    l << QStringLiteral("<TABLE width=100%>") << QStringLiteral("  <COL SPAN=5>") << QStringLiteral("    <TR>");
    l << ouvre << ligneBoutiq() << ferme;
    l << ouvre
      << QStringLiteral("         <FONT FACE='") + police + QStringLiteral("' SIZE=+1") +
             attributCouleur("COLOR", echappeHtml(p.Couleur)) + QStringLiteral(">") + enGras(QStringLiteral("Boutique ") + NOMBASE) + QStringLiteral("</FONT> ")
      << ferme;
    l << ouvre << deux.mid(0, 2) << ferme;
    l << ouvre << deux.mid(2, 2) << ferme;
    l << ouvre << ligneBoutiq() << ferme;
    l << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR>");
  }
  l << QStringLiteral("</CENTER></BODY>") << QStringLiteral("</HTML>");
  // A static page: read right whatever charset its server sends.
  referencesHtml(l);
  return l;
}

}  // namespace zo::web
