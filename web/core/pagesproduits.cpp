// The shop pages' shared pieces and the product search page.

#include "fragments.h"
#include "lignesweb.h"
#include "listesmodele.h"
#include "modeletexte.h"
#include "etapesboutique.h"
#include "cadresboutique.h"
#include "motdepasse.h"
#include "pagesphp.h"
#include "produitboutique.h"
#include "profil.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

namespace boutique {

Produit litProduit(const RunBoutique &run) {
  Produit r;
  r.nom = run.options.tableProduit();
  r.table = Trim(NormaliseNom(r.nom));
  if (!run.entreeProduit.isEmpty()) {
    const LigneIdentifiant entree = LigneIdentifiant::depuisTexte(run.entreeProduit);
    r.table = Trim(entree.table);
    r.cle = Trim(entree.cle);
  }
  const IndexListes index(run.listes);
  for (const QString &texte : lignesProduit(run.listes, r.nom)) {
    const LigneColonneWeb ligne = LigneColonneWeb::depuisTexte(texte);
    ColonneProduit c;
    c.nom = Trim(ligne.colonne);
    c.classe = ligne.classe;
    c.type = ligne.format;
    c.taille = Trim(ligne.taille);
    // The users' password hashes are never shown nor searched.
    if (colonneMotDePasse(r.table, c.nom)) continue;
    if (c.classe == QLatin1Char('B')) {
      c.reference = index.tableIdentifiee(c.nom);
      // A marked column naming no table's identifier (the own number of a
      // table identified within another one) is searched as typed.
      if (c.reference.isEmpty()) c.classe = QLatin1Char('C');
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

QStringList colonnesReelles(const Produit &produit) {
  QStringList r;
  for (const ColonneProduit &c : produit.colonnes)
    if (formatReel(c.type)) r << c.nom;
  return r;
}

QString ligneLue(const Produit &produit, const QString &ligne) {
  const QStringList reels = colonnesReelles(produit);
  return reels.isEmpty() ? ligne : QStringLiteral("zocase_reels(") + ligne + QStringLiteral(", ") + tableauReels(reels) + QLatin1Char(')');
}

QStringList colonnesReference(const Produit &produit, const QString &reference) {
  QStringList cle;
  for (const ColonneProduit &c : produit.colonnes)
    if (c.classe == QLatin1Char('A')) cle << c.nom;
  if (cle.size() < 2) return {reference};
  return cle.contains(reference) ? cle : QStringList{reference} + cle;
}

QString referenceLue(const QStringList &colonnes, const std::function<QString(const QString &)> &valeur) {
  QStringList r;
  for (const QString &c : colonnes) r << valeur(c);
  return QStringLiteral("zocase_reference(array(") + r.join(QStringLiteral(", ")) + QStringLiteral("))");
}

bool commencePar(const QString &colonne, const QString &prefixe) {
  const QString debut = nomReplie(prefixe);
  return nomReplie(colonne).startsWith(debut);
}

QString pageListe(const QString &nomBase) { return QStringLiteral("Btq_") + nomBase + QStringLiteral(".php3"); }
QString pageCommande(const QString &nomBase) { return QStringLiteral("cmd_") + nomBase + QStringLiteral(".php3"); }

QString echoHtml(const QString &texte) { return dq(echappeHtml(texte)); }

QString echoLigne(const QString &texte) { return QStringLiteral("  echo \"") + texte + QStringLiteral("\";"); }

QString libelle(const QString &nom) { return majuscules(Left(nom, 1)) + minuscules(Mid(nom, 2)); }

void enteteBoutique(QStringList &l, const QString &nomBase, bool requete, bool quotesSimples) {
  TeteBoutique tete;
  tete.nomBase = nomBase;
  tete.revisite = true;
  tete.quotesSimples = quotesSimples;
  tete.connexion = true;
  tete.requete = requete;
  ecritTeteBoutique(l, tete);
}

}  // namespace boutique

using namespace boutique;


namespace {

namespace gabaritSelection = modeles::selectiontable;
namespace gabaritProduits = modeles::selectionproduits;

// The criterion of one product column: a comparison chooser and a box (a
// date box starts on today), three radio buttons for yes/no, or for a
// foreign key a chooser filled from the table whose identifier it is (a
// marked column naming no table comes as class C). Class D columns get none.
QStringList critere(const ColonneProduit &c) {
  const ValeursModele v{{u"libelle", echoHtml(libelle(c.nom))},
                        {u"nom", dq(valeurAttribut(champColonne(c.nom)))},
                        {u"taille", tailleChamp(c.taille)},
                        {u"table", identifiant(c.reference)},
                        {u"colonne", identifiant(c.nom)}};
  // A chooser filled from the database also tells that it cannot reach it.
  const QStringList finChoix{finChoixCle()};
  QStringList operateur;
  EcritSelectOperateur(operateur, c.nom);
  if (c.classe == QLatin1Char('B')) {
    if (c.reference.isEmpty()) return lignesModele(gabaritSelection::choixVide, v);
    // Each key offered as the list page reads it (a date as dd/mm/yyyy).
    const QString lue = QStringLiteral("zocase_valeur($ligne, \"") + dq(c.nom) + QStringLiteral("\")");
    return lignesModele(gabaritProduits::choix, ValeursModele(v)
                                                    .texte(u"lues", clesLues(c.type, c.nom))
                                                    .texte(u"lue", cleOfferte(c.type, lue))
                                                    .lignes(u"finChoix", finChoix));
  }
  if (c.classe != QLatin1Char('A') && c.classe != QLatin1Char('C')) return {};
  if (c.type == QLatin1String("Date"))
    return lignesModele(gabaritProduits::date, ValeursModele(v).lignes(u"operateur", operateur));
  if (c.type == QLatin1String("Bool")) return lignesModele(gabaritSelection::ouiNon, v);
  return lignesModele(gabaritSelection::texte, ValeursModele(v).lignes(u"operateur", operateur));
}

}  // namespace

QStringList GenereSelectionProduits(RunBoutique &run) {
  const PreferencesWeb &p = run.p();
  const Produit produit = litProduit(run);
  const bool gras = titresGras(p);
  QStringList tete, style, criteres;
  enteteBoutique(tete, run.nomBase, false, false);
  EcritStyle(style, p);
  for (const ColonneProduit &c : produit.colonnes) criteres << critere(c);
  const QStringList titre =
      run.positionProduit < 0
          ? QStringList()
          : lignesModele(gabaritProduits::titre, {{u"produit", echappeHtml(minuscules(produit.nom))}});
  return lignesModele(
      gabaritProduits::page,
      ValeursModele{{u"couleurs", couleursCorps(p.CouleurFond, p.CouleurTextes)},
                    {u"fond", attributCouleur("BGCOLOR", p.Couleur)},
                    {u"policeTitres", echappeHtml(p.PoliceTitres)},
                    {u"blanc", surTheme(p, QStringLiteral(" COLOR='#FFFFFF'"))},
                    {u"gras", gras ? QStringLiteral("<B>") : QString()},
                    {u"finGras", gras ? QStringLiteral("</B>") : QString()},
                    {u"action", lienHtml(pageListe(run.nomBase)) + QStringLiteral("?tri=") +
                                    echappeHtml(urlPage(produit.cle))},
                    {u"fondBouton", fondBouton(p.Couleur)},
                    {u"titresGras", p.TitresGras}}
          .lignes(u"tete", tete)
          .lignes(u"style", style)
          .lignes(u"titre", titre)
          .lignes(u"criteres", criteres));
}

}  // namespace zo::web
