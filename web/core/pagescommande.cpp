// The shop's order form, "cmd_«nombase».php3": the head with its scripts
// (printing, the check before sending, the customer's cookies), then the
// order read from the product table by the basket's keys, with its totals
// and text copy, the customer form and the terms of sale.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cadresboutique.h"
#include "etapesboutique.h"
#include "fragments.h"
#include "litteral.h"
#include "modeletexte.h"
#include "pagesphp.h"
#include "produitboutique.h"
#include "texte.h"
#include "zo_web_modeles.h"

namespace zo::web {

using namespace boutique;
namespace gabaritCommande = modeles::boncommande;

namespace {

// The most lines a basket may have: a longer one is refused before the
// product table is read.
constexpr int kLignesPanier = 1000;

struct ChampCommande {
  const char *champ;
  const char *message;
  const char *cookie;
};
constexpr ChampCommande kChamps[] = {
    {"nom", "Vous devez saisir votre nom !", "ZoCaseNom"},
    {"adresse", "Vous devez saisir votre adresse !", "ZoCaseAdr"},
    {"cp", "Vous devez saisir votre code postal !", "ZoCaseCP"},
    {"ville", "Vous devez saisir votre ville !", "ZoCaseVille"},
    {"telephone", "Vous devez saisir votre numéro de téléphone !", "ZoCaseTel"},
};

class PageCommande {
 public:
  explicit PageCommande(const RunBoutique &run)
      : run_(run), o_(run.options), p_(run.p()), produit_(litProduit(run)), gras_(titresGras(run.p())) {
    // The columns the boxes name, as the table spells them.
    reference_ = colonneProduit(produit_, o_.TabRef);
    prix_ = colonneProduit(produit_, o_.TabPrx);
    colonnePort_ = colonneProduit(produit_, o_.TabPrt);
    nom_ = !p_.MultiLibel ? colonneProduit(produit_, o_.TabInt) : run.lib.isEmpty() ? reference_ : run.lib.first();
    port_ = o_.aPort();
    QFile f(run.chemin(QStringLiteral("conditions.txt")));
    conditions_ = QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly);
    // The terms are shown whole, up to 32,767 bytes.
    if (conditions_) texteConditions_ = depuisAnsi(f.read(32767));
  }

  QStringList ecrit() {
    enteteBoutique(l_, run_.nomBase, true, true);
    EcritStyleBoutique(l_, p_);
    QStringList controles, poses, lus;
    for (const ChampCommande &c : kChamps) {
      const ValeursModele v{{u"champ", utf8(c.champ)}, {u"message", utf8(c.message)}, {u"cookie", utf8(c.cookie)}};
      controles << lignesModele(gabaritCommande::controle, v);
      poses << lignesModele(gabaritCommande::cookiePose, v);
      lus << lignesModele(gabaritCommande::cookieLu, v);
    }
    l_ << lignesModele(
        gabaritCommande::scripts,
        ValeursModele()
            .lignes(u"controles", controles)
            .lignes(u"acceptation", conditions_ ? lignesModele(gabaritCommande::acceptation) : QStringList())
            .lignes(u"cookiesPoses", poses)
            .lignes(u"cookiesLus", lus));
    corps();
    return l_;
  }

 private:
  QString enGras(const QString &x, bool oui) const {
    return oui ? QStringLiteral("<b>") + x + QStringLiteral("</b>") : x;
  }
  QString q(const QString &x) const { return echoHtml(x); }
  // A heading of the order table: the first letter upper-cased, the rest
  // lower-cased and trimmed.
  QString titreColonne(const QString &x) const { return majuscules(Left(x, 1)) + Trim(minuscules(Mid(x, 2))); }

  void corps() {
    l_ << lignesModele(gabaritCommande::corps, {{u"couleurs", couleursCorps(p_.CouleurFond, p_.CouleurTextes)},
                                                {u"policeTitres", echappeHtml(p_.PoliceTitres)},
                                                {u"couleur", attributCouleur("COLOR", p_.Couleur)},
                                                {u"titre", gras_ ? QStringLiteral("<B>Bon de commande</B>")
                                                                 : QStringLiteral("Bon de commande")},
                                                {u"espaceFinal", QStringLiteral(" ")},
                                                {u"vendeur", echappeHtml(p_.vendeur[3])}});
    // Loaded without the basket, the page posts the basket's keys and
    // quantities to itself.
    l_ << lignesModele(gabaritCommande::envoiPanier, {{u"action", url(pageCommande(run_.nomBase))}});
    commande();
    client();
    adresse();
  }

