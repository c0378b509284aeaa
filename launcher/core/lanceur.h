#pragma once
// What the launcher keeps for as long as it runs, whatever window is open:
// the current model, the seven program commands and the edition, all read
// from zocase.ini [Modules].

#include <QString>
#include <QStringList>
#include <array>

namespace zo::lanceur {

struct EtatLanceur {
  // The current model: a path without extension, empty until a model is
  // named or chosen; kept as it was set (not trimmed).
  QString ModeleCourant;
  // The program commands, indexes 1 to 7 (element 0 unused).
  std::array<QString, 8> Programmes;
  // Genere as last read, trimmed, case kept.
  QString Edition;
  // The files already told to have a twin differing only by letter case.
  QStringList homonymesSignales;
};

// The launcher's one state.
EtatLanceur &etatLanceur();

// The keys of the program commands and the program of the suite that each
// starts when its key is missing or empty, indexes 1 to 7.
struct ProgrammeSuite {
  const char *cle;
  const char *executable;
};
extern const std::array<ProgrammeSuite, 8> kProgrammes;

// Reads MCD, MLD, Physique, Maquette, Prototype, Web and Preference into
// Programmes(1) to (7), then Genere into Edition.
void LitModules();

}  // namespace zo::lanceur
