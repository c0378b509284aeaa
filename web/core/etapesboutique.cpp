#include "etapesboutique.h"

#include "fragments.h"
#include "imagesboutique.h"
#include "pagesphp.h"

namespace zo::web {

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

IssueAppel issue(bool ok) { return ok ? IssueAppel::Ecrit : IssueAppel::Echec; }

// A page step: the writer's lines written into the step's file.
AppelEtape page(QStringList (*ecrivain)(RunBoutique &)) {
  return [ecrivain](RunBoutique &r, const QString &fichier) {
    return issue(ecritPage(r.chemin(fichier), ecrivain(r)));
  };
}

// A page step whose writer takes the menu's side.
AppelEtape cote(QStringList (*ecrivain)(RunBoutique &, bool), bool vertical) {
  return [ecrivain, vertical](RunBoutique &r, const QString &fichier) {
    return issue(ecritPage(r.chemin(fichier), ecrivain(r, vertical)));
  };
}

// A picture written whole.
AppelEtape image(bool (*ecrivain)(const QString &)) {
  return [ecrivain](RunBoutique &r, const QString &) { return issue(ecrivain(r.dossier)); };
}

// The two halves of a picture.
AppelEtape tete(bool (*ecrivain)(const QString &, Fichier2 &)) {
  return [ecrivain](RunBoutique &r, const QString &) { return issue(ecrivain(r.dossier, r.fichier2)); };
}
AppelEtape queue(bool (*ecrivain)(Fichier2 &)) {
  return [ecrivain](RunBoutique &r, const QString &) { return issue(ecrivain(r.fichier2)); };
}

IssueAppel connexion(RunBoutique &r, const QString &fichier) {
  return issue(ecritPage(r.chemin(fichier), lignesConnexion(r.nomBase, r.p())));
}

// The start page, written only when no file of that name exists.
IssueAppel compteur(RunBoutique &r, const QString &fichier) {
  bool ecrit = false;
  if (!GenereCompteur(r.dossier, fichier, QStringLiteral("zocase_btq"), r.p(), &ecrit)) return IssueAppel::Echec;
  return ecrit ? IssueAppel::Ecrit : IssueAppel::Garde;
}

IssueAppel index(RunBoutique &r, const QString &) { return issue(GenereIndex(r.dossier, r.nomBase, r.p())); }

}  // namespace

const std::vector<EtapeBoutique> &etapesBoutique() {
  using C = ConditionEtape;
  static const std::vector<EtapeBoutique> etapes = {
      {t("Boutiq.php3"), C::MenuHaut, {cote(GenereBoutiqueCadres, false)}},
      {t("Boutiq.php3"), C::MenuGauche, {cote(GenereBoutiqueCadres, true)}},
      {t("btqmenu.htm"), C::MenuHaut, {cote(GenereMenuBoutique, false)}},
      {t("btqmenu.htm"), C::MenuGauche, {cote(GenereMenuBoutique, true)}},
      {t("boutiq.gif"), C::Caddy, {image(GenereGifCaddy)}},
      {t("boutiq.gif"), C::Panier, {tete(GenereGifPanier1), queue(GenereGifPanier2)}},
      {t("boutiq.gif"), C::Paquet, {tete(GenereGifPaquet1), queue(GenereGifPaquet2)}},
      // The include holding the database accounts, required by every page
      // of the shop that connects.
      {nomFichierConnexion(), C::Toujours, {connexion}},
      {t("btqvide.php3"), C::Toujours, {compteur}},
      {t("Sel_«nombase».php3"), C::Toujours, {page(GenereSelectionProduits)}},
      {t("nophoto.gif"), C::Toujours, {image(GenereGifNoPhoto)}},
      {t("devise.gif"), C::Toujours, {image(GenereGifDevise)}},
      {t("Btq_«nombase».php3"), C::Toujours, {page(GenereListeProduits)}},
      {t("cmd_«nombase».php3"), C::Toujours, {page(GenereBonCommande)}},
      {t("select.gif"), C::MenuHaut, {tete(GenereGifSelectH1), queue(GenereGifSelectH2)}},
      {t("selectn.gif"), C::MenuHaut, {tete(GenereGifSelectNH1), queue(GenereGifSelectNH2)}},
      {t("select.gif"), C::MenuGauche, {tete(GenereGifSelectV1), queue(GenereGifSelectV2)}},
      {t("selectn.gif"), C::MenuGauche, {tete(GenereGifSelectNV1), queue(GenereGifSelectNV2)}},
      {t("commande.gif"), C::Toujours, {tete(GenereGifCommande1), queue(GenereGifCommande2)}},
      {t("commanden.gif"), C::Toujours, {tete(GenereGifCommandeN1), queue(GenereGifCommandeN2)}},
      {t("photo.gif"), C::Toujours, {image(GenereGifPhoto)}},
      {t("index.php3"), C::Toujours, {index}},
  };
  return etapes;
}

QString nomFichierEtape(const EtapeBoutique &etape, const QString &nomBase) {
  QString nom = etape.fichier;
  return nom.replace(t("«nombase»"), nomBase);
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
