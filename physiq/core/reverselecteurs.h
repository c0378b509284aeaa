#pragma once
// The readers of reverse engineering, one per source family, and the run
// that gives a reader a source and collects its output.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// The four family names, sorted as the dialog's list shows them.
const QStringList &famillesReverse();
bool estFamilleReverse(const QString &texte);  // compared exactly

// The reader of a family named exactly ("Paradox" takes the DOS or the
// Windows form), or nullptr when this version has none.
const LecteurReverse *lecteurReverse(const QString &famille, bool versionDos);

struct ResultatReverse {
  enum Etat { Genere, Abandonne, Echoue };
  Etat etat = Genere;
  EchecReverse echec;   // when Echoue
  QByteArray octets;    // when Genere: the whole output, Windows-1252
};

// One run: nothing is written anywhere; the caller writes the output only
// when the run is complete.
ResultatReverse produitReverse(const LecteurReverse &lecteur, const QByteArray &source, const OptionsReverse &options,
                               const QuestionsReverse &questions = {},
                               const std::function<void(const QString &)> &progression = {});

}  // namespace zo::physiq
