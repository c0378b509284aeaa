/*
 * Holds the state a writer works on and rebuilds its column and key lists on demand. The first
 * read goes through the model's records and keeps a copy; later reads restore that copy, which
 * discards whatever a writer has added to the list since.
 */
#include "contexteschema.h"

#include "lignesschema.h"
#include "refusschema.h"

namespace zo::physiq {

OptionsSchema OptionsSchema::initiales(const QString &cible) {
  OptionsSchema o;
  const DescriptionCible *d = descriptionCible(cible);
  if (!d) return o;
  for (const OptionCible &c : d->options) o.fixe(c.sens, c.initiale);
  if (d->varianteParadox) o.option1 = true;
  o.sn = d->sousCibleInitiale;
  return o;
}

ContexteSchema::ContexteSchema(QList<FicheMLD> fiches, QString cible, OptionsSchema options, QString nomBase)
    : NomBaseSchema(std::move(nomBase)), fiches_(std::move(fiches)), cible_(std::move(cible)), options_(std::move(options)) {}

QString ContexteSchema::nomBase() const { return nomBaseEcrit(NomBaseSchema, cible_); }

const NomsCible &ContexteSchema::noms() const {
  static const NomsCible nus;
  const DescriptionCible *d = descriptionCible(cible_);
  return d ? d->noms : nus;
}

void ContexteSchema::LitColonnesSchema() {
  if (!colonnesLues_) {
    clesLues_ = 0;
    const QString refus = litColonnes(fiches_, cible_, Liste, [this] {
      ++clesLues_;
      AnimeProgression();
    });
    // A line that cannot number its column would be read back wrong.
    if (!refus.isEmpty()) throw EchecEcrivain{refus};
    colonnesLues_ = Liste;
    return;
  }
  Liste = *colonnesLues_;
  // A restored list turns the busy picture as often as the first read did, once per key column
  // counted then.
  for (int i = 0; i < clesLues_; ++i) AnimeProgression();
}

void ContexteSchema::LitIndexSchema() {
  if (!indexLus_) {
    litIndex(fiches_, cible_, cles);
    indexLus_ = cles;
    return;
  }
  cles = *indexLus_;
}

// The returned reference is to the cached cut, which a later call replaces once the lines of Liste
// have changed.
const QList<TableSchema> &ContexteSchema::tables() {
  // Comparing lists that share their data costs nothing.
  if (!tables_ || lignesDecoupees_ != Liste.lignes()) {
    lignesDecoupees_ = Liste.lignes();
    tables_ = tablesSchema(Liste);
  }
  return *tables_;
}

}  // namespace zo::physiq
