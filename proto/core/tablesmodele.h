#pragma once
// What a generation run reads of the model's tables and transactions, read
// once for the run: every table's lines, key, shown field and foreign keys,
// the tables the reference columns name, and which transaction opens which.
// Each screen asks this index instead of walking the whole model again, so
// that a run costs about what the model's size does, whatever the number
// of screens.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "lignestraitement.h"
#include "modeletraitement.h"
#include "tablesreferencees.h"
#include "vbchamps.h"

namespace zo::proto {

// One table of attrs.
struct TableModele {
  QString nom;                // as attrs names it, trimmed
  QStringList lignes;         // its lines of attrs, in order
  QList<ColonneCle> cle;      // its whole key (cleEntiere)
  QString affiche;            // its first plain attribute, trimmed; empty when none
  QSet<QString> etrangeres;   // its foreign keys, trimmed, case kept
};

class TablesModele {
 public:
  explicit TablesModele(const ModeleTraitement &modele);
  // Whether the index still describes `modele` (its lists unchanged).
  bool decrit(const ModeleTraitement &modele) const;

  // The tables in the order of attrs; one of them by name (trimmed, case
  // ignored), or null.
  const QList<TableModele> &tables() const { return tables_; }
  const TableModele *table(const QString &nom) const;
  // The positions in tables() of the tables whose key holds the column
  // `colonne` (trimmed, case ignored), in order.
  QList<int> clesAvec(const QString &colonne) const;
  // The positions in tables() of the tables with the foreign key
  // `colonne` (trimmed, spelt alike), in order.
  QList<int> portantEtrangere(const QString &colonne) const;
  // The tables the reference columns name, over the whole model.
  const TablesReferencees &references() const { return references_; }
  // The first single-record management transaction that calls the
  // program `titre` (trimmed, spelt alike), or none.
  std::optional<FicheTransaction> maitre(const QString &titre) const;

 private:
  // The lists the index was read from, shared with the model's.
  mutable QStringList attrs_, indx_, id_, sousmenus_;
  QList<TableModele> tables_;
  QHash<QString, int> parNom_;                  // upper-cased name -> position
  QHash<QString, QList<int>> clesAvec_;         // upper-cased column -> tables
  QHash<QString, QList<int>> etrangeres_;       // column -> tables
  TablesReferencees references_{TablesReferencees::Comparaison::SansCasse};
  QHash<QString, FicheTransaction> maitres_;    // called title -> its first master
};

}  // namespace zo::proto
