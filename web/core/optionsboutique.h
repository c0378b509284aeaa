#pragma once
// The shop generator's data: the choices of the shop dialog as they stand at
// the click of "&Génère" (OptionsBoutique), and what one shop run hands from
// writer to writer (RunBoutique). Both are plain data; the dialog fills the
// first, the run the second.

#include <QString>
#include <QStringList>

#include <optional>

#include "fichiers.h"
#include "fragments.h"
#include "imagesboutique.h"
#include "listesmodele.h"
#include "preferencesweb.h"

namespace zo::web {

// The basket picture written as "boutiq.gif" (the options Imag).
enum class ImageBoutique { Caddy = 0, Panier = 1, Paquet = 2 };

// How the order form charges shipping: no shipping column, a rate in percent
// of the line amount ("Taux"), or an amount per item ("Montant").
enum class PortBoutique { Aucun, Taux, Montant };

struct OptionsBoutique {
  QString MLD;         // the model box, as typed
  QString Repertoire;  // the output folder
  // The five boxes, each text as the box holds it (readers trim).
  QString TabProd;  // product table
  QString TabRef;   // reference column
  QString TabInt;   // description column (a prefix with MultiLibel)
  QString TabPrx;   // price column
  QString TabPrt;   // shipping column, may be blank
  int TypPort = 0;  // 0 "Taux", 1 "Montant"
  ImageBoutique Imag = ImageBoutique::Caddy;
  // The Web and [Boutique] preferences as the dialog last loaded them; the
  // multi-description flag is preferences.MultiLibel.
  PreferencesWeb preferences;

  // The product table's name, trimmed, case kept.
  QString tableProduit() const;
  // A shipping column is chosen (TabPrt not blank once trimmed).
  bool aPort() const;
  // Aucun without a shipping column, else the option TypPort.
  PortBoutique typePort() const;
  // The menu at the left: Sens, upper-cased, reads "VERTICAL".
  bool menuVertical() const;
};

// One shop run: the options, where it writes, the model's lists as the
// dialog's last reading left them, and the hand-overs between writers.
struct RunBoutique {
  OptionsBoutique options;
  const PreferencesWeb &p() const { return options.preferences; }
  QString nomBase;  // NomBase, lower case (never empty in a run)
  ModeleSite modele;  // the model whose mark the pages carry (its base is nomBase)
  // The product search page (nomPageSelectionBoutique), which the menu opens.
  QString pageSelection;
  QString dossier;  // the output folder, absolute; writers name files in it
  ListesModele listes;  // Liste, Libels, tables

  // The product table for the product selection and list pages: its
  // position in Libels (-1 when not found) and its own `tables` line (empty
  // when it has no columns), found by folded name before the first step;
  // the selection page writer may set them again for the list page.
  int positionProduit = -1;
  QString entreeProduit;

  // Left by the product list page writer for its second half and the order
  // form: the description columns (MultiLibel) and whether the product table
  // has a class D column named as the Photo preference.
  QStringList lib;
  bool colonnePhoto = false;

  // File number 2 between the two halves of a picture.
  Fichier2 fichier2;

  // The batch every file of the run goes through, made durable with one
  // disk sync before the files take their places: the number in it of the
  // file the step's last call wrote (-1: none), the names of the files the
  // run put in it, and the index, which lists the sites as the folder will
  // be (see IndexEnLot).
  LotEcrituresSures lot;
  int numeroLot = -1;
  QStringList aVenir;
  std::optional<IndexEnLot> index;

  // The file `nom` of the output folder.
  QString chemin(const QString &nom) const;
};

// Look-ups of the product table. Names are compared folded by NormaliseNom
// and trimmed, so a table whose name holds "é" or "è" is found in the lists
// that hold it folded (Liste, tables) and in those that do not (Libels).
//
// The position of the product table's line in Libels, or -1.
int positionLibelsProduit(const ListesModele &listes, const QString &tableProduit);
// The product table's own `tables` line, or an empty text.
QString entreeTablesProduit(const ListesModele &listes, const QString &tableProduit);
// The product table's lines of Liste, in the order of Liste.
QStringList lignesProduit(const ListesModele &listes, const QString &tableProduit);

}  // namespace zo::web
