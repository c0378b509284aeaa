#pragma once
// The nine target systems of the schema generator: their names as the
// generator compares them, the prefix and extension of their scripts, and
// the options and sub-targets the generation dialog offers for each.

#include <QList>
#include <QString>
#include <QStringList>

namespace zo::physiq {

// The nine names in the order the lists show them before sorting.
const QStringList &ciblesSGBD();

// The default target as read from the settings: trimmed, cut to 16
// characters, and brought to the case of the name it matches, upper-cased
// ("Informix" has no such entry and is kept as read).
QString normaliseCible(const QString &lu);

// A check box of the dialog (Coche1 to Coche5) with its caption and the
// value it takes when the target is picked.
struct OptionCoche {
  int numero = 0;
  QString libelle;
  bool initiale = false;
};

struct DescriptionCible {
  QString nom;
  QString prefixe;
  QString extension;  // without the dot
  QList<OptionCoche> coches;
  bool varianteParadox = false;  // Option1/Option2 and Coche3 "Transformer les '_'"
  QStringList sousCibles;        // the list of `sn`, empty when hidden
  QString sousCibleInitiale;
};

// The description of a target named exactly, or nullptr for an unknown one.
const DescriptionCible *descriptionCible(const QString &nom);

}  // namespace zo::physiq
