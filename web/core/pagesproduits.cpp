// The shop pages' shared pieces and the product search page.

#include <QUrl>

#include "fragments.h"
#include "etapesboutique.h"
#include "cadresboutique.h"
#include "pagesphp.h"
#include "produitboutique.h"
#include "profil.h"
#include "texte.h"

namespace zo::web {

namespace boutique {

Produit litProduit(const RunBoutique &run) {
  Produit r;
  r.nom = run.options.tableProduit();
  r.table = Trim(NormaliseNom(r.nom));
  if (!run.entreeProduit.isEmpty()) {
    r.table = Trim(Left(run.entreeProduit, 16));
    r.cle = Trim(Champ(run.entreeProduit, 17, 16));
  }
  const QStringList &Liste = run.listes.Liste.lignes();
  for (const QString &ligne : lignesProduit(run.listes, r.nom)) {
    ColonneProduit c;
    c.nom = Trim(Champ(ligne, 22, 16));
    c.classe = Mid(ligne, 17, 1).isEmpty() ? QChar() : Mid(ligne, 17, 1).at(0);
    c.type = Champ(ligne, 38, 4);
    c.taille = Trim(ligne.mid(43));
    if (c.classe == QLatin1Char('B'))
      for (const QString &autre : Liste)
        if (Champ(autre, 17, 1) == QLatin1String("A") && Trim(Champ(autre, 22, 16)) == c.nom) {
          c.reference = Trim(Left(autre, 16));
          break;
        }
    r.colonnes << c;
  }
  // A table without identifier is sorted on its first column.
  if (r.cle.isEmpty() && !r.colonnes.isEmpty()) r.cle = r.colonnes.first().nom;
  return r;
}

QString colonneProduit(const Produit &produit, const QString &texte) {
  const QString cherche = nomReplie(texte);
  for (const ColonneProduit &c : produit.colonnes)
    if (nomReplie(c.nom) == cherche) return c.nom;
  return Trim(texte);
}

bool commencePar(const QString &colonne, const QString &prefixe) {
  const QString debut = nomReplie(prefixe);
  return nomReplie(colonne).startsWith(debut);
}

QString pageListe(const QString &nomBase) { return QStringLiteral("Btq_") + Trim(nomBase) + QStringLiteral(".php3"); }
QString pageCommande(const QString &nomBase) { return QStringLiteral("cmd_") + Trim(nomBase) + QStringLiteral(".php3"); }

QString echoHtml(const QString &texte) { return dq(echappeHtml(texte)); }

QString echoLigne(const QString &texte) { return QStringLiteral("  echo \"") + texte + QStringLiteral("\";"); }

QString libelle(const QString &nom) { return majuscules(Left(nom, 1)) + minuscules(Mid(nom, 2)); }

void enteteBoutique(QStringList &l, bool requete, bool quotesSimples) {
  TeteBoutique tete;
  tete.revisite = true;
  tete.quotesSimples = quotesSimples;
  const qsizetype debut = l.size();
  ecritTeteBoutique(l, tete);
  l[debut] = QStringLiteral("<?php require_once('") + nomFichierConnexion() +
             QStringLiteral("'); header('Content-Type: text/html; charset=windows-1252');") +
             (requete ? QStringLiteral(" $zo = zocase_requete();") : QString()) + QStringLiteral(" ?>");
}

}  // namespace boutique

using namespace boutique;


namespace {

// The chooser of a foreign key, filled from the table whose identifier it
// is; without such a table it offers "--Tous--" alone.
void listeCle(QStringList &l, const ColonneProduit &c, const QString &nomListe) {
  if (!c.reference.isEmpty()) {
    l << QStringLiteral("  $connexion = zocase_connexion();");
    l << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(c.reference) +
             QStringLiteral(" order by ") + identifiant(c.nom) + QStringLiteral(" asc\");");
  }
  l << echoLigne(echoHtml(libelle(c.nom)) + QStringLiteral(" :<SELECT name=") + dq(valeurAttribut(nomListe)) +
                     QLatin1Char('>'));
  l << echoLigne(QStringLiteral("<OPTION VALUE=''> --Tous--"));
  if (c.reference.isEmpty()) {
    l << echoLigne(QStringLiteral("</SELECT><BR><BR>"));
    return;
  }
  l << QStringLiteral("  while ($resultat_sql instanceof mysqli_result && ($ligne = mysqli_fetch_assoc($resultat_sql)))")
    << QStringLiteral("    {");
  l << QStringLiteral("    $v = zocase_html(zocase_valeur($ligne, \"") + dq(c.nom) + QStringLiteral("\"));");
  l << QStringLiteral("  echo \"<OPTION VALUE='$v'> $v\";");
  l << QStringLiteral("    }");
  l << echoLigne(QStringLiteral("</SELECT><BR><BR>"));
  l << QStringLiteral("  zocase_ferme($connexion);");
}

}  // namespace

QStringList GenereSelectionProduits(RunBoutique &run) {
  const PreferencesWeb &p = run.p();
  const Produit produit = litProduit(run);
  const bool gras = titresGras(p);
  const QString &tx = p.CouleurTextes;
  QStringList l;
  enteteBoutique(l, false, false);
  EcritStyle(l, p);
  l << QStringLiteral("</HEAD>");
  l << QStringLiteral("<BODY") + couleursCorps(p.CouleurFond, tx) + QStringLiteral(">");
  l << QStringLiteral("<CENTER>") << QStringLiteral("<TABLE WIDTH=80% BORDER=1 CELLPADDING=4>") << QStringLiteral("  <COL>")
    << QStringLiteral("    <TR>");
  l << QStringLiteral("      <TD") + attributCouleur("BGCOLOR", p.Couleur) + QStringLiteral(" ALIGN='CENTER' VALIGN='MIDDLE'>");
  l << QStringLiteral("      <IMG SRC='boutiq.gif' BORDER=0 align=absmiddle>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
  l << QStringLiteral("      <FONT FACE='") + echappeHtml(p.PoliceTitres) + QStringLiteral("' SIZE=+1") +
           surTheme(p, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral(">") +
           (gras ? QStringLiteral("<B>") : QString());
  if (run.positionProduit >= 0) l << QString::fromUtf8("Sélection des ") + echappeHtml(minuscules(produit.nom));
  l << (gras ? QStringLiteral("      </B></FONT>") : QStringLiteral("      </FONT>"));
  l << QStringLiteral("      &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<IMG SRC='boutiq.gif' BORDER=0 align=absmiddle>");
  l << QStringLiteral("      </TD>") << QStringLiteral("    </TR>");
  l << QStringLiteral("    <TR>") << QStringLiteral("      <TD ALIGN=\"CENTER\" VALIGN=\"MIDDLE\"><BR>");
  l << QStringLiteral("  <FORM ACTION='") + lienHtml(pageListe(run.nomBase)) + QStringLiteral("?tri=") +
           echappeHtml(urlPage(produit.cle)) + QStringLiteral("' METHOD=POST>");
  l << QStringLiteral("<?php");
  for (const ColonneProduit &c : produit.colonnes) {
    const QString nom = dq(valeurAttribut(champColonne(c.nom)));
    if (c.classe == QLatin1Char('A') || c.classe == QLatin1Char('C')) {
      if (c.type == QLatin1String("Date")) {
        l << QStringLiteral("  $jour = date(\"d/m/Y\");");
        l << echoLigne(echoHtml(libelle(c.nom)));
        EcritSelectOperateur(l, c.nom);
        l << echoLigne(QStringLiteral("<input type=text name=") + nom + QStringLiteral(" size=10 value='$jour'><BR><BR>"));
      } else if (c.type == QLatin1String("Bool")) {
        l << echoLigne(echoHtml(libelle(c.nom)) + QStringLiteral(" :"));
        l << echoLigne(QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='' CHECKED> Tous"));
        l << echoLigne(QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='N'> Non"));
        l << echoLigne(QStringLiteral("<INPUT TYPE=radio NAME=") + nom + QStringLiteral(" VALUE='Y'> Oui<BR><BR>"));
      } else {
        l << echoLigne(echoHtml(libelle(c.nom)));
        EcritSelectOperateur(l, c.nom);
        l << echoLigne(QStringLiteral("<input type=text name=") + nom + QStringLiteral(" size=") + tailleChamp(c.taille) +
                       QStringLiteral("><BR><BR>"));
      }
    } else if (c.classe == QLatin1Char('B')) {
      listeCle(l, c, champColonne(c.nom));
    }
  }
  l << QStringLiteral("?>");
  l << QStringLiteral("  <INPUT type='submit' STYLE='") + fondBouton(p.Couleur) +
           QStringLiteral("color: FFFFFF; font-family:") + echappeHtml(p.PoliceTitres) +
           QStringLiteral("; font-style:italic; font-weight:") + p.TitresGras +
           QStringLiteral("; font-size:14pt; text-indent:10pt; cursor:hand;' value='Lancer la recherche...'>");
  l << QStringLiteral("      </FORM>") << QStringLiteral("      </TD>") << QStringLiteral("    </TR>")
    << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  return l;
}

}  // namespace zo::web
