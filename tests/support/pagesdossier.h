#pragma once
// What every page of a documentation dossier keeps whatever the model's
// and the author's names: its length, no line wider than the body's frame,
// and each name whole over the rows of its header cell and of the cover.

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include "texte.h"

namespace zo::test {

// A name broken over rows loses the blanks where it breaks (a long word is
// cut without one): names are compared without their blanks.
inline QString sansBlancs(QString texte) { return texte.remove(QLatin1Char(' ')); }

// The first fault of `pages` (lines of each page, footer included), or an
// empty text. `largeur`: the width of the body's frame, margin included;
// `nom`: the model's short name as the headers show it; `premiere`, when
// given: the header's first left cell (the author's name on paper), whole
// over the rows before the title's.
inline QString defautPagesDossier(const QList<QStringList> &pages, int lignesPage, int largeur, const QString &nom,
                                  const QString &premiere = QString()) {
  for (int p = 0; p < pages.size(); ++p) {
    if (pages[p].size() != lignesPage)
      return QStringLiteral("page %1 has %2 lines").arg(p + 1).arg(pages[p].size());
    for (const QString &l : pages[p])
      if (l.size() > largeur) return QStringLiteral("page %1: a line of %2 columns: %3").arg(p + 1).arg(l.size()).arg(l);
    // The header's right cells from its third row to the date's.
    QStringList noms;
    for (int k = 2; k < pages[p].size() && !pages[p][k].contains(QStringLiteral("| Données ")); ++k) {
      const QString cellule = pages[p][k].section(QLatin1Char('|'), -2, -2).trimmed();
      if (!cellule.isEmpty()) noms << cellule;
    }
    if (sansBlancs(noms.join(QString())) != sansBlancs(nom))
      return QStringLiteral("page %1: the header holds %2").arg(p + 1).arg(noms.join(QLatin1Char('/')));
    // The header's left cells from its third row to the title's.
    QStringList premieres;
    for (int k = 2; k < pages[p].size() && pages[p][k].section(QLatin1Char('|'), 2, 2).trimmed().isEmpty(); ++k)
      premieres << pages[p][k].section(QLatin1Char('|'), 1, 1).trimmed();
    if (!premiere.isEmpty() && sansBlancs(premieres.join(QString())) != sansBlancs(premiere))
      return QStringLiteral("page %1: the header's first cell holds %2").arg(p + 1).arg(premieres.join(QLatin1Char('/')));
  }
  // The cover: the rows after the one under "Dossier du modèle".
  const QStringList &couverture = pages.value(0);
  qsizetype k = couverture.indexOf(QRegularExpression(QStringLiteral(".*Dossier du modèle.*"))) + 2;
  QStringList noms;
  for (; k > 1 && k < couverture.size(); ++k) {
    const QString cellule = couverture[k].section(QLatin1Char('|'), 1, 1).trimmed();
    if (cellule.isEmpty()) break;
    noms << cellule;
  }
  if (sansBlancs(noms.join(QString())) != sansBlancs(majuscules(nom)))
    return QStringLiteral("the cover holds %1").arg(noms.join(QLatin1Char('/')));
  return {};
}

}  // namespace zo::test
