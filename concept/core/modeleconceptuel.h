#pragma once
// The conceptual model of ZoConcept as plain data, without widgets.
//
// The editor keeps its model in the controls of its canvas, in two hidden
// labels and in three work files. This class mirrors them one to one so the
// canvas only has to draw it and the dialogs only have to edit it:
//   - Texte1(i)   individu box i (a label),
//   - Rel(i)      relation i (a picture box holding an ellipse),
//   - Cardins(i)  the cardinality label of link i, trait1(i)/trait2(i) its two lines,
//   - DescI/DescR the hidden labels: Tag = descriptions, 50 characters a slot;
//                 Caption = selection marks, one "0"/"1" a slot,
//   - NomsIndividus/NomsRelations, the counters, and the work files
//     holding the property strings and the link records.
// Element 0 of every control array is the hidden template new objects copy;
// objects are elements 1 and up, and a deleted object keeps its slot until
// the next new model or load. Positions and sizes are twips at the current
// zoom (`NiveauZoom`, `Echelle`), as doubles like the controls' Single values.
//
// Routines keep the names they have in the design documents (ChargeModele,
// LitLien...) and work on the public state below; what one record or one
// link holds passes as a value (FicheMCD, Lien), never through a buffer
// field. Messages and the pointer go through the platform layer.
//
// A new store is the editor's initial state (InitEditeur has run) without
// work files: the main window's Load runs CreeFichiersTravail once;
// NouveauModele and ChargeModele create them afresh themselves. The
// destructor closes and deletes them.

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <functional>
#include <memory>

#include "cheminsmodele.h"
#include "elementmenu.h"
#include "fichemcd.h"
#include "fichierfiches.h"
#include "indexnoms.h"
#include "lignesechange.h"
#include "plateforme.h"

namespace zo::mcd {

// The tools of the palette Image1 (OUTIL).
enum Outil : int { kPointeur = 0, kLasso = 1, kOutilIndividu = 2, kOutilRelation = 3, kOutilLien = 4 };

constexpr int kLargeurNom = 16;
constexpr int kLargeurDescription = 50;
constexpr int kLongueurEntree = EntreeDonnee::kLongueur;  // one EntreePropriete
constexpr int kLongueurFicheLien = 70;          // one FicheLien
constexpr int kLongueurFicheProprietes = 9000;  // a record of the property work files
constexpr int kEntreesParObjet = 99;            // whole entries after the 3-letter prefix
constexpr int kLongueurMarques = 256;           // selection strings at their shortest
constexpr qint32 kCouleurNoire = 0;

// One property as its 90-character entry holds it (EntreeDonnee): name,
// format ("Char" or "Num "), length (digits), identifier flag ("*" or
// blank) and description; the Primaire column of an attribute stays blank.
struct EntreePropriete {
  QString nom;
  QString format;
  QString longueur;
  QString identifiant;
  QString description;

  static EntreePropriete depuisTexte(const QString &entree);
  static EntreePropriete depuisTexte(QStringView entree);
  QString texte() const;  // the 90 columns; longer fields are cut
  static EntreePropriete depuisDonnee(EntreeDonnee &&d);
  int valeurLongueur() const;  // numeric value of the length columns
  bool estIdentifiant() const { return identifiant == QLatin1String("*"); }
};
// A property string cut into its 90-character entries.
QStringList decoupeEntrees(const QString &proprietes);

// One link as its record in the link work file holds it (70 characters,
// 1-based columns): relation name 1-16, individu name 17-32, then the
// relation end, the individu end and the bend point, each coordinate in 6
// columns (its decimal text, left-aligned, cut to 6), 69-70 blank.
// Coordinates are twips at the zoom of the moment they were written.
struct Lien {
  // Where the record holds each name (1-based), and its first coordinate.
  static constexpr int kColonneRelation = 1, kColonneIndividu = 17, kColonnePoints = 33;
  static constexpr int kLargeurPoint = 6;

