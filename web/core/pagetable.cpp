// Concatenations build each line in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "pagetable.h"

#include <QRegularExpression>

#include "fragments.h"
#include "litteral.h"
#include "pagesphp.h"
#include "texte.h"

namespace zo::web {

namespace {

bool classe(const QString &ligne, char c) { return ligne.size() >= 17 && ligne.at(16) == QLatin1Char(c); }

struct Colonne {
  int ligne = 0;  // its line in Liste
  QString nom;
  QString type;
  QString taille;
  bool cle = false;
  bool cpt = false;
  QString reference;  // the table a foreign key refers to; empty: a plain field

  // The request field that carries the column, apart from the page's own
  // parameters; the row counter keeps its own name.
  QString champ() const { return cpt ? QStringLiteral("zocase_cpt") : champColonne(nom); }
  QString caption() const { return majuscules(Left(nom, 1)) + minuscules(Mid(nom, 2)); }
  bool numerique() const {
    static const QStringList n = {QStringLiteral("Num "), QStringLiteral("Int "), QStringLiteral("Long"),
                                  QStringLiteral("Real"), QStringLiteral("Dbl ")};
    return n.contains(type);
  }
};

// The generated page of one table, built line by line.
class Page {
 public:
  Page(const ContexteSite &c, double &LargeurLigne, int &IndexLigne)
      : c_(c), p_(c.p), LargeurLigne_(LargeurLigne), IndexLigne_(IndexLigne) {
    const ListeTriee &Liste = c.listes->Liste;
    const IndexListes &index = c.index();
    const QString &entree = c.listes->tables.at(c.IndexTable);
    table_ = Trim(Left(entree, 16));
    cle_ = Trim(Champ(entree, 17, 16));
    page_ = nomPageTable(table_);
    QString titre = Trim(index.libelle(table_));
    if (titre.isEmpty()) titre = table_;
    TITRE_ = majuscules(titre);
    for (int i : index.lignesTable(table_)) {
      const QString &ligne = Liste.at(i);
      Colonne col;
      col.ligne = i;
      col.nom = Trim(Champ(ligne, 22, 16));
      col.type = formatCanonique(Champ(ligne, 38, 4));
      col.taille = ligne.mid(43).remove(QLatin1Char(' '));
      col.cle = col.nom == cle_;
      col.cpt = col.nom == QLatin1String("zocase_cpt");
      // A foreign key's chooser reads the first table whose identifier has
      // its name; without one the column gets a plain field.
      if (classe(ligne, 'B')) col.reference = index.tableIdentifiee(col.nom);
      colonnes_ << col;
    }
  }

