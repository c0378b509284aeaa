// Driver operations of the launcher: the bar that zocase.ini gives, and what
// a start does with a model.

#include "driver.h"
#include "etatzocase.h"
#include "lance.h"
#include "lanceur.h"
#include "plateformescriptee.h"

namespace {

using namespace zo::lanceur;

[[maybe_unused]] const bool plan = zo::driver::enregistre(
    "launcher-plan", " (the bar for zocase.ini: caption, 'Cde(k) LEFT' per visible button, visible menu items)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      if (!a.isEmpty()) {
        err << "usage: driver launcher-plan\n";
        return 2;
      }
      EtatZocase barre;
      barre.Load();
      out << barre.Caption << '\n';
      for (int k = 0; k < 9; ++k)
        if (barre.Cde[k].Visible) out << "Cde(" << k << ") " << barre.Cde[k].Left << '\n';
      for (const MenuBarre &m : barre.Menu) {
        out << m.titre.Caption << '\n';
        for (const ElementMenu &e : m.elements)
          if (e.Visible) out << e.Caption << '\n';
      }
      return 0;
    });

[[maybe_unused]] const bool lance = zo::driver::enregistre(
    "lance", "NUM MODEL  (NUM 1-6, or 7 for the preferences editor: prints the program and its argument, one a line)",
    [](const QStringList &a, QTextStream &out, QTextStream &err) {
      bool ok = false;
      const int num = a.size() == 2 ? a[0].toInt(&ok) : 0;
      if (!ok || num < 1 || num > 7) {
        err << "usage: driver lance NUM MODEL\n";
        return 2;
      }
      auto *plateforme = dynamic_cast<zo::PlateformeScriptee *>(&zo::Plateforme::instance());
      EtatZocase barre;
      barre.Load();
      etatLanceur().ModeleCourant = a[1];
      const bool lance = num == 7 ? LancePreferences() : Lance(barre, num);
      if (plateforme) {
        for (const auto &m : plateforme->messages) err << m.texte << '\n';
        for (const zo::Commande &c : plateforme->lancements) {
          out << c.programme << '\n';
          for (const QString &argument : c.arguments) out << argument << '\n';
        }
      }
      return lance ? 0 : 1;
    });

}  // namespace
