#pragma once
// The Access database dialog acgen as plain data: the version options, the
// trace check box, the panels that swap while a build runs, the work lists,
// and the build routines that read the logical model's lists and hand each
// table to the database engine. The form copies its controls in, runs a
// handler and shows the state again; the driver and the tests run the
// handlers without a window.
//
// The database is written in `dossier`, the workbench's current folder,
// under the name NomBaseAccess that the generated screens open. It is built
// aside and replaces the old base only once complete and closed. The trace
// goes to the generation log (modele.Journal).

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "listetriee.h"
#include "modeletraitement.h"
#include "moteurbase.h"

namespace zo::proto {

// The locale text the database is created with.
extern const QString kLangueBase;  // ";LANGID=0x0809;CP=1252;COUNTRY=0"

// The database file of a logical model and its lock file, bare names: the
// model's file name up to ".mld" (any case; else up to its first "."), in
// lower case, followed by ".mdb" and ".ldb".
struct NomsBaseAccess {
  QString base;
  QString verrou;
};
NomsBaseAccess nomsBaseAccess(const QString &cheminModele);

// The field of an attribute line (LigneAttribut): its trimmed name, and the
// type, size and attributes by the type code and the length.
ChampDefini champDeLigne(const QString &ligneAttribut);

enum class IssueBase {
  Construite,  // built; the dialog closes
  Refusee,     // the model's names refused, or the existing database kept: nothing written; the dialog stays open
  Erreur,      // the engine refused; told, the dialog closes
  Occupee,     // a build or a run is under way: nothing done
};

class EtatAcgen {
 public:
  EtatAcgen(ModeleTraitement &modele, QString dossier);

  ModeleTraitement &modele;
  const QString dossier;

  // ---- Controls ------------------------------------------------------------
  std::array<bool, 2> Version{};   // "Access 1.0", "Access 2.0"
  bool Coche = false;              // "&Trace de la génération"
  bool PanelVisible = true;        // the "&Version" frame
  bool Etiquette1Visible = false;  // "En cours de génération..."
  bool Etiquette2Visible = false;  // the table being built
  bool Etiquette3Visible = false;  // the column or index being built
  QString Etiquette2;
  QString Etiquette3;
  bool Cmd_ImportEnabled = true;  // "&Générer"
  // Work lists, sorted: table names, attribute lines, index lines.
  ListeTriee Records, Attrs, cles;

  // ---- What the form must do after a handler ----------------------------------
  bool ferme = false;
  // The window's chance to repaint during a build (set by the form).
  std::function<void()> rafraichit;
  // The engine each build gets.
  std::function<std::unique_ptr<MoteurBase>()> fabriqueMoteur = moteurSQLite;

  // ---- Handlers --------------------------------------------------------------------
  // The option of the target version: "300" Access 1.0; "416", "432" Access 2.0.
  void Form_Load();
  IssueBase Cmd_Import_Click() { return CreeBaseAccess(); }
  void Cmd_Annuler_Click() { ferme = true; }

  // ---- Build routines ----------------------------------------------------------------
  IssueBase CreeBaseAccess();
  // Where the database of the open model is written.
  QString cheminBase() const;

 private:
  bool CreeBase();
  bool CreeTables();
  void CreeColonnesIndex();
  void CreeColonne(const QString &ligne);
  void CreeIndexCle(const QString &ligne);
  void CreeIndexModele();
  void traceIndex(int numero, const IndexDefini &index);
  void trace(const QString &ligne);
  void repeint() const;

  std::unique_ptr<MoteurBase> moteur_;
  // Where the build writes: a temporary beside the base, which takes the
  // base's place when complete.
  QString cheminConstruit_;
  // Build state of the current table.
  TableDefinie definition_;
  QString tableCourante_;  // 16 characters, blank-padded
  // The lines of Attrs by their table field (1-16, as it stands) and of
  // cles by their table trimmed, in list order: read once a build.
  QHash<QString, QStringList> attrsParTable_, clesParTable_;
  int compteurChamps_ = 0;
  int compteurCles_ = 0;
  int compteurIndex_ = 0;
  bool identifiantFait_ = false;
};

}  // namespace zo::proto