  // The basket's keys and quantities, sent by the page to itself: a basket
  // of more than kLignesPanier lines is refused before any query; the
  // products are read from the product table by their keys in one query;
  // a product named
  // again adds its quantity to the first, so that the check of 1 to 9999
  // holds per product (a wrong quantity stays wrong). An order with a
  // quantity that is not a whole number from 1 to 9999 is refused whole: the
  // message, and neither the order nor its form.
  void commande() {
    const QString PT = q(p_.PoliceTitres);
    const QString fondTheme = attributCouleurNu("bgcolor", q(p_.Couleur));
    const QString texteTheme = attributCouleurNu("COLOR", q(p_.Couleur));
    const QString blanc = surTheme(p_, QStringLiteral(" COLOR=#FFFFFF"));
    QStringList titres;
    for (const QString &titre : {q(titreColonne(o_.TabRef)), q(titreColonne(o_.TabInt)), utf8("Qté"),
                                 q(titreColonne(o_.TabPrx)), utf8("Montant")})
      titres << lignesModele(
          gabaritCommande::titre,
          {{u"fondTheme", fondTheme}, {u"policeTitres", PT}, {u"blanc", blanc}, {u"titre", enGras(titre, gras_)}});
    const auto v = [](const QString &colonne) {
      return QStringLiteral("zocase_valeur($article[0], \"") + dq(colonne) + QStringLiteral("\")");
    };
    // A line is named by every column of a key of several columns; its link
    // looks up the reference alone.
    const QStringList nommees = colonnesReference(produit_, reference_);
    const QStringList fraisPort =
        !port_ ? QStringList()
               : lignesModele(
                     gabaritCommande::fraisPort,
                     {{u"policeTitres", PT},
                      {u"texteTheme", texteTheme},
                      {u"titre", enGras(QStringLiteral("Frais de port :"), p_.PoliceGras == QLatin1String("Bold"))},
                      {u"fondTheme", fondTheme},
                      {u"police", q(p_.Police)},
                      {u"blanc", blanc}});
    l_ << lignesModele(
        gabaritCommande::commande,
        ValeursModele{
            {u"table", identifiant(produit_.table)},
            {u"lues", colonnesLues(colonnesReelles(produit_))},
            {u"ligneLue", ligneLue(produit_, QStringLiteral("$ligne"))},
            {u"lignesPanier", QString::number(kLignesPanier)},
            {u"ref", referenceLue(nommees, v)},
            {u"clef", v(reference_)},
            {u"nom", v(nom_)},
            {u"prix", v(prix_)},
            {u"port", port_ ? v(colonnePort_) : QStringLiteral("\"0\"")},
            // Shipping per unit, or a percentage of the line.
            {u"lignePort",
             o_.typePort() == PortBoutique::Montant
                 ? QStringLiteral("$ligneport = zocase_centimes(zocase_fois(zocase_nombre_lu($quantite), $port));")
                 : QStringLiteral("$ligneport = zocase_centimes(zocase_fois(zocase_fois(zocase_nombre_lu($quantite), $prix), "
                                  "$port), 2);")},
            {u"policeTitres", PT},
            {u"texteTheme", texteTheme},
            {u"liste", dq(lienHtml(pageListe(run_.nomBase)))},
            {u"tri", q(urlPage(reference_))},
            {u"rowspan", port_ ? QStringLiteral(" rowspan=3") : QString()},
            {u"fondTheme", fondTheme},
            {u"blanc", blanc},
            {u"montantTotal", enGras(QStringLiteral("Montant Total :"), gras_)},
        }
            .lignes(u"titres", titres)
            .lignes(u"fraisPort", fraisPort));
  }

  void client() {
    l_ << lignesModele(
        gabaritCommande::client,
        ValeursModele{{u"vendeur", echappeHtml(p_.vendeur[0])},
                      {u"fondBouton", fondBouton(p_.Couleur)},
                      {u"policeTitres", echappeHtml(p_.PoliceTitres)},
                      {u"titresGras", p_.TitresGras}}
            .lignes(u"livraison", p_.Livraison ? lignesModele(gabaritCommande::livraison) : QStringList())
            .lignes(u"conditions", conditions_ ? conditions() : QStringList()));
  }

  // The terms of sale, before the button that sends the order: shown whole
  // in a box, or opened by a button.
  QStringList conditions() const {
    QStringList lecture;
    if (p_.Conditions == QLatin1String("TEXTE")) {
      QString texte = texteConditions_;
      texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
      if (texte.endsWith(QLatin1Char('\n'))) texte.chop(1);
      lecture = lignesModele(gabaritCommande::conditionsTexte,
                             ValeursModele().lignes(u"texte", echappeHtml(texte).split(QLatin1Char('\n'))));
    } else {
      lecture = lignesModele(gabaritCommande::conditionsBouton,
                             {{u"couleur", p_.CouleurTextes.isEmpty()
                                               ? QString()
                                               : QStringLiteral("color: ") + p_.CouleurTextes + QStringLiteral("; ")}});
    }
    return lignesModele(gabaritCommande::conditions, ValeursModele().lignes(u"lecture", lecture));
  }

  void adresse() {
    l_ << lignesModele(gabaritCommande::adresse, {{u"espaceFinal", QStringLiteral(" ")},
                                                  {u"policeTitres", echappeHtml(p_.PoliceTitres)},
                                                  {u"couleur", attributCouleurNu("COLOR", p_.Couleur)},
                                                  {u"gras", gras_ ? QStringLiteral("<b>") : QString()},
                                                  {u"vendeur1", echappeHtml(p_.vendeur[0])},
                                                  {u"vendeur2", echappeHtml(p_.vendeur[1])},
                                                  {u"vendeur3", echappeHtml(p_.vendeur[2])},
                                                  {u"finGras", gras_ ? QStringLiteral("</b>") : QString()}});
  }

  const RunBoutique &run_;
  const OptionsBoutique &o_;
  const PreferencesWeb &p_;
  const Produit produit_;
  const bool gras_;
  QString reference_, prix_, colonnePort_, nom_;
  bool port_ = false;
  bool conditions_ = false;
  QString texteConditions_;
  QStringList l_;
};

}  // namespace

QStringList GenereBonCommande(RunBoutique &run) { return PageCommande(run).ecrit(); }

}  // namespace zo::web