  QString relation = QString(kLargeurNom, QLatin1Char(' '));  // 16 characters
  QString individu = QString(kLargeurNom, QLatin1Char(' '));
  QPoint pointRelation;  // the centre of the relation
  QPoint pointIndividu;  // the centre of the individu box
  QPoint coude;          // the bend point, on which the label is centred

  // Each coordinate is the numeric value of its columns (blank gives 0),
  // rounded to a whole number.
  static Lien depuisTexte(QStringView fiche);
  QString texte() const;
};

// A label or picture box of the canvas, with the property names the routines use.
struct Controle {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  qint32 BackColor = 0;  // individu box and cardinality label background
  qint32 ForeColor = 0;
  qint32 FillColor = 0;  // relations: the ellipse's interior (the relation's background colour)
  QString FontName;
  bool FontBold = false;
  bool FontItalic = false;
  float FontSize = 9;
  bool Visible = false;
  bool Enabled = true;
  QString Caption;  // individu: the box text; link: the cardinality ("XXX" once deleted)
  QString Tag;      // individu, relation: the property string while an operation works on it
  bool AutoSize = false;  // the control takes the size of its caption
  int BorderStyle = 0;    // 0 none, 1 single (a selected link's label)

  Police police() const;
};

// A record's presentation fields (colours, font) from a control.
void presentationDepuis(FicheMCD &f, const Controle &c, qint32 fond);

// A line of the canvas (trait1, trait2), in twips.
struct Ligne {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  qint32 BorderColor = kCouleurNoire;
  int BorderWidth = 1;  // pixels
  bool Visible = false;
};

// A hidden label of the picture form: DescI, DescR.
struct EtiquetteCachee {
  QString Caption;  // selection marks
  QString Tag;      // descriptions, 50 characters a slot
};

struct BarreDefilement {
  int Value = 0;
  int Max = 0;
};

// Items of "&Options" (M4), as the window numbers them.
enum ItemOptions : int {
  kOptionsZoomAvant = 0,
  kOptionsZoomArriere = 1,
  kOptionsVuePanoramique = 3,  // "&Vue panoramique" or "&Vue normale"
  kOptionsOutils = 5,          // checked: the palette shown
  kOptionsAfficheProprietes = 7,
  kOptionsLiensTendus = 8,  // checked: links drawn straight
  kOptionsTendreLiens = 9,
  kOptionsReafficher = 11,
  kOptionsBarreIcones = 13,
};

// The toolbar buttons st(k).
enum BoutonBarre : int {
  kBarreNouveau = 0,
  kBarreOuvrir = 1,
  kBarreEnregistrer = 2,
  kBarreImprimer = 3,
  kBarreMLD = 4,
  kBarreCouper = 5,
  kBarreCopier = 6,
  kBarreColler = 7,
  kBarreZoomAvant = 8,
  kBarreZoomArriere = 9,
  kBarrePanoramique = 10,
  kBarreProprietes = 11,
  kBarreOutils = 12,
  kBarreAPropos = 13,
  kBarreAide = 14,
};
// The buttons that need a model (save, print, generate) and those of the
// clipboard (cut, copy, paste).
inline constexpr std::array<BoutonBarre, 3> kBoutonsModele = {kBarreEnregistrer, kBarreImprimer, kBarreMLD};
inline constexpr std::array<BoutonBarre, 3> kBoutonsPressePapiers = {kBarreCouper, kBarreCopier, kBarreColler};

// The window state the model routines set: caption, canvas visibility and
// the states of the commands a new model, a load or an import changes. The
// menu captions are those of the main window; the window mirrors them.
struct EtatFenetre {
  QString Caption;
  bool cadreVisible = true;   // the canvas `cadre`
  bool Image1Visible = true;  // the tool palette
  std::array<ElementMenu, 13> M1;  // "&Fichier"
  ElementMenu Editer;              // the menu "&Editer" itself
  std::array<ElementMenu, 7> M2;   // "&Editer" items
  std::array<ElementMenu, 14> M4;  // "&Options"
  std::array<ElementMenu, 15> st;  // toolbar buttons (Enabled: posi picture, else nega)
  BarreDefilement barreH, barreV;

