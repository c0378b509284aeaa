#include "apercu.h"

#include <QDir>
#include <QFileInfo>

#include "codeutilisateur.h"
#include "fichiers.h"
#include "generationvb.h"
#include "plateforme.h"
#include "profil.h"
#include "texte.h"

namespace zo::proto {

namespace {

// The first character upper-cased.
QString initialeMajuscule(const QString &texte) {
  if (texte.isEmpty()) return texte;
  return majuscule(texte.at(0)) + texte.mid(1);
}

// One path component: "/", "\" and NUL become "_".
QString composant(QString nom) {
  for (QChar &c : nom)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0)) c = QLatin1Char('_');
  return nom;
}

}  // namespace

MenusApercu::MenusApercu() {
  for (int k = 0; k < kMenusApercu; ++k) men[size_t(k)].items.insert(0, ItemApercu{captionModele(k), true, true});
}

QString MenusApercu::captionModele(int menu) { return QStringLiteral("sm%1").arg(menu); }

void MenusApercu::construit(const ModeleTraitement &m) {
  caption = m.TitreAppli;
  for (int k = 0; k < kMenusApercu; ++k) {
    MenuApercu &menu = men[size_t(k)];
    menu.visible = false;
    menu.items.clear();
    menu.items.insert(0, ItemApercu{captionModele(k), true, true});
  }
  const int nombre = qMin(kMenusApercu, m.menus.nombre());
  for (int k = 0; k < nombre; ++k) {
    MenuApercu &menu = men[size_t(k)];
    const QString titre = LigneMenu::depuisTexte(m.menus.at(k)).titre;
    menu.caption = QStringLiteral("&") + legendeVB(nomEnLegende(titre));
    menu.visible = true;
    bool modeleUtilise = false;
    bool transactions = false;
    for (int p = 0; p < m.sousmenus.nombre(); ++p) {
      const QString &s = m.sousmenus.at(p);
      if (!LigneSousMenu::appartientAuMenu(s, k)) continue;
      transactions = true;
      const QString intitule = LigneSousMenu::depuisTexte(s).transaction.intitule;
      menu.items.insert(p, ItemApercu{legendeVB(Trim(intitule)) + QStringLiteral("..."), true, true});
      if (p == 0) modeleUtilise = true;
    }
    ItemApercu &modele = menu.items[0];
    if (!transactions) modele.enabled = false;
    else if (!modeleUtilise) modele.visible = false;
  }
}

const std::array<PlacementPlan, 4> &placementsPlan() {
  static const std::array<PlacementPlan, 4> placements = {{
      {QStringLiteral("Gestion"), ImagePlan::Gestion, true, {585, 4890}, true, false, {555, 465}, false,
       {1020, 960}, {1020, 1995}, {1300, 960}, {1300, 1995}, true, QRect(100, 560, 4150, 2230)},
      {QStringLiteral("Edition"), ImagePlan::Edition, true, {585, 4890}, false, true, {900, 465}, false,
       {1530, 960}, {1530, 1995}, {2130, 960}, {2130, 1995}, true, QRect(380, 560, 3700, 2200)},
      {QStringLiteral("Requête"), ImagePlan::Requete, true, {1850, 5380}, false, false, {680, 680}, true,
       {1530, 800}, {1530, 2200}, {2040, 800}, {2040, 2200}, false, QRect(240, 640, 4700, 3060)},
      {QStringLiteral("Spécif."), ImagePlan::Specif, false, {}, false, false, {600, 2150}, false,
       {980, 2970}, {1190, 3600}, {1390, 2970}, {1600, 3600}, true, QRect(2600, 300, 2550, 2100)},
  }};
  return placements;
}

const PlacementPlan *placementPlan(const QString &type) {
  for (const PlacementPlan &p : placementsPlan())
    if (p.type == type) return &p;
  return nullptr;
}

