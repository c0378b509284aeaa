#pragma once
// The conceptual canvas without widgets: how the objects of the store are
// drawn (box text, ellipses, link routing, stacking) and what the mouse does
// on the canvas (the five tools, link drawing with its rubber band, click
// and lasso selection, drag and drop, scrolling).
//
// The store (ModeleConceptuel) owns the model; this class owns only what a
// window would keep beside it: the stacking order of boxes and labels, what
// is drawn inside each relation box, the palette, the lasso shape and the
// rubber band, and the mouse state. The window turns Qt's mouse events into
// the handlers below, named after the control and the event; positions are
// twips (the canvas's own, or inside the control for a control's event).

#include <QList>
#include <QRectF>
#include <QString>
#include <QFontMetricsF>
#include <QHash>
#include <functional>
#include <unordered_map>

#include "etatdessin.h"
#include "modeleconceptuel.h"
#include "pilecontroles.h"
#include "souriscanevas.h"

namespace zo::mcd {

// The objects of the canvas. One numbering serves what lies under a point
// (Touche), the stacking, the selection (TypeSelection), the end a link
// starts from (EtatLien), the Presentation submenus and the dialogs.
enum TypeObjet : int {
  kCadre = 0,     // the bare canvas; no link started
  kIndividu = 1,  // Texte1
  kRelation = 2,  // Rel
  kLien = 3,      // a link, through its cardinality label Cardins
  kPalette = 5,   // Image1
  // The selection after a refused deletion: nothing more is deleted until
  // a new selection.
  kSelectionRefusee = 999,
};

// What a drag moves (TypeGlisse) besides the palette and the lasso.
constexpr Glisse kGlisseRelation = kGlisseControle1, kGlisseIndividu = kGlisseControle2,
                 kGlisseCardinalite = kGlisseControle3;

// The most property lines a box shows for the [Conceptuel] Max text: its
// whole number, or -1 (no limit) when it is empty or not a whole number.
int limiteLignesBoite(const QString &max);

// The box text of an individu from its name and property string, cut to
// `limite` property lines (-1: all) with "..." when cut. Empty when it has
// no properties (the box then shows its 16-character name).
QString texteBoiteIndividu(const QString &nom, const QString &proprietes, int limite);

class CanevasMCD : public VueModele, public SourisCanevas {
 public:
  CanevasMCD(ModeleConceptuel &modele, EtatDessin &etat);
  ~CanevasMCD() override;

  ModeleConceptuel &m;
  EtatDessin &etat;

  // ---- What the window keeps beside the store ---------------------------------
  // What is drawn inside relation box i: the ellipse's pen width in pixels
  // (0: none) and where the name is printed (1: x = 100, y = height/2 - 100;
  // 2: x = 150 - font size, y = height/2 - 12 x font size; 0: nowhere).
  struct DessinRelation {
    int epaisseur = 1;
    int placeNom = 1;
  };
  QList<DessinRelation> dessinsRelations;  // by slot
  DessinRelation dessinRelation(int i) const;
  // Place of the name inside relation box i, in twips.
  QPointF placeNomRelation(int i) const;

  // Individu boxes (kIndividu) and cardinality labels (kLien), bottom to top.
  // Lines lie under them and relation boxes over them.
  using Place = PileControles::Place;
  const QList<Place> &pile();
  void auPremierPlan(int type, int index);
  // Forgets the stacking and the relation drawings (a new model).
  void oublie();

  // The palette Image1 (690 x 2610 twips, a child of the canvas), designed
  // at (270, 450) in the window.
  static constexpr double kGauchePalette = 270, kHautPalette = 450;
  double Image1Left = kGauchePalette, Image1Top = kHautPalette;
  static constexpr double kLargeurPalette = 690, kHauteurPalette = 2610;
  // After a model was opened, the palette moves off the individu and
  // relation boxes shown (see SourisCanevas::paletteADegager).
  void degagePalette();
  // The rubber band `tire` (the lasso, the canvas's place and its pointer
  // are SourisCanevas's).
  Ligne tire;

  // ---- Mouse state (the rest is SourisCanevas's) ---------------------------------
  int ObjetSelectionne = 0;
  TypeObjet TypeSelection = kCadre;  // kIndividu, kRelation or kLien
  int NbSelectionnes = 0;
  TypeObjet EtatLien = kCadre;  // none, or the end it started on: kIndividu, kRelation
  // The link the link tool is drawing: the names and ends pressed so far.
  Lien lienEnCours;
  // The rectangle of the dragged control, in canvas twips.
  QRectF rectangleGlisse() const;