  EtatFenetre();
};

class ModeleConceptuel;

// What the model routines ask of the canvas that draws the model. The default
// draws nothing and measures text by an approximation (a character 0.6 em
// wide, a line 1.2 em high, 20 twips a point), so the store runs headless;
// the editor window installs a view that measures with the real font.
class VueModele {
 public:
  virtual ~VueModele() = default;
  // Size in twips an auto-sized control takes for `texte` (lines separated
  // by CR) in the font of `controle`.
  virtual QSizeF tailleTexte(const QString &texte, const Controle &controle) const;
  // The loader has placed relation i: its ellipse and its 16-character name
  // at x = 100, y = height / 2 - 100 inside the box.
  virtual void relationPosee(const ModeleConceptuel &, int) {}
  // Every live relation drawn again with its name.
  virtual void RedessineRelations(const ModeleConceptuel &) {}
};

class ModeleConceptuel {
 public:
  ModeleConceptuel();
  ~ModeleConceptuel();  // closes and deletes the work files
  ModeleConceptuel(const ModeleConceptuel &) = delete;
  ModeleConceptuel &operator=(const ModeleConceptuel &) = delete;

  // ---- The canvas objects (element 0: template) -------------------------
  QList<Controle> Texte1;  // individu boxes
  QList<Controle> Rel;     // relation boxes
  QList<Controle> Cardins; // cardinality labels
  QList<Ligne> trait1;     // relation end -> bend point
  QList<Ligne> trait2;     // bend point -> individu end
  EtiquetteCachee DescI, DescR;
  // Names, always 16 characters blank-padded; element 0 unused. A deleted
  // object's name begins with "<".
  QList<QString> NomsIndividus, NomsRelations;

  // ---- Counters ------------------------------------------------------------
  int NbIndividus = 0, NbRelations = 0, NbLiens = 0;  // highest slot in use
  int NbObjets = 0;   // live objects counted against MaxObjets
  int MaxObjets = 75;

  // ---- Other model state ---------------------------------------------------
  QString NomModele;     // blank-padded to 12 characters at least, "Sans_Nom" until named
  QString CheminModele;  // the model, export or import file
  // The model's own file: where it was loaded from or last saved, with that
  // file's state then (empty for a model never saved).
  SuiviFichier FichierModele;
  bool ModeleModifie = false;
  QString IdSession;     // hhmmss of the start
  int NiveauZoom = 1;    // 0 panoramic, 1 normal, 2 and 3 zoomed
  float Echelle = 1;     // shown twips x Echelle = stored twips
  bool AfficheProprietes = true;
  Outil OUTIL = kPointeur;
  int ObjetCourant = 0, TypeObjetCourant = 0;  // 1 individu, 2 relation
  int PositionBarreH = 0, PositionBarreV = 0;
  // The 9000-character record buffer: the record last loaded or stored.
  QString TamponProprietes() const;
  EtatFenetre fenetre;

  // ---- Text import state ---------------------------------------------------
  int NumeroLigneImport = 0;  // the line the import reads (its error names it)
  // "OWNER.PROPERTY" of the properties a load or an import could not keep
  // (an object holds 99 at most); shown to the user at the end.
  QStringList ProprietesNonReprises;

  // ---- The view --------------------------------------------------------------
  // Not owned; nullptr gives back the headless default. The template label
  // Cardins(0) is measured again with the new view.
  void installeVue(VueModele *vue);
  VueModele &vue() const { return *vue_; }

  // ---- Work files ------------------------------------------------------------
  // IdSession := hhmmss of `heure`.
  void CalculeIdSession(const QTime &heure = QTime::currentTime());
  // (Re)creates the three work files empty; errors are ignored.
  void CreeFichiersTravail();
  // Closes and deletes them (quit).
  void SupprimeFichiersTravail();
  // Path of the work file `lettre` ('i', 'r' or 'l'): in the private work
  // directory, "~" + lettre + IdSession + "-" + process id + a per-process
  // number + ".tmp", so two runs never share one.
  QString cheminFichierTravail(QChar lettre) const;

