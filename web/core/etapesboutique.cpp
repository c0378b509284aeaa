#include "etapesboutique.h"

#include "fragments.h"
#include "imagesboutique.h"
#include "litteral.h"
#include "marquemodele.h"
#include "pagesphp.h"

namespace zo::web {

namespace {

IssueAppel issue(bool ok) { return ok ? IssueAppel::Ecrit : IssueAppel::Echec; }

// The issue of a file put into the run's batch as number `numero`.
IssueAppel enLot(RunBoutique &r, int numero) {
  r.numeroLot = numero;
  return issue(numero >= 0);
}

// A page written into the step's file, marked as the model's.
IssueAppel ecritEtape(RunBoutique &r, const QString &fichier, const QStringList &lignes) {
  return enLot(r, r.lot.ajoute(r.chemin(fichier), lignesAnsi(avecMarque(fichier, r.modele, lignes))));
}

// A page step: the writer's lines written into the step's file.
AppelEtape page(QStringList (*ecrivain)(RunBoutique &)) {
  return [ecrivain](RunBoutique &r, const QString &fichier) { return ecritEtape(r, fichier, ecrivain(r)); };
}

// A page step whose writer takes the menu's side.
AppelEtape cote(QStringList (*ecrivain)(RunBoutique &, bool), bool vertical) {
  return [ecrivain, vertical](RunBoutique &r, const QString &fichier) {
    return ecritEtape(r, fichier, ecrivain(r, vertical));
  };
}

// A picture of the catalogue written whole.
AppelEtape image(const char *nom) {
  return [nom](RunBoutique &r, const QString &) {
    return enLot(r, ajouteImage(r.lot, r.dossier, QString::fromLatin1(nom)));
  };
}

// The two halves of a picture.
AppelEtape tete(bool (*ecrivain)(const QString &, Fichier2 &)) {
  return [ecrivain](RunBoutique &r, const QString &) { return issue(ecrivain(r.dossier, r.fichier2)); };
}
AppelEtape queue(bool (*ecrivain)(Fichier2 &)) {
  return [ecrivain](RunBoutique &r, const QString &) {
    return ecrivain(r.fichier2) ? enLot(r, r.fichier2.numeroLot()) : IssueAppel::Echec;
  };
}

IssueAppel connexion(RunBoutique &r, const QString &fichier) {
  return ecritEtape(r, fichier, lignesConnexion(r.nomBase, r.p()));
}

// The start page, written only when no file of that name exists.
IssueAppel compteur(RunBoutique &r, const QString &fichier) {
  const int numero = ajouteCompteur(r.lot, r.dossier, fichier, QStringLiteral("zocase_btq"), r.modele, r.p());
  return numero == kComptePresent ? IssueAppel::Garde : enLot(r, numero);
}

// The index, last into the batch: the run tells whether it is written once
// the batch is in place.
IssueAppel index(RunBoutique &r, const QString &) {
  r.index.emplace(r.dossier, r.modele, r.p());
  r.index->ajoute(r.lot, r.aVenir);
  return IssueAppel::Ecrit;
}

}  // namespace

const std::vector<EtapeBoutique> &etapesBoutique() {
  using C = ConditionEtape;
  static const std::vector<EtapeBoutique> etapes = {
      {utf8("Boutiq.php3"), C::MenuHaut, {cote(GenereBoutiqueCadres, false)}},
      {utf8("Boutiq.php3"), C::MenuGauche, {cote(GenereBoutiqueCadres, true)}},
      {utf8("btqmenu.htm"), C::MenuHaut, {cote(GenereMenuBoutique, false)}},
      {utf8("btqmenu.htm"), C::MenuGauche, {cote(GenereMenuBoutique, true)}},
      {utf8("boutiq.gif"), C::Caddy, {image("caddy")}},
      {utf8("boutiq.gif"), C::Panier, {tete(GenereGifPanier1), queue(GenereGifPanier2)}},
      {utf8("boutiq.gif"), C::Paquet, {tete(GenereGifPaquet1), queue(GenereGifPaquet2)}},
      // The include holding the database accounts, required by every page
      // of the shop that connects.
      {utf8("«connexion»"), C::Toujours, {connexion}},
      {utf8("btqvide.php3"), C::Toujours, {compteur}},
      {utf8("«selection»"), C::Toujours, {page(GenereSelectionProduits)}},
      {utf8("nophoto.gif"), C::Toujours, {image("nophoto")}},
      {utf8("devise.gif"), C::Toujours, {image("devise")}},
      {utf8("Btq_«nombase».php3"), C::Toujours, {page(GenereListeProduits)}},
      {utf8("cmd_«nombase».php3"), C::Toujours, {page(GenereBonCommande)}},
      {utf8("select.gif"), C::MenuHaut, {tete(GenereGifSelectH1), queue(GenereGifSelectH2)}},
      {utf8("selectn.gif"), C::MenuHaut, {tete(GenereGifSelectNH1), queue(GenereGifSelectNH2)}},
      {utf8("select.gif"), C::MenuGauche, {tete(GenereGifSelectV1), queue(GenereGifSelectV2)}},
      {utf8("selectn.gif"), C::MenuGauche, {tete(GenereGifSelectNV1), queue(GenereGifSelectNV2)}},
      {utf8("commande.gif"), C::Toujours, {tete(GenereGifCommande1), queue(GenereGifCommande2)}},
      {utf8("commanden.gif"), C::Toujours, {tete(GenereGifCommandeN1), queue(GenereGifCommandeN2)}},
      {utf8("photo.gif"), C::Toujours, {image("photo")}},
      {utf8("index.php3"), C::Toujours, {index}},
  };
  return etapes;
}

QString nomFichierEtape(const EtapeBoutique &etape, const RunBoutique &run) {
  QString nom = etape.fichier;
  return nom.replace(utf8("«connexion»"), nomFichierConnexion(run.nomBase))
      .replace(utf8("«selection»"), run.pageSelection)
      .replace(utf8("«nombase»"), run.nomBase);
}

bool conditionRemplie(ConditionEtape condition, const OptionsBoutique &options) {
  switch (condition) {
    case ConditionEtape::Toujours: return true;
    case ConditionEtape::MenuHaut: return !options.menuVertical();
    case ConditionEtape::MenuGauche: return options.menuVertical();
    case ConditionEtape::Caddy: return options.Imag == ImageBoutique::Caddy;
    case ConditionEtape::Panier: return options.Imag == ImageBoutique::Panier;
    case ConditionEtape::Paquet: return options.Imag == ImageBoutique::Paquet;
  }
  return false;
}

}  // namespace zo::web
