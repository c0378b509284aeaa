/*
 * Maps a family name to its reader. The readers are static constants shared by all callers and
 * keep their run state in the context, so the returned pointer stays valid between calls and must
 * not be deleted.
 */
#include "reverselecteurs.h"

#include "reverseimage.h"
#include "reverseoracle.h"
#include "reverseparadox.h"
#include "reversesupernova.h"

namespace zo::physiq {

const QStringList &famillesReverse() {
  static const QStringList f = {QStringLiteral("Image"), QStringLiteral("Oracle"), QStringLiteral("Paradox"),
                                QStringLiteral("SuperNOVA")};
  return f;
}

bool estFamilleReverse(const QString &texte) { return famillesReverse().contains(texte); }

const LecteurReverse *lecteurReverse(const QString &famille, bool versionDos) {
  static const ReverseImage image;
  static const ReverseOracle oracle;
  static const ReverseParadoxDos paradoxDos;
  static const ReverseParadoxWindows paradoxWindows;
  static const ReverseSuperNova superNova;
  if (famille == QLatin1String("Image")) return &image;
  if (famille == QLatin1String("Oracle")) return &oracle;
  // The two forms are distinct classes, so one branch is cast to the base to give the conditional
  // a common type.
  if (famille == QLatin1String("Paradox")) return versionDos ? static_cast<const LecteurReverse *>(&paradoxDos) : &paradoxWindows;
  if (famille == QLatin1String("SuperNOVA")) return &superNova;
  return nullptr;
}

}  // namespace zo::physiq
