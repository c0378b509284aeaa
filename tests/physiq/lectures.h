#pragma once
// Runs of the reverse engineering readers for the tests: a script in, the
// output and the questions asked out, with the answers given in advance.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "plateforme.h"
#include "reverselecteurs.h"
#include "texte.h"

namespace zo::physiq::essai {

struct Lecture {
  ResultatReverse resultat;
  QStringList questions;  // "title | text", renaming prompts included
};

// Reads `script` with the reader of `famille` ("Paradox" in its DOS form
// unless `options.Option1` is false). `reponses` answers the questions in
// order (O Yes, N No, A Cancel; Yes when used up), `noms` the renaming
// prompts (an empty one keeps the name).
inline Lecture lit(const QString &famille, const QByteArray &script, const OptionsReverse &options = {},
                   QString reponses = {}, QStringList noms = {}) {
  Lecture l;
  const auto texte = [](QString t) { return t.replace(QLatin1Char('\r'), QLatin1Char('~')); };
  l.resultat = produitReverse(
      *lecteurReverse(famille, options.Option1), script, options,
      {[&](const QString &t, const QString &titre) {
         l.questions << titre + QStringLiteral(" | ") + texte(t);
         const QChar r = reponses.isEmpty() ? QLatin1Char('O') : reponses[0];
         reponses.remove(0, 1);
         return r == QLatin1Char('O') ? vbYes : r == QLatin1Char('N') ? vbNo : vbCancel;
       },
       [&](const QString &invite, const QString &titre, const QString &) -> std::optional<QString> {
         l.questions << titre + QStringLiteral(" | ") + texte(invite);
         return noms.isEmpty() ? QString() : noms.takeFirst();
       }});
  return l;
}

// The output in short: "REC T", "ATT T.C Fmt size marks", "SET O>M name
// description". Every line must end with CR CR LF.
inline QStringList resume(const QByteArray &octets) {
  QStringList r;
  for (const QByteArray &b : octets.split('\n')) {
    if (b.isEmpty()) continue;
    if (!b.endsWith("\r\r")) return {QStringLiteral("bad line end: ") + QString::fromLatin1(b)};
    const QString l = depuisAnsi(b.chopped(2));
    const QString tag = Left(l, 3);
    if (tag == QLatin1String("REC")) r << QStringLiteral("REC ") + Trim(Mid(l, 4, 16));
    else if (tag == QLatin1String("ATT"))
      r << QStringLiteral("ATT %1.%2 %3 %4").arg(Trim(Mid(l, 4, 16)), Trim(Mid(l, 20, 16)), Trim(Mid(l, 86, 7)), Mid(l, 93));
    else if (tag == QLatin1String("SET"))
      r << QStringLiteral("SET %1>%2 %3 %4").arg(Trim(Mid(l, 4, 16)), Trim(Mid(l, 20, 16)), Trim(Mid(l, 36, 16)),
                                                  Trim(Mid(l, 52)));
    else r << l;
  }
  return r;
}

// Lines of a driver's standard error that are not Qt's own notices.
inline QString erreursDriver(const QString &sortie) {
  QStringList l;
  for (const QString &s : sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!s.startsWith(QLatin1String("QStandardPaths"))) l << s;
  return l.join(QLatin1Char('\n'));
}

}  // namespace zo::physiq::essai
