#include "etatdessin.h"

#include "profil.h"
#include "texte.h"
#include "menufichiermcd.h"

namespace zo::mcd {

namespace {

ElementMenu item(const char *caption, bool checked = false) {
  ElementMenu c;
  c.Caption = QString::fromUtf8(caption);
  c.Checked = checked;
  return c;
}

ElementMenu aucun() {
  ElementMenu c;
  c.Visible = false;
  return c;
}

}  // namespace

const std::array<CommandeBouton, kNbBoutons> kCommandesBoutons = {{
    {'1', 0}, {'1', 1}, {'1', 2}, {'1', 4}, {'1', 10},  // New, Open, Save, Print, MLD
    {'2', 0}, {'2', 1}, {'2', 2},                       // Cut, Copy, Paste
    {'4', 0}, {'4', 1}, {'4', 3}, {'4', 7}, {'4', 5},   // zooms, panoramic, properties, tools
    {'5', 3}, {'5', 0},                                 // about, tool help
}};

const std::array<int, kNbBoutons> kPositionsBoutons = {90,   510,  930,  1350, 1770, 2295, 2715, 3135,
                                                       3660, 4080, 4500, 5010, 5430, 5955, 6375};

EtatDessin::EtatDessin() {
  M3 = {item("&Individus..."), item("&Relations...")};
  MT = {aucun(), item("&Pointeur", true), item("&Lasso"), item("&Individu"), item("&Relation"), item("&Lien")};
  obj = {aucun(), item("&Individus"), item("&Relations"), item("&Liens")};
  mc = {aucun(), item("Couleur de &fond..."), item("Couleur du &texte..."), item("&Police...")};
  mr = mc;
  ml = {aucun(), item("Couleur de &fond..."), item("Couleur de &texte..."), item("&Police...")};
  M5 = {item("Aide &Outils..."), item("&Aide Zo Case..."), item("-"), item("A &propos...")};
  M5[kAideZoCase].Visible = false;
}

QString bulle(const EtatFenetre &fenetre, int k) {
  switch (k) {
    case kBarreNouveau: return QStringLiteral("Nouveau");
    case kBarreOuvrir: return QStringLiteral("Ouvrir");
    case kBarreEnregistrer: return QStringLiteral("Enregistrer");
    case kBarreImprimer: return QStringLiteral("Imprimer");
    case kBarreMLD: return QStringLiteral("MLD");
    case kBarreCouper: return QStringLiteral("Couper");
    case kBarreCopier: return QStringLiteral("Copier");
    case kBarreColler: return QStringLiteral("Coller");
    case kBarreZoomAvant: return QStringLiteral("Zoom avant");
    case kBarreZoomArriere: return QStringLiteral("Zoom arrière");
    case kBarrePanoramique:
      return fenetre.M4[kOptionsVuePanoramique].Caption.mid(1);  // "Vue panoramique" or "Vue normale"
    case kBarreProprietes: return QStringLiteral("Propriétés");
    case kBarreOutils:
      return fenetre.M4[kOptionsOutils].Checked ? QStringLiteral("Efface outils") : QStringLiteral("Affiche outils");
    case kBarreAPropos: return QStringLiteral("A propos");
    default: return QStringLiteral("Aide");
  }
}

void activeCommandesFichier(EtatFenetre &fenetre) {
  for (const ArticleFichier a : kArticlesModele) fenetre.M1[a].Enabled = true;
  for (const BoutonBarre b : kBoutonsModele) fenetre.st[b].Enabled = true;
}

QString captionFenetre(const QString &nomModele) {
  return nomModele.isEmpty() ? QStringLiteral("Zo Case Conception")
                             : QStringLiteral("Zo Case Conception - ") + nomModele;
}

void NommeModeleParDefaut(ModeleConceptuel &modele) {
  if (Trim(modele.NomModele) != QStringLiteral("Sans_Nom")) return;
  modele.NomModele = aLargeur(QStringLiteral("Modele1.mcd"), 12);
  activeCommandesFichier(modele.fenetre);
  modele.fenetre.Caption = captionFenetre(QStringLiteral("Modele1.mcd"));
}

bool LitPreferences(EtatDessin &etat, EtatFenetre &fenetre) {
  const QString fichier = cheminPreferences();
  const QString section = QStringLiteral("Conceptuel");
  etat.MaxLignesBoite = LitProfil(fichier, section, QStringLiteral("Max"));
  if (majuscules(LitProfil(fichier, section, QStringLiteral("Tendu"))) != QStringLiteral("OUI"))
    fenetre.M4[kOptionsLiensTendus].Checked = false;
  etat.ProgrammeMLD = Trim(LitProfil(fichier, section, QStringLiteral("MLD")));
  return majuscules(LitProfil(fichier, section, QStringLiteral("Barre"))) == QStringLiteral("OUI");
}

}  // namespace zo::mcd
