#pragma once
// The logical model store of ZoLogic: the record boxes, the sets with their
// two lines, the hidden description labels, the index list and the counters,
// kept as plain data that mirrors the controls of the main
// window, plus the attribute swap file. The window, the canvas and the
// dictionary dialogs draw and edit this data; this class never touches a
// widget. Geometry is in twips on the canvas, at the current zoom level.
//
// Control arrays keep their hidden template at element 0: record(0),
// sets(0), trait1(0), trait2(0); the model's objects are 1..NbRecords and
// 1..NbSets. A deleted object keeps its slot, hidden: a record's caption
// begins with "<", a set's caption reads "XXX" and the names of its LigneSet
// begin with ">".
//
// Reading and writing the .mld file (SauveMLD, ChargeMLD...) is in
// fichiermld.cpp, the text exchange file (ExporteTexteMLD, ImporteTexteMLD)
// in textemld.cpp.

#include <QList>
#include <QSizeF>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "cheminsmodele.h"
#include "fichemld.h"
#include "fichierattributs.h"
#include "indexnoms.h"
#include "lignesmld.h"
#include "listetriee.h"
#include "plateforme.h"

namespace zo::logique {

// The tools of the palette (OUTIL).
enum Outil : int { kPointeur = 0, kLasso = 1, kOutilRecord = 2, kOutilSet = 3 };

// Box of a record showing its name only, zoom level 1.
constexpr double kLargeurBoite = 1335;
constexpr double kHauteurBoite = 675;
// Number of characters of the first selection string.
constexpr int kLongueurSelection = 256;
// Told when a file holds more records or sets than the model can count.
inline constexpr char16_t kTropDObjets[] = u"Le modèle contient trop d'objets : %1";

constexpr qint32 kFondRecord = 0x0080FFFF;
constexpr qint32 kTexteBouton = static_cast<qint32>(0x80000012);
constexpr qint32 kTexteSet = 0x00C00000;

// The size an auto-sized label takes for a caption (lines separated by a
// carriage return) in a font, in twips. The window installs one that
// measures with the real font; the store's default is mesureApprochee.
using MesureTexte = std::function<QSizeF(const QString &texte, const Police &police)>;
// Approximation without a display: each character 0.6 em wide and each line
// 1.2 em high (an em being the font size in points x 20 twips), rounded to
// whole twips: 99 x 198 twips a character at 8.25 points.
QSizeF mesureApprochee(const QString &texte, const Police &police);

// Box size of a record showing its name only at zoom level 1, 2 or 3.
QSizeF tailleBoiteNiveau(int niveau);

// record(i): a label on the canvas.
struct BoiteRecord {
  QString Caption;  // the name, or the composed box (name, CR, rule, lines)
  QString Tag;      // attribute lines while an operation works on them
  double Left = 0, Top = 0, Width = kLargeurBoite, Height = kHauteurBoite;
  bool Visible = false;
  bool Enabled = true;
  bool AutoSize = false;  // true while the box sizes itself to its text
  int BorderStyle = 1;
  qint32 BackColor = kFondRecord;
  qint32 ForeColor = kTexteBouton;
  Police police;

  QString nom() const { return nomDeCaption(Caption); }
  bool estSupprime() const { return Caption.startsWith(QLatin1Char('<')); }
};

// sets(k): the label centred on the set's bend point; its Tag is the
// set's LigneSet.
struct LabelSet {
  QString Caption;
  QString Tag;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  bool Enabled = true;
  bool AutoSize = true;
  int BorderStyle = 0;  // 1 while the set is selected
  qint32 BackColor = 0x00C0C0C0;
  qint32 ForeColor = kTexteSet;
  Police police;