  QStringList ecrit() {
    entete();
    afficher();
    saisir();
    remplir();
    modifier();
    maj();
    supprimer();
    l_ << QString() << QStringLiteral("?>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l_;
  }

 private:
  QString q(const QString &x) const { return dq(x); }
  // A model text in HTML, inside a double-quoted PHP string.
  QString h(const QString &x) const { return dq(echappeHtml(x)); }
  // This page's file name in a quoted href or action.
  QString lienPage() const { return dq(lienHtml(page_)); }

  void entete() {
    // A data-changing action is taken only from a POST carrying the
    // session's token; anything else gets the refusal page.
    const QString changement =
        QStringLiteral("$zo = zocase_requete(); "
                       "if (in_array(zocase_valeur($zo, \"action\"), array(\"remplir\", \"maj\", \"supprimer\"), true)) { "
                       "$zo = zocase_envoi(); if ($zo === null) { zocase_refus(); exit; } } } ?>");
    if (utilisateursActifs(p_))
      l_ << QStringLiteral("<?php if (!isset($zo)) { require_once('") + nomFichierConnexion() +
                QStringLiteral("'); zocase_session(); header('Content-Type: text/html; charset=windows-1252'); "
                               "if (!isset($_SESSION['zocase_user'])) { zocase_refus(); exit; } ") +
                changement;
    else
      l_ << QStringLiteral("<?php if (!isset($zo)) { require_once('") + nomFichierConnexion() +
                QStringLiteral("'); zocase_session(); header('Content-Type: text/html; charset=windows-1252'); ") +
                changement;
    l_ << banniere() + QStringLiteral("<html>") << QStringLiteral("<HEAD>");
    ecritNoCache(l_);
    EcritStyle(l_, p_);
    l_ << QStringLiteral("</HEAD>")
       << QStringLiteral("<BODY") + attributCouleur("BGCOLOR", p_.CouleurFond) + attributCouleur("TEXT", p_.CouleurTextes) +
              QStringLiteral(">")
       << QStringLiteral("<CENTER>") << QStringLiteral("<?php");
    l_ << QStringLiteral("if (zocase_valeur($zo, \"action\")==\"\") {$zo[\"action\"]=\"afficher\";}");
  }

  void echo(const QString &html) { l_ << QStringLiteral("  echo \"") + html + QStringLiteral("\";"); }
  void ouvre(const char *action) {
    l_ << QStringLiteral("if ($zo[\"action\"]==\"") + utf8(action) + QStringLiteral("\")") << QStringLiteral("  {");
  }
  void connexion() { l_ << QStringLiteral("  $connexion = zocase_connexion();"); }
  void ferme() { l_ << QStringLiteral("  zocase_ferme($connexion);"); }

  QString gras(const QString &x) const {
    return titresGras(p_) ? QStringLiteral("<B>") + x + QStringLiteral("</B>") : x;
  }
  void titre() {
    echo(QStringLiteral("<FONT FACE='") + h(p_.PoliceTitres) + QStringLiteral("' SIZE=+2") +
         attributCouleur("COLOR", h(p_.Couleur)) + QStringLiteral(">") + gras(QStringLiteral("GESTION ") + h(TITRE_)) +
         QStringLiteral("</FONT>"));
  }
  void enTeteFormulaire(const char *sousTitre, const char *action) {
    echo(QStringLiteral("<HR width=70% size=4>"));
    titre();
    echo(QStringLiteral("<HR width=70% size=4>"));
    echo(QStringLiteral("<FONT FACE='") + h(p_.PoliceTitres) + QStringLiteral("' SIZE=+1") +
         attributCouleur("COLOR", h(p_.Couleur)) + QStringLiteral(">") + gras(utf8(sousTitre)) +
         QStringLiteral("</FONT><HR width=70% size=4>"));
    echo(QStringLiteral("<table>"));
    echo(QStringLiteral("<form action='") + lienPage() + QStringLiteral("' method=post>"));
    echo(QStringLiteral("<input type=hidden name=action value=") + utf8(action) + QLatin1Char('>'));
    echo(champJetonHtml());
  }
  void finFormulaire(const char *bouton) {
    echo(QStringLiteral("<tr><td colspan=2 align=center><input type=submit value=") + utf8(bouton) +
         QStringLiteral("></td></tr>"));
    echo(QStringLiteral("</form>"));
    echo(QStringLiteral("</table>"));
    echo(QStringLiteral("<HR width=70% size=4>"));
    l_ << QStringLiteral("  } ");
  }

  // The width limit of the list; none when LongTotal is not a number.
  bool limite(double *longTotal) const {
    static const QRegularExpression nombre(QStringLiteral("^[-+]?(\\d|\\.\\d)"));
    const QString s = Trim(p_.LongTotal);
    if (!nombre.match(s).hasMatch()) return false;
    *longTotal = Val(s);
    return true;
  }

  // One pass over the table's lines of Liste: the columns the list shows.
  QList<Colonne> montrees() {
    double longTotal = 0;
    const bool borne = limite(&longTotal);
    QList<Colonne> r;
    LargeurLigne_ = 0;
    const ListeTriee &Liste = c_.listes->Liste;
    // The walk over Liste stops only at the table's own lines, which
    // colonnes_ holds in the order of Liste.
    for (const Colonne &col : colonnes_) {
      IndexLigne_ = col.ligne;
      if (col.cpt) continue;
      CumuleLargeur(Liste, IndexLigne_, LargeurLigne_);
      if (borne && LargeurLigne_ > longTotal && !col.cle) return r;
      r << col;
    }
    IndexLigne_ = Liste.nombre();
    return r;
  }

  void afficher() {
    ouvre("afficher");
    connexion();
    QStringList noms;
    for (const Colonne &col : colonnes_) noms << QLatin1Char('"') + q(col.nom) + QLatin1Char('"');
    l_ << QStringLiteral("  $colonnes = array(") + noms.join(QLatin1Char(',')) + QStringLiteral(");");
    l_ << QStringLiteral("  $tri = zocase_valeur($zo, \"tri\");");
    l_ << QStringLiteral("  if (!in_array($tri, $colonnes, true)) {$tri=\"") + q(cle_) + QStringLiteral("\";}");
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(table_) +
              QStringLiteral(" order by `\" . str_replace(\"`\", \"``\", $tri) . \"` asc\");");
    l_ << utf8("  // affichage du résultat dans une table HTML");
    l_ << QStringLiteral("  if (!$connexion) {echo \"<FONT COLOR='#FF0000'><B>") +
              utf8("Connexion à la base de données impossible.") + QStringLiteral("</B></FONT>\";}");
    l_ << QStringLiteral("  if (isset($zocase_refus)) {echo \"<FONT COLOR='#FF0000'><B>") +
              utf8("Opération refusée !") + QStringLiteral("</B></FONT>\";}");
    echo(QStringLiteral("<HR width=70% size=4>"));
    titre();
    echo(QStringLiteral("<HR width=70% size=4>"));
    echo(QStringLiteral("<HR width=50% size=2>"));
    echo(QStringLiteral("<A HREF='") + lienPage() + utf8("?action=saisir'>Insérer un nouvel enregistrement</A>"));
    echo(QStringLiteral("<HR width=50% size=2>"));
    double longTotal = 0;
    echo(limite(&longTotal) && longTotal < 60 ? QStringLiteral("<table border=1 width=70%>\\n")
                                              : QStringLiteral("<table border=1>\\n"));
    echo(QStringLiteral("<tr>"));
    for (const Colonne &col : montrees())
      echo(QStringLiteral("<th") + attributCouleurNu("BGCOLOR", h(p_.Couleur)) + QStringLiteral("><A HREF='") + lienPage() +
           QStringLiteral("?action=afficher&amp;tri=") + h(url(col.nom)) + QStringLiteral("'><FONT") +
           surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'")) + QStringLiteral("><B>") +
           h(col.caption()) + QStringLiteral("</B></FONT></A></th>"));
    echo(QStringLiteral("<th colspan=2 align='center'") + attributCouleurNu("BGCOLOR", h(p_.Couleur)) +
         QStringLiteral("><FONT") + surTheme(p_, QStringLiteral(" COLOR='#FFFFFF'")) +
         QStringLiteral("><B>Actions</B></FONT></th></tr>"));
    l_ << QStringLiteral("  while ($resultat_sql instanceof mysqli_result && ($ligne = mysqli_fetch_assoc($resultat_sql)))")
       << QStringLiteral("    {");
    const QList<Colonne> lues = montrees();
    QString cellules = QStringLiteral("<tr>\"");
    for (const Colonne &col : lues) {
      if (col.cle) {
        l_ << QStringLiteral("    $ref = zocase_valeur($ligne, \"") + q(col.nom) + QStringLiteral("\");");
      } else if (col.type == QLatin1String("Date")) {
        l_ << QStringLiteral("    $ligne[\"") + q(col.nom) + QStringLiteral("\"] = zocase_date_page(zocase_valeur($ligne, \"") +
                  q(col.nom) + QStringLiteral("\"));");
      }
    }
    for (const Colonne &col : montrees()) {
      const QString valeur =
          col.cle ? QStringLiteral("$ref") : QStringLiteral("zocase_valeur($ligne, \"") + q(col.nom) + QStringLiteral("\")");
      cellules += (col.numerique() && !col.cle ? QStringLiteral(" . \"<td align=right>\" . zocase_html(")
                                               : QStringLiteral(" . \"<td>\" . zocase_html(")) +
                  valeur + QStringLiteral(") . \"</td>\"");
    }
    l_ << QStringLiteral("    echo \"") + cellules + QStringLiteral(";");
    // Changing a row opens its form by a link; deleting it posts a form
    // with the session's token.
    l_ << QStringLiteral("    echo \"<td align=center><A HREF='") + lienPage() +
              QStringLiteral("?action=modifier&amp;ref=\" . zocase_lien($ref) . \"&amp;zocase_cpt=\" . "
                             "zocase_lien(zocase_valeur($ligne, \"zocase_cpt\")) . \"'>modifier</A></td>\";");
    l_ << QStringLiteral("    echo \"<td align=center><form action='") + lienPage() +
              QStringLiteral("' method=post style='margin:0'><input type=hidden name=action value=supprimer>\";");
    l_ << QStringLiteral("    echo \"<input type=hidden name=ref value='\" . zocase_html($ref) . \"'><input type=hidden "
                         "name=zocase_cpt value='\" . zocase_html(zocase_valeur($ligne, \"zocase_cpt\")) . \"'>\";");
    l_ << QStringLiteral("    echo \"") + champJetonHtml() +
              QStringLiteral("<input type=submit value=supprimer style='border:0;padding:0;background:none;color:inherit;"
                             "text-decoration:underline;cursor:pointer'></form></td></tr>\";");
    l_ << QStringLiteral("    }");
    echo(QStringLiteral("</table>"));
    ferme();
    l_ << QStringLiteral("}");
  }

  // The chooser of a foreign key, filled from its table; `actuelle` (a PHP
  // expression) leads it when given.
  void choix(const Colonne &col, const QString &actuelle) {
    if (!actuelle.isEmpty()) l_ << QStringLiteral("  $old = ") + actuelle + QStringLiteral(";");
    connexion();
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(col.reference) +
              QStringLiteral(" order by ") + identifiant(col.nom) + QStringLiteral(" asc\");");
    echo(QStringLiteral("<tr><td>") + h(col.caption()) + QStringLiteral(" :</td><td><SELECT name=") +
         dq(valeurAttribut(col.champ())) + QLatin1Char('>'));
    if (!actuelle.isEmpty())
      l_ << QStringLiteral("  echo \"<OPTION VALUE='\" . zocase_html($old) . \"'> \" . zocase_html($old);");
    l_ << QStringLiteral("  while ($resultat_sql instanceof mysqli_result && ($option = mysqli_fetch_assoc($resultat_sql)))")
       << QStringLiteral("    {");
    l_ << QStringLiteral("    $v = zocase_valeur($option, \"") + q(col.nom) + QStringLiteral("\");");
    const QString option = QStringLiteral("echo \"<OPTION VALUE='\" . zocase_html($v) . \"'> \" . zocase_html($v);");
    l_ << (actuelle.isEmpty() ? QString(QStringLiteral("    ") + option)
                              : QString(QStringLiteral("    if ($old !== $v) {") + option + QLatin1Char('}')));
    l_ << QStringLiteral("    }");
    echo(QStringLiteral("</SELECT></td></tr>"));
    ferme();
  }

  void radios(const Colonne &col, bool ouiCoche) {
    const QString debut = QStringLiteral("<tr><td>") + h(col.caption()) + QStringLiteral(" :</td><td><INPUT TYPE=radio NAME=") +
                          dq(valeurAttribut(col.champ()));
    echo(debut + (ouiCoche ? QStringLiteral(" VALUE='N'> Non") : QStringLiteral(" VALUE='N' CHECKED> Non")));
    echo(QStringLiteral("<INPUT TYPE=radio NAME=") + dq(valeurAttribut(col.champ())) +
         (ouiCoche ? QStringLiteral(" VALUE='Y' CHECKED> Oui</td></tr>") : QStringLiteral(" VALUE='Y'> Oui</td></tr>")));
  }

  // One field of a form; `valeur` is the PHP expression of the stored value
  // (change form) or empty (entry form).
  void champ(const Colonne &col, const QString &valeur) {
    const bool change = !valeur.isEmpty();
    const QString debut = QStringLiteral("<tr><td>") + h(col.caption()) + QStringLiteral(" :</td><td><input type=text name=") +
                          dq(valeurAttribut(col.champ()));
    if (!col.reference.isEmpty() && !col.cpt) {
      choix(col, valeur);
    } else if (col.type == QLatin1String("Date")) {
      const QString v = change ? QStringLiteral("zocase_html(zocase_date_page(") + valeur + QStringLiteral("))")
                               : QStringLiteral("date(\"d/m/Y\")");
      echo(debut + QStringLiteral(" size=10 value='\" . ") + v + QStringLiteral(" . \"'></td></tr>"));
    } else if (col.type == QLatin1String("Bool")) {
      if (!change) {
        radios(col, false);
      } else {
        l_ << QStringLiteral("  if (") + valeur + QStringLiteral("==\"N\") {");
        radios(col, false);
        l_ << QStringLiteral("  } else {");
        radios(col, true);
        l_ << QStringLiteral("  };");
      }
    } else if (col.cpt) {
      echo(QStringLiteral("<tr><td></td><td><input type=hidden name=zocase_cpt size=") + h(tailleChamp(col.taille)) +
           (change ? QStringLiteral(" value='\" . zocase_html(") + valeur + QStringLiteral(") . \"'") : QString()) +
           QStringLiteral("></td></tr>"));
    } else {
      echo(debut + QStringLiteral(" size=") + h(tailleChamp(col.taille)) +
           (change ? QStringLiteral(" value='\" . zocase_html(") + valeur + QStringLiteral(") . \"'") : QString()) +
           QStringLiteral("></td></tr>"));
    }
  }

  void saisir() {
    ouvre("saisir");
    enTeteFormulaire("Création", "remplir");
    for (const Colonne &col : colonnes_) champ(col, QString());
    finFormulaire("Enregistrer");
  }

  // The values of the row from the request, in the table's column order;
  // zocase_cpt from the request (update) or NULL (insert).
  void valeurs(bool cptDemande) {
    l_ << QStringLiteral("  $val = array();");
    for (const Colonne &col : colonnes_) {
      const QString source = QStringLiteral("zocase_valeur($zo, \"") + q(col.champ()) + QStringLiteral("\")");
      QString expression;
      if (col.cpt) expression = cptDemande ? source : QStringLiteral("null");
      else if (col.type == QLatin1String("Date")) expression = QStringLiteral("zocase_date_base(") + source + QLatin1Char(')');
      else if (col.type == QLatin1String("Char")) expression = source;
      else expression = QStringLiteral("zocase_nul(") + source + QLatin1Char(')');
      l_ << QStringLiteral("  $val[\"") + q(col.nom) + QStringLiteral("\"] = ") + expression + QLatin1Char(';');
    }
  }

  // Closes the connection, tells a refused statement and shows the list
  // again by running this page once more with the action "afficher".
  void recharge() {
    l_ << QStringLiteral("  if ($resultat_sql === false) {$zocase_refus = 1;}");
    ferme();
    // The file named as on disk, its name's bytes in UTF-8.
    l_ << QStringLiteral("if (file_exists(__DIR__ . \"/") + nomFichierPhp(page_) + QStringLiteral("\")) {");
    l_ << QStringLiteral("$zo = array(\"action\" => \"afficher\");");
    l_ << QStringLiteral("include(__DIR__ . \"/") + nomFichierPhp(page_) + QStringLiteral("\");");
    l_ << QStringLiteral("    } ") << QStringLiteral("  }");
  }

  void remplir() {
    ouvre("remplir");
    connexion();
    valeurs(false);
    QStringList marques;
    for (qsizetype i = 0; i < colonnes_.size(); ++i) marques << QStringLiteral("?");
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"insert into ") + identifiant(table_) +
              QStringLiteral(" values (") + marques.join(QLatin1Char(',')) + QStringLiteral(")\", $val);");
    recharge();
  }