  // ---- Link records ----------------------------------------------------------
  // Record i of the link work file, 70 characters; blanks for a record never
  // written.
  QString LitLien(int i);
  static Lien DecodeLien(QStringView fiche) { return Lien::depuisTexte(fiche); }
  // Link i as its record holds it.
  Lien lien(int i) { return DecodeLien(LitLien(i)); }
  // Writes `lien` as record i; returns the record written.
  QString EcritLien(int i, const Lien &lien);
  // Every link record whose individu (relation) name is `ancien`, all 16
  // characters and case counting, gets the name `nouveau`.
  void RenommeIndividuDansLiens(const QString &ancien, const QString &nouveau);
  void RenommeRelationDansLiens(const QString &ancien, const QString &nouveau);

  // ---- Property strings --------------------------------------------------------
  void ChargeProprietesIndividu(int i);
  void ChargeProprietesRelation(int i);
  void RangeProprietesIndividu(int i);
  void RangeProprietesRelation(int i);
  // For each visible individu (or relation) in order: loads its property
  // entries, hands them to `action` (each 90 characters, the last one
  // blank-padded, viewed in the Tag), then empties its Tag again.
  void parcourtProprietes(bool individus, const std::function<void(int i, const QList<QStringView> &entrees)> &action);

  // ---- Names and the object limit -------------------------------------------
  // Which kind of object already bears `nom` (trimmed, compared without
  // regard to case), ObjetCourant of kind TypeObjetCourant skipped: 0 none,
  // 1 an individu, 2 a relation (the relations are looked at last).
  int ControleNomUnique(const QString &nom);
  bool ControleMaxObjets();
  static void MessageNomTropLong();
  static void MessageDescriptionTropLongue();

  // ---- New model, initial state ------------------------------------------------
  void NouveauModele();
  void InitEditeur();
  void ActiveObjets();

  // ---- Creating slots --------------------------------------------------------
  // Loads the next element of the array as a copy of its template (hidden,
  // like any newly loaded control), raises the counter, grows the name array
  // and the selection marks, and appends the slot's 50 blank description
  // characters; returns the new index. The caller has counted the object with
  // ControleMaxObjets first. Invariant: Texte1.size() == NbIndividus + 1,
  // DescI.Tag holds 50 characters a slot (likewise for relations and links).
  int chargeIndividu();
  int chargeRelation();
  int chargeLien();  // Cardins(n), trait1(n), trait2(n)

  // ---- Small shared helpers ----------------------------------------------------
  QString descriptionIndividu(int i) const;  // 50 characters of DescI.Tag
  QString descriptionRelation(int i) const;
  void setDescriptionIndividu(int i, const QString &description);  // cut or padded to 50
  void setDescriptionRelation(int i, const QString &description);
  bool lienSupprime(int i) const;            // caption "XXX"
  static QPoint centre(const Controle &c);   // left + width/2, top + height/2, rounded
  // Line colour of a link whose label has background `fond`: that colour, or
  // black for light grey and the button-face colour.
  static qint32 couleurTraits(qint32 fond);
  // Gives an auto-sized control the size of its caption.
  void ajusteTaille(Controle &c) const;
  // Centres Cardins(n) on the bend point of `lien`.
  void centreEtiquette(int n, const Lien &lien);
  // trait1(n) from the relation end to the bend point, trait2(n) from the bend
  // point to the individu end.
  void placeTraits(int n, const Lien &lien);