  bool estSupprime() const { return Caption == QLatin1String("XXX"); }
};

// trait1(k) (owner end to bend point) and trait2(k) (bend point to member end).
struct Trait {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = false;
  qint32 BorderColor = 0;
  int BorderWidth = 1;
};

// descR and DescS: descriptions in the Tag (50 characters a slot), the
// record selection string in the Caption of descR.
struct EtiquetteCachee {
  QString Caption;
  QString Tag;
};

// Enabled state of the menu items and toolbar buttons that the store's
// operations set (each toolbar button follows its menu item).
struct Commandes {
  bool ouvrir = true;             // M1(1) "&Ouvrir...", st(1)
  bool enregistrer = false;       // M1(2) "&Enregistrer...", st(2)
  bool imprimer = false;          // M1(4) "&Imprimer...", st(3)
  bool dossier = false;           // M1(5) "&Dossier..."
  bool exporter = false;          // M1(7) "E&xporter..."
  bool importer = true;           // M1(8) "&Importer..."
  bool genererMCD = false;        // M1(10) "&Générer MCD..."
  bool genererScript = false;     // M1(11) "Générer &Script..."
  bool maquettage = false;        // m3(3) "&Maquettage...", st(4)
  bool prototype = false;         // m3(5) "&Génération prototype...", st(15)
  bool editer = true;             // Menu(2) "&Editer"
  // st(5), st(6), st(7): each follows its item of "&Editer", but a new model
  // turns the three off and leaves the items, so a copy made before New or
  // Open can still be pasted from the menu.
  std::array<bool, 3> boutonsEdition{};
  bool zoomAvant = true;          // M4(0), st(8)
  bool zoomArriere = false;       // M4(1), st(9)
  bool panoramique = true;        // M4(3), st(10)
  bool outils = true;             // M4(7) checked, palette Image1 shown, st(12)
  bool afficheAttributs = true;   // M4(9) enabled, st(11)
  QString vuePanoramique = QStringLiteral("&Vue panoramique");  // caption of M4(3)

  // The commands that need a model, enabled by a load, an import or the
  // first record of a new model.
  void activeCommandesModele();
};

class ModeleMLD {
 public:
  // An empty model (InitEditeurMLD) with its swap file created, as the main
  // window holds it after its Load.
  explicit ModeleMLD(const QString &idSession = zo::idSession());
  ~ModeleMLD() = default;
  ModeleMLD(const ModeleMLD &) = delete;
  ModeleMLD &operator=(const ModeleMLD &) = delete;

  // ---- Controls ------------------------------------------------------
  QList<BoiteRecord> record;  // record(0) is the template
  QList<LabelSet> sets;       // sets(0) is the template
  QList<Trait> trait1, trait2;
  EtiquetteCachee descR, DescS;
  ListeTriee listind;  // Images.listind: every LigneIndex, sorted
  bool cadreVisible = true;  // the canvas, hidden while a file loads
  Commandes commandes;
  QString Caption = QStringLiteral("Zo Case Logique");  // window caption
  MesureTexte mesureTexte = mesureApprochee;

  // ---- State -----------------------------------------------------------
  QString IdSession;
  qint16 NbRecords = 0;
  qint16 NbSets = 0;
  int NbSelectionnes = 0;  // records and sets together may pass 16 bits
  qint16 ObjetCourant = 0;
  qint16 TypeObjetCourant = 0;  // 1: a record dialog checks a name (record ObjetCourant skipped)
  bool ModeleModifie = false;
  QString NomModele = QStringLiteral("Sans_Nom");
  QString CheminModele;  // the model, export or import file
  // The model's own file: where it was loaded from or last saved, with that
  // file's state then (empty for a model never saved).
  SuiviFichier FichierModele;
  bool AfficheAttributs = true;  // also the check mark of M4(9)
  QString MaxLignesBoite;        // [Logique] Max, as read
  int NiveauZoom = 1;
  float Echelle = 1.0f;
  Outil OUTIL = kPointeur;
  bool LiensTendus = true;  // check mark of M4(10) "&Liens tendus"
  bool ModeCodasyl = true;  // check mark of M45(0) "&Codasyl", else relational

  // ---- Attribute swap file ----------------------------------------------
  // Closes, deletes and opens the swap file anew; errors are ignored here
  // (the reads and writes that follow fail instead).
  void CreeFichierAttributs();
  // Stores the Tag of record(i) as its swap record, then empties the Tag.
  // Refuses (false, Tag and swap record unchanged) when the lines do not fit
  // one record (about 99 lines) or the write fails.
  bool RangeAttributsRecord(int i);
  // Loads record i's swap record into its Tag, padded to whole 90-character
  // lines. A record never written leaves the Tag as it is. False when the
  // swap file is not open.
  bool ChargeAttributsRecord(int i);
  // Closes and deletes the swap file (the quit routine).
  void SupprimeFichierAttributs() { attributs_.supprime(); }
  QString cheminFichierAttributs() const { return attributs_.chemin(); }
  // Number of attribute lines in the Tag of record(i).
  int lignesTag(int i) const { return static_cast<int>(record[i].Tag.size() / kLongueurEntree); }

