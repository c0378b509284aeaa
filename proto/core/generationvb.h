#pragma once
// What a Visual Basic generation run shares with its writers.
//
// The writers run one after another and read the run's state from one
// ContexteGeneration: the target version, the regenerate flag, the current
// transaction (IndexTransaction, a position in modele.sousmenus) and field
// (IndexChamp, a position in modele.champs), the specific-code file, the
// output folder and the file being built.
//
// A writer follows one pattern:
//
//   if (!ctx.ouvre(nom)) return;        // name refused, or the file is kept
//   ctx.entree(texte du journal);        // "HH:mm:ss  ==> texte", blank line
//   ctx.forme.ligne(...);                // the lines of the file, in order
//   ctx.forme.propriete(6, "Caption", entreGuillemets(...));
//   ctx.ferme();                          // written once, CR LF, Windows-1252
//
// A form's code writer goes on appending to ctx.forme and calls ferme()
// itself, as the form writer that opened the file left it open.
//
// Files are written into `dossierSortie` (the workbench's current folder
// during the run) through a temporary file renamed over the old one; a file
// that cannot be written gets the log entry "<fichier>  : écriture
// impossible : <the system's reason>" and is kept in `nonEcrits`, and the
// run goes on.

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>

#include "fichiers.h"
#include "lignestraitement.h"
#include "modeletraitement.h"
#include "nomsvb.h"

namespace zo::proto {

class TablesModele;

// ---- Lines of a generated form file -----------------------------------------

// True and false as a form file writes them.
extern const QString kVrai;  // "-1  'True"
extern const QString kFaux;  // "0   'False"

// `texte` between double quotes, each double quote inside doubled.
// The first line of every generated module and form code section.
extern const QString kBanniere;

QString entreGuillemets(const QString &texte);
// The same text without its outer quotes, to stand inside a longer string.
QString dansChaineVB(const QString &texte);
// The user's text in a caption where Visual Basic reads "&" as the mark of
// the shortcut letter (menus, labels, check boxes): each "&" doubled, so
// that it shows as it is. A designed mark put around it stays single.
QString legendeVB(QString texte);
// A property line: `retrait` blanks, the name left-justified in 16 columns,
// "=", three blanks and the value.
QString lignePropriete(int retrait, const QString &nom, const QString &valeur);
// A one-path-component file name made from model text: "/", "\", ":" and
// control characters become "_".
QString composantSur(const QString &nom);
// A screen's form name (prefix and short title), which is also its file's
// stem: as composantSur, and the other characters that neither a Windows
// file name nor a Visual Basic name may hold ("\"", "*", "?", "<", ">", "|")
// become "_" too.
QString nomFormeSur(const QString &nom);
// A stem that cannot name a file of the output folder: empty, "." or "..".
bool stemRefuse(const QString &stem);

// The lines of the file being built, in order.
class FormeVB {
 public:
  QStringList lignes;

  void vide() { lignes.clear(); }
  // One line as given (the irregular lines the writers quote).
  void ligne(const QString &texte) { lignes << texte; }
  void ligne(const char *texteUtf8) { lignes << QString::fromUtf8(texteUtf8); }
  // The version line and the form's opening line, for VB 4 or VB 3.
  void enteteForme(bool vb4, const QString &nom) {
    ligne(vb4 ? "VERSION 4.00" : "VERSION 2.00");
    ligne((vb4 ? QStringLiteral("Begin VB.Form ") : QStringLiteral("Begin Form ")) + nom);
  }
  // Lines as given, in order.
  void ajoute(const QStringList &texte) { lignes << texte; }
  // lignePropriete(retrait, nom, valeur).
  void propriete(int retrait, const QString &nom, const QString &valeur);
  void propriete(int retrait, const QString &nom, long long valeur);
  // The value between double quotes (doubled inside).
  void proprieteTexte(int retrait, const QString &nom, const QString &texte);
  // kVrai or kFaux.
  void proprieteBool(int retrait, const QString &nom, bool valeur);
  // "Begin " + type + " " + nom, at `retrait` blanks; and "End".
  void debut(int retrait, const QString &type, const QString &nom);
  void fin(int retrait);
};

// ---- Quoting routines of the generated application ------------------------
// The routines module defines these functions; every value the application's
// user types into a selection goes through one of them.
extern const QString kSqlTexte;    // "SqlTexte$"
extern const QString kSqlNombre;   // "SqlNombre$"
extern const QString kSqlDate;     // "SqlDate$"
extern const QString kSqlBooleen;  // "SqlBooleen$"
extern const QString kSqlReel;     // "SqlReel$": a Real compared as Jet stores it, a Single
extern const QString kSqlDouble;   // "SqlDouble$": a Double with every digit it needs (17 at most)
// "OuiNon%": a yes/no value in any of its forms (-1, 1, True, Vrai...) read
// as True or False.
extern const QString kOuiNon;
// The call of each on a generated expression: "SqlTexte$(" + expression + ")".
QString SqlTexte(const QString &expression);
QString SqlNombre(const QString &expression);
QString SqlBooleen(const QString &expression);
QString SqlDate(const QString &expression);
QString SqlReel(const QString &expression);
QString SqlDouble(const QString &expression);
QString OuiNon(const QString &expression);

// ---- The run's state ----------------------------------------------------------

class ContexteGeneration {
 public:
  explicit ContexteGeneration(ModeleTraitement &modele);

