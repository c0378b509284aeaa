#pragma once
// The menu preview acgraph as plain data: its caption and menus built from
// the model (ConstruitMenusGraphe), the plan of one transaction
// (AfficheTransaction) with the placement of its parts per type, its two
// lists, the report file of an Edition (LitEditionIni), and what its clicks
// do that needs no other window.

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "modeletraitement.h"

namespace zo::proto {

constexpr int kMenusApercu = 11;  // men(0) to men(10)

// One item of a menu's item array; element 0 is the template ("sm0"...).
struct ItemApercu {
  QString caption;
  bool visible = true;
  bool enabled = true;
};

struct MenuApercu {
  QString caption;
  bool visible = false;
  // By index: the position of the transaction in `sousmenus`.
  QMap<int, ItemApercu> items;
};

struct MenusApercu {
  QString caption;
  std::array<MenuApercu, kMenusApercu> men;

  MenusApercu();
  // ConstruitMenusGraphe: the caption and the menus of the model. Menus
  // and items the model no longer backs go; a menu's template item is
  // hidden unless a transaction uses it, and shown disabled with its design
  // caption in a menu without transactions.
  void construit(const ModeleTraitement &m);
  // The design caption of menu m's template item.
  static QString captionModele(int menu);
};

// The four plan pictures.
enum class ImagePlan { Gestion, Edition, Requete, Specif };

// A place in twips, top then left.
struct Place {
  int haut = 0;
  int gauche = 0;
};

// Where AfficheTransaction puts the plan's parts for one type.
struct PlacementPlan {
  QString type;  // the type text that selects it
  ImagePlan image;
  bool tableVisible;
  Place table;  // Etiquette2
  bool listesVisibles;
  bool rapportVisible;  // Etiquette6
  Place libelle;        // Etiquette3
  bool libelleBlanc;    // white, else dark blue
  Place typeLegende;    // Etiquette4 "Type:"
  Place typeValeur;     // Etiquette5
  Place ergoLegende;    // Etiquette8 "Ergonomie:"
  Place ergoValeur;     // Etiquette7
  bool boitesBordees;   // value boxes bordered and opaque, else neither
  QRect choixsm;        // the edit area: left, top, width, height
};
const std::array<PlacementPlan, 4> &placementsPlan();
// The placement for a type text, or nullptr.
const PlacementPlan *placementPlan(const QString &type);

// The plan's contents.
struct PlanTransaction {
  QString Etiquette1;  // title
  QString Etiquette2;  // table
  QString Etiquette3;  // label
  QString Etiquette5;  // type
  QString Etiquette7;  // look
  QString Etiquette9;  // key or called program
  QString Cadre1;      // the frame's caption
  bool Cadre1Visible = false;
  QString Etiquette10 = QStringLiteral("Sous-programme");
  bool Etiquette10Visible = false;
  QString Etiquette6;  // report file
  QStringList Liste;   // added fields
  QStringList Specs;   // attached subs
  const PlacementPlan *placement = nullptr;
  bool visible = false;
};

class EtatAcGraph {
 public:
  explicit EtatAcGraph(ModeleTraitement &modele) : m(modele) {}

  MenusApercu menus;
  PlanTransaction plan;
  int menuAffiche = 0;
  int positionAffichee = 0;

  void ConstruitMenusGraphe() { menus.construit(m); }
  void AfficheTransaction(int menu, int position);
  void ListeChampsGraphe();
  void ListeAttachementsGraphe();
  void LitEditionIni(int position);
  // The settings file LitEditionIni reads: NomAppli.INI in the WINDIR
  // folder, found whatever its case.
  QString fichierEditions() const;

  // A top-level menu opened: the plan is hidden.
  void men_Click() { plan.visible = false; }
  // The report label clicked: the report tool on the file, or alone.
  void Etiquette6_Click();
  // A pop-up item: 0 "&Implémentation...", 1 "&Attachements...". Sets the
  // current transaction and its file (made when missing); true when the
  // dialog of that item is to open. Blank or equal screen prefixes are
  // refused first (chargeRacinesSpec).
  bool pp_Click(int item);
  // A click that opens a definition dialog marks the model as changed.
  void modifie() { m.ModeleSauve = false; }
  // The added fields heading: the transaction handed to AcMen3.
  void Choixls_Click();

 private:
  ModeleTraitement &m;
};

}  // namespace zo::proto
