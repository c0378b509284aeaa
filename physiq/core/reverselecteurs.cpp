#include "reverselecteurs.h"

#include <new>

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
  if (famille == QLatin1String("Paradox")) return versionDos ? static_cast<const LecteurReverse *>(&paradoxDos) : &paradoxWindows;
  if (famille == QLatin1String("SuperNOVA")) return &superNova;
  return nullptr;
}

ResultatReverse produitReverse(const LecteurReverse &lecteur, const QByteArray &source, const OptionsReverse &options,
                               const QuestionsReverse &questions,
                               const std::function<void(const QString &)> &progression) {
  ResultatReverse r;
  ContexteReverse contexte(source, options, questions);
  contexte.progression = progression;
  try {
    lecteur.lit(contexte);
  } catch (const EchecReverse &e) {
    r.etat = ResultatReverse::Echoue;
    r.echec = e;
    return r;
  } catch (const std::bad_alloc &) {
    r.etat = ResultatReverse::Echoue;
    r.echec = {false, kErreurMemoire};
    return r;
  }
  if (contexte.Abandon) {
    r.etat = ResultatReverse::Abandonne;
    return r;
  }
  r.octets = contexte.octetsSortie();
  return r;
}

}  // namespace zo::physiq