  ModeleTraitement &modele;

  // "300", "416" or "432" once the run has loaded its settings.
  QString VersionCible = QStringLiteral("432");
  // Every writer under the keep rule overwrites an existing file.
  bool Regenerer = false;
  // The current line of modele.sousmenus, set by the screen loop.
  int IndexTransaction = 0;
  // The current line of modele.champs, set by the field loops.
  int IndexChamp = 0;
  // The specific-code file that CopieFichierSpec copies, a bare name.
  QString CheminSpec;
  // The attached subs the form being built calls, in the order written, and
  // the positions in modele.att of the attachments written.
  QStringList subsAppeles;
  QSet<int> attachesEcrites;
  // True while a transaction's screen is written: ferme() then names every
  // attachment of the transaction that the form does not call.
  bool ecranEnCours = false;
  // The tables the foreign keys name, read again from the model for each
  // form (SelectChampsTable, ChampsEcran).
  TablesReferencees references{TablesReferencees::Comparaison::SansCasse};

  // The real folder of the generated and specific-code files.
  QString dossierSortie;
  // The output folder as the generated files name it (the caption of the
  // dialog's panel `repertoire`, "C:\APPLI" in tests).
  QString texteRepertoire;
  // The real folder of the application's settings file, and the text the
  // project file writes for WINDIR.
  QString dossierIni;
  QString texteWindir;
  // The company name the Visual Basic 4 project file names.
  QString societe = QStringLiteral("Zo Case");

  // The log's clock ("HH:mm:ss", "dd/MM/yyyy").
  std::function<QTime()> heure = [] { return QTime::currentTime(); };
  std::function<QDate()> date = [] { return QDate::currentDate(); };
  // The event loop's turn after each log entry and question.
  std::function<void()> rafraichit;

  // The file being built and its name (set by ouvre()).
  FormeVB forme;
  QString fichierCourant;
  // Files that could not be written or whose name was refused; the
  // system's reasons of the failed writes, each once; the reason of the
  // last write that failed.
  QStringList nonEcrits;
  QStringList raisons;
  QString raisonEcriture;
  // The batch the run's files go through when set (one disk sync for the
  // run, see termineLot); without it each file is written at once.
  LotEcrituresSures *lot = nullptr;

  // ---- Derived names --------------------------------------------------------
  bool vb4() const { return VersionCible.startsWith(QLatin1Char('4')); }
  // NomProjet trimmed, lower case, reduced to one path component; <BASE>.
  QString NomProjet() const;
  QString BASE() const;
  // The prefix settings as stored (a blank when empty), k = 1..4.
  QString Racine(int k) const;
  // The current transaction's line and fields.
  QString ligneTransaction() const;
  LigneSousMenu transaction() const;
  // Columns 53-56 upper-cased: "GEST", "REQU", "EDIT" or anything else.
  QString typeTransaction() const;
  // <t7>: columns 4-10 trimmed, and upper-cased.
  QString t7() const;
  QString T7() const;
  // The label, columns 21-50 trimmed.
  QString libelleTransaction() const;
  // The prefix of the transaction's type.
  QString prefixeTransaction() const;
  // The screen's form name and file stem: prefix + <t7>, one path component.
  QString nomEcran() const;
  // The same of any transaction line.
  static QString typeDe(const QString &ligne);
  QString prefixeDe(const QString &ligne) const;
  QString nomEcranDe(const QString &ligne) const;
  // The current field's line of modele.champs.
  LigneAttribut champ() const;

  // ---- Visual Basic names ---------------------------------------------------------
  // Every name the project gives its forms and modules comes from one scope,
  // made from the model in file order (start form, modules, dialogs,
  // screens), so that each writer and each caller finds the same name:
  // identifiantVB of the file stem, distinct within the project. Two screens
  // of one file (stems alike but for case) share its name.
  QString nomProjetVB() const;             // "vb4project" + NomProjet
  QString formeDepart() const;             // the MDI start form: NomProjet
  QString moduleVB(int k) const;           // <BASE>1 (routines), <BASE>2 (globals)
  QString formeDialogue(int racine) const; // Racine1 or Racine2 + "expr"
  QString formeEcran() const;              // the current transaction's screen
  // The form of the file stem `stem` (nomEcran's form of any transaction).
  QString formeDe(const QString &stem) const;
  // The names of the form being written: its controls and subs. Emptied by
  // ouvre() and by each new ChampsEcran, with the generator's own names
  // taken.
  PorteeVB nomsForme = porteeForme();
  static PorteeVB porteeForme();
  // The Data control of the current transaction's table in the form.
  QString dataPrincipale();

