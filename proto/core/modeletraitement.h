#pragma once
// The processing model of ZoProto as plain data: the nine lists of
// fixed-column lines the main window AcMaq owns, and the program-wide values
// of the workbench.
//
// Every window and generator reads and writes these lines by column
// (lignestraitement.h names the columns). Sorted lists place a line by
// zo::ListeTriee's order, as a sorted list box did:
//   menus      LigneMenu, in order: the 0-based position is the menu number
//   sousmenus  LigneSousMenu, sorted: grouped by number text, then title
//   adds       LigneChamp, sorted
//   att        LigneAttache, in order
//   Liste      table names (16) of the logical model, file order
//   id         LigneIdentifiant, one per table with an identifier
//   attrs      LigneAttribut, sorted
//   indx       LigneIndex, file order
//   champs     LigneAttribut, sorted: a work list of one table's lines
//
// Routines keep their design names (LitMLD, SauveMPT, ChargeMPT,
// ChargeParametres); messages and the pointer go through the platform layer.

#include <QString>
#include <functional>

#include "journalgeneration.h"
#include "lecturefiches.h"
#include "lignestraitement.h"
#include "listelignes.h"
#include "tablesreferencees.h"

namespace zo::proto {

// The settings of the target version's section of zoc.ini.
struct ParametresCible {
  QString Editeur;
  QString Compilateur;
  QString Report;
  QString Debug;      // upper-cased
  // One character each; an empty setting reads as its default letter
  // (racineLue), these blanks stand until the settings are loaded.
  QString Racine1 = QStringLiteral(" ");
  QString Racine2 = QStringLiteral(" ");
  QString Racine3 = QStringLiteral(" ");
  QString Racine4 = QStringLiteral(" ");
  QString Langue;     // section Visual only
  QString Graphique;  // upper-cased

  bool debug() const { return Debug == QLatin1String("OUI"); }
  bool graphique() const { return Graphique == QLatin1String("OUI"); }
};

class ModeleTraitement {
 public:
  // ---- The nine lists ---------------------------------------------------
  ListeLignes menus{false};
  ListeLignes sousmenus{true};
  ListeLignes adds{true};
  ListeLignes att{false};
  ListeLignes Liste{false};
  ListeLignes id{false};
  ListeLignes attrs{true};
  ListeLignes indx{false};
  ListeLignes champs{true};

  // ---- Typed reading of a line at a position ------------------------------
  LigneMenu menu(int position) const { return LigneMenu::depuisTexte(menus.at(position)); }
  LigneSousMenu sousMenu(int position) const { return LigneSousMenu::depuisTexte(sousmenus.at(position)); }
  LigneChamp champAjoute(int position) const { return LigneChamp::depuisTexte(adds.at(position)); }
  LigneAttache attache(int position) const { return LigneAttache::depuisTexte(att.at(position)); }
  QString table(int position) const { return Liste.at(position); }
  LigneIdentifiant identifiant(int position) const { return LigneIdentifiant::depuisTexte(id.at(position)); }
  LigneAttribut attribut(int position) const { return LigneAttribut::depuisTexte(attrs.at(position)); }
  LigneIndex index(int position) const { return LigneIndex::depuisTexte(indx.at(position)); }
  LigneAttribut champ(int position) const { return LigneAttribut::depuisTexte(champs.at(position)); }
  // Positions in `sousmenus` of the transactions of menu `numero`, in the
  // list's order.
  QList<int> transactionsDuMenu(int numero) const;
  // The same for every menu of `menus` at once, in one pass over the list.
  QList<QList<int>> transactionsParMenu() const;
  // Position in `sousmenus` of the transaction titled `titre` (trimmed,
  // without regard to case), or -1.
  int chercheTransaction(const QString &titre) const;

