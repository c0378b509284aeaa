// Built into every test program: the scripted platform answers from the
// start (questions take their first answer, dialogs cancel), as a program's
// Qt platform would be installed before its first window. A test installs
// its own platform over it (EnvironnementTest, the Qt platform).

#include "plateformescriptee.h"

namespace {

// Never destroyed: code run at exit may still ask the platform.
const bool kPlateformeEssaisInstallee = [] {
  zo::Plateforme::installe(new zo::PlateformeScriptee);
  return true;
}();

}  // namespace
