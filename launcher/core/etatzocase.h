#pragma once
// The launcher's bar (the form Zocase) as plain data: its caption, its four
// menus with their items, the nine toolbar buttons and the label Explic.
// The form copies this state onto its controls after each handler; tests run
// the handlers without a display.

#include <QString>
#include <array>
#include <vector>

#include "edition.h"

namespace zo::lanceur {

// What a menu item (and the toolbar button standing for it) does.
enum class Ordre {
  Aucun,  // a title or a separator
  Nouveau,
  Conception,
  Logique,
  Physique,
  Quitter,
  Maquettage,
  Prototype,
  Web,
  Preferences,
  QuelCase,
  APropos,
};

struct ElementMenu {
  QString Caption;
  Ordre ordre = Ordre::Aucun;
  bool Visible = true;
};

// Menu(i) with its items: m1, m2, m3 and M4 for i = 0 to 3.
struct MenuBarre {
  ElementMenu titre;
  std::vector<ElementMenu> elements;
};

// Cde(k): a picture button, places in twips.
struct BoutonBarre {
  Ordre ordre;
  QString explic;  // the text Explic shows for it
  int Left;
  int Width;
  bool Visible = true;
};

class EtatZocase {
 public:
  EtatZocase();

  QString Caption = QStringLiteral("Zo Case");
  std::array<MenuBarre, 4> Menu;
  std::array<BoutonBarre, 9> Cde;
  bool ExplicVisible = false;
  QString ExplicCaption;

  // The caption that AppliqueEdition set, before any model is added.
  QString CaptionEdition = QStringLiteral("Zo Case");

  // Load: LitModules, AppliqueEdition, then the current model in brackets.
  void Load();
  // Hides what the edition does not offer, sets the caption and closes up
  // the toolbar: a visible Cde(k) with h hidden buttons before it stands at
  // Left 510 x (k - h).
  void AppliqueEdition(Atelier atelier);
  // The caption: the edition's, then " [" + the model trimmed and
  // upper-cased + "]" while a model is set.
  void montreModele();

  // The mouse over Cde(k): Explic shows its name.
  void Cde_MouseMove(int k);
  // The mouse over the window, the panel or the label, or a menu opened.
  void cacheExplic() { ExplicVisible = false; }

  // The visible item of an order, or nullptr.
  const ElementMenu *element(Ordre ordre) const;
};

// Design place of Cde(k).
constexpr int kPasBoutons = 510;

// The program that an order starts through Lance (1 to 6), 7 for the
// preferences editor, 0 for none.
int numeroProgramme(Ordre ordre);

}  // namespace zo::lanceur
