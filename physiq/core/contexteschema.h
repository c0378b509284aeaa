#pragma once
// What a schema writer is given: the model's records, the target, the
// dialog's options, the database name and the work lists; and where it
// writes: the script's lines, which the driver writes out with CR LF in
// Windows-1252 once the writer has finished.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "ciblesschema.h"
#include "fichemld.h"
#include "lignecolonne.h"
#include "listetriee.h"

namespace zo::physiq {

// The options of the generation dialog a writer reads, by meaning.
struct OptionsSchema {
  std::array<bool, kNombreOptionsSchema> actives{};
  bool option1 = false;  // Paradox "Version DOS"
  bool option2 = false;  // Paradox "Version Windows"
  QString sn;            // sub-target of SuperNOVA and PowerHouse

  bool demande(OptionSchema o) const { return actives[static_cast<size_t>(o)]; }
  void fixe(OptionSchema o, bool valeur) { actives[static_cast<size_t>(o)] = valeur; }
  // The options as the dialog sets them when the target is picked.
  static OptionsSchema initiales(const QString &cible);
};

// One entry of the key item table of the IMAGE and PowerHouse writers.
struct ItemCle {
  QString nom;
  qint16 chemins = 0;
};

class ContexteSchema {
 public:
  ContexteSchema(QList<FicheMLD> fiches, QString cible, OptionsSchema options, QString nomBase);

  const QList<FicheMLD> &fiches() const { return fiches_; }
  const QString &cible() const { return cible_; }
  const OptionsSchema &options() const { return options_; }
  bool demande(OptionSchema o) const { return options_.demande(o); }
  // How the target takes names (bare only for an unknown target).
  const NomsCible &noms() const;

  QString NomBaseSchema;  // six characters at most (see nomBaseSchema)
  // The database name as the target writes it: cleaned as its tables'
  // names (nomBaseEcrit), trimmed.
  QString nomBase() const;
  QString NomTravail;     // the writers' 16-character work name
  ListeTriee Liste;       // column list
  ListeTriee cles;        // key list
  QList<ItemCle> ItemsCles;

  // Rebuild the column list and the key list from the model. Both depend on
  // the model and the target alone: they are made once, then given again.
  void LitColonnesSchema();
  void LitIndexSchema();
  // The column list as it stands, cut into tables; cut again only when the
  // list changed since the last call.
  const QList<TableSchema> &tables();
  void VideItemsCles() { ItemsCles.clear(); }
  // Turns the dialog's busy picture one step.
  void AnimeProgression() const {
    if (progression) progression();
  }
  std::function<void()> progression;

  // One line of the script (without its line end).
  void ecrit(const QString &ligne) { lignes_ << ligne; }
  const QStringList &lignes() const { return lignes_; }

 private:
  QList<FicheMLD> fiches_;
  QString cible_;
  OptionsSchema options_;
  QStringList lignes_;
  // What LitColonnesSchema and LitIndexSchema made, and how many key
  // columns turned the busy picture.
  std::optional<ListeTriee> colonnesLues_, indexLus_;
  int clesLues_ = 0;
  // The list last cut into tables (shared with it while it is unchanged).
  QStringList lignesDecoupees_;
  std::optional<QList<TableSchema>> tables_;
};

// A writer of one target. It writes whole lines through the context, shows
// nothing and asks nothing; it throws (EchecEcrivain or any standard
// exception) to report that it failed.
class EcrivainSchema {
 public:
  virtual ~EcrivainSchema() = default;
  virtual void ecrit(ContexteSchema &contexte) const = 0;
};

struct EchecEcrivain {
  QString raison;
};

// The writer the table of targets names.
const EcrivainSchema &ecrivainPour(EcrivainCible ecrivain);
// The writer of a target named exactly, or nullptr for an unknown target.
const EcrivainSchema *ecrivainPour(const QString &cible);

}  // namespace zo::physiq
