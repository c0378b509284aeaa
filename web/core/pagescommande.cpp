// The shop's order form, "cmd_«nombase».php3": the head with its scripts
// (printing, the check before sending, the customer's cookies), then the
// order read from the product table by the basket's keys, with its totals
// and text copy, the customer form and the terms of sale.

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The order form's scripts, in the head.
const char *const kDebutScript[] = {
    "<SCRIPT LANGUAGE='JavaScript'>",
    "<!-- Je cache le script aux autres browsers",
    "var NbJours = 999;",
    "var exp = new Date();",
    "exp.setTime(exp.getTime() + (NbJours*24*60*60*1000));",
    "var NS = (navigator.appName == 'Netscape');",
    "",
    "function imprimer()",
    "{",
    "if (NS) {",
    "  window.print();",
    "} else {",
    "  var WebBrowser = \"<OBJECT ID='WebBrowser1' WIDTH=0 HEIGHT=0 CLASSID='CLSID:8856F961-340A-11D0-A96B-00C04FD705A2'></OBJECT>\";",
    "  document.body.insertAdjacentHTML('beforeEnd', WebBrowser);",
    "  WebBrowser1.ExecWB(6, 2);",
    "}",
    "}",
    "",
    "function Controle()",
    "{",
};

struct Champ {
  const char *champ;
  const char *message;
  const char *cookie;
};
constexpr Champ kChamps[] = {
    {"nom", "Vous devez saisir votre nom !", "ZoCaseNom"},
    {"adresse", "Vous devez saisir votre adresse !", "ZoCaseAdr"},
    {"cp", "Vous devez saisir votre code postal !", "ZoCaseCP"},
    {"ville", "Vous devez saisir votre ville !", "ZoCaseVille"},
    {"telephone", "Vous devez saisir votre numéro de téléphone !", "ZoCaseTel"},
};

const char *const kFinScript[] = {
    "",
    "function getCookieVal(offset)",
    "{",
    "var endstr = document.cookie.indexOf(\";\", offset);",
    "if (endstr == -1)",
    "  endstr = document.cookie.length;",
    "return unescape(document.cookie.substring(offset, endstr));",
    "}",
    "",
    "function GetCookie(name)",
    "{",
    "var arg = name + \"=\";",
    "var alen = arg.length;",
    "var clen = document.cookie.length;",
    "var i = 0;",
    "while (i < clen) {",
    "  var j = i + alen;",
    "  if (document.cookie.substring(i, j) == arg)",
    "    return getCookieVal(j);",
    "  i = document.cookie.indexOf(\" \", i) + 1;",
    "  if (i == 0) break;",
    "}",
    "return null;",
    "}",
    "",
    "function SetCookie(name, value)",
    "{",
    "var argv = arguments;",
    "var argc = arguments.length;",
    "var expires = (argc > 2) ? argv[2] : null;",
    "var path = (argc > 3) ? argv[3] : null;",
    "var domain = (argc > 4) ? argv[4] : null;",
    "var secure = (argc > 5) ? argv[5] : false;",
    "document.cookie = name + \"=\" + escape(value) +",
    "  ((expires == null) ? \"\" : (\"; expires=\" + expires.toGMTString())) +",
    "  ((path == null) ? \"\" : (\"; path=\" + path)) +",
    "  ((domain == null) ? \"\" : (\"; domain=\" + domain)) +",
    "  ((secure == true) ? \"; secure\" : \"\");",
    "}",
    "",
    "function DeleteCookie(name)",
    "{",
    "var exp = new Date();",
    "exp.setTime(exp.getTime() - 1);",
    "var cval = GetCookie(name);",
    "document.cookie = name + \"=\" + cval + \"; expires=\" + exp.toGMTString();",
    "}",
    "//-->",
    "</SCRIPT>",
};

