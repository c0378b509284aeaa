#pragma once
// Golden files and line-by-line comparisons. A failure names the first
// differing line with both texts; ZO_MAJ_GOLDEN=1 rewrites the golden files
// from what the code produces, after a deliberate change (then read the diff).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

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

  // Checks one written file (its name and path): empty when it passes,
  // otherwise why not.
  using Verification = std::function<QString(const QString &fichier, const QString &chemin)>;
  // Compares the files `fichiers` of the folder `sortie` byte for byte with
  // the golden folder `dores`, then runs `verifie` on each. With no list,
  // every file of `sortie`, and both folders must hold the same names.
  // ZO_MAJ_GOLDEN first rewrites the golden files from `sortie` (the whole
  // folder when there is no list). Empty when all pass; otherwise the first
  // failure, with the file's name.
  static QString compareDossier(const QString &sortie, const QString &dores, const QStringList &fichiers = {},
                                const Verification &verifie = {});
};

}  // namespace zo

// Fails the test unless the two lists of lines are equal.
#define COMPARE_LIGNES(obtenu, attendu)                                    \
  do {                                                                        \
    const QString ecart_ = zo::Golden::premiereDifference((obtenu), (attendu)); \
    if (!ecart_.isEmpty()) QFAIL(qPrintable(ecart_));                         \
  } while (false)

// Fails the test unless the folder `sortie` matches the golden folder
// `dores` (see Golden::compareDossier).
#define COMPARE_DOSSIER_GOLDEN(sortie, dores, ...)                                       \
  do {                                                                                   \
    const QString ecart_ = zo::Golden::compareDossier((sortie), (dores), ##__VA_ARGS__); \
    if (!ecart_.isEmpty()) QFAIL(qPrintable(ecart_));                                    \
  } while (false)

// Fails the test unless `obtenu` matches the golden file `chemin`.
#define COMPARE_GOLDEN(obtenu, chemin)                                   \
  do {                                                                      \
    const QString ecart_ = zo::Golden::compareFichier((obtenu), (chemin));  \
    if (!ecart_.isEmpty()) QFAIL(qPrintable(ecart_));                       \
  } while (false)