  // ---- Program-wide values ---------------------------------------------------
  QString VersionCible = QStringLiteral("432");  // "300", "416" or "432"
  QString NomAppli;
  QString TitreAppli;
  QString CheminModele;  // the logical model; its file name once read
  QString CheminMPT;     // the processing model file
  QString NomProjet;     // names every generated file
  QString NomBaseAccess;
  ParametresCible Parametres;
  bool ModeleSauve = true;
  // The folder of the model files: the bare names CheminModele and
  // CheminMPT are found there. Empty: names are taken as given.
  QString DossierModele;
  // The output folder chosen in the generation dialog; empty: the model's
  // folder. It stays chosen until another model is opened.
  QString RepertoireTravail;
  // The processing model's output folder: where the generation writes, and
  // where the specific-code files, the Access database and the generated
  // programs that "Suppression programmes" lists are.
  QString dossierSortie() const;
  // `nom` in the model's folder and in the output folder, the existing file
  // whatever the case of its name, else the name as given.
  QString cheminModele(const QString &nom) const;
  QString cheminSortie(const QString &nom) const;
  // A model file chosen or named on the command line: its folder becomes
  // the model's folder; returns the file's absolute path.
  QString entreDansDossier(const QString &chemin);
  // The PDF file a print of `document` ("Dictionnaire des traitements")
  // proposes: beside the processing model (the logical one before the
  // processing model has a name), named from it and the document.
  QString pdfPropose(const QString &document) const;
  QString NumeroMenuCourant;
  int IndexMenuCourant = 999;
  QString TitreTransactionCourante;
  QString TableTransactionCourante;
  QString FichierSpecCourant;
  // The transaction whose added fields the added fields dialog edits.
  QString TitreAjoutChamps;
  QString LibelleAjoutChamps;
  int IndexTransaction = 0;
  int IndexChamp = 0;
  bool GrapheCharge = false;
  bool MessagesCharges = false;
  // The generation log, which the message window shows.
  JournalGeneration Journal;
  // Set while a database build or a generation run is under way: the
  // commands that would start another one wait for its end.
  bool GenerationEnCours = false;
  // The main window's caption, which reading and writing the file set.
  QString Caption = QStringLiteral("Zo Case Prototype");

  // The preview window rebuilds its menus from the model (set by the window
  // when it exists); called after a read when Graphique is "OUI".
  std::function<void()> reconstruitMenusApercu;

  // ---- Routines ----------------------------------------------------------------
  // Reads the logical model named by CheminModele (found without regard to
  // case) into Liste, id, attrs and indx. No message: false when the file
  // cannot be read or is no logical model (MLDRefuse), for the caller to
  // report; the four lists then stay as they were.
  bool LitMLD();
  // How the last LitMLD went: the file it found, whether it was refused as
  // no logical model, and how its records read.
  QString FichierMLDLu;
  bool MLDRefuse = false;
  LectureFiches LectureMLD;
  // What the Visual Basic project and the Access base refuse to write of
  // the model read (tables Jet would take for one, names holding a control
  // character), naming them; empty when they can be written.
  QString RefusNomsMLD;
  // Tells the user, naming the file, what the last LitMLD met: a file that
  // is no logical model ("Fichier illisible : …"), or a damaged one read as
  // far as it goes. False when the file was refused.
  bool signaleLectureMLD() const;
  // The tables the foreign keys name: each table's first identifier (id),
  // then the further columns of compound identifiers (attrs), compared
  // trimmed and without regard to case.
  TablesReferencees tablesReferencees() const;
  // Loads the section of VersionCible; a version other than "300", "416" and
  // "432" becomes "300".
  void ChargeParametres();
  // The refusal of the screen prefixes of the target's section (a blank
  // one, or two equal ones), naming the setting; empty when they can name
  // the generated files.
  QString refusRacinesCible() const;
  // Writes the file named by CheminMPT through a temporary file renamed over
  // it (an existing file whose name differs only in case is the one
  // replaced), then sets the derived names and marks the model saved. A
  // failure says so, naming the file, and leaves everything else as it was.
  bool SauveMPT();
  // Reads the file named by CheminMPT, then the logical model, sets the
  // derived names and loads the target's settings. Reports its failures
  // ("Modèle inexistant !"); what was read until then stays. A file that
  // cannot be read, or holds no line of a processing model ("Fichier
  // illisible : …"), sets MPTRefuse and changes nothing. Numbers of the
  // lists that are no decimal text are told once the model is read.
  bool ChargeMPT();
  bool MPTRefuse = false;
  // The derived names after a read or write: CheminModele and CheminMPT
  // reduced to file names, NomBaseAccess, NomProjet and the caption. False
  // when a name lacks its extension.
  bool EtablitNomsDerives();
  // The .mpt file's bytes as SauveMPT writes them.
  QByteArray texteMPT() const;
};

}  // namespace zo::proto