  void modifier() {
    ouvre("modifier");
    connexion();
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"select * from ") + identifiant(table_) +
              QStringLiteral(" where `zocase_cpt` = ?\", array(zocase_valeur($zo, \"zocase_cpt\")));");
    l_ << QStringLiteral("  $ligne = ($resultat_sql instanceof mysqli_result) ? mysqli_fetch_assoc($resultat_sql) : null;");
    l_ << QStringLiteral("  $ref = zocase_valeur($ligne, \"") + q(cle_) + QStringLiteral("\");");
    ferme();
    enTeteFormulaire("Modification", "maj");
    echo(QStringLiteral("<input type=hidden name=oldref value='\" . zocase_html($ref) . \"'>"));
    for (const Colonne &col : colonnes_)
      champ(col, col.cle ? QStringLiteral("$ref") : QStringLiteral("zocase_valeur($ligne, \"") + q(col.nom) + QStringLiteral("\")"));
    finFormulaire("Modifier");
  }

  void maj() {
    ouvre("maj");
    connexion();
    valeurs(true);
    QStringList affectations;
    for (const Colonne &col : colonnes_) affectations << identifiant(col.nom) + QStringLiteral("=?");
    l_ << QStringLiteral("  $val[] = zocase_valeur($zo, \"zocase_cpt\");");
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"update ") + identifiant(table_) +
              QStringLiteral(" set ") + affectations.join(QLatin1Char(',')) +
              QStringLiteral(" where `zocase_cpt`=?\", $val);");
    recharge();
  }

  void supprimer() {
    ouvre("supprimer");
    connexion();
    l_ << QStringLiteral("  $resultat_sql = zocase_sql($connexion, \"delete from ") + identifiant(table_) +
              QStringLiteral(" where `zocase_cpt` = ?\", array(zocase_valeur($zo, \"zocase_cpt\")));");
    recharge();
  }

  const ContexteSite &c_;
  const PreferencesWeb &p_;
  double &LargeurLigne_;
  int &IndexLigne_;
  QString table_, cle_, page_, TITRE_;
  QList<Colonne> colonnes_;
  QStringList l_;
};

}  // namespace

QStringList GenerePageTable(const ContexteSite &c, double &LargeurLigne, int &IndexLigne) {
  if (!c.listes || c.IndexTable < 0 || c.IndexTable >= c.listes->tables.size()) return {};
  return Page(c, LargeurLigne, IndexLigne).ecrit();
}

}  // namespace zo::web
