#pragma once
// Golden files and line-by-line comparisons. A failure names the first
// differing line with both texts; ZO_MAJ_GOLDEN=1 rewrites the golden files
// from what the code produces, after a deliberate change (then read the diff).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace zo {

class Golden {
 public:
  // Where two texts first differ, line by line: "line N:" then the obtained
  // and the expected line; empty when they are equal. Bytes are split at LF
  // and shown as UTF-8, or Latin-1 when they are not UTF-8.
  static QString premiereDifference(const QStringList &obtenu, const QStringList &attendu);
  static QString premiereDifference(const QByteArray &obtenu, const QByteArray &attendu);

  // True when ZO_MAJ_GOLDEN asks for the golden files to be rewritten.
  static bool miseAJour();

  // Compares `obtenu` byte for byte with the golden file `chemin`, which is
  // first (re)written with it when ZO_MAJ_GOLDEN is set. Empty when equal;
  // otherwise the file's path and the first difference.
  static QString compareFichier(const QByteArray &obtenu, const QString &chemin);
};

}  // namespace zo

// Fails the test unless the two lists of lines are equal.
#define COMPARE_LIGNES(obtenu, attendu)                                    \
  do {                                                                        \
    const QString ecart_ = zo::Golden::premiereDifference((obtenu), (attendu)); \
    if (!ecart_.isEmpty()) QFAIL(qPrintable(ecart_));                         \
  } while (false)

// Fails the test unless `obtenu` matches the golden file `chemin`.
#define COMPARE_GOLDEN(obtenu, chemin)                                   \
  do {                                                                      \
    const QString ecart_ = zo::Golden::compareFichier((obtenu), (chemin));  \
    if (!ecart_.isEmpty()) QFAIL(qPrintable(ecart_));                       \
  } while (false)