// The order's helpers: an amount in hundredths, rounded, the point before
// the last two digits and "_" in front up to the width plus one; a column
// padded with "_"; a quantity: a whole number from 1 to 9999, else 0.
const char *const kFonctions[] = {
    R"~(function zocase_montant($montant, $largeur) {)~",
    R"~(  $centimes = round($montant * 100);)~",
    R"~(  $texte = str_pad(sprintf("%.0f", abs($centimes)), 3, "0", STR_PAD_LEFT);)~",
    R"~(  if ($centimes < 0) {$texte = "-" . $texte;})~",
    R"~(  return str_repeat("_", max(0, $largeur - strlen($texte))) . substr($texte, 0, -2) . "." . substr($texte, -2);)~",
    R"~(})~",
    R"~(function zocase_colonne($texte, $largeur, $devant) {)~",
    R"~(  $blancs = str_repeat("_", max(0, $largeur - strlen($texte)));)~",
    R"~(  return $devant ? $blancs . $texte : $texte . $blancs;)~",
    R"~(})~",
    R"~(function zocase_quantite($texte) {)~",
    R"~(  $texte = trim((string)$texte);)~",
    R"~(  return (preg_match('/^[0-9]{1,4}$/', $texte) && (int)$texte >= 1) ? (int)$texte : 0;)~",
    R"~(})~",
};

// The basket's keys and quantities, sent by the page to itself: each
// product is read once from the product table by its key; a product named
// again adds its quantity to the first, so that the check of 1 to 9999
// holds per product (a wrong quantity stays wrong).
const char *const kLecture[] = {
    R"~(  $connexion = zocase_connexion();)~",
    R"~(  $erreur = !$connexion;)~",
    R"~(  $commande = array();)~",
    R"~(  foreach (explode("&", zocase_valeur($zo, "zocase_panier")) as $paire))~",
    R"~(    {)~",
    R"~(    $morceaux = explode("=", $paire, 2);)~",
    R"~(    if (count($morceaux) < 2 || !ctype_digit(rawurldecode($morceaux[0])) || count($commande) >= 1000) {continue;})~",
    R"~(    $produit = (int)rawurldecode($morceaux[0]);)~",
    R"~(    $quantite = rawurldecode($morceaux[1]);)~",
    R"~(    if (isset($commande[$produit])) {)~",
    R"~(      $avant = $commande[$produit][1];)~",
    R"~(      if (zocase_quantite($avant) > 0) {$commande[$produit][1] = (zocase_quantite($quantite) > 0) ? (string)(zocase_quantite($avant) + zocase_quantite($quantite)) : $quantite;})~",
    R"~(      continue;)~",
    R"~(      })~",
};

