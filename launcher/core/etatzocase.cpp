#include "etatzocase.h"

#include <algorithm>

#include "lanceur.h"
#include "texte.h"

namespace zo::lanceur {

namespace {

ElementMenu el(const char *caption, Ordre ordre = Ordre::Aucun) { return {QString::fromUtf8(caption), ordre, true}; }

// What each edition hides and the caption it gives.
struct PresentationEdition {
  Atelier atelier;
  std::vector<Ordre> caches;
  const char *caption;
};
const std::array<PresentationEdition, 5> kEditions = {{
    {Atelier::Web, {Ordre::Physique, Ordre::Prototype}, "Zo Case - Génération Web"},
    {Atelier::Visual, {Ordre::Physique, Ordre::Web}, "Zo Case - Génération Visual"},
    {Atelier::Sgbd, {Ordre::Prototype, Ordre::Web}, "Zo Case - Génération Bases"},
    {Atelier::Tout, {}, "Zo Case"},
    {Atelier::Donnees, {Ordre::Physique, Ordre::Prototype, Ordre::Web}, "Zo Case - Modèles de Données"},
}};

}  // namespace

EtatZocase::EtatZocase() {
  Menu[0] = {el("&Modèles"),
             {el("&Nouveau...", Ordre::Nouveau), el("-"), el("&Conception...", Ordre::Conception),
              el("&Logique...", Ordre::Logique), el("&Physique...", Ordre::Physique), el("-"),
              el("&Quitter", Ordre::Quitter)}};
  Menu[1] = {el("&Traitements"),
             {el("&Maquettage...", Ordre::Maquettage), el("&Prototype...", Ordre::Prototype), el("&Web...", Ordre::Web)}};
  Menu[2] = {el("&Options"), {el("&Préférences...", Ordre::Preferences), el("-"), el("Quel case ? ...", Ordre::QuelCase)}};
  Menu[3] = {el("&?"), {el("A &Propos...", Ordre::APropos)}};
  const struct {
    Ordre ordre;
    const char *explic;
  } boutons[9] = {{Ordre::Conception, "Conception"}, {Ordre::Logique, "Logique"},         {Ordre::Physique, "Physique"},
                  {Ordre::Maquettage, "Maquettage"}, {Ordre::Prototype, "Prototype"},     {Ordre::Web, "Génération Web"},
                  {Ordre::Preferences, "Préférences"}, {Ordre::APropos, "A propos"},      {Ordre::Quitter, "Quitter"}};
  for (int k = 0; k < 9; ++k)
    Cde[k] = {boutons[k].ordre, QString::fromUtf8(boutons[k].explic), kPasBoutons * k, (k == 5 || k == 8) ? 495 : 500, true};
}

void EtatZocase::Load() {
  LitModules();
  AppliqueEdition(atelierDe(etatLanceur().Edition));
  montreModele();
  ExplicVisible = false;
}

void EtatZocase::AppliqueEdition(Atelier atelier) {
  for (const PresentationEdition &p : kEditions) {
    if (p.atelier != atelier) continue;
    const auto cache = [&p](Ordre o) { return std::find(p.caches.begin(), p.caches.end(), o) != p.caches.end(); };
    for (MenuBarre &m : Menu)
      for (ElementMenu &e : m.elements) e.Visible = !cache(e.ordre);
    int caches = 0;
    for (int k = 0; k < 9; ++k) {
      Cde[k].Visible = !cache(Cde[k].ordre);
      Cde[k].Left = kPasBoutons * (k - caches);
      if (!Cde[k].Visible) ++caches;
    }
    CaptionEdition = QString::fromUtf8(p.caption);
  }
  Caption = CaptionEdition;
}

void EtatZocase::montreModele() {
  Caption = CaptionEdition;
  const QString modele = Trim(etatLanceur().ModeleCourant);
  // As its files spell it, so that two models named alike but for case are
  // told apart.
  if (!modele.isEmpty()) Caption += QStringLiteral(" [") + modele + QLatin1Char(']');
}

void EtatZocase::Cde_MouseMove(int k) {
  if (k < 0 || k >= 9) return;
  ExplicVisible = true;
  ExplicCaption = Cde[k].explic;
}

const ElementMenu *EtatZocase::element(Ordre ordre) const {
  for (const MenuBarre &m : Menu)
    for (const ElementMenu &e : m.elements)
      if (e.ordre == ordre && e.Visible) return &e;
  return nullptr;
}

int numeroProgramme(Ordre ordre) {
  switch (ordre) {
    case Ordre::Conception: return 1;
    case Ordre::Logique: return 2;
    case Ordre::Physique: return 3;
    case Ordre::Maquettage: return 4;
    case Ordre::Prototype: return 5;
    case Ordre::Web: return 6;
    case Ordre::Preferences: return 7;
    default: return 0;
  }
}

}  // namespace zo::lanceur
