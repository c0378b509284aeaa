#pragma once
// The fixed-column lines of the processing model, read and built by column.
//
// Every list of the store holds text lines; these types name their columns
// once so that the dialogs and the generators read a field by name. Reading
// takes a column past the end of a line as blank (lines read back from a
// .mpt file have lost their trailing blanks); text fields keep their full
// width, blank-padded, and callers trim them before comparing. Building
// cuts or pads every field to its width.

#include <QString>

#include "lignecolonne.h"
#include "tablesreferencees.h"
#include "texte.h"

namespace zo::proto {

constexpr int kLargeurTitre = 16;
constexpr int kLargeurIntitule = 30;
constexpr int kLongueurFicheTransaction = 120;
constexpr int kLargeurNumeroMenu = 3;

// One menu of the menu bar: title 1-16, blank, label 18-47, blanks up to
// the line's width (70 when added, 60 when modified).
struct LigneMenu {
  QString titre;     // 16
  QString intitule;  // 30

  static LigneMenu depuisTexte(const QString &ligne);
  QString texte(int largeur = 70) const;
};

// One transaction, 120 characters (see the column table in the .cpp).
struct FicheTransaction {
  QString titre;            // 1-16
  QString intitule;         // 18-47
  QString typeEcran;        // 50-56: "Gestion", "Requête", "Edition", "Spécif."
  QString table;            // 58-73
  bool ergonomie3D = false;     // 75
  bool multiLignes = false;     // 76
  bool sousProgramme = false;   // 77
  bool appelant = false;        // 78
  QString programmeAppele;  // 79-94
  QString listeCles;        // 95-110

  static FicheTransaction depuisTexte(const QString &fiche);
  QString texte() const;

  // The screen kind by its first four letters, upper-cased.
  bool estGestion() const;
  bool estRequete() const;
  bool estEdition() const;
  bool estSpecifique() const { return !estGestion() && !estRequete() && !estEdition(); }
};

// A line of `sousmenus`: the menu number in columns 1-3, then the
// transaction's FicheTransaction (its columns moved right by 3).
struct LigneSousMenu {
  int numeroMenu = 0;  // -1 when the field is no decimal number: no menu
  FicheTransaction transaction;

  static LigneSousMenu depuisTexte(const QString &ligne);
  QString texte() const;
  // The 3-character number field of a menu ("0  ", "10 ").
  static QString champNumero(int numero);
  // Columns 1-3 of a line as a decimal number, -1 when they are none
  // (blank, "9e9"...).
  static int numeroLu(const QString &ligne);
  // Columns 1-3 of a line, trimmed: the number field as written.
  static QString numeroTexte(const QString &ligne);
  // Columns 1-3 of a line, trimmed, against a menu's number.
  static bool appartientAuMenu(const QString &ligne, int numero);
  // The transaction's text as the line holds it (from column 4, trailing
  // blanks as stored).
  static QString texteTransaction(const QString &ligne);
};

// An added field of a transaction, 50 characters: transaction 1-16, field
// 17-32, type 34-37, length 39-41 (Char and Num only).
struct LigneChamp {
  QString transaction;
  QString nom;
  QString type;
  QString longueur;

  static LigneChamp depuisTexte(const QString &ligne);
  QString texte() const;
  // A line of `transaction` (cut or padded) and a field part as stored.
  static QString texte(const QString &transaction, const QString &champ);
  // The field part (columns 17 on), as the field dialog lists it: name,
  // blank, type, blank, length.
  QString texteChamp() const;
  static QString partieChamp(const QString &ligne);
  static LigneChamp depuisTexteChamp(const QString &champ);
  // Type and length as one text ("Char 20", "Date").
  QString libelleType() const { return Trim(type + QLatin1Char(' ') + longueur); }
};

// A sub of specific code attached to an event, 68 characters: transaction
// 1-16, sub 17-42, event 43-68.
struct LigneAttache {
  QString transaction;
  QString sub;
  QString evenement;

  static LigneAttache depuisTexte(const QString &ligne);
  QString texte() const;
  // The sub and the event (columns 17 on, 52 characters), as the
  // attachment dialog lists them.
  QString texteAttache() const;
  static LigneAttache depuisTexteAttache(const QString &attache);
};

// One attribute of the logical model, 95 characters: table 1-16, kind 17-20
// ("A   " identifier, "B   " foreign key, "C001"... other), attribute 21-36,
// description 37-86, format 87-90, size 91-93, key marks 94-95.
struct LigneAttribut {
  QString table;
  QString genre;
  QString nom;
  QString description;
  QString format;
  QString taille;
  QString cles;

  static LigneAttribut depuisTexte(const QString &ligne);
  QString texte() const;
  // The kind's letter, column 17: 'A', 'B' or 'C'.
  QChar lettreGenre() const { return genre.isEmpty() ? QChar(u' ') : genre.at(0); }
  // Key marks: "*" first for a key attribute, "**" for the identifier.
  bool estCle() const { return cles.startsWith(QLatin1Char('*')); }
  bool estIdentifiant() const { return cles == QLatin1String("**"); }
  // The kind's letter as the screens treat the field: a foreign key that
  // names no table of `references`, or a Bool one (a check box), has no
  // list to choose from and is an ordinary field ('C'); every other kind is
  // its own letter.
  QChar genreEcran(const TablesReferencees &references) const;
};

// A table's first identifier, 32 characters: table 1-16, attribute 17-32.
struct LigneIdentifiant {
  QString table;
  QString attribut;

  static LigneIdentifiant depuisTexte(const QString &ligne);
  QString texte() const;
};

// One index: table 1-16, index 17-32, seven columns of 16 from 33, the
// unique flag as decimal text from column 145 ("1" unique, "0" not).
using zo::LigneIndex;

}  // namespace zo::proto