  // What the window does for the canvas: pop up a Presentation submenu
  // (kIndividu, kRelation, kLien) and open an object's dialog.
  std::function<void(int)> menuObjet;
  std::function<void(int type, int index)> ouvreDialogue;

  // ---- Drawing (VueModele) ---------------------------------------------------------
  QSizeF tailleTexte(const QString &texte, const Controle &controle) const override;
  void relationPosee(const ModeleConceptuel &, int i) override;
  void RedessineRelations(const ModeleConceptuel &) override { RedessineRelations(); }

  // ---- Object routines ------------------------------------------------------------
  void ComposeBoiteIndividu(int i);
  void TailleBoiteIndividu(int i);
  void AfficheIndividu(int i);
  void RafraichitIndividus();
  void MontreProprietes();
  void PremierPlanIndividus();
  void DessineEllipse(int i, int epaisseur);
  void ImprimeNomRelation(int i, int place);
  void RedessineRelations();
  void AncreLiensIndividu(int i);
  void RetraceLiensIndividu(int i);
  void RetraceLiensRelation(int i);
  void FacteurZoom();
  // Box size of the zoom level (0 x 0 in the panoramic view: unchanged).
  static QSizeF tailleBoiteNiveau(int niveau);

  // ---- Tools ------------------------------------------------------------------
  // Chooses the tool for a palette point (twips inside the palette).
  void ChoisitOutil(double x, double y);
  Outil outil() const { return m.OUTIL; }

  // ---- Handlers -------------------------------------------------------------------
  void Image1_MouseDown(int bouton, double x, double y);
  void Image1_Click();
  void MT_Click(int k);
  void cadre_MouseDown(int bouton, double x, double y);
  void cadre_MouseMove(double x, double y);
  void cadre_MouseUp(int bouton, double x, double y);
  void cadre_Click();
  void cadre_DragDrop(double x, double y);
  void Texte1_MouseDown(int i, int bouton, double x, double y);
  void Rel_MouseDown(int i, int bouton, double x, double y);
  void Cardins_MouseDown(int i, int bouton, double x, double y);
  void Texte1_MouseMove(int i, double x, double y);
  void Rel_MouseMove(int i, double x, double y);
  void Texte1_Click(int i);
  void Rel_Click(int i);
  void Cardins_Click(int i);
  void Texte1_DblClick(int i);
  void Rel_DblClick(int i);
  void Cardins_DblClick(int i);
  void barreH_Change(int valeur);
  void barreV_Change(int valeur);
  void barreH_GotFocus();

  // ---- Routines ---------------------------------------------------------------------
  void CacheTire();
  void SuitElastique(double x, double y);
  void TermineLien(double x, double y);
  void AnnuleSelection();
  void SelectionneIndividu();
  void SelectionneRelation();
  void SelectionneLien();
  void DeselectionneIndividu(int i);
  void DeselectionneRelation(int i);
  void DeselectionneLien(int i);
  // Ends a lasso selection when the lasso tool is active (the menus).
  void termineLasso();
  // What opening a top menu does to a pending link (link tool).
  void annuleLienEnCours();

  // Selection marks of DescI / DescR.
  bool individuMarque(int i) const;
  bool relationMarquee(int i) const;

 private:
  void CreeIndividu();
  void CreeRelation();
  void selectionneParClic(int type, int i);
  void pressePourSelection(TypeObjet type, int i);
  // The pointer tool on an object: its right-button menu, or a drag.
  void pressePointeur(int menu, Glisse glisse, int bouton, double x, double y, const Controle &c);
  // The link tool on one end of a link (kIndividu, kRelation): starts the
  // rubber band from its centre, or ends the link there; true when ended.
  bool pressePourLien(TypeObjet extremite, QPoint centre);
  void metMarque(QString &marques, int i, QChar valeur);
  // For each live link whose record names `nom` in its columns from
  // `colonne` (Lien::kColonneRelation, Lien::kColonneIndividu): the record read and
  // decoded, then `action` on it.
  void pourLiensNommes(int colonne, const QString &nom, const std::function<void(int k, Lien &lien)> &action);
  // The end of moved link k: its bend point when links are straight, its
  // record, its label and its lines, shown again.
  void retraceLien(int k, Lien &lien);
  void activeCouperCopier(bool actif);

  PileControles pile_;
  // The measures of each face, size and style met, sized in twips, with the
  // width of each line met in it: boxes repeat lines (the rule under a name,
  // property names), and shaping a line in a font this tall is what a
  // measure costs.
  struct MesuresTwips {
    QFontMetricsF metrique;
    QHash<QString, qreal> largeurs;
  };
  MesuresTwips &mesureTwips(const Controle &c) const;
  mutable std::unordered_map<QString, MesuresTwips> mesures_;
};

}  // namespace zo::mcd
