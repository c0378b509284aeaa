#include "pagesgestion.h"

#include "fragments.h"
#include "litteral.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

namespace {

QString corps(const PreferencesWeb &p, const QString &fond) {
  return QStringLiteral("<BODY") + couleursCorps(fond, p.CouleurTextes);
}

QString ligneCadres(bool vertical, const char *bordureHorizontale) {
  return vertical ? QStringLiteral("<FRAMESET COLS='190,*' FRAMEBORDER='No'>")
                  : QStringLiteral("<FRAMESET ROWS='11%,*' FRAMESPACING=0 BORDER=0 FRAMEBORDER='") +
                        utf8(bordureHorizontale) + QStringLiteral("'>");
}

// The frame lines after the frameset line, up to "</FRAMESET>".
QStringList cadres() {
  return {QStringLiteral("  <FRAME NAME='menu' SRC='tables.htm' SCROLLING='No' NORESIZE>"),
          QStringLiteral("  <FRAME NAME='bas' SRC='vide.php3' NORESIZE>"),
          QStringLiteral("<NOFRAMES>"),
          QStringLiteral("<BODY>"),
          QStringLiteral("</BODY>"),
          QStringLiteral("</NOFRAMES>"),
          QStringLiteral("</FRAMESET>")};
}

// Pages the generators write themselves, by base name, and the prefixes of
// their per-table pages.
const QStringList &pagesReservees() {
  static const QStringList l = {QStringLiteral("gestion"), QStringLiteral("index"),   QStringLiteral("vide"),
                                QStringLiteral("consult"), QStringLiteral("reqvide"), QStringLiteral("boutiq"),
                                QStringLiteral("btqvide")};
  return l;
}
const QStringList &prefixesReserves() {
  static const QStringList l = {QStringLiteral("tbl_"), QStringLiteral("sel_"), QStringLiteral("req_"),
                                QStringLiteral("btq_"), QStringLiteral("cmd_")};
  return l;
}

}  // namespace

const IndexListes &ContexteSite::index() const {
  static const ListesModele vides;
  const ListesModele &l = listes ? *listes : vides;
  if (!index_ || &index_->listes() != &l) index_ = std::make_shared<const IndexListes>(l);
  return *index_;
}

QString nomPageAcces(const QString &nomBase) {
  const QString m = minuscules(nomBase);
  bool reserve = pagesReservees().contains(m);
  for (const QString &prefixe : prefixesReserves()) reserve = reserve || m.startsWith(prefixe);
  return nomBase + (reserve ? QStringLiteral("_acces.php3") : QStringLiteral(".php3"));
}

QString nomPageDeTable(const QString &prefixe, const QString &table) {
  QString nom = table;
  nom.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  return prefixe + nom + QStringLiteral(".php3");
}

QString nomPageTable(const QString &table) { return nomPageDeTable(QStringLiteral("tbl_"), table); }

