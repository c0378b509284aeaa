#pragma once
// One run of reverse engineering, headless: the source read line by line
// through the line buffer (blank-padded to 256 characters, a longer line
// kept whole), the run state the readers share
// (current record, key flags, abort flag), the sorted column list `Liste`
// and the join candidates `ListeSet`, the output line under construction
// and the output's lines. A reader asks its questions through the
// callbacks it is given (the dialog passes the platform layer), and throws
// EchecReverse when it fails.

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "listetriee.h"
#include "texte.h"

namespace zo::physiq {

// The ticks of the dialog a reader reads.
struct OptionsReverse {
  bool Coche1 = false;  // "Analyse sémantique"
  bool Coche2 = false;  // "Préciser clés primaires"
  bool Coche3 = false;  // "Reprendre tous les items"
  bool Option1 = true;  // Paradox "Version DOS" (else "Version Windows")
};

// How a reader talks to the user.
struct QuestionsReverse {
  // A question with the buttons Yes, No and Cancel: vbYes, vbNo or vbCancel.
  std::function<int(const QString &texte, const QString &titre)> question;
  // The renaming prompt: the answer, or nullopt when cancelled.
  std::function<std::optional<QString>(const QString &invite, const QString &titre, const QString &propose)> saisie;
};

// Error numbers of the failure titles ("Erreur  53 !"), one per kind.
// The width of a table or column name in the output lines.
constexpr int kLargeurNom = 16;

constexpr int kErreurSource = 53;    // the source cannot be read
constexpr int kErreurSortie = 75;    // the output cannot be written
constexpr int kErreurIncident = 5;   // a statement the reader cannot take
constexpr int kErreurMemoire = 7;    // out of memory

// A reader's failure: "Erreur sur fichier !" or "Incident durant le Reverse !".
struct EchecReverse {
  bool fichier = false;
  int numero = kErreurIncident;
  QString message() const;
  QString titre() const;
};

// The fields of the output line under construction, each cut or padded to
// its width when written.
struct LigneReverse {
  QString nom;          // 16: record (REC) or attribute name
  QString nomLu;        // 16: the attribute name as the source gives it
  QString description;  // 50
  QString nomSet;       // 16
  QString format;       // 4
  QString taille;       // 3
  QString marques;      // 2
  QString proprietaire; // 16
  QString membre;       // 16
};

class ContexteReverse {
 public:
  static constexpr int kLargeurTampon = 256;

  ContexteReverse(const QByteArray &source, OptionsReverse options, QuestionsReverse questions = {});

  const OptionsReverse &options() const { return options_; }

  // The source, line by line.
  bool finSource() const { return suivante_ >= lignes_.size(); }
  // The next line in the buffer. Past the end, a blank buffer. After
  // litChamp(), the rest of the line it stopped in.
  QString litLigne();
  // The next field, fields being separated by commas and line ends.
  QString litChamp();
  // A line or a value in the buffer: padded with blanks to 256 characters,
  // so that a word searched with a blank after it is found where it ends
  // the line; a longer line is kept whole (a statement our writers put on
  // one line may be longer), one blank after it.
  static QString tampon(const QString &texte);

  // Run state.
  QString RecordCourant;     // the table or dataset being read
  QChar TypeRecord;          // IMAGE dataset kind
  bool CleChoisie = false;   // the current record has its primary key
  bool Abandon = false;      // Cancel was answered to a question
  bool TypeInconnu = false;  // a type outside the reader's list was met
  ListeTriee Liste;          // ColonneReverse lines
  QStringList ListeSet;      // Oracle join candidates
  // IMAGE work lists: item dictionary and the primary and other key items.
  QStringList DictionnaireImage;
  // The first line of each upper-cased item name among the first
  // `dictionnaireIndexe` lines of DictionnaireImage (see entreeDictionnaire).
  QHash<QString, qsizetype> indexDictionnaire;
  qsizetype dictionnaireIndexe = 0;
  QStringList CleImagePrimaire;
  QStringList CleImageSecondaire;

  LigneReverse Ligne;

