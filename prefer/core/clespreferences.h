#pragma once
// The key tables of zoc.ini: for each section, its keys in the order the
// pages read and write them, the kind of each value and the control that
// holds it. One reader and one writer walk every table, one LitCle or
// EcritCle per key. A writer writes every key and tells whether all were
// written.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "pagespreferences.h"

namespace zo::prefer {

// An option group: the word written for each option and the upper-case words
// that select it when read; a value that matches none selects `defaut`.
struct GroupeOptions {
  struct Option {
    QString ecrit;
    QStringList lus;
  };
  QList<Option> options;
  int defaut = 0;

  int choisit(const QString &valeur) const;
};

// OuiNon ticks its box for "OUI" only; ActifSaufNon, for a switch the web
// generator reads as on unless it is "NON", ticks it for anything else.
// Both write "Oui" or "Non".
enum class Genre { Texte, OuiNon, ActifSaufNon, Option, Couleur };

template <class Page>
struct Cle {
  QString nom;
  Genre genre;
  QString Page::*texte = nullptr;  // Texte, Couleur
  bool Page::*coche = nullptr;     // OuiNon, ActifSaufNon
  int Page::*option = nullptr;     // Option
  const GroupeOptions *groupe = nullptr;
  int garde = 0;  // characters a box keeps of a value read; 0: all
  QString defaut;  // what an empty or blank value shows (Texte)
};

// The routines of the pages, under their names.
enum class Routine {
  LitConceptuel, LitLogique, RemplitCibles, LitPhysique, LitVisual, LitVB416, LitVB432, LitWeb,
  EcritConceptuel, EcritLogique, EcritPhysique, EcritVisual, EcritVB416, EcritVB432, EcritWeb,
};
QString nomRoutine(Routine r);

void LitConceptuel(PageConceptuel &page);
bool EcritConceptuel(const PageConceptuel &page);
void LitLogique(PageLogique &page);
bool EcritLogique(const PageLogique &page);

// Adds the names of the schema generator's targets to the sorted list, without clearing it first.
void RemplitCibles(PagePhysique &page);
void LitPhysique(PagePhysique &page);
bool EcritPhysique(const PagePhysique &page);

// The three Visual Basic pages, p = 0 [Visual], 1 [VB4-16], 2 [VB4-32].
// Only page 0 reads `Langue`; pages 0 and 2 write page 0's choice.
void LitVB(std::array<PageVB, 3> &pages, int p);
bool EcritVB(const std::array<PageVB, 3> &pages, int p);
QString sectionVB(int p);

// The 36 keys of [Web] and [Boutique], read into the page's values and
// written from them (the events of the page are in pageweb.h).
void litClesWeb(PageWeb &page);
bool ecritClesWeb(const PageWeb &page);

// What a save routine would write that zoc.ini, a Windows-1252 file, cannot
// hold: a message naming the first such value's section, key and character,
// or empty when every value can be written as it stands.
QString refusCaracteres(Routine r, const PageConceptuel &conceptuel, const PageLogique &logique,
                        const PagePhysique &physique, const std::array<PageVB, 3> &pro, const PageWeb &web);

}  // namespace zo::prefer
