/*
 * Runs a reader on a fresh context and turns its outcome, be it a normal return, the abort flag,
 * an EchecReverse or a lack of memory, into one result.
 */
#include "reverselecture.h"

#include <new>

namespace zo::physiq {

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
  // A cancel arrives as a normal return, so the flag is tested before the output is taken; lines
  // already produced are dropped.
  if (contexte.Abandon) {
    r.etat = ResultatReverse::Abandonne;
    return r;
  }
  r.octets = contexte.octetsSortie();
  return r;
}

}  // namespace zo::physiq
