#pragma once
// The shop run as a table of steps: the file each step writes, its writer
// calls (one, or the head and the tail of a picture) and the condition that
// chooses it, in the order the run writes them. Page writers build their
// lines from the run; the step writes them into the output folder.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "optionsboutique.h"

namespace zo::web {

enum class ConditionEtape {
  Toujours,
  MenuHaut,    // Sens is not "VERTICAL"
  MenuGauche,  // Sens is "VERTICAL"
  Caddy,       // the basket picture options
  Panier,
  Paquet,
};

// What one writer call did.
enum class IssueAppel {
  Ecrit,  // the file is written (or, for a head, its first half)
  Garde,  // an existing file kept (the start page)
  Echec,  // nothing usable written; the run goes on with the next step
};

// A writer call, given the run and the step's file name.
using AppelEtape = std::function<IssueAppel(RunBoutique &, const QString &fichier)>;

struct EtapeBoutique {
  // "Btq_«nombase».php3": «nombase» stands for NomBase, «selection» for
  // the product search page's name, «connexion» for the model's connection
  // file.
  QString fichier;
  ConditionEtape condition;
  std::vector<AppelEtape> appels;  // the busy picture turns between two calls
};

// The steps in the order of the run.
const std::vector<EtapeBoutique> &etapesBoutique();
// The file name of a step in the run.
QString nomFichierEtape(const EtapeBoutique &etape, const RunBoutique &run);
bool conditionRemplie(ConditionEtape condition, const OptionsBoutique &options);

// The page writers: each returns the page's lines (the model's mark, CR LF
// and Windows-1252 are the step's business). Each may read the run and leave its hand-overs
// in it (see RunBoutique).
QStringList GenereBoutiqueCadres(RunBoutique &run, bool vertical);  // Boutiq.php3
QStringList GenereMenuBoutique(RunBoutique &run, bool vertical);    // btqmenu.htm
QStringList GenereSelectionProduits(RunBoutique &run);              // run.pageSelection
QStringList GenereListeProduits(RunBoutique &run);                  // Btq_«nombase».php3
QStringList GenereBonCommande(RunBoutique &run);                    // cmd_«nombase».php3

}  // namespace zo::web