void EtatAcGraph::AfficheTransaction(int menu, int position) {
  if (position < 0 || position >= m.sousmenus.nombre()) return;
  SourisSablier();
  menuAffiche = menu;
  positionAffichee = position;
  m.IndexMenuCourant = position;
  const FicheTransaction t = LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction;
  plan.Etiquette1 = initialeMajuscule(Trim(t.titre));
  plan.Etiquette2 = initialeMajuscule(Trim(t.table));
  plan.Etiquette3 = Trim(t.intitule);
  plan.Etiquette5 = Trim(t.typeEcran);
  // Another type text leaves the picture and the places as they were.
  if (const PlacementPlan *p = placementPlan(plan.Etiquette5)) {
    plan.placement = p;
    if (p->rapportVisible) LitEditionIni(position);
  }
  plan.Etiquette7 = t.ergonomie3D ? QStringLiteral("3D grisé") : QStringLiteral("Classique");
  const bool multi = t.multiLignes;
  const bool maitre = t.appelant;
  if (multi) {
    plan.Etiquette9 = t.listeCles;
    plan.Cadre1 = QStringLiteral("Multi lignes par");
  }
  plan.Etiquette10Visible = t.sousProgramme;
  if (maitre) {
    plan.Etiquette9 = Trim(t.programmeAppele);
    plan.Cadre1 = QStringLiteral("appelle le programme...");
  }
  plan.Cadre1Visible = multi || maitre;
  ListeChampsGraphe();
  ListeAttachementsGraphe();
  plan.visible = true;
  SourisNormale();
}

void EtatAcGraph::ListeChampsGraphe() {
  plan.Liste.clear();
  const QString titre = majuscules(Trim(plan.Etiquette1));
  for (const QString &l : m.adds.lignes()) {
    const LigneChamp c = LigneChamp::depuisTexte(l);
    if (majuscules(Trim(c.transaction)) == titre)
      plan.Liste << c.nom + QLatin1Char('\t') + c.libelleType();
  }
}

void EtatAcGraph::ListeAttachementsGraphe() {
  plan.Specs.clear();
  const QString titre = majuscules(Trim(plan.Etiquette1));
  // The sub shown on 25 characters, the event without its padding.
  for (const QString &l : m.att.lignes()) {
    const LigneAttache a = LigneAttache::depuisTexte(l);
    if (majuscules(Trim(a.transaction)) == titre)
      plan.Specs << Trim(Left(a.sub, 25)) + QStringLiteral("\t déclenché par \t") + RTrim(a.evenement);
  }
}

QString EtatAcGraph::fichierEditions() const {
  return trouveFichier(QDir(dossierWindows()).filePath(composant(Trim(m.NomAppli) + QStringLiteral(".INI"))));
}

void EtatAcGraph::LitEditionIni(int position) {
  if (position < 0 || position >= m.sousmenus.nombre()) return;
  const FicheTransaction t = LigneSousMenu::depuisTexte(m.sousmenus.at(position)).transaction;
  QString valeur = LitProfil(fichierEditions(), QStringLiteral("Editions"), Trim(t.titre), QString());
  const int nul = int(valeur.indexOf(QChar(0)));
  if (nul >= 0) valeur.truncate(nul);
  if (Trim(valeur).isEmpty()) valeur = Trim(Left(Trim(t.table), 8)) + QStringLiteral(".rpt");
  plan.Etiquette6 = valeur;
}

void EtatAcGraph::Etiquette6_Click() {
  SourisSablier();
  const QString fichier = Trim(plan.Etiquette6);
  const QString trouve = fichier.isEmpty() ? QString() : m.cheminSortie(fichier);
  const QFileInfo info(trouve);
  if (!fichier.isEmpty() && info.isFile() && info.isReadable())
    lanceCommande(m.Parametres.Report, {trouve});
  else
    lanceCommande(m.Parametres.Report, {});
  SourisNormale();
}

bool EtatAcGraph::pp_Click(int item) {
  if (positionAffichee < 0 || positionAffichee >= m.sousmenus.nombre()) return false;
  if (!chargeRacinesSpec(m)) return false;
  SourisSablier();
  // The title as the model holds it: the plan shows it with a capital.
  const QString titre = LigneSousMenu::depuisTexte(m.sousmenus.at(positionAffichee)).transaction.titre;
  m.TitreTransactionCourante = Trim(titre);
  m.FichierSpecCourant = nomFichierSpec(m.Parametres.Racine1, titre);
  QString texte;
  const LectureSpec lecture = litFichierSpec(m, m.FichierSpecCourant, texte);
  bool ouvre = false;
  if (lecture == LectureSpec::Lu) {
    ouvre = true;
  } else if (assureFichierSpec(m, m.FichierSpecCourant)) {
    ouvre = item == 0;
  }
  if (ouvre) modifie();
  SourisNormale();
  return ouvre;
}

void EtatAcGraph::Choixls_Click() {
  modifie();
  m.TitreAjoutChamps = Trim(plan.Etiquette1);
  m.LibelleAjoutChamps = Trim(plan.Etiquette3);
}

}  // namespace zo::proto
