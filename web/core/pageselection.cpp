#include "pageselection.h"

#include "colonnesrequete.h"
#include "fragments.h"
#include "litteral.h"
#include "pagesconsultation.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

namespace {

void echo(QStringList &l, const QString &html) { l << QStringLiteral("  echo \"") + html + QStringLiteral("\";"); }

// The chooser of a foreign key: "--Tous--", then every value of the
// referenced key column read when the page is shown (none without a
// referenced table). Dates are offered as dd/mm/yyyy, as typed ones.
void choixCle(QStringList &l, const ColonneRequete &c, const QString &nomChamp) {
  const QString colonne = dq(c.nom);
  if (!c.reference.isEmpty()) {
    l << QStringLiteral("  $connexion = zocase_connexion();");
    l << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(c.reference) +
             QStringLiteral(" order by ") + identifiant(c.nom) + QStringLiteral(" asc\");");
  }
  echo(l, dq(echappeHtml(c.caption())) + QStringLiteral(" :<SELECT name=") + dq(valeurAttribut(nomChamp)) +
              QLatin1Char('>'));
  echo(l, QStringLiteral("<OPTION VALUE=''> --Tous--"));
  if (!c.reference.isEmpty()) {
    l << QStringLiteral("  while ($resultat_sql instanceof mysqli_result && ($ligne = mysqli_fetch_assoc($resultat_sql)))")
      << QStringLiteral("    {");
    l << QStringLiteral("    $v = zocase_valeur($ligne, \"") + colonne + QStringLiteral("\");");
    if (c.type == QLatin1String("Date")) l << QStringLiteral("    $v = zocase_date_page($v);");
    l << QStringLiteral("    echo \"<OPTION VALUE='\" . zocase_html($v) . \"'> \" . zocase_html($v);");
    l << QStringLiteral("    }");
  }
  echo(l, QStringLiteral("</SELECT><BR><BR>"));
  if (!c.reference.isEmpty()) l << QStringLiteral("  zocase_ferme($connexion);");
}

void champ(QStringList &l, const ColonneRequete &c) {
  const QString nom = dq(valeurAttribut(champColonne(c.nom)));
  const QString caption = dq(echappeHtml(c.caption()));
  if (c.classe == QLatin1Char('B')) {
    choixCle(l, c, champColonne(c.nom));
  } else if (c.classe == QLatin1Char('D')) {
    return;
  } else if (c.type == QLatin1String("Date")) {
    echo(l, caption);
    EcritSelectOperateur(l, c.nom);
    l << QStringLiteral("  echo \"<input type=text name=") + nom + QStringLiteral(" size=10 value='\" . date(\"d/m/Y\") . \"'><BR><BR>\";");
  } else if (c.type == QLatin1String("Bool")) {
    echo(l, caption + QStringLiteral(" :"));
    echo(l, QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='' CHECKED> Tous"));
    echo(l, QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='N'> Non"));
    echo(l, QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='Y'> Oui<BR><BR>"));
  } else {
    echo(l, caption);
    EcritSelectOperateur(l, c.nom);
    echo(l, QStringLiteral("<input type=text name=") + nom + QStringLiteral(" size=") + tailleChamp(c.taille) +
                QStringLiteral("><BR><BR>"));
  }
}

}  // namespace

QStringList GenereSelectionTable(const ContexteSite &c) {
  if (!c.listes || c.IndexTable < 0 || c.IndexTable >= c.listes->tables.size()) return {};
  const PreferencesWeb &p = c.p;
  const bool gras = titresGras(p);
  const QString &entree = c.listes->tables.at(c.IndexTable);
  const QString table = Trim(Left(entree, 16));
  const QString cle = Trim(Champ(entree, 17, 16));
  const QString &tx = p.CouleurTextes;

  QStringList l;
  l << ligneEnTeteRequete() << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  l << QStringLiteral("<META NAME=\"REVISIT-AFTER\" CONTENT=\"15 days\">");
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << QStringLiteral("<BODY") + couleursCorps(p.CouleurFond, tx) + QStringLiteral(">");
  l << QStringLiteral("<CENTER>") << QStringLiteral("<HR size=4 width=60%>");
  l << QStringLiteral("<FONT FACE='") + p.PoliceTitres + QStringLiteral("' SIZE=+1") + attributCouleur("COLOR", p.Couleur) +
           (gras ? QStringLiteral("><B>") : QStringLiteral(">"));
  l << echappeHtml(titreTable(c.index(), table));
  l << (gras ? QStringLiteral("</B></FONT>") : QStringLiteral("</FONT>"));
  l << QStringLiteral("<BR>") << QStringLiteral("<HR size=4 width=60%>") << QStringLiteral("<BR>");
  l << QStringLiteral("<TABLE WIDTH=80% BORDER=1 CELLPADDING=4>") << QStringLiteral("  <COL>") << QStringLiteral("    <TR>");
  const QString selection = utf8("Votre sélection...");
  l << QStringLiteral("      <TD") + attributCouleur("BGCOLOR", p.Couleur) + QStringLiteral(" ALIGN='CENTER' VALIGN='MIDDLE'><FONT FACE='") +
           p.PoliceTitres + QStringLiteral("' SIZE=+1") + surTheme(p, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral(">") +
           (gras ? QStringLiteral("<B>") + selection + QStringLiteral("</B>") : selection) + QStringLiteral("</FONT></TD>");
  l << QStringLiteral("    </TR>") << QStringLiteral("    <TR>");
  l << QStringLiteral("      <TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\"><BR>");
  l << QStringLiteral("<FORM ACTION='") + lienHtml(nomPageRequete(c, c.IndexTable)) + QStringLiteral("?tri=") + echappeHtml(urlPage(cle)) +
           QStringLiteral("' METHOD=POST>");
  l << QStringLiteral("<?php");
  for (const ColonneRequete &col : colonnesTable(c.index(), table)) champ(l, col);
  l << QStringLiteral("?>");
  l << QStringLiteral("<INPUT type='submit' STYLE='") + fondBouton(p.Couleur) + QStringLiteral("color: FFFFFF; font-family:") +
           p.PoliceTitres + QStringLiteral("; font-style:italic; font-weight:") + p.TitresGras +
           QStringLiteral("; font-size:14pt; text-indent:10pt; cursor:hand;' value='Lancer la recherche...'>");
  l << QStringLiteral("      </FORM>") << QStringLiteral("      </TD>") << QStringLiteral("    </TR>")
    << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return l;
}

}  // namespace zo::web