  // ---- LigneSet <-> Set ---------------------------------------------------
  static Set DecodeSet(const QString &ligne) { return logique::DecodeSet(ligne); }
  static QString EncodeSet(const Set &set) { return logique::EncodeSet(set); }

  // ---- Names -----------------------------------------------------------
  // 1 when a record other than the one skipped bears `nom` (trimmed, any
  // letter case), else 0. No message.
  int ControleNomRecord(const QString &nom);
  // Replaces `ancien` by `nouveau` (16 characters, exact case) as owner and
  // member of every set, and as the record of every index line.
  void RenommeRecordDansSets(const QString &ancien, const QString &nouveau);
  // "Un record porte déjà ce nom !" or "Une table porte déjà ce nom !".
  QString texteNomDejaPris() const;

  // ---- Boxes -------------------------------------------------------------
  // The most attribute lines a box shows: [Logique] Max, or no limit
  // (INT_MAX) when it is empty or not a whole number.
  int maxLignesBoite() const;
  // Rebuilds the caption of record ObjetCourant, whose caption holds its
  // name alone, from its attribute lines (at most MaxLignesBoite of them,
  // then "..."; a Max that is empty or not a whole number sets no limit),
  // and re-routes its sets.
  void ComposeBoiteRecord();
  // The same without re-routing the sets, for callers that re-route the
  // sets of many boxes at once.
  void composeBoite();
  // Gives record ObjetCourant the box size of NiveauZoom (level 0: unchanged).
  void TailleBoiteRecord();
  // Re-routes every set whose owner or member is record ObjetCourant.
  void RetraceSetsRecord();
  // Enables the record boxes and set labels (deleted ones stay disabled).
  void ActiveObjets();
  // Sizes an auto-sized label or box to its caption with mesureTexte.
  void ajusteTaille(BoiteRecord &boite) const;
  void ajusteTaille(LabelSet &label) const;
  // Centres sets(k) on (x3, y3) of `set` and runs trait1(k) and trait2(k)
  // through it; shows the three.
  void placeSet(int k, const Set &set);

  // ---- Model -------------------------------------------------------------
  void NouveauModeleMLD();
  void InitEditeurMLD();
  // Adds record(NbRecords + 1) from the template, hidden, with a blank
  // description slot; returns its index.
  int ajouteRecord();
  // Adds sets, trait1 and trait2 of index NbSets + 1 from their templates,
  // hidden, with a blank description slot; returns the index.
  int ajouteSet();
  // Room for that many more records and sets, before a load or an import
  // adds them.
  void reserveObjets(qsizetype records, qsizetype sets);
  // Whether the model can take that many more records and sets: NbRecords
  // and NbSets are 16-bit and index the control arrays. What would pass
  // them is refused whole, after signaleTropDObjets.
  bool tientDansLesCompteurs(long long recordsEnPlus, long long setsEnPlus) const;
  // The message kTropDObjets, naming CheminModele.
  void signaleTropDObjets() const;
  QString descriptionRecord(int i) const;
  void ecritDescriptionRecord(int i, const QString &description);
  QString descriptionSet(int k) const;
  void ecritDescriptionSet(int k, const QString &description);
  // Whether record i is selected (character i of the Caption of descR).
  bool estSelectionne(int i) const;
  void marqueSelection(int i, bool selectionne);

