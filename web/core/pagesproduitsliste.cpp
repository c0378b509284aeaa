// The shop's product list page, "Btq_«nombase».php3": the query built from
// the posted criteria (each bound, the sort column checked), the script that
// keeps the boxes in step with the basket, the result table with its basket
// boxes, photos and prices, and the sort hint or the order button.

#include "fragments.h"
#include "etapesboutique.h"
#include "cadresboutique.h"
#include "litteral.h"
#include "pagesphp.h"
#include "produitboutique.h"
#include "texte.h"

namespace zo::web {

using namespace boutique;

namespace {

// The value of a column in the current row, as a PHP expression.
QString valeur(const QString &colonne) { return QStringLiteral("zocase_valeur($ligne, \"") + dq(colonne) + QStringLiteral("\")"); }

// The page's own helpers: a text inside a single-quoted JavaScript string
// of an HTML attribute, and a number written from a stored value.
const char *const kFonctions[] = {
    R"~(function zocase_js($texte) {)~",
    R"~(  return zocase_html(str_replace(array("\\", "'", "\"", "\r", "\n"), array("\\\\", "\\'", "\\\"", "\\r", "\\n"), (string)$texte));)~",
    R"~(})~",
    R"~(function zocase_nombre($texte) {)~",
    R"~(  return is_numeric($texte) ? (string)(0 + $texte) : "0";)~",
    R"~(})~",
};

// How the request's criteria become the query's conditions: each non-empty
// value adds one bound condition; the comparison is "<", "=" or ">"; a
// date typed dd/mm/yyyy is compared as a date. The criteria go on in the
// sort links.
const char *const kCriteres[] = {
    R"~(  foreach ($criteres as $critere))~",
    R"~(    {)~",
    R"~(    $v = zocase_valeur($zo, $critere[0]);)~",
    R"~(    if ($v=="") {continue;})~",
    R"~(    $op = "=";)~",
    R"~(    if ($critere[2]<>"") {)~",
    R"~(      $op = zocase_valeur($zo, $critere[2]);)~",
    R"~(      if ($op<>"<" && $op<>">") {$op="=";})~",
    R"~(      $suite[$critere[2]] = $op;)~",
    R"~(    })~",
    R"~(    $suite[$critere[0]] = $v;)~",
    R"~(    $clause .= " $term " . $critere[1] . " $op " . ($critere[3] ? "STR_TO_DATE(?, '%d/%m/%Y')" : "?");)~",
    R"~(    $valeurs[] = $v;)~",
    R"~(    $term="and";)~",
    R"~(    })~",
    R"~(  $suite = count($suite) > 0 ? "&" . http_build_query($suite, "", "&", PHP_QUERY_RFC3986) : "";)~",
};

class PageListe {
 public:
  explicit PageListe(RunBoutique &run)
      : run_(run), p_(run.p()), produit_(litProduit(run)), gras_(titresGras(run.p())) {
    const OptionsBoutique &o = run.options;
    reference_ = Trim(o.TabRef);
    description_ = Trim(o.TabInt);
    prix_ = Trim(o.TabPrx);
    port_ = Trim(o.TabPrt);
    run_.lib.clear();
    run_.colonnePhoto = false;
    for (const ColonneProduit &c : produit_.colonnes) {
      if (p_.MultiLibel && Left(c.nom, description_.size()) == description_) run_.lib << c.nom;
      if (c.classe == QLatin1Char('D') && c.nom == p_.Photo) run_.colonnePhoto = true;
      if (c.classe != QLatin1Char('D') && c.nom != prix_) montrees_ << c;
    }
    nom_ = !p_.MultiLibel ? description_ : run_.lib.isEmpty() ? reference_ : run_.lib.first();
    page_ = dq(lienHtml(pageListe(run.nomBase)));
  }

  QStringList ecrit() {
    enteteBoutique(l_, true, false);
    EcritStyle(l_, p_);
    l_ << QStringLiteral("</HEAD>");
    EcritScriptImages(l_);
    requete();
    script();
    titre();
    tableau();
    pied();
    return l_;
  }

 private:
  void echo(const QString &texte) { l_ << echoLigne(texte); }
  QString q(const QString &x) const { return echoHtml(x); }

