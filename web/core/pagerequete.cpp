// Concatenations build each line in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "pagerequete.h"

#include <QUrl>

#include "colonnesrequete.h"
#include "fragments.h"
#include "litteral.h"
#include "pagesconsultation.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

namespace {

// A PHP string literal in double quotes.
QString chaine(const QString &x) { return QLatin1Char('"') + dq(x) + QLatin1Char('"'); }

// NbItems as a whole number; a text that is not a number counts as 0.
int nombreItems(const QString &texte) {
  bool ok = false;
  const double n = Trim(texte).toDouble(&ok);
  return ok ? qRound(n) : 0;
}

class Page {
 public:
  Page(const ContexteSite &c, bool courte) : p_(c.p), courte_(courte) {
    const QString &entree = c.listes->tables.at(c.IndexTable);
    table_ = Trim(Left(entree, 16));
    cle_ = Trim(Champ(entree, 17, 16));
    titre_ = titreTable(c.index(), table_);
    colonnes_ = colonnesTable(c.index(), table_);
    for (const ColonneRequete &col : colonnes_) {
      if (col.classe == QLatin1Char('D') && col.nom == p_.Photo) photo_ = col.nom;
      if (courte_ || col.classe != QLatin1Char('D')) premiere_ << col;
      else if (col.nom != p_.Photo) simples_ << col;
    }
    fenetre_ = !photo_.isEmpty() && !p_.TypePhoto;
    pagePhoto_ = !photo_.isEmpty() && p_.TypePhoto && !courte_;
    cote_ = minuscules(Trim(p_.CotePhoto));
  }

