// Driver operations of the preferences editor: its start-up plan, a save of
// the pages unchanged, and the two colour conversions.

#include "couleurhexa.h"
#include "driver.h"
#include "modeleprefer.h"
#include "profil.h"

namespace {

using namespace zo::prefer;

// The words are joined with blanks, so an ARG typed without quotes reaches planPrefer as one
// string; with no word it is empty. A refused plan prints its message alone and exits 1.
[[maybe_unused]] const bool preferPlan = zo::driver::enregistre(
    "prefer-plan", "[ARG]  (caption, then page N, lit ROUTINE, ecrit ROUTINE lines for zoprefer ARG)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      const PlanPrefer plan = planPrefer(a.join(QLatin1Char(' ')));
      if (plan.refuse) {
        err << plan.message << '\n';
        return 1;
      }
      out << plan.caption << '\n';
      // Page numbers count from 0, and the bound of 6 has to follow the size of plan.pages.
      for (int p = 0; p < 6; ++p)
        if (plan.pages[p]) out << "page " << p << '\n';
      // Reads, then writes, each in the order the plan holds them, so a change of order shows in
      // the output.
      for (Routine r : plan.lectures) out << "lit " << nomRoutine(r) << '\n';
      for (Routine r : plan.ecritures) out << "ecrit " << nomRoutine(r) << '\n';
      return 0;
    });

// Goes through the form's own handlers, loading and then the button's click, with no field touched
// in between. What is written is therefore what the load put in the model.
[[maybe_unused]] const bool preferSave = zo::driver::enregistre(
    "prefer-save", "[ARG]  (opens the pages of zoprefer ARG and saves them unchanged; exit 1 when refused or not written)",
    [](const QStringList &a, QTextStream &, QTextStream &err) {
      ModelePrefer m;
      m.polices = [] { return QStringList(); };  // the fonts change nothing that is saved
      if (!m.Form_Load(a.join(QLatin1Char(' ')))) {
        err << m.plan.message << '\n';
        return 1;
      }
      m.Command3D1_Click();
      // The handler's result is read from termine: when it is still false after the click, the
      // save counts as failed and the preferences path is named.
      if (!m.termine) {
        err << kMessageNonEnregistre << zo::cheminPreferences() << '\n';
        return 1;
      }
      return 0;
    });

[[maybe_unused]] const bool couleurHexa = zo::driver::enregistre(
    "couleur-hexa", "VALUE  (the colour text of a colour value red + 256 green + 65536 blue)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      bool ok = false;
      // value(0) gives an empty string when there is no argument; the conversion then fails and
      // the usage line is shown. Reading 64 bits lets a number too large for a colour be refused
      // by the range test instead of being cut.
      const qint64 valeur = a.value(0).toLongLong(&ok);
      // The top value is three full bytes, 255 + 256 * 255 + 65536 * 255 = 16777215, so the cast
      // to 32 bits below loses nothing.
      if (a.size() != 1 || !ok || valeur < 0 || valeur > 0xFFFFFF) {
        err << "usage: driver couleur-hexa VALUE (0 to 16777215)\n";
        return 2;
      }
      out << CouleurVersHexa(static_cast<qint32>(valeur)) << '\n';
      return 0;
    });

[[maybe_unused]] const bool hexaRvb = zo::driver::enregistre(
    "hexa-rvb", "TEXT  (red, green and blue of a colour text)", [](const QStringList &a, QTextStream &out, QTextStream &err) {
      // A missing TEXT is accepted and converted as an empty string; only extra words are refused.
      // The text itself is not checked here.
      if (a.size() > 1) {
        err << "usage: driver hexa-rvb TEXT\n";
        return 2;
      }
      const RVB c = HexaVersRVB(a.value(0));
      out << c.rouge << ' ' << c.vert << ' ' << c.bleu << '\n';
      return 0;
    });

}  // namespace
