/*
 * Registers three callbacks in the shared window table; each builds its dialog on the stack over
 * the main window's model, with that window as parent, and blocks until it closes.
 */
#include "dialoguesatelier.h"

#include "acdeb.h"
#include "acmaq.h"
#include "acmen1.h"
#include "fenetrecode.h"

namespace zo::proto {

void installeDialoguesDefinition() {
  FenetresAtelier &f = fenetresAtelier();
  f.AcDeb = [](AcMaq &fenetre) {
    AcDeb dialogue(fenetre.modele(), &fenetre);
    dialogue.exec();
  };
  f.AcMen1 = [](AcMaq &fenetre) {
    AcMen1 dialogue(fenetre.modele(), &fenetre);
    dialogue.exec();
  };
  f.acspecif = [](AcMaq &fenetre) {
    AcSpecif dialogue(fenetre.modele(), &fenetre);
    dialogue.exec();
  };
}

}  // namespace zo::proto
