#pragma once
// The logical canvas without widgets: the four tools (pointer, lasso,
// record, set), the selection, the rubber band of the set tool, drag and
// drop of record boxes and set labels, the creation of records and of sets
// with the migration of the owner's identifier, the deletion of the
// selected records and the extent of the drawing.
//
// The store (ModeleMLD) owns the model; this class owns only what the
// window keeps beside it: the stacking order of boxes and labels, the
// palette, the lasso shape, the rubber band and the mouse state. The window
// turns Qt's mouse events into the handlers below, named after the control
// and the event; positions are twips (the canvas's own, or inside the
// control for a control's event).

#include <QList>
#include <QRectF>
#include <functional>

#include "etatdessinmld.h"
#include "modelemld.h"
#include "pilecontroles.h"
#include "souriscanevas.h"

namespace zo::logique {

// The objects of the canvas: what lies under a point (Touche), the stacking
// and the Presentation submenus.
enum TypeObjet : int {
  kCadre = 0,   // the bare canvas
  kRecord = 1,  // a record box
  kSet = 2,     // a set label
};

// What is selected (TypeSelection); a refused deletion leaves
// kSelectionRefusee, so that nothing more is deleted until a new selection.
enum Selection : int { kAucuneSelection = 0, kSelectionRecord = 1, kSelectionSet = 3, kSelectionRefusee = 999 };

// What a drag moves (TypeGlisse) besides the palette and the lasso.
constexpr Glisse kGlisseRecord = kGlisseControle1, kGlisseSet = kGlisseControle2;

class CanevasMLD : public SourisCanevas {
 public:
  CanevasMLD(ModeleMLD &modele, EtatDessin &etat);

  ModeleMLD &m;
  EtatDessin &etat;

  // ---- What the window keeps beside the store ---------------------------------
  // Record boxes (kRecord) and set labels (kSet), bottom to top. Lines lie
  // under them, selection frames under everything.
  using Place = PileControles::Place;
  const QList<Place> &pile();
  void auPremierPlan(int type, int index);
  // Forgets the stacking (a new model or a load).
  void oublie() { pile_.oublie(); }
  // Every set label, then every record box, to the front.
  void PremierPlanObjets();

  // The palette Image1, a child of the canvas, designed at (150, 315) in
  // the window.
  static constexpr double kGauchePalette = 150, kHautPalette = 315;
  double Image1Left = kGauchePalette, Image1Top = kHautPalette;
  static constexpr double kLargeurPalette = 690, kHauteurPalette = 2130;
  // After a model was opened, the palette moves off the record boxes and
  // set labels shown (see SourisCanevas::paletteADegager).
  void degagePalette();
  // The rubber band Tire (the lasso, the canvas's place and its pointer are
  // SourisCanevas's).
  Trait Tire;

  // ---- Mouse and selection state ---------------------------------------------------
  // (The mouse and lasso state is SourisCanevas's.)
  int RecordOrigine = 0, RecordDestination = 0;
  bool SetEnCours = false;
  // The set the set tool is drawing: its owner and first end from the first
  // press, its member and second end as the mouse goes.
  Set nouveauSet;
  Selection TypeSelection = kAucuneSelection;
  int ObjetSelectionne = 0;
  // The drawing's extent, set by EtendueModeleMLD.
  qint32 EtendueX = -32767, EtendueY = -32767;
  // The rectangle of the dragged control, in canvas twips.
  QRectF rectangleGlisse() const;

  // What the window does for the canvas: pop up a Presentation submenu
  // (kRecord, kSet), open the record dialog.
  std::function<void(int)> menuObjet;
  std::function<void(int)> ouvreRecord;

  Outil outil() const { return m.OUTIL; }

  // ---- Tools -------------------------------------------------------------------------
  // Chooses the tool for a palette point (twips inside the palette).
  void ChoisitOutil(double x, double y);

  // ---- Handlers ------------------------------------------------------------------------
  void Image1_MouseDown(int bouton, double x, double y);
  void Image1_Click();
  void MT_Click(int k);
  void cadre_MouseDown(int bouton, double x, double y);
  void cadre_MouseMove(double x, double y);
  void cadre_MouseUp(int bouton, double x, double y);
  void cadre_Click();
  void cadre_DragDrop(double x, double y);
  void record_MouseDown(int i, int bouton, double x, double y);
  void record_MouseMove(int i, double x, double y);
  void record_DragOver(int i);
  void record_DblClick(int i);
  void sets_MouseDown(int i, int bouton, double x, double y);
  void sets_Click(int i);
  void barreH_Change(int valeur);
  void barreV_Change(int valeur);
  void barreH_GotFocus();

  // ---- Routines ------------------------------------------------------------------------
  void CacheTire();
  void SuitElastique();
  void CreeRecord();
  void CreeSet();
  void AnnuleSelection();
  void SelectionneRecord();
  void DeselectionneRecord(int i);
  void SelectionneSet();
  void DeselectionneSet(int i);
  void PremierPlanSet(int i);
  void PremierPlanRecords();
  void SupprimeRecordsSelectionnes();
  void RetireCleMigree(const QString &ligneSet);
  // Set k deleted: its names in its LigneSet become ">" and their first 15
  // characters, its label reads "XXX", label and lines hidden.
  void retireSet(int k);
  void EtendueModeleMLD();
  // Ends a lasso selection when the lasso tool is active (the menus).
  void termineLasso();
  // Cancels a set begun when the set tool is active (the menus).
  void annuleSetEnCours();

  // Whether record i and record j are joined by a live set, either way.
  bool dejaRelies(int i, int j) const;

 private:
  void activeCouperCopier(bool actif);
  void migreIdentifiant(int membre);
  // The line that a set migrates from its owner's attribute text (the
  // owner's Tag loaded), or empty when the owner has no identifier first
  // marked in its flag columns.
  QString ligneMigree(int proprietaire);
  void recompose(int i);

  PileControles pile_;
};

}  // namespace zo::logique
