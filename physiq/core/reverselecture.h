#pragma once
// What a reader of reverse engineering is, and the run that gives a reader a
// source and collects its output. The readers derive from LecteurReverse;
// the registry of readers (reverselecteurs.h) sits above them.

#include <QByteArray>
#include <QString>
#include <functional>

#include "reversecontexte.h"

namespace zo::physiq {

// A reader of one family: reads the context's source and writes the
// output's lines. It throws EchecReverse when it fails and returns early,
// with the abort flag set, when the user cancels a question.
class LecteurReverse {
 public:
  virtual ~LecteurReverse() = default;
  virtual void lit(ContexteReverse &contexte) const = 0;
};

struct ResultatReverse {
  enum Etat { Genere, Abandonne, Echoue };
  Etat etat = Genere;
  EchecReverse echec;  // when Echoue
  QByteArray octets;   // when Genere: the whole output, Windows-1252
};

// One run: nothing is written anywhere; the caller writes the output only
// when the run is complete.
ResultatReverse produitReverse(const LecteurReverse &lecteur, const QByteArray &source, const OptionsReverse &options,
                               const QuestionsReverse &questions = {},
                               const std::function<void(const QString &)> &progression = {});

}  // namespace zo::physiq