  QStringList ecrit() {
    entete();
    selection();
    titres();
    lignes();
    l_ << QStringLiteral("<FONT FACE='Arial' SIZE=-2 COLOR='#000000'><B>(Cliquez sur le titre de votre choix pour trier la "
                         "liste)</B></FONT>")
       << QStringLiteral("<BR><BR>") << QStringLiteral("</CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return l_;
  }

 private:
  void echo(const QString &html, const char *retrait = "  ") {
    l_ << utf8(retrait) + QStringLiteral("echo \"") + html + QStringLiteral("\";");
  }
  QString gras(const QString &x, bool oui) const { return oui ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x; }

  void entete() {
    const QString &tx = p_.CouleurTextes;
    l_ << ligneEnTeteRequete() << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE></TITLE>");
    ecritNoCache(l_);
    ecritNoms(l_);
    l_ << QStringLiteral("<META NAME=\"REVISIT-AFTER\" CONTENT=\"15 days\">");
    EcritStyle(l_, p_);
    l_ << QStringLiteral("</HEAD>");
    l_ << QStringLiteral("<BODY") + couleursCorps(p_.CouleurFond, tx) + QStringLiteral(">");
    l_ << QStringLiteral("<CENTER>") << QStringLiteral("<?php");
    if (!photo_.isEmpty()) {
      l_ << QStringLiteral("/* Le chemin d'une photo : un seul nom dans ./photos/, encodé ; vide sans photo. */");
      l_ << QStringLiteral("function zocase_photo($nom) {") << QStringLiteral("  $nom = rawurlencode((string)$nom);")
         << QStringLiteral("  return ($nom === '' || $nom === '.' || $nom === '..') ? '' : './photos/' . $nom;")
         << QStringLiteral("}");
    }
    l_ << QStringLiteral("$zo = zocase_requete();") << QStringLiteral("$connexion = zocase_connexion();");
  }

  // The selection: each posted criterion, its operator checked, becomes a
  // condition with its value bound; the same criteria go into the column
  // title links, so that sorting again keeps the rows.
  void selection() {
    QStringList noms;
    for (const ColonneRequete &col : colonnes_) noms << chaine(col.nom);
    l_ << QStringLiteral("$colonnes = array(") + noms.join(QStringLiteral(", ")) + QStringLiteral(");");
    l_ << QStringLiteral("$tri = zocase_valeur($zo, \"tri\");");
    l_ << QStringLiteral("if (!in_array($tri, $colonnes, true)) {$tri=") + chaine(cle_) + QStringLiteral(";}");
    l_ << utf8("/* Les critères : champ posté, colonne, champ de l'opérateur (vide : égalité), date jj/mm/aaaa. */");
    l_ << QStringLiteral("$criteres = array(");
    const QList<Critere> criteres = criteresTable(colonnes_, courte_);
    for (qsizetype i = 0; i < criteres.size(); ++i) {
      const Critere &k = criteres[i];
      l_ << QStringLiteral("  array(") + chaine(k.champ) + QStringLiteral(", ") + chaine(k.colonne) + QStringLiteral(", ") +
                chaine(k.selecteur) + (k.date ? QStringLiteral(", true)") : QStringLiteral(", false)")) +
                (i + 1 < criteres.size() ? QStringLiteral(",") : QString());
    }
    l_ << QStringLiteral(");");
    const char *lignes[] = {
        "$conditions = array();",
        "$valeurs = array();",
        "$lien = \"\";",
        "foreach ($criteres as $critere) {",
        "  $valeur = zocase_valeur($zo, $critere[0]);",
        "  if ($valeur === \"\") {continue;}",
        "  $op = \"=\";",
        "  if ($critere[2] !== \"\") {",
        "    $op = zocase_valeur($zo, $critere[2]);",
        "    if (!in_array($op, array(\"<\", \"=\", \">\"), true)) {$op = \"=\";}",
        "    $lien .= \"&\" . zocase_lien($critere[2]) . \"=\" . zocase_lien($op);",
        "  }",
        "  $lien .= \"&\" . zocase_lien($critere[0]) . \"=\" . zocase_lien($valeur);",
        "  $conditions[] = \"`\" . str_replace(\"`\", \"``\", $critere[1]) . \"` \" . $op . \" ?\";",
        "  $valeurs[] = $critere[3] ? zocase_date_base($valeur) : $valeur;",
        "}",
    };
    for (const char *x : lignes) l_ << utf8(x);
    l_ << QStringLiteral("$clause = \"select * from ") + identifiant(table_) + QStringLiteral("\";");
    l_ << QStringLiteral("if (count($conditions) > 0) {$clause .= \" where \" . implode(\" and \", $conditions);}");
    l_ << QStringLiteral("$clause .= \" order by `\" . str_replace(\"`\", \"``\", $tri) . \"` asc\";");
    echo(QStringLiteral("<FONT FACE='") + dq(p_.PoliceTitres) + QStringLiteral("' SIZE=+1") +
             attributCouleur("COLOR", dq(p_.Couleur)) + QStringLiteral(">") + gras(dq(echappeHtml(titre_)), titresGras(p_)) + QStringLiteral("</FONT><BR><BR>"),
         "");
  }

  void titres() {
    l_ << QStringLiteral("$resultat_sql = zocase_sql($connexion, $clause, $valeurs);");
    echo(p_.TypePhoto && !photo_.isEmpty() ? QStringLiteral("<table border=1>\\n")
                                                        : QStringLiteral("<table border=1 width=70%>\\n"),
         "");
    echo(QStringLiteral("<tr>"), "");
    const QString page = dq(url(nomPageRequete(table_)));
    for (const ColonneRequete &col : premiere_) {
      const QString tri = dq(QString::fromLatin1(QUrl::toPercentEncoding(col.nom)));
      l_ << QStringLiteral("echo \"<th") + attributCouleurNu("BGCOLOR", dq(p_.Couleur)) +
                QStringLiteral("><A HREF=\\\"\" . zocase_html(\"") + page + QStringLiteral("?tri=") + tri +
                QStringLiteral("\" . $lien) . \"\\\"><FONT FACE='") + dq(p_.PoliceTitres) + QStringLiteral("'") +
                surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral(">") +
                gras(dq(echappeHtml(col.nom)), titresGras(p_)) + QStringLiteral("</FONT></A></th>\";");
    }
    if (fenetre_)
      echo(QStringLiteral("<th") + attributCouleurNu("BGCOLOR", dq(p_.Couleur)) + QStringLiteral("><FONT FACE='Arial'") +
               surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral("><B>Photo</B></FONT></th>"),
           "");
    if (pagePhoto_ && cote_ == QLatin1String("alterne")) l_ << QStringLiteral("$quelcot = 'gauche';");
  }

  // The value of a column of the row in $v, converted for display.
  void valeur(const ColonneRequete &col, const char *retrait) {
    const QString r = utf8(retrait);
    l_ << r + QStringLiteral("$v = zocase_valeur($ligne, ") + chaine(col.nom) + QStringLiteral(");");
    if (col.type == QLatin1String("Date")) l_ << r + QStringLiteral("$v = zocase_date_page($v);");
    else if (col.type == QLatin1String("Num "))
      l_ << r + QStringLiteral("$v = ($v === \"\") ? \"\" : number_format((float)$v, 2, \",\", \" \");");
  }

  void lignes() {
    l_ << QStringLiteral("while ($resultat_sql instanceof mysqli_result && ($ligne = mysqli_fetch_assoc($resultat_sql)))")
       << QStringLiteral("{");
    if (!photo_.isEmpty())
      l_ << QStringLiteral("  $photo = zocase_photo(zocase_valeur($ligne, ") + chaine(photo_) + QStringLiteral("));");
    echo(QStringLiteral("<tr>"));
    for (const ColonneRequete &col : premiere_) {
      valeur(col, "  ");
      l_ << QStringLiteral("  echo \"<td align='center'><FONT FACE='") + dq(p_.Police) + QStringLiteral("' SIZE=+1") +
                attributCouleur("COLOR", dq(p_.Couleur)) + QStringLiteral(">\" . ") +
                (majuscules(p_.PoliceGras) == QLatin1String("BOLD") ? QStringLiteral("\"<B>\" . zocase_html($v) . \"</B>\"")
                                                                    : QStringLiteral("zocase_html($v)")) +
                QStringLiteral(" . \"</FONT></td>\";");
    }
    if (fenetre_) {
      l_ << QStringLiteral("  if ($photo <> \"\") {");
      echo(QStringLiteral("<td align='center'>"), "    ");
      l_ << QStringLiteral("    echo \"<A HREF='#' onClick='window.open(\" . zocase_html(json_encode($photo, JSON_HEX_TAG | "
                           "JSON_HEX_APOS | JSON_HEX_QUOT | JSON_HEX_AMP)) . \",\\\"Photos\\\",\\\"status=no,scrollbars=yes,"
                           "top=20,resizable=yes,left=20,width=600,height=400\\\");'>\";");
      echo(QStringLiteral("<IMG SRC='photo.gif' BORDER=0 WIDTH=31 HEIGHT=26 ALT='Voir la photo...'>"), "    ");
      echo(QStringLiteral("</A>"), "    ");
      echo(QStringLiteral("</td></tr>"), "    ");
      l_ << QStringLiteral("  } else {");
      echo(QStringLiteral("<td></td></tr>"), "    ");
      l_ << QStringLiteral("  }");
    } else {
      echo(QStringLiteral("</tr>"));
    }
    if (!courte_) secondeLigne();
    l_ << QStringLiteral("}");
    echo(QStringLiteral("</table>"), "");
    l_ << QStringLiteral("zocase_ferme($connexion);") << QStringLiteral("?>");
  }

  void secondeLigne() {
    const int n = static_cast<int>(premiere_.size()) + (fenetre_ ? 1 : 0);
    echo(QStringLiteral("<tr><td COLSPAN=") + QString::number(n) + QStringLiteral(">"));
    if (!pagePhoto_) {
      entrees(-1);
    } else if (cote_ == QLatin1String("droite")) {
      droite();
    } else if (cote_ == QLatin1String("alterne")) {
      l_ << QStringLiteral("  if ($quelcot=='gauche') {");
      gauche();
      l_ << QStringLiteral("  $quelcot='droite';") << QStringLiteral("  } else {");
      droite();
      l_ << QStringLiteral("  $quelcot='gauche';") << QStringLiteral("  }");
    } else {
      gauche();
    }
    echo(QStringLiteral("</FONT></td></tr>"));
  }

  void gauche() {
    echo(QStringLiteral("<table><tr><td>"));
    image();
    echo(QStringLiteral("</td><td>"));
    entrees(nombreItems(p_.NbItems));
    echo(QStringLiteral("</td></tr></table>"));
  }
  void droite() {
    echo(QStringLiteral("<table width=100%><tr><td>"));
    entrees(nombreItems(p_.NbItems));
    echo(QStringLiteral("</td><td align=right>"));
    image();
    echo(QStringLiteral("</td></tr></table>"));
  }
  void image() {
    l_ << QStringLiteral("  if ($photo <> \"\") {");
    l_ << QStringLiteral("    echo \"<IMG SRC='\" . zocase_html($photo) . \"' BORDER=0 ALT='\" . zocase_html(zocase_valeur($ligne, ") +
              chaine(photo_) + QStringLiteral(")) . \"' align='absmiddle'>\";");
    l_ << QStringLiteral("  } else {");
    echo(QStringLiteral("<IMG SRC='photo.gif' BORDER=0 WIDTH=31 HEIGHT=26 align='absmiddle'>&nbsp;&nbsp;&nbsp;"), "    ");
    l_ << QStringLiteral("  }");
  }

  // The plain columns, at most `limite` of them (no limit when negative).
  void entrees(int limite) {
    int compte = 0;
    for (const ColonneRequete &col : simples_) {
      if (limite >= 0 && ++compte > limite) break;
      if (majuscules(p_.Labels) == QLatin1String("OUI"))
        echo(QStringLiteral("<FONT FACE='") + dq(p_.PoliceTitres) + QStringLiteral("'") +
             attributCouleur("COLOR", dq(p_.Couleur)) + QStringLiteral(">") + gras(dq(echappeHtml(col.nom)) + QStringLiteral(" : "), titresGras(p_)) +
             QStringLiteral("</FONT><FONT COLOR='#000082'>"));
      valeur(col, "  ");
      l_ << QStringLiteral("  echo zocase_html($v);");
      echo(QStringLiteral("<BR>"));
    }
  }

  const PreferencesWeb &p_;
  bool courte_;
  QString table_, cle_, titre_, photo_, cote_;
  bool fenetre_ = false, pagePhoto_ = false;
  QList<ColonneRequete> colonnes_, premiere_, simples_;
  QStringList l_;
};

bool tableValide(const ContexteSite &c) {
  return c.listes && c.IndexTable >= 0 && c.IndexTable < c.listes->tables.size();
}

}  // namespace

QStringList GenereRequeteTable(const ContexteSite &c) { return tableValide(c) ? Page(c, false).ecrit() : QStringList(); }

QStringList GenereRequeteTableCourte(const ContexteSite &c) {
  return tableValide(c) ? Page(c, true).ecrit() : QStringList();
}

}  // namespace zo::web