class PageCommande {
 public:
  explicit PageCommande(const RunBoutique &run)
      : run_(run), o_(run.options), p_(run.p()), produit_(litProduit(run)), gras_(titresGras(run.p())) {
    reference_ = Trim(o_.TabRef);
    const QString description = Trim(o_.TabInt);
    nom_ = !p_.MultiLibel ? description : run.lib.isEmpty() ? reference_ : run.lib.first();
    port_ = o_.aPort();
    QFile f(run.chemin(QStringLiteral("conditions.txt")));
    conditions_ = QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly);
    // The terms are shown whole, up to 32,767 bytes.
    if (conditions_) texteConditions_ = depuisAnsi(f.read(32767));
  }

  QStringList ecrit() {
    enteteBoutique(l_, true, true);
    EcritStyleBoutique(l_, p_);
    for (const char *x : kDebutScript) l_ << utf8(x);
    for (const Champ &c : kChamps)
      l_ << QStringLiteral("if (document.frm.") + utf8(c.champ) + QStringLiteral(".value == \"\") {")
         << QStringLiteral("  alert(\"") + utf8(c.message) + QStringLiteral("\");") << QStringLiteral("  return false;")
         << QStringLiteral("}");
    if (conditions_)
      l_ << QStringLiteral("if (document.frm.acceptation.checked == false) {")
         << QStringLiteral("  alert(\"Vous devez accepter les conditions de ventes ou abandonner votre commande !\");")
         << QStringLiteral("  return false;") << QStringLiteral("}");
    l_ << QStringLiteral("if (document.frm.code.value != null) {")
       << QStringLiteral("  SetCookie(\"ZoCaseCode\", document.frm.code.value, exp);") << QStringLiteral("}");
    for (const Champ &c : kChamps)
      l_ << QStringLiteral("SetCookie(\"") + utf8(c.cookie) + QStringLiteral("\", document.frm.") + utf8(c.champ) +
                QStringLiteral(".value, exp);");
    l_ << QStringLiteral("return true;") << QStringLiteral("}") << QString() << QStringLiteral("function AffInfos()")
       << QStringLiteral("{");
    l_ << QStringLiteral("var InfoAdr = GetCookie(\"ZoCaseCode\");") << QStringLiteral("if (InfoAdr != null) {")
       << QStringLiteral("  document.frm.code.value = InfoAdr;") << QStringLiteral("}");
    for (const Champ &c : kChamps)
      l_ << QStringLiteral("var InfoAdr = GetCookie(\"") + utf8(c.cookie) + QStringLiteral("\");")
         << QStringLiteral("if (InfoAdr != null) {")
         << QStringLiteral("  document.frm.") + utf8(c.champ) + QStringLiteral(".value = InfoAdr;")
         << QStringLiteral("}");
    l_ << QStringLiteral("}");
    for (const char *x : kFinScript) l_ << utf8(x);
    l_ << QStringLiteral("</HEAD>") << QString();
    corps();
    return l_;
  }

 private:
  QString gras(const QString &x, bool oui) const { return oui ? QStringLiteral("<b>") + x + QStringLiteral("</b>") : x; }
  void echo(const QString &texte) { l_ << echoLigne(texte); }
  QString q(const QString &x) const { return echoHtml(x); }
  // A heading of the order table: the first letter upper-cased, the rest
  // lower-cased and trimmed.
  QString titreColonne(const QString &x) const { return majuscules(Left(x, 1)) + Trim(minuscules(Mid(x, 2))); }

  void corps() {
    const QString &tx = p_.CouleurTextes;
    l_ << QStringLiteral("<BODY") + couleursCorps(p_.CouleurFond, tx) + QStringLiteral(" onLoad='AffInfos();'>");
    l_ << QStringLiteral("<center>") << QStringLiteral("<TABLE width=90%><TR>");
    l_ << QStringLiteral("<TD align=center valign=middle><IMG SRC='boutiq.gif' ALT='Bon de Commande'></TD>")
       << QStringLiteral("<TD align=center>");
    l_ << QStringLiteral("         <FONT FACE='") + echappeHtml(p_.PoliceTitres) + QStringLiteral("' SIZE=+3") +
              attributCouleur("COLOR", p_.Couleur) + QStringLiteral(">") +
              (gras_ ? QStringLiteral("<B>Bon de commande</B></FONT> ") : QStringLiteral("Bon de commande</FONT> "));
    l_ << QStringLiteral("</TD>") << QStringLiteral("<TD align=center><IMG SRC='boutiq.gif' ALT='Bon de Commande'></TD>")
       << QStringLiteral("</TR></TABLE>") << QStringLiteral("</center>") << QStringLiteral("    <HR size=6>");
    l_ << QStringLiteral("<b>Vous avez choisi les articles suivants:</b><BR>") << QString();
    l_ << QStringLiteral("<FORM method='post' action='mailto:") + echappeHtml(p_.vendeur[3]) +
              QStringLiteral("' enctype='text/plain' name='frm' onSubmit='return Controle()'>");
    l_ << QStringLiteral("<center>");
    envoiPanier();
    commande();
    client();
    adresse();
  }

  // Loaded without the basket, the page posts the basket's keys and
  // quantities to itself.
  void envoiPanier() {
    l_ << QStringLiteral("<?php if (!isset($zo[\"zocase_panier\"])) { ?>");
    l_ << QStringLiteral("<SCRIPT LANGUAGE='JavaScript'>") << QStringLiteral("<!-- Je cache le script aux autres browsers")
       << QStringLiteral("var zocase_panier = '';") << QStringLiteral("if (top.panier) {")
       << QStringLiteral("  for (var i in top.panier) {")
       << QStringLiteral("    zocase_panier += (zocase_panier == '' ? '' : '&') + encodeURIComponent(i) + '=' + "
                         "escape(top.panier[i].quantite);")
       << QStringLiteral("  }") << QStringLiteral("}");
    // Posted, so the page keeps its address.
    l_ << QStringLiteral("var zocase_envoi = document.createElement('form');")
       << QStringLiteral("zocase_envoi.method = 'post';")
       << QStringLiteral("zocase_envoi.action = '") + url(pageCommande(run_.nomBase)) + QStringLiteral("';")
       << QStringLiteral("var zocase_champ = document.createElement('input');")
       << QStringLiteral("zocase_champ.type = 'hidden';") << QStringLiteral("zocase_champ.name = 'zocase_panier';")
       << QStringLiteral("zocase_champ.value = zocase_panier;") << QStringLiteral("zocase_envoi.appendChild(zocase_champ);")
       << QStringLiteral("document.body.appendChild(zocase_envoi);") << QStringLiteral("zocase_envoi.submit();");
    l_ << QStringLiteral("//-->") << QStringLiteral("</SCRIPT>") << QStringLiteral("<?php } else {");
  }

  QString cellule(const QString &contenu) const {
    return QStringLiteral("<TD BGCOLOR=#FFFFFF align=center>") + contenu + QStringLiteral("</TD>\\n");
  }

  void commande() {
    const QString C = q(p_.Couleur), PT = q(p_.PoliceTitres);
    const QString fondTheme = attributCouleurNu("bgcolor", C), texteTheme = attributCouleurNu("COLOR", C);
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR=#FFFFFF"));
    for (const char *x : kFonctions) l_ << utf8(x);
    for (const char *x : kLecture) l_ << utf8(x);
    l_ << QStringLiteral("    $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(produit_.table) +
              QStringLiteral(" where `zocase_cpt` = ?\", array($produit));");
    l_ << QStringLiteral("    if (!($resultat_sql instanceof mysqli_result)) {$erreur = true; continue;}");
    l_ << QStringLiteral("    $ligne = mysqli_fetch_assoc($resultat_sql);");
    l_ << QStringLiteral("    if ($ligne) {$commande[$produit] = array($ligne, $quantite);}");
    l_ << QStringLiteral("    }");
    l_ << QStringLiteral("  zocase_ferme($connexion);");
    l_ << QStringLiteral("  if ($erreur) {echo \"<FONT COLOR='#FF0000'><B>Erreur durant la lecture des produits.</B></FONT><BR>\\n\";}");
    const QString cadre = QStringLiteral("+") + QString(14, QLatin1Char('-')) + QLatin1Char('+') +
                          QString(40, QLatin1Char('-')) + QLatin1Char('+') + QString(5, QLatin1Char('-')) +
                          QLatin1Char('+') + QString(11, QLatin1Char('-')) + QLatin1Char('+') +
                          QString(14, QLatin1Char('-')) + QLatin1Char('+');
    const QString marge = QString(56, QLatin1Char(' '));
    // An order with a quantity that is not a whole number from 1 to 9999
    // is refused whole: the message, and neither the order nor its form.
    l_ << QStringLiteral("  $zocase_refus = false;") << QStringLiteral("  foreach ($commande as $article)")
       << QStringLiteral("    {");
    l_ << QStringLiteral("    if (zocase_quantite($article[1]) == 0) {$zocase_refus = true; echo \"<FONT COLOR='#FF0000'><B>") +
              utf8("Commande refusée : la quantité de l'article ") + QStringLiteral("\" . zocase_html(zocase_valeur($article[0], \"") + dq(reference_) +
              QStringLiteral("\")) . \" (\" . zocase_html($article[1]) . \") ") +
              utf8("doit être un nombre entier de 1 à 9999.") + QStringLiteral("</B></FONT><BR>\\n\";}");
    l_ << QStringLiteral("    }");
    l_ << QStringLiteral("  if (!$zocase_refus) {");
    l_ << QStringLiteral("  $cadre = \"") + cadre + QStringLiteral("\";");
    l_ << QStringLiteral("  $boite = \"") + marge + QStringLiteral("+-----------------+--------------+\";");
    l_ << QStringLiteral("  $bdc = \"\\n\" . $cadre . \"\\n") +
              utf8("|  Référence   |     Libellé                            | Qté |     Prix  |     Montant  |") +
              QStringLiteral("\\n\" . $cadre;");
    l_ << QStringLiteral("  $soustotal = 0;") << QStringLiteral("  $totalport = 0;");
    echo(QStringLiteral("<TABLE border>\\n<TR>\\n"));
    const QString td = QStringLiteral("<TD") + fondTheme + QStringLiteral(" align=center><FONT FACE=\\\"") + PT +
                       QStringLiteral("\\\"") + blanc + QStringLiteral(">");
    for (const QString &titre : {q(titreColonne(o_.TabRef)), q(titreColonne(o_.TabInt)), utf8("Qté"),
                                 q(titreColonne(o_.TabPrx)), utf8("Montant")})
      echo(td + gras(titre, gras_) + QStringLiteral("</FONT></TD>\\n"));
    echo(QStringLiteral("</TR>\\n"));
    const auto v = [](const QString &colonne) {
      return QStringLiteral("zocase_valeur($article[0], \"") + dq(colonne) + QStringLiteral("\")");
    };
    l_ << QStringLiteral("  foreach ($commande as $article)") << QStringLiteral("    {");
    l_ << QStringLiteral("    $ref = ") + v(reference_) + QLatin1Char(';');
    l_ << QStringLiteral("    $nom = ") + v(nom_) + QLatin1Char(';');
    l_ << QStringLiteral("    $quantite = zocase_quantite($article[1]);");
    l_ << QStringLiteral("    $prix = (float)") + v(Trim(o_.TabPrx)) + QLatin1Char(';');
    l_ << QStringLiteral("    $port = ") +
              (port_ ? QStringLiteral("(float)") + v(Trim(o_.TabPrt)) : QStringLiteral("0")) + QLatin1Char(';');
    l_ << QStringLiteral("    $totalligne = round($quantite * $prix, 2);");
    l_ << (o_.typePort() == PortBoutique::Montant ? QStringLiteral("    $ligneport = round($quantite * $port, 2);")
                                                  : QStringLiteral("    $ligneport = round($quantite * $prix * $port / 100, 2);"));
    l_ << QStringLiteral("    $totalport += $ligneport;") << QStringLiteral("    $soustotal += $totalligne;");
    l_ << QStringLiteral("    $prixprod = zocase_montant($prix, 10);") << QStringLiteral("    $mntprod = zocase_montant($totalligne, 13);");
    echo(QStringLiteral("<TR>\\n"));
    l_ << QStringLiteral("    echo \"<TD BGCOLOR=#FFFFFF><FONT FACE=\\\"") + PT + QStringLiteral("\\\"") + texteTheme +
              QStringLiteral("><A HREF='") + dq(lienHtml(pageListe(run_.nomBase))) + QStringLiteral("?tri=") + q(url(reference_)) +
              QStringLiteral("&amp;zocase_clef=\" . zocase_html(zocase_lien($ref)) . \"'>\" . zocase_html($ref) . "
                             "\"</A></FONT></TD>\\n\";");
    l_ << QStringLiteral("    echo \"<TD BGCOLOR=#FFFFFF>\" . zocase_html($nom) . \"</TD>\\n\";");
    l_ << QStringLiteral("    echo \"") + cellule(QStringLiteral("\" . zocase_html($quantite) . \"")) + QStringLiteral("\";");
    l_ << QStringLiteral("    echo \"") + cellule(QStringLiteral("$prixprod")) + QStringLiteral("\";");
    l_ << QStringLiteral("    echo \"") + cellule(utf8("$mntprod €")) + QStringLiteral("\";");
    echo(QStringLiteral("</TR>\\n"));
    l_ << QStringLiteral("    $bdc .= \"\\n|\" . zocase_colonne($ref, 14, false) . \"|\" . zocase_colonne($nom, 40, false) . "
                         "\"|\" . zocase_colonne($quantite, 4, true) . \"_|$prixprod|$mntprod|\\n\" . $cadre;");
    l_ << QStringLiteral("    }");
    // The totals.
    l_ << QStringLiteral("  $totprod = zocase_montant($soustotal, 13);");
    echo(QStringLiteral("<TR>\\n"));
    echo(QStringLiteral("<TD colspan=2 valign=top") + (port_ ? QStringLiteral(" rowspan=3") : QString()) +
         QStringLiteral("><FONT FACE=\\\"Arial\\\" SIZE=-2 COLOR=\\\"#000000\\\"><B>(Cliquez sur le produit de votre choix "
                        "pour modifier)</B></FONT></TD>\\n"));
    echo(QStringLiteral("<TD colspan=2") + fondTheme + QStringLiteral(" align=center><FONT FACE=\\\"") + PT +
         QStringLiteral("\\\"") + blanc + QStringLiteral(">") + gras(QStringLiteral("Montant Total :"), gras_) +
         QStringLiteral("</FONT></TD>\\n"));
    echo(cellule(utf8("$totprod €")));
    echo(QStringLiteral("</TR>\\n"));
    l_ << QStringLiteral("  $bdc .= \"\\n") + marge + QStringLiteral("| Montant Total : |$totprod|\\n\" . $boite;");
    if (port_) {
      l_ << QStringLiteral("  $fraisprod = zocase_montant($totalport, 13);");
      echo(QStringLiteral("<TR>\\n"));
      echo(QStringLiteral("<TD colspan=2 bgcolor=#FFFFFF align=center><FONT FACE=\\\"") + PT + QStringLiteral("\\\"") +
           texteTheme + QLatin1Char('>') + gras(QStringLiteral("Frais de port :"), p_.PoliceGras == QLatin1String("Bold")) +
           QStringLiteral("</FONT></TD>\\n"));
      echo(cellule(utf8("$fraisprod €")));
      echo(QStringLiteral("</TR>\\n"));
      l_ << QStringLiteral("  $payer = $soustotal + $totalport;") << QStringLiteral("  $payeprod = zocase_montant($payer, 13);");
      echo(QStringLiteral("<TR>\\n"));
      echo(QStringLiteral("<TD colspan=2") + fondTheme + QStringLiteral(" align=center><FONT FACE=\\\"") + q(p_.Police) +
           QStringLiteral("\\\"") + blanc + QStringLiteral(" SIZE=+1><b>A PAYER :</b></FONT></TD>\\n"));
      echo(cellule(utf8("$payeprod €")));
      echo(QStringLiteral("</TR>\\n"));
      l_ << QStringLiteral("  $bdc .= \"\\n") + marge + QStringLiteral("| Frais de port : |$fraisprod|\\n\" . $boite;");
      l_ << QStringLiteral("  $bdc .= \"\\n") + marge + QStringLiteral("|       A PAYER : |$payeprod|\\n\" . $boite;");
    }
    l_ << QStringLiteral("  $bdc .= \"\\n\";");
    echo(QStringLiteral("<TR>\\n<TD colspan=5>\\n"));
    l_ << QStringLiteral("  echo \"<INPUT TYPE=\\\"hidden\\\" NAME=\\\"=Bon de Commande\\\" size=80 VALUE=\\\"\" . "
                         "zocase_html($bdc) . \"\\\">\\n\";");
    echo(QStringLiteral("</TD>\\n</TR>\\n</TABLE>\\n"));
    l_ << QStringLiteral("  }") << QStringLiteral("} ?>");
  }

  void ligne(const QString &libelle, const QString &champ, const QString &colspan = QStringLiteral(" colspan=3")) {
    l_ << QStringLiteral("<TR><TD align=Left valign=Middle><b>") + libelle + QStringLiteral("</b></TD>");
    l_ << QStringLiteral("<TD align=Left valign=Middle") + colspan + QLatin1Char('>') + champ + QStringLiteral("</TD></TR>");
  }
  void paire(const QString &l1, const QString &c1, const QString &l2, const QString &c2) {
    l_ << QStringLiteral("<TR><TD align=Left valign=Middle><b>") + l1 + QStringLiteral("</b></TD>");
    l_ << QStringLiteral("<TD align=Left valign=Middle>") + c1 + QStringLiteral("</TD>");
    l_ << QStringLiteral("<TD align=Left valign=Middle><b>") + l2 + QStringLiteral("</b></TD>");
    l_ << QStringLiteral("<TD align=Left valign=Middle>") + c2 + QStringLiteral("</TD></TR>");
  }
  void pleine(const QStringList &contenu, const char *alignement = "center") {
    l_ << QStringLiteral("<TR><TD colspan=4 align=") + utf8(alignement) + QStringLiteral(" valign=Middle>");
    l_ << contenu;
    l_ << QStringLiteral("</TD></TR>");
  }

  void client() {
    l_ << QStringLiteral("<?php if (empty($zocase_refus)) { ?>");
    l_ << QStringLiteral("<table align=Center border=0 cellspacing=2>") << QStringLiteral("<COL SPAN=4>");
    pleine({QStringLiteral("    <HR size=4>")});
    ligne(QStringLiteral("Code client :"), QStringLiteral("<INPUT NAME='code' size=6>"));
    ligne(utf8("Nom et prénom :"), QStringLiteral("<INPUT NAME='nom' size=50>"));
    ligne(QStringLiteral("Adresse :"), QStringLiteral("<INPUT NAME='adresse' type=text size=50>"));
    paire(QStringLiteral("Code postal : "), QStringLiteral("<INPUT NAME='cp' type=int size=6>"), QStringLiteral("Ville : "),
          QStringLiteral("<INPUT NAME='ville' size=25>"));
    paire(QStringLiteral("T&eacute;l&eacute;phone : "), QStringLiteral("<INPUT NAME='telephone' type=text size=14>"),
          QStringLiteral("Fax :"), QStringLiteral("<INPUT NAME='fax' type=text size=14>"));
    ligne(QStringLiteral("E-Mail : "), QStringLiteral("<INPUT NAME='email' type=text size=25>"));
    if (p_.Livraison) {
      pleine({QStringLiteral("    <HR size=4>"), QStringLiteral("    <CENTER><b>ADRESSE DE LIVRAISON</b></CENTER>")});
      ligne(QStringLiteral("Adresse :"), QStringLiteral("<INPUT NAME='adresse-liv1' type=text size=50><BR>"),
            QStringLiteral(" colspan=5"));
      ligne(QString(), QStringLiteral("<INPUT NAME='adresse-liv2' type=text size=50><BR>"), QStringLiteral(" colspan=5"));
      l_ << QStringLiteral("<TR><TD align=Left valign=Middle><b>Code postal : </b></TD>");
      l_ << QStringLiteral("<TD align=Left valign=Middle><INPUT NAME='cp-liv' type=int size=6></TD>");
      l_ << QStringLiteral("<TD align=Left valign=Middle><b>Ville : </b></TD>");
      l_ << QStringLiteral("<TD align=Left valign=Middle colspan=3><INPUT NAME='ville-liv' size=25></TD></TR>");
      pleine({QStringLiteral("    <HR size=4>")});
    }
    pleine({QStringLiteral("    <B>Commentaires :</B><BR>")}, "Left");
    pleine({QStringLiteral("    <TEXTAREA name='comment' cols=50 rows=5>"), QStringLiteral("    </TEXTAREA>")});
    pleine({QStringLiteral("    <INPUT name='paiement' type=radio value=cheque checked><b> ") + utf8("Chèque") +
                QStringLiteral("</b>"),
            QStringLiteral("    <INPUT name='paiement' type=radio value=mandat><b> Mandat</b>"),
            utf8("    <BR>à l'ordre de <B>") + echappeHtml(p_.vendeur[0]) + QStringLiteral("</B><br><BR>")});
    l_ << QStringLiteral(" <tr>") << QStringLiteral("  <TD colspan=4 align=center valign=Middle>");
    if (conditions_) conditions();
    l_ << QStringLiteral("      <INPUT type='submit' STYLE='") + fondBouton(p_.Couleur) +
              QStringLiteral("color: FFFFFF; font-family:") + echappeHtml(p_.PoliceTitres) +
              QStringLiteral("; font-style:italic; font-weight:") + p_.TitresGras +
              QStringLiteral("; font-size:14pt; text-indent:10pt; cursor:hand;' value='OUI je confirme ma commande'>");
    l_ << QStringLiteral("    <HR size=4>") << QStringLiteral("    <BR><BR>") << QStringLiteral("    <HR width=50% size=4>");
    l_ << QStringLiteral("    <INPUT TYPE='button' STYLE='background: #C0C0C0; color: #000000; font-family:Arial; "
                         "font-style:normal; font-weight:Bold; font-size:8pt; text-indent:8pt; cursor:hand;' VALUE='Imprimer "
                         "le Bon de Commande' OnClick='javascript:imprimer()'>");
    l_ << QStringLiteral("    <HR width=50% size=4>") << QStringLiteral("  </td>") << QStringLiteral(" </tr>");
    l_ << QStringLiteral("</table>") << QString() << QStringLiteral("<?php } ?>") << QStringLiteral("</FORM>");
  }

  void conditions() {
    l_ << QStringLiteral("    <HR size=4>");
    if (p_.Conditions == QLatin1String("TEXTE")) {
      l_ << QStringLiteral("    <TEXTAREA name='comment' cols=50 rows=5>");
      QString texte = texteConditions_;
      texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
      if (texte.endsWith(QLatin1Char('\n'))) texte.chop(1);
      l_ << echappeHtml(texte).split(QLatin1Char('\n'));
      l_ << QStringLiteral("    </TEXTAREA>");
    } else {
      l_ << QStringLiteral("    <INPUT TYPE='button' STYLE='background: #C0C0C0; ") +
                (p_.CouleurTextes.isEmpty() ? QString() : QStringLiteral("color: ") + p_.CouleurTextes + QStringLiteral("; ")) +
                utf8("font-family:Arial; font-style:normal; font-weight:Bold; font-size:10pt; text-indent:10pt; "
                  "cursor:hand;' VALUE='Lire les conditions générales de ventes...' "
                  "OnClick='javascript:window.open(\"conditions.txt\",\"conditions\",\"toolbar=no,status=no,menubar=no,"
                  "scrollbars=yes,resizable=no,width=600,height=400,top=50,left=50\")'>");
    }
    l_ << QStringLiteral("    <BR>");
    l_ << utf8("    <INPUT TYPE='checkbox' NAME='acceptation' VALUE='OK'> je reconnais avoir pris connaissance des "
            "conditions<BR> générales de ventes et déclare les accepter.");
    l_ << QStringLiteral("    <BR><BR>");
  }

  void adresse() {
    l_ << QStringLiteral("<blockquote><blockquote>");
    l_ << utf8("Cette commande sera honorée dès réception de votre règlement adressé à :<BR> ");
    l_ << QStringLiteral("<FONT FACE=\"") + echappeHtml(p_.PoliceTitres) + QStringLiteral("\"") +
              attributCouleurNu("COLOR", p_.Couleur) + QStringLiteral(" SIZE=+1>") + (gras_ ? QStringLiteral("<b>") : QString());
    l_ << echappeHtml(p_.vendeur[0]) + QStringLiteral("<BR>") << echappeHtml(p_.vendeur[1]) + QStringLiteral("<BR>") << echappeHtml(p_.vendeur[2]);
    l_ << (gras_ ? QStringLiteral("</b></FONT>") : QStringLiteral("</FONT>"));
    l_ << QStringLiteral("</blockquote></blockquote>") << QStringLiteral("<HR size=2 width=300>") << QStringLiteral("</CENTER>")
       << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  }

  const RunBoutique &run_;
  const OptionsBoutique &o_;
  const PreferencesWeb &p_;
  const Produit produit_;
  const bool gras_;
  QString reference_, nom_;
  bool port_ = false;
  bool conditions_ = false;
  QString texteConditions_;
  QStringList l_;
};

}  // namespace

QStringList GenereBonCommande(RunBoutique &run) { return PageCommande(run).ecrit(); }

}  // namespace zo::web
