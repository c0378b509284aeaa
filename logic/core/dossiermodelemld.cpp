#include "dossiermodelemld.h"

namespace zo::logique {

QString SourceDossierModeleMLD::nomRecord(int i) const {
  const QString &caption = m_.record[i].Caption;
  const qsizetype retour = caption.indexOf(QLatin1Char('\r'));
  return retour < 0 ? caption : caption.left(retour);
}

QString SourceDossierModeleMLD::attributsRecord(int i) {
  // The box's Tag is only borrowed: whatever it held is put back.
  BoiteRecord &boite = m_.record[i];
  const QString avant = boite.Tag;
  boite.Tag.clear();
  m_.ChargeAttributsRecord(i);
  const QString attributs = boite.Tag;
  boite.Tag = avant;
  return attributs;
}

}  // namespace zo::logique
