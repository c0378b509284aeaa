#include "contexteschema.h"

#include "cibles.h"
#include "lignesschema.h"

namespace zo::physiq {

OptionsSchema OptionsSchema::initiales(const QString &cible) {
  OptionsSchema o;
  const DescriptionCible *d = descriptionCible(cible);
  if (!d) return o;
  for (const OptionCoche &c : d->coches) o.coches[static_cast<size_t>(c.numero)] = c.initiale;
  if (d->varianteParadox) o.option1 = true;
  o.sn = d->sousCibleInitiale;
  return o;
}

ContexteSchema::ContexteSchema(QList<FicheMLD> fiches, QString cible, OptionsSchema options, QString nomBase)
    : NomBaseSchema(std::move(nomBase)), fiches_(std::move(fiches)), cible_(std::move(cible)), options_(std::move(options)) {}

void ContexteSchema::LitColonnesSchema() { litColonnes(fiches_, cible_, Liste, progression); }

void ContexteSchema::LitIndexSchema() { litIndex(fiches_, cible_, cles); }

}  // namespace zo::physiq