  // ---- .mld file (fichiermld.cpp) ----------------------------------------
  // Writes the model to CheminModele through a temporary file and a rename.
  // On failure the user is told, the model stays modified, and false.
  bool SauveMLD();
  // Replaces the model by the file CheminModele (a missing file is created
  // empty). False when the file cannot be opened or read: the model is then
  // empty and unnamed, and the caller decides what the user sees. A file with
  // more records or sets than the counters hold is refused the same way,
  // after the message kTropDObjets naming it. Attribute lines that a
  // record's swap record cannot hold are told in one message. A file that
  // is not a logical model (LectureFiches::estModele: whole records, or
  // reading that reaches the last fragment) is refused with "Fichier
  // illisible" before anything changes: the open model stays, `refuse` is
  // set, and false. A model file read only in part (cut inside a record,
  // holding no valid record, or whose reading stops at a record of an
  // unknown kind) loads what it holds and is told to the user;
  // fichierEndommage() then says so until the next load.
  bool ChargeMLD(bool *refuse = nullptr);
  bool fichierEndommage() const { return fichierEndommage_; }
  void NomFichierMLD();
  // The window's caption once the model is loaded from or saved to its file.
  QString captionFichier() const;
  // A record box from a file or buffer record, named `nom` at (gauche, haut),
  // 1335 x 675, with the record's colours, font and description; shown.
  int poseRecord(const QString &nom, double haut, double gauche, const FicheMLD &f);
  // `set` (ends, bend point) named `nom`, with the
  // colours, font and description of the file or buffer record: its label
  // centred on the bend point, its lines in the colour the label's
  // background gives them; shown.
  int poseSet(Set set, const QString &nom, const FicheMLD &f);
  // Appends one attribute line to record i through the swap file. False
  // when the record's lines would not fit its swap record (its name is then
  // kept for signaleAttributsRefuses) or the swap file fails.
  bool ajouteAttribut(int i, const QString &ligne);
  // Tells once which records could not take all their attribute lines.
  void signaleAttributsRefuses();
  // Moves the owner (member) end of `set` to its record box's centre.
  void CentreProprietaireSet(Set &set);
  void CentreMembreSet(Set &set);

  // ---- Text exchange file (textemld.cpp) ----------------------------------
  // Writes the model to CheminModele; on failure the user is told and false.
  bool ExporteTexteMLD();
  // Reussi: the model is named after the file. FichierIllisible: told, and
  // nothing changed; so is a file whose records or sets would take the
  // model beyond what the counters hold (kTropDObjets). Erreur: a position beyond 16 bits at line
  // NumeroLigneImport, told with the stop icon; what was read before stays,
  // the model is marked modified and the program goes on.
  enum class ResultatImport { Reussi, FichierIllisible, Erreur };
  // Adds the objects of the text file CheminModele to the model (a merge
  // when the model is not empty).
  ResultatImport ImporteTexteMLD();
  int NumeroLigneImport = 0;

 private:
  // A record box's centre, rounded to whole twips, or (0, 0) when no box
  // bears the name.
  void centreRecord(const QString &nom, qint32 &x, qint32 &y);
  // Import state: the line just read and its trimmed length, and the last
  // cascade place given to a record without position.
  QString LigneImport;
  int LongueurLigne = 0;
  int XPlacement = 100, YPlacement = 100;
  // The import's steps. ImporteLigneREC is false when the line holds a
  // position that does not fit 16 bits, which ends the import.
  bool ImporteLigneREC();
  // What an import knows of the sets, made by the import for its SET lines:
  // for each owner-member pair, how many of the sets the model held before
  // it join that pair, and how many SET lines of the pair were read so far.
  struct IndexSets {
    int limite = 0;  // the sets that were there before the import
    int sets = 0;    // sets already indexed
    QHash<QString, int> paires;
    QHash<QString, int> lus;
  };
  void ImporteLigneSET(IndexSets &index);
  void ImporteLigneATT();
  void PlaceRecordImporte(long long &haut, long long &gauche);

  long long nouveauxRecords(const QStringList &lignes) const;
  long long nouveauxSets(const QStringList &lignes) const;

  QStringList recordsPleins_;
  bool erreurAttributs_ = false;
  bool fichierEndommage_ = false;
  // Each name's first records: by name exactly (as the set ends find it),
  // by name without regard to case (ControleNomRecord), by name among the
  // live records (an ATT line of the import), by whole trimmed caption (the
  // load's attributes and indexes). Followed while a load or an import only
  // adds records, made afresh for a look-up otherwise.
  RepertoireNoms noms_, nomsCasse_, vivants_, captions_;
  // While a load or an import adds attribute lines, each record's swap
  // record is kept here and reaches the swap file once, by
  // rangeAttributsEnCours: its lines without their trailing blanks, and
  // whether a line was added.
  struct AttributsEnCours {
    QString lignes;
    bool ecrit = false;
    // The lines as ChargeAttributsRecord reads them back from the record,
    // followed by `suite`.
    QString relues(const QString &suite = QString()) const;
  };
  std::unique_ptr<QHash<int, AttributsEnCours>> attributsEnCours_;
  void debuteAttributsEnCours();
  bool rangeAttributsEnCours();
  FichierAttributs attributs_;
};

}  // namespace zo::logique
