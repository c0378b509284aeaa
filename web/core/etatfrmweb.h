#pragma once
// The main window FrmWeb, headless: the model path CheminModele, the Web
// preferences it reloads, the icon bar smart with the check mark of M12, the
// hint Expl, and the start of the preferences program.

#include <QString>
#include <QStringList>

#include "preferencesweb.h"

namespace zo::web {

class EtatFrmWeb {
 public:
  QString CheminModele;
  // The output folder of the last run that reached it: where the next
  // generation dialog opens (empty: the folder the program started in).
  QString DossierCourant;
  PreferencesWeb preferences;
  bool M12Coche = false;
  bool smartVisible = false;
  bool ExplVisible = false;
  QString Expl;

  // Hint texts of the buttons St(0) to St(5).
  static const QStringList &bulles();

  // The folder a generation dialog opens on: the last output folder, else
  // the model's folder, else the folder the program started in.
  QString dossierGeneration() const;

  // The command line, blanks removed at both ends.
  void demarre(const QString &ligneCommande) { CheminModele = ligneCommande.trimmed(); }
  // LitPreferencesWeb; "Oui" in Barre shows the bar and checks M12.
  void rechargePreferences();
  void M12_Click();
  void St_MouseMove(int index);
  void smart_MouseMove() { ExplVisible = false; }
  void St_Click() { ExplVisible = false; }
  // Starts the preferences program on its Web page (argument "5", no
  // shell); false when it cannot be started, and the program goes on.
  bool m13_Click();
};

}  // namespace zo::web
