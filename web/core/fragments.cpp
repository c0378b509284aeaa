#include "fragments.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "fichiers.h"
#include "litteral.h"
#include "pagesphp.h"
#include "profil.h"
#include "texte.h"

namespace zo::web {

namespace {

QStringList lignesRegles(const QString &police, const QString &gras, const QString &regleTD) {
  QStringList page;
  page << QStringLiteral("<STYLE TYPE='text/css'>") << QStringLiteral("<!--");
  for (const char *element : {"BASEFONT", "CAPTION", "LABEL", "PLAINTEXT", "A", "TABLE", "TR"})
    page << utf8(element) + QStringLiteral(" {font-family:") + police + QStringLiteral("; font-weight:") + gras +
                QStringLiteral(";}");
  page << (regleTD.isEmpty() ? QStringLiteral("TD {font-family:") + police + QStringLiteral("; font-weight:") + gras +
                                   QStringLiteral(";}")
                             : regleTD);
  page << QStringLiteral("-->") << QStringLiteral("</STYLE>");
  return page;
}

void ecritRegles(QStringList &page, const QString &police, const QString &gras, const QString &regleTD) {
  // The lines of the last call are kept: every page of a run has the same.
  thread_local QString dernierePolice, dernierGras, derniereRegleTD;
  thread_local QStringList dernieres;
  if (dernieres.isEmpty() || police != dernierePolice || gras != dernierGras || regleTD != derniereRegleTD) {
    dernieres = lignesRegles(police, gras, regleTD);
    dernierePolice = police;
    dernierGras = gras;
    derniereRegleTD = regleTD;
  }
  page << dernieres;
}

struct Site {
  const char *fichier;
  const char *texte;
};
// The sites of a folder, in the order the index lists them.
constexpr Site kSites[] = {
    {"gestion.php3", "Gestion des Tables"},
    {"consult.php3", "Consultation des Tables"},
    {"boutiq.php3", "Boutique en ligne"},
};

}  // namespace

QString ligneEnTeteCharset() {
  return QStringLiteral("<?php header('Content-Type: text/html; charset=windows-1252'); ?>");
}

void EcritStyle(QStringList &page, const PreferencesWeb &p) { ecritRegles(page, p.Police, p.PoliceGras, QString()); }

void EcritStyleBoutique(QStringList &page, const PreferencesWeb &p) {
  ecritRegles(page, p.Police, p.PoliceGras, QStringLiteral("TD {font-family:Times New Roman; font-weight:Bold;}"));
}

void EcritScriptImages(QStringList &page) {
  static const char *const lignes[] = {
      "<SCRIPT LANGUAGE='JavaScript'>",
      "",
      "<!-- Je cache le script aux autres browsers",
      "",
      "bName = navigator.appName;",
      "bVer = parseInt(navigator.appVersion);",
      "",
      "if (bName == 'Netscape' && bVer >= 3) ver = 'n3';",
      "else if (bName == 'Netscape' && bVer == 2) ver = 'n2';",
      "else if (bName == 'Microsoft Internet Explorer' && bVer <= 3) ver = 'e3';",
      "else if (bName == 'Microsoft Internet Explorer' && bVer >= 4) ver = 'n3';",
      "",
      "if (ver == 'n3') {",
      "b1=new Image();",
      "b2=new Image();",
      "b3=new Image();",
      "b4=new Image();",
      "",
      "b1.src='select.gif';",
      "b2.src='selectn.gif';",
      "b3.src='commande.gif';",
      "b4.src='commanden.gif';",
      "}",
      "",
      "function display(num) {",
      "if (ver == 'n3')   {",
      "if (num=='1') document.im1.src=b1.src;",
      "if (num=='2') document.im1.src=b2.src;",
      "if (num=='3') document.im2.src=b3.src;",
      "if (num=='4') document.im2.src=b4.src;",
      "}",
      " }",
      "",
      "//-->",
      "",
      "</SCRIPT>",
  };
  for (const char *l : lignes) page << utf8(l);
}

void EcritSelectOperateur(QStringList &page, const QString &colonne) {
  const QStringList textes = {
      QStringLiteral("&nbsp;<SELECT NAME=") + dq(valeurAttribut(selecteurColonne(colonne))) + QLatin1Char('>'),
      QStringLiteral("<OPTION VALUE='&lt;'>&lt;"),
      QStringLiteral("<OPTION VALUE='='>="),
      QStringLiteral("<OPTION VALUE='&gt;'>&gt;"),
      QStringLiteral("&nbsp;</SELECT>"),
  };
  for (const QString &texte : textes) page << QStringLiteral("  echo \"") + texte + QStringLiteral("\";");
}

bool ecritPage(const QString &chemin, const QStringList &lignes, QString *erreur) {
  return ecritFichierSur(chemin, lignesAnsi(lignes), erreur);
}

QStringList lignesIndex(const QString &dossier, const QString &nomBase, const PreferencesWeb &p,
                        const QStringList &aVenir) {
  QStringList l;
  l << ligneEnTeteCharset();
  l << banniere();
  l << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE></TITLE>");
  ecritNoCache(l);
  l << QStringLiteral("<META NAME='Description' CONTENT=''>");
  l << QStringLiteral("<META NAME='Keywords' CONTENT=''>");
  l << QStringLiteral("<META NAME='Author' CONTENT='") + echappeHtml(auteurPages()) + QStringLiteral("'>");
  l << QStringLiteral("<META NAME='Generator' CONTENT='Zo Case'>");
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << QStringLiteral("<BODY") + couleursCorps(p.CouleurMenu, p.CouleurTextes) + QStringLiteral(">");
  l << QStringLiteral("<CENTER>") << QStringLiteral("<TABLE WIDTH=80% BORDER=1>") << QStringLiteral("  <COL>")
    << QStringLiteral("    <TR>");
  l << QStringLiteral("   <TD ALIGN='CENTER'") + attributCouleur("BGCOLOR", p.Couleur) + QStringLiteral("><BR>");
  l << QStringLiteral("       <FONT FACE='") + p.PoliceTitres + QStringLiteral("'") +
           surTheme(p, QStringLiteral(" COLOR='#FFFFFF'")) + utf8(" SIZE=+3><B>Base de données ") +
           echappeHtml(majuscules(nomBase)) + QStringLiteral("</B></FONT><BR><BR>");
  l << QStringLiteral("   </TD>") << QStringLiteral("    </TR>") << QStringLiteral("</TABLE>")
    << QStringLiteral("<BR><BR>") << QStringLiteral("<HR width=80% size=4>");
  l << QStringLiteral("<TABLE>") << QStringLiteral("  <COL SPAN=2>") << QString();
  for (const Site &site : kSites) {
    QString trouve = trouveFichier(QDir(dossier).filePath(utf8(site.fichier)));
    QFile f(trouve);
    if (!QFileInfo(trouve).isFile() || !f.open(QIODevice::ReadOnly)) {
      const auto venu = std::find_if(aVenir.cbegin(), aVenir.cend(),
                                     [&site](const QString &n) { return egalSansCasse(n, utf8(site.fichier)); });
      if (venu == aVenir.cend()) continue;
      trouve = QDir(dossier).filePath(*venu);
    }
    f.close();
    l << QStringLiteral("    <TR>");
    // The bullet as a character of the page's charset, which every font
    // draws, rather than the letter a symbol font would turn into a dot.
    l << QStringLiteral("      <TD HEIGHT=50 VALIGN='MIDDLE'><FONT FACE='Wingdings' SIZE=+2") +
             attributCouleur("COLOR", p.Couleur) + QStringLiteral("><B>&bull;</B></FONT>&nbsp;&nbsp;</TD>");
    l << QStringLiteral("      <TD VALIGN='MIDDLE'><A HREF='") + lienHtml(QFileInfo(trouve).fileName()) +
             QStringLiteral("'><FONT SIZE=+1><B>") + utf8(site.texte) + QStringLiteral("</B></FONT></A></TD>");
    l << QStringLiteral("    </TR>");
    if (&site != &kSites[2]) l << QString();
  }
  l << QStringLiteral("</TABLE>") << QString() << QStringLiteral("<BR>") << QString()
    << QStringLiteral("<HR width=80% size=4>") << QStringLiteral("</CENTER></BODY>") << QStringLiteral("</HTML>");
  return l;
}

bool GenereIndex(const QString &dossier, const QString &nomBase, const PreferencesWeb &p, QString *erreur) {
  return ecritPage(QDir(dossier).filePath(QStringLiteral("index.php3")), lignesIndex(dossier, nomBase, p), erreur);
}

void IndexEnLot::ajoute(LotEcrituresSures &lot, const QStringList &aVenir) {
  lignes_ = lignesIndex(dossier_, nomBase_, p_, aVenir);
  numero_ = lot.ajoute(QDir(dossier_).filePath(QStringLiteral("index.php3")), lignesAnsi(lignes_));
}

bool IndexEnLot::termine(const LotEcrituresSures &lot) {
  if (!lot.ecrit(numero_)) return false;
  if (lignesIndex(dossier_, nomBase_, p_) == lignes_) return true;
  return GenereIndex(dossier_, nomBase_, p_);
}

}  // namespace zo::web