  // Progress text of the dialog's `info` panel.
  std::function<void(const QString &)> progression;
  void info(const QString &texte) const {
    if (progression) progression(texte);
  }

  // Output lines: each is its fields then CR, written with CR LF.
  void EcritLigneREC();
  void EcritLigneSET();
  // The REC line of a table or dataset: `libelle` ("Table " or "Dataset ")
  // followed by the name padded to 16 characters is its description.
  void ecritRecord(const QString &nom, const QString &libelle);
  // An ATT line from its fields.
  void ecritATT(const QString &record, const QString &attribut, const QString &description, const QString &format,
                const QString &taille, const QString &marques);
  // A line as it stands, followed by the end mark CR.
  void ecritLigne(const QString &ligne);
  // The final step of the Paradox and SuperNOVA readers: the ATT lines of
  // `Liste`, each primary key column preceded by the SET lines of its joins.
  void EcritColonnesJointures();

  // Asks a question; Cancel sets the abort flag.
  int question(const QString &texte, const QString &titre);
  std::optional<QString> saisie(const QString &invite, const QString &titre, const QString &propose);

  const QStringList &lignesSortie() const { return sortie_; }
  QByteArray octetsSortie() const;

 private:
  OptionsReverse options_;
  QuestionsReverse questions_;
  QStringList lignes_;
  qsizetype suivante_ = 0;
  qsizetype debut_ = 0;  // what litChamp() has taken of the next line
  QStringList sortie_;
};

// A ColonneReverse line: class 1, "ATT" 2-4, record 5-20, column 21-36,
// description 37-86, format 87-90, size 91-93, then the key marks (94-95)
// when the line has them. Read back, the fields keep their width,
// blank-padded; the marks are the text from column 94.
struct ColonneReverse {
  QChar classe;
  QString record;
  QString colonne;
  QString description;
  QString format;
  QString taille;
  QString marques;

  static ColonneReverse depuisTexte(const QString &ligne);
  QString texte() const;
  // The ATT line the output takes: the line without its class.
  QString ligneATT() const;
  // A line given another class and `marques` after the marks it has.
  static QString reclassee(const QString &ligne, QChar classe, const QString &marques);
};

// A ColonneReverse line without key marks.
QString ligneColonne(QChar classe, const QString &record, const QString &colonne, const QString &description,
                     const QString &format, const QString &taille);
inline QString recordColonne(const QString &ligne) { return ColonneReverse::depuisTexte(ligne).record; }
inline QString nomColonne(const QString &ligne) { return ColonneReverse::depuisTexte(ligne).colonne; }

// A line of the IMAGE item dictionary (DictionnaireImage): item 1-16,
// blanks 17-20, format 21-24, size 25-28.
struct EntreeDictionnaire {
  QString item;
  QString format;
  QString taille;

  static EntreeDictionnaire depuisTexte(const QString &ligne);
  QString texte() const;
};

// A key item of an IMAGE dataset (CleImagePrimaire, CleImageSecondaire):
// dataset 1-16, item 17-32.
struct CleImage {
  QString dataset;
  QString item;

  static CleImage depuisTexte(const QString &ligne);
  QString texte() const;
};

// An Oracle join candidate (ListeSet): index 1-16, table 17-32, the column
// from 33.
struct CandidatJointure {
  QString index;
  QString table;
  QString colonne;

  static CandidatJointure depuisTexte(const QString &ligne);
  QString texte() const;
};

// A size text kept when its first three characters read as a number from
// 1 to 999, "8" otherwise.
QString tailleOuHuit(const QString &texte);
// The size of "NUMBER(8,2)": for two numbers separated by a comma their
// sum, otherwise the text itself; then as tailleOuHuit.
QString tailleSomme(const QString &texte);

// 1-based position of `mot` in `texte`, without regard to letter case when
// `sansCasse`; 0 when absent.
int position(const QString &texte, const QString &mot, bool sansCasse = false);
bool contient(const QString &texte, const QString &mot, bool sansCasse = false);
// The text before the first `c`, or all of it.
QString avant(const QString &texte, QChar c);

}  // namespace zo::physiq