QStringList GenereIdentification(const ContexteSite &c) {
  const PreferencesWeb &p = c.p;
  if (!utilisateursActifs(p)) return {};
  QStringList l;
  l << lignePhpEnTete(false) << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << corps(p, p.CouleurFond) + QLatin1Char('>') << QStringLiteral("<BR><BR><BR>") << QStringLiteral("<CENTER>");
  l << QStringLiteral("<TABLE BORDER=2>") << QStringLiteral("  <COL>") << QStringLiteral("    <TR>");
  l << QStringLiteral("      <TD") + attributCouleur("BGCOLOR", p.Couleur) + QStringLiteral(" ALIGN='CENTER' VALIGN='MIDDLE'>");
  l << QStringLiteral("      <FONT FACE='") + p.PoliceTitres + QStringLiteral("' SIZE=+2") +
           surTheme(p, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral("><B>")
    << QStringLiteral("      Identification") << QStringLiteral("      </B></FONT>");
  l << QStringLiteral("    </TD>") << QStringLiteral("    </TR>") << QStringLiteral("    <TR>");
  l << QStringLiteral("      <TD") + attributCouleur("BGCOLOR", p.CouleurMenu) + QStringLiteral(" ALIGN='CENTER' VALIGN='MIDDLE'>");
  const QString formulaire =
      QStringLiteral("  echo \"<FORM ACTION='") + dq(lienHtml(nomPageAcces(c.nomBase))) + QStringLiteral("' METHOD=POST>\";");
  l << QStringLiteral("<?php") << QStringLiteral("  $ip = $_SERVER['REMOTE_ADDR']; ")
    << QStringLiteral("  if ($ip == \"127.0.0.1\") {") << QStringLiteral("/*  Local Host */") << formulaire
    << QStringLiteral("  } else {") << QStringLiteral("/*  Serveur */") << formulaire << QStringLiteral("  }")
    << QStringLiteral("?>");
  l << QStringLiteral("<BR>");
  // As long as the users table's columns hold.
  l << QStringLiteral("Utilisateur : <INPUT TYPE=\"text\" NAME=\"user\" SIZE=10 MAXLENGTH=255>");
  l << QStringLiteral("Mot de passe : <INPUT TYPE=\"password\" NAME=\"pwd\" SIZE=10 MAXLENGTH=255><BR><BR>");
  l << QStringLiteral("      <INPUT type='submit' STYLE='") + fondBouton(p.Couleur) +
           QStringLiteral("color: FFFFFF; font-family:") + p.PoliceTitres +
           QStringLiteral("; font-style:normal; font-weight:") + p.TitresGras +
           QStringLiteral("; font-size:14pt; text-indent:10pt; cursor:hand;' value='Valider'>");
  l << QString() << QStringLiteral("        </FORM>") << QStringLiteral("    </TD>") << QStringLiteral("    </TR>")
    << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>") << QString() << QStringLiteral("</BODY>")
    << QStringLiteral("</HTML>");
  return l;
}

QStringList GenereAcces(const ContexteSite &, bool vertical) {
  QStringList l;
  // The look-up and the session come before any output, so that the new
  // session id can still be sent.
  l << QStringLiteral("<?php require_once('") + nomFichierConnexion() +
           QStringLiteral("'); zocase_session(); header('Content-Type: text/html; charset=windows-1252');");
  // The user name and password are taken from the login form's POST
  // only, never from the address (logs, history).
  l << QStringLiteral("  $zo = zocase_postees();");
  l << QStringLiteral("  $ip = isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : '';");
  l << QStringLiteral("  $etat = isset($zo[\"user\"]) ? zocase_identifie(zocase_valeur($zo, \"user\"), zocase_valeur($zo, \"pwd\")) : 0;");
  l << QStringLiteral("  $nbl = ($etat == 1) ? 1 : 0;");
  // A failed look-up grants nothing and revokes nothing: opened without a
  // user name (a bookmark, a reload), the page shows the frames to a
  // visitor already logged in. A login gets a new session id and a new
  // form token.
  l << QStringLiteral("  if ($nbl == 1) {") << QStringLiteral("    session_regenerate_id(true);")
    << QStringLiteral("    unset($_SESSION['zocase_jeton']);")
    << QStringLiteral("    $_SESSION['zocase_user'] = zocase_valeur($zo, \"user\");")
    << QStringLiteral("  } else if (!isset($zo[\"user\"]) && isset($_SESSION['zocase_user'])) {")
    << QStringLiteral("    $nbl = 1;") << QStringLiteral("  }") << QStringLiteral("?>");
  l << banniere() << QStringLiteral("<html>") << QStringLiteral("<HEAD>");
  ecritNoCache(l);
  l << QStringLiteral("</HEAD>") << QStringLiteral("<?php") << QStringLiteral("  if ($nbl == 0) {");
  l << QStringLiteral("  echo \"<BODY>\";");
  l << (vertical ? QStringLiteral("  echo zocase_html($ip);") : QStringLiteral("/*  echo zocase_html($ip); */"));
  l << QStringLiteral("  echo \"<CENTER><BR><BR>\";");
  l << QStringLiteral("  if ($etat < 0) {") << QStringLiteral("  echo zocase_message_connexion();") << QStringLiteral("  } else {");
  l << utf8("  echo \"<FONT FACE='Arial Black, Arial' SIZE=+4 COLOR='#FF0000'><B>Accés refusé !</B></FONT>\";");
  l << QStringLiteral("  }");
  l << QStringLiteral("  echo \"</BODY>\";") << QStringLiteral("  } else {");
  QStringList cadre{ligneCadres(vertical, "No")};
  cadre << cadres();
  for (const QString &x : cadre) l << QStringLiteral("  echo \"") + x + QStringLiteral("\";");
  l << QStringLiteral("  }") << QStringLiteral("?>") << QStringLiteral("</HTML>");
  return l;
}

QStringList GenereGestionCadres(const ContexteSite &, bool vertical) {
  QStringList l;
  l << lignePhpEnTete(false) << banniere() << QStringLiteral("<html>") << QStringLiteral("<HEAD>")
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  l << QStringLiteral("</HEAD>") << ligneCadres(vertical, "Yes") << cadres() << QStringLiteral("</HTML>");
  return l;
}

QStringList pageMenu(const PreferencesWeb &p, bool vertical, const QString &titre, const char *taille,
                     const QString &titreHorizontal, const QString &NOMBASE, const QStringList &liens) {
  QStringList l;
  l << banniere() << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << metaCharset()
    << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  ecritNoms(l);
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << corps(p, p.CouleurMenu) + (vertical ? QStringLiteral(" LEFTMARGIN=5>") : QStringLiteral(">"));
  const bool gras = titresGras(p);
  const auto enGras = [gras](const QString &x) { return gras ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x; };
  l << QStringLiteral("<CENTER>");
  if (vertical) {
    l << QStringLiteral("<TABLE WIDTH=100% BORDER=1>") << QStringLiteral("  <COL>") << QStringLiteral("    <TR>");
    l << QStringLiteral("      <TD ALIGN=\"CENTER\"") + attributCouleur("BGCOLOR", p.Couleur) + QStringLiteral(">");
    const QString police = QStringLiteral("   <FONT FACE='") + p.PoliceTitres + QLatin1Char('\'');
    const QString blanc = surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"));
    l << police + QStringLiteral(" SIZE=") + utf8(taille) + blanc + QStringLiteral(">") + enGras(titre) +
             QStringLiteral("</FONT><BR>");
    l << police + blanc + QStringLiteral(">") + enGras(utf8("Base de données")) + QStringLiteral("</FONT><BR>");
    l << police + QStringLiteral(" SIZE=+2") + blanc + QStringLiteral(">") + enGras(QLatin1Char(' ') + echappeHtml(NOMBASE)) +
             QStringLiteral("</FONT>");
    l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR>");
    l << QStringLiteral("<TABLE WIDTH=100%>") << QStringLiteral("    <TR>") << QStringLiteral("      <TD>");
    for (const QString &lien : liens) l << lien + QStringLiteral("<BR>");
  } else {
    l << QStringLiteral("<TABLE width=100%>") << QStringLiteral("  <COL SPAN=2>") << QStringLiteral("    <TR>")
      << QStringLiteral("      <TD>");
    const QString texte = Trim(titreHorizontal);
    l << QStringLiteral("<FONT FACE='") + p.PoliceTitres + QStringLiteral("' SIZE=+1") + attributCouleur("COLOR", p.Couleur) +
             QStringLiteral(">") + enGras(echappeHtml(texte)) + QStringLiteral("</FONT>") + titreHorizontal.mid(texte.size());
    l << QStringLiteral("      </TD>") << QStringLiteral("      <TD>");
    for (qsizetype i = 0; i < liens.size(); ++i)
      l << liens[i] + (i + 1 < liens.size() ? QStringLiteral(" | ") : QString());
  }
  l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR>")
    << QStringLiteral("</CENTER></BODY>") << QStringLiteral("</HTML>");
  // A static page: read right whatever charset its server sends.
  referencesHtml(l);
  return l;
}

QStringList GenereMenuTables(const ContexteSite &c, bool vertical) {
  const PreferencesWeb &p = c.p;
  const QString NOMBASE = majuscules(c.nomBase);

  // One link per table: its page, sorted on its key, in the frame "bas".
  const QStringList &tables = c.listes ? c.listes->tables : QStringList();
  QStringList liens;
  for (qsizetype i = 0; i < tables.size(); ++i) {
    const QString table = Trim(Left(tables[i], 16));
    const QString tri = Trim(Champ(tables[i], 17, 16));
    const QString nom = Trim(majuscules(Left(tables[i], 1)) + Mid(tables[i], 2, 15));
    QString texte = nom;
    if (vertical) {
      const QString libelle = Trim(c.index().libelle(table));
      if (!libelle.isEmpty()) texte = libelle;
    }
    liens << QStringLiteral("<A HREF=\"") + lienHtml(nomPageTable(table)) + QStringLiteral("?action=afficher&amp;tri=") +
                 echappeHtml(url(tri)) + QStringLiteral("\" TARGET=\"bas\"><B>") + echappeHtml(texte) +
                 QStringLiteral("</B></A>");
  }

  return pageMenu(p, vertical, QStringLiteral("GESTION"), "+2", utf8("Base de données ") + NOMBASE + QLatin1Char(' '),
                  NOMBASE, liens);
}

}  // namespace zo::web