  // ---- The .mcd file -----------------------------------------------------------
  // Writes the model to CheminModele through a temporary file renamed over it.
  // On failure tells the user and returns false; the model stays modified.
  bool SauveModele();
  // Reads CheminModele into a new model. False when the file is missing, the
  // model was refused (older version) or could not be read whole. A file
  // that is no conceptual model (LectureFiches::estModele) is refused with
  // "Fichier illisible" before anything changes: the open model stays,
  // `refuse` is set; `accepte` runs once the file is taken, before the open
  // model is emptied. A file read only in part (cut inside a record, holding
  // no valid record, or whose reading stops at a record of an unknown kind
  // or out of its run) loads what it holds and is told to the user;
  // fichierEndommage() then says so until the next load.
  bool ChargeModele(bool *refuse = nullptr, const std::function<void()> &accepte = {});
  bool fichierEndommage() const { return fichierEndommage_; }
  void NomModeleDepuisChemin();
  // The 12-character upper-cased name of a model path.
  static QString nomModeleDepuisChemin(const QString &chemin);
  // One record (read from a file or built by the import) to one object.
  bool PoseIndividu(const FicheMCD &f);
  bool PoseRelation(const FicheMCD &f);
  // Puts in `f` the centre of the individu it names as the individu end
  // and returns that individu (0: none, and the individu end is 0,0).
  int CentreIndividuLien(FicheMCD &f);
  bool PoseLien(const FicheMCD &f);
  bool AjouteProprieteIndividu(const FicheMCD &f);
  bool AjouteProprieteRelation(const FicheMCD &f);

  // ---- The text exchange file ----------------------------------------------------
  // Writes the model as text to CheminModele (replaced through a temporary
  // file). On failure tells the user and returns false.
  bool ExporteTexteMCD();
  // Reads CheminModele into the model. False after an import error: the
  // message has been shown and the program must end.
  bool ImporteTexteMCD();
  // A single-precision position as the export writes it: shortest form, at
  // most 7 significant digits, no 0 before the point, cut to 6 characters.
  static QString textePosition(float valeur);

 private:
  // The line the import reads, its length, and where the next object
  // imported without a position goes.
  QString LigneImport;
  int LongueurLigne = 0;
  double XPlacement = 100, YPlacement = 100;
  // One line of the import each; false on an import error (a position that
  // does not fit its 16-bit field).
  bool LitLigneIND();
  bool LitLigneREL();
  void LitLigneROL();
  void LitLignePRI();
  void LitLignePRR();
  void PlaceObjetImporte(FicheMCD &f);
  bool litLigneObjet(bool individu);
  void litLignePropriete(bool individu);
  bool ajoutePropriete(bool individu, const FicheMCD &f);
  // Stores the property string of the object whose run of properties a load
  // was adding (see proprietesEnCours_), and ends the run.
  void rangeProprietesEnCours();
  void signaleProprietesNonReprises();

  // Each name's first slots, by trimmed name exactly and without regard to
  // case: followed while a load or an import only adds objects, made afresh
  // for a look-up otherwise.
  RepertoireNoms individus_, individusCasse_, relations_, relationsCasse_;
  // While an import runs: every 32-character run of the records of the
  // links the model held before it -> how many of those links hold it, and
  // how many ROL lines of each relation and individu were read so far.
  struct IndexLiens {
    int limite = 0;             // the links that were there before the import
    int liens = 0;              // links already indexed
    QList<QString> fiches;      // the records the runs point into
    QHash<QStringView, int> paires;
    QHash<QString, int> lus;
  };
  std::unique_ptr<IndexLiens> index_;
  // First individu (or relation) slot whose trimmed name is `nom`, exactly or
  // without regard to case; 0 when there is none.
  int premierNomme(bool individu, const QString &nom, bool sansCasse = false);
  // How many of the links the model held before the import have a record
  // holding `paire` (relation and individu, 32 characters).
  int liensContenant(const QString &paire);

  // The record buffer without the blanks that end it, which only
  // TamponProprietes() adds: a load stores thousands of records.
  QString tamponProprietes_;
  // While a load adds properties (groupeProprietes_), a run of properties of
  // one object grows its Tag in memory and the record is stored once, when
  // the run ends, rather than rewritten at each property: the record then
  // holds what it would have held. proprietesEnCours_ is that object (index
  // 0: none), proprietesIndividu_ its kind.
  bool groupeProprietes_ = false;
  int proprietesEnCours_ = 0;
  bool proprietesIndividu_ = false;

  bool fichierEndommage_ = false;
  VueModele *vue_;
  int numeroInstance_;
  FichierFiches fichierIndividus_, fichierRelations_, fichierLiens_;
};

}  // namespace zo::mcd