  void requete() {
    l_ << QStringLiteral("<?php");
    for (const char *f : kFonctions) l_ << utf8(f);
    l_ << QStringLiteral("  $connexion = zocase_connexion();");
    QStringList noms;
    for (const ColonneProduit &c : produit_.colonnes) noms << QLatin1Char('"') + dq(c.nom) + QLatin1Char('"');
    if (!noms.contains(QStringLiteral("\"zocase_cpt\""))) noms << QStringLiteral("\"zocase_cpt\"");
    l_ << QStringLiteral("  $colonnes = array(") + noms.join(QLatin1Char(',')) + QStringLiteral(");");
    const QString cle = produit_.cle.isEmpty() ? QStringLiteral("zocase_cpt") : produit_.cle;
    l_ << QStringLiteral("  $tri = zocase_valeur($zo, \"tri\");");
    l_ << QStringLiteral("  if (!in_array($tri, $colonnes, true)) {$tri=\"") + dq(cle) + QStringLiteral("\";}");
    l_ << QStringLiteral("  $zocase_clef = zocase_valeur($zo, \"zocase_clef\");");
    l_ << QStringLiteral("  $term=\"where\";") << QStringLiteral("  $clause=\"\";") << QStringLiteral("  $valeurs = array();")
       << QStringLiteral("  $suite = array();");
    l_ << QStringLiteral("  if ($zocase_clef<>\"\") {$clause .= \" $term ") + identifiant(reference_) +
              QStringLiteral(" = ?\"; $valeurs[] = $zocase_clef; $term=\"and\";}");
    // The criteria: request field, column, comparison field, date.
    l_ << QStringLiteral("  $criteres = array();");
    for (const ColonneProduit &c : produit_.colonnes) {
      const bool date = c.type == QLatin1String("Date"), oui = c.type == QLatin1String("Bool");
      const QString champ = champColonne(c.nom);
      QString comparaison;
      if (c.classe == QLatin1Char('A') || c.classe == QLatin1Char('C')) {
        if (c.classe == QLatin1Char('A') && c.nom != produit_.cle) continue;
        if (!oui) comparaison = selecteurColonne(c.nom);
      } else if (c.classe == QLatin1Char('B')) {
      } else {
        continue;
      }
      l_ << QStringLiteral("  $criteres[] = array(\"") + dq(champ) + QStringLiteral("\", \"") + identifiant(c.nom) +
                QStringLiteral("\", \"") + dq(comparaison) + QStringLiteral("\", ") +
                (date ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(");");
    }
    for (const char *x : kCriteres) l_ << utf8(x);
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(produit_.table) +
              QStringLiteral("\" . $clause . \" order by `\" . str_replace(\"`\", \"``\", $tri) . \"` asc\", $valeurs);");
    l_ << QStringLiteral("  $erreur = !($resultat_sql instanceof mysqli_result);") << QStringLiteral("  $lignes = array();")
       << QStringLiteral("  while (!$erreur && ($ligne = mysqli_fetch_assoc($resultat_sql))) {$lignes[] = $ligne;}");
    l_ << QStringLiteral("  // nombre de lignes") << QStringLiteral("  $nombreligne = count($lignes);");
  }

  void script() {
    for (const char *x : {"<script language='JavaScript'>\\n", "<!--début du script\\n", "function change(n) {\\n",
                          "document.page1.choix.selectedIndex=0;\\n", "window.location.href = n\\n", "}\\n",
                          "function rappeler_selection()\\n", "{\\n"})
      echo(utf8(x));
    l_ << QStringLiteral("  foreach ($lignes as $ligne)") << QStringLiteral("  {");
    l_ << QStringLiteral("  $idx = (int)zocase_valeur($ligne, \"zocase_cpt\");");
    for (const char *x : {"if (top.panier['$idx'])\\n", "    {\\n", "document.frm.c$idx.checked = true;\\n",
                          "document.frm.v$idx.value = top.panier['$idx'].quantite;\\n", "    }\\n"})
      echo(utf8(x));
    l_ << QStringLiteral("  ") << QStringLiteral("    }");
    for (const char *x : {"}\\n", "function maj(code)\\n", "{\\n", "delete top.panier[code];\\n", "}\\n",
                          "function fenetre(adresse,nom,params) {\\n", "  window.open(adresse,nom,params);\\n", "}\\n",
                          "// fin du script-->\\n", "</script>\\n"})
      echo(utf8(x));
  }

  QString gras(const QString &x) const { return gras_ ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x; }

  void titre() {
    const QString &tx = p_.CouleurTextes;
    echo(QStringLiteral("<BODY") + couleursCorps(q(p_.CouleurFond), q(tx)) +
         QStringLiteral(" ONLOAD='rappeler_selection()'>\\n"));
    for (const char *x : {"<CENTER>\\n", "<TABLE width=80%>\\n", "  <COL SPAN=3>\\n", "    <TR>\\n"}) echo(utf8(x));
    const auto cellulePanier = [this] {
      echo(QStringLiteral("      <TD ALIGN='CENTER' VALIGN='MIDDLE'>\\n"));
      echo(QStringLiteral("         <IMG SRC='boutiq.gif' BORDER=0>"));
      echo(QStringLiteral("      </TD>\\n"));
    };
    cellulePanier();
    echo(QStringLiteral("      <TD ALIGN='CENTER' VALIGN='MIDDLE'>\\n"));
    echo(QStringLiteral("<HR size=4 width=60%>\\n"));
    const QString police = QStringLiteral("<FONT FACE='") + q(p_.PoliceTitres) + QStringLiteral("' SIZE=+1") +
                           attributCouleur("COLOR", q(p_.Couleur)) + QStringLiteral(">");
    l_ << QStringLiteral("  if ($zocase_clef==\"\") {");
    l_ << QStringLiteral("  ") +
              echoLigne(police + gras(utf8("Sélection des ") + q(produit_.nom)) + QStringLiteral("</FONT>"));
    l_ << QStringLiteral("  } else {");
    l_ << QStringLiteral("  ") + echoLigne(police + gras(q(produit_.nom) + QStringLiteral(" en commande")) +
                                           QStringLiteral("</FONT>"));
    l_ << QStringLiteral("  }");
    echo(QStringLiteral("<BR>"));
    echo(QStringLiteral("<HR size=4 width=60%>\\n"));
    echo(QStringLiteral("      </TD>\\n"));
    cellulePanier();
    echo(QStringLiteral("    </TR>\\n"));
    echo(QStringLiteral("</TABLE>\\n"));
    l_ << QString();
  }

  // The description lines of the current row.
  void descriptions() {
    const QStringList colonnes = p_.MultiLibel ? run_.lib : QStringList{description_};
    for (int i = 0; i < colonnes.size(); ++i) {
      if (i > 0) l_ << QStringLiteral("    echo \"<BR>\";");
      l_ << QStringLiteral("    echo zocase_html(") + valeur(colonnes.at(i)) + QStringLiteral(");");
    }
  }

  void photo() {
    l_ << QStringLiteral("    $photo = ") + valeur(p_.Photo) + QLatin1Char(';');
    l_ << QStringLiteral("    if ($photo<>\"\") {");
    if (p_.TypePhoto) {
      l_ << QStringLiteral("        echo \"<IMG SRC='./photos/\" . zocase_html(zocase_lien($photo)) . \"' BORDER=0 ALT='\" . "
                           "zocase_html(") +
                valeur(reference_) + QStringLiteral(") . \"' align='absmiddle'>\";");
    } else {
      l_ << QStringLiteral("        echo \"<A HREF='#' onClick='window.open(\\\"./photos/\" . zocase_js(zocase_lien($photo)) . "
                           "\"\\\",\\\"Photos\\\",\\\"status=no,scrollbars=yes,top=20,resizable=yes,left=20,width=600,"
                           "height=400\\\");'>\";");
      l_ << QStringLiteral("        echo \"<IMG SRC='photo.gif' BORDER=0 WIDTH=31 HEIGHT=26 ALT='Voir la photo...' "
                           "align='absmiddle'>\";");
      l_ << QStringLiteral("        echo \"</A>&nbsp;&nbsp;&nbsp;\";");
    }
    l_ << QStringLiteral("        } else {");
    l_ << QStringLiteral("        echo \"<IMG SRC='nophoto.gif' BORDER=0 WIDTH=31 HEIGHT=26 align='absmiddle'>&nbsp;&nbsp;&nbsp;\";");
    l_ << QStringLiteral("        }");
  }
  void photoGauche() {
    l_ << QStringLiteral("    echo \"<table><tr><td>\";");
    photo();
    l_ << QStringLiteral("    echo \"</td><td>\";");
    descriptions();
    l_ << QStringLiteral("    echo \"</td></tr></table>\";");
  }
  void photoDroite() {
    l_ << QStringLiteral("    echo \"<table width=100%><tr><td>\";");
    descriptions();
    l_ << QStringLiteral("    echo \"</td><td align=right>\";");
    photo();
    l_ << QStringLiteral("    echo \"</td></tr></table>\";");
  }

  void tableau() {
    l_ << utf8("  // affichage du résultat dans une table HTML");
    l_ << QStringLiteral("  if ($erreur) {");
    l_ << QStringLiteral("    echo \"<FONT COLOR='#FF0000'><B>Erreur durant la lecture des produits.</B></FONT><BR>\\n\";");
    l_ << QStringLiteral("  } else {");
    echo(QStringLiteral("<FORM name='frm'>\\n"));
    echo(run_.colonnePhoto && p_.TypePhoto ? QStringLiteral("<table border=1>\\n") : QStringLiteral("<table border=1 width=70%>\\n"));
    echo(QStringLiteral("<tr>\\n"));
    const QString th = QStringLiteral("<th") + attributCouleurNu("BGCOLOR", q(p_.Couleur)) + QLatin1Char('>');
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'"));
    const QString police = QStringLiteral("<FONT FACE='") + q(p_.PoliceTitres) + QStringLiteral("'") + blanc + QStringLiteral(">");
    for (const ColonneProduit &c : montrees_) {
      l_ << QStringLiteral("  if ($zocase_clef==\"\") {");
      l_ << QStringLiteral("    echo \"") + th + QStringLiteral("<A HREF=\\\"") + page_ + QStringLiteral("?tri=") +
                q(url(c.nom)) + QStringLiteral("\" . zocase_html($suite) . \"\\\">") + police + gras(q(c.nom)) +
                QStringLiteral("</FONT></A></th>\\n\";");
      l_ << QStringLiteral("  } else {");
      l_ << QStringLiteral("    echo \"") + th + police + gras(q(c.nom)) + QStringLiteral("</FONT></th>\\n\";");
      l_ << QStringLiteral("  }");
    }
    echo(th + QStringLiteral("<FONT FACE='Arial'") + blanc + utf8("><B>Quantité</B></FONT></th>\\n"));
    echo(QStringLiteral("<tr>\\n"));
    const bool alterne = run_.colonnePhoto && p_.CotePhoto == QLatin1String("alterne");
    if (alterne) l_ << QStringLiteral("  $quelcot = 'gauche';");
    l_ << QStringLiteral("  foreach ($lignes as $ligne)") << QStringLiteral("    {");
    l_ << QStringLiteral("    $idx = (int)zocase_valeur($ligne, \"zocase_cpt\");");
    l_ << QStringLiteral("    echo \"<tr>\";");
    const QString cellule = QStringLiteral("    echo \"<td align='center'><FONT FACE='") + q(p_.Police) +
                            QStringLiteral("' SIZE=+1") + attributCouleur("COLOR", q(p_.Couleur)) + QStringLiteral(">") +
                            (p_.PoliceGras == QLatin1String("Bold") ? QStringLiteral("<B>") : QString()) +
                            QStringLiteral("\" . zocase_html($v) . \"") +
                            (p_.PoliceGras == QLatin1String("Bold") ? QStringLiteral("</B>") : QString()) +
                            QStringLiteral("</FONT></td>\\n\";");
    for (const ColonneProduit &c : montrees_) {
      if (c.type == QLatin1String("Date"))
        l_ << QStringLiteral("    $v = ") + valeur(c.nom) + QStringLiteral("; if ($v<>\"\") {$v = zocase_date_page($v);}");
      else if (c.type == QLatin1String("Num "))
        l_ << QStringLiteral("    $v = number_format((float)") + valeur(c.nom) + QStringLiteral(",2,\",\",\" \");");
      else
        l_ << QStringLiteral("    $v = ") + valeur(c.nom) + QLatin1Char(';');
      l_ << cellule;
    }
    l_ << QStringLiteral("    echo \"<td align=center>\";");
    l_ << QStringLiteral("    echo \"<INPUT TYPE='checkbox' NAME='c$idx' ONCLICK=\\\"maj('$idx'); document.frm.v$idx.value='0'\\\">\";");
    l_ << QStringLiteral("    echo \"&nbsp;&nbsp;&nbsp;\";");
    const QString port = port_.isEmpty() ? QStringLiteral("0") : QStringLiteral("\" . zocase_nombre(") + valeur(port_) +
                                                                      QStringLiteral(") . \"");
    // The basket takes a whole number from 1 to 9999; any other text is
    // refused: the field is emptied and the product leaves the basket.
    l_ << QStringLiteral("    echo \"<INPUT TYPE='text' NAME='v$idx' MAXLENGTH=4 SIZE=3 ONCHANGE=\\\"if (/^[0-9]{1,4}$/.test(this.value) "
                         "&& this.value > 0) {top.panier['$idx']=new top.Item('\" . zocase_js(") +
              valeur(reference_) + QStringLiteral(") . \"','\" . zocase_js(") + valeur(nom_) +
              QStringLiteral(") . \"',\" . zocase_nombre(") + valeur(prix_) + QStringLiteral(") . \",") + port +
              QStringLiteral(",this.value,0)} else {maj('$idx'); this.value=''}\\\">\";");
    l_ << QStringLiteral("    echo \"</td>\\n</tr>\";") << QString();
    l_ << QStringLiteral("    echo \"<tr><td COLSPAN=") + QString::number(montrees_.size()) + QStringLiteral(">\";");
    if (!run_.colonnePhoto) {
      descriptions();
    } else if (p_.CotePhoto == QLatin1String("droite")) {
      photoDroite();
    } else if (alterne) {
      l_ << QStringLiteral("    if ($quelcot=='gauche') {");
      photoGauche();
      l_ << QStringLiteral("    $quelcot='droite';") << QStringLiteral("    } else {");
      photoDroite();
      l_ << QStringLiteral("    $quelcot='gauche';") << QStringLiteral("    }");
    } else {
      photoGauche();
    }
    l_ << QStringLiteral("  echo \"</td>\\n<td align=center>\";");
    l_ << QStringLiteral("  $prix = number_format((float)") + valeur(prix_) + QStringLiteral(",2,\",\",\" \");");
    l_ << QStringLiteral("  echo \"<FONT FACE='") + q(p_.PoliceTitres) + QStringLiteral("'") +
              attributCouleur("COLOR", q(p_.Couleur)) + QStringLiteral("><B>$prix&nbsp;<IMG SRC='devise.gif' BORDER=0 align='absmiddle'></B></FONT>\";");
    l_ << QStringLiteral("  echo \"</td>\\n</tr>\";");
    l_ << QStringLiteral("  ") << QStringLiteral("    }");
    echo(QStringLiteral("</table>\\n"));
    echo(QStringLiteral("</FORM>\\n"));
    l_ << QStringLiteral("  }");
  }

  void pied() {
    l_ << QStringLiteral("  if ($zocase_clef==\"\") {");
    l_ << QStringLiteral("      echo \"<FONT FACE='Arial' SIZE=-2 COLOR='#000000'><B>(Cliquez sur le titre de votre choix "
                         "pour trier la liste)</B></FONT>\";");
    l_ << QStringLiteral("  } else {");
    l_ << QStringLiteral("      echo \"<A HREF='") + dq(lienHtml(pageCommande(run_.nomBase))) +
              QStringLiteral("' TARGET='bas' ONMOUSEOVER='display(4)' ONMOUSEOUT='display(3)'>\";");
    l_ << QStringLiteral("      echo \"<IMG SRC='commande.gif' BORDER=0 ALT='Commander...' NAME='im2'></A>\";");
    l_ << QStringLiteral("  }");
    l_ << QStringLiteral("  zocase_ferme($connexion);") << QStringLiteral("?>") << QStringLiteral("<BR><BR>")
       << QStringLiteral("</CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  }

  RunBoutique &run_;
  const PreferencesWeb &p_;
  const Produit produit_;
  const bool gras_;
  QString reference_, description_, prix_, port_, nom_, page_;
  QList<ColonneProduit> montrees_;
  QStringList l_;
};

}  // namespace

QStringList GenereListeProduits(RunBoutique &run) { return PageListe(run).ecrit(); }

}  // namespace zo::web