  // ---- The model's tables ---------------------------------------------------------
  // What the screens read of the model's tables and transactions, read once
  // for the run (again only when the model's lists changed).
  const TablesModele &tablesModele() const;

  // ---- Log --------------------------------------------------------------------
  QString texteHeure() const;  // "HH:mm:ss"
  QString texteDate() const;   // "dd/MM/yyyy"
  // The time, "  ==> ", the text; then a line holding one blank; the entry
  // selected; the event loop's turn.
  void entree(const QString &texte);
  // The log entry of a screen: prefix, <T7>, ".FRM  : ", the label.
  void entreeEcran();
  void rafraichis() const {
    if (rafraichit) rafraichit();
  }

  // ---- Files -------------------------------------------------------------------
  // The path of `nom` in the output folder: the existing file whatever the
  // case of its name, else the name as given.
  QString chemin(const QString &nom) const;
  bool existe(const QString &nom) const;
  // The keep rule: true when the writer of `nom` must end at once (the
  // regenerate flag is off, or `toujours`, and the file exists).
  bool garde(const QString &nom, bool toujours = false) const;
  // The first step of a writer: refuses a stem of "", "." or ".." (log
  // entry, not written), applies the keep rule, then starts an empty file
  // named `nom`. False when the writer must end.
  bool ouvre(const QString &nom, bool toujoursGarder = false);
  // Writes the file being built into the output folder; false (and the
  // failure entry) when it could not be written. Before that, each sub the
  // form calls that neither CheminSpec nor "globales.spc" of the output
  // folder holds gets the entry "<fichier>  : Sub <nom> absente de <spc> et
  // de globales.spc", once a name: the form would not load; and, for a
  // transaction's screen, each attachment it does not call gets the entry
  // "<fichier>  : Sub <nom> attachée à <évènement> non appelée par cet écran".
  bool ferme();
  // Writes `lignes` to `chemin` (a full path); the failure entry names
  // `nomJournal`.
  bool ecritLignes(const QString &cheminComplet, const QStringList &lignes, const QString &nomJournal);
  // Writes `octets` to `chemin` (a full path) or puts them into the batch;
  // false when that fails at once. A file of the batch that cannot take its
  // place gets the failure entry of `nomJournal` from termineLot().
  bool ecritEnLot(const QString &cheminComplet, const QByteArray &octets, const QString &nomJournal);
  // Puts the batch's files in their places: the failure entry of each that
  // could not be written.
  void termineLot();
  // The failure entry "<nom>  : écriture impossible", followed by
  // " : <raison>" when the system gave one, and `nonEcrits`.
  void echec(const QString &nom, const QString &raison = QString());

  // CopieFichierSpec: the specific-code file CheminSpec of the output folder,
  // without the blanks at its very start and end, as one item of the file
  // followed by a line end; nothing when the file is missing.
  void CopieFichierSpec();
  // The lines of a specific-code file of the output folder (any case of its
  // name); `ok` false when it is missing.
  QStringList lignesSpec(const QString &nom, bool *ok = nullptr) const;

 private:
  // The log entries of ferme() for the called subs no .spc holds.
  void signaleSubsAbsents();
  // The log entries of ferme() for the attachments of the current
  // transaction that the screen does not call.
  void signaleAttachesOubliees();
  // The output folder's names by their upper-cased form, listed once for
  // the run and kept up to date by its own writes, so that finding a name
  // whatever its case costs no listing a file; listed again when something
  // else changed the folder. Names differing only by case share an empty
  // entry: trouveFichier() chooses among them.
  struct IndexDossier {
    QString dossier;
    qint64 secondes = -1, nanosecondes = -1;
    QHash<QString, QString> noms;
  };
  mutable IndexDossier index_;
  // The project's scope and what it was made from.
  struct NomsProjet {
    bool fait = false;
    QStringList sousmenus;
    QString nomProjet, racines;
    PorteeVB portee;
  };
  mutable NomsProjet nomsProjet_;
  mutable std::shared_ptr<const TablesModele> tablesModele_;
  const PorteeVB &porteeProjet() const;
  // The files of the batch not in place yet: each log name and number, and
  // the names of those of the output folder by their upper-cased form, so
  // that the run finds them as written.
  QList<std::pair<QString, int>> enLot_;
  QHash<QString, QString> attendus_;
  const QHash<QString, QString> &nomsDossier() const;
  void noteEcrit(const QString &cheminComplet);
};

}  // namespace zo::proto
