#pragma once
// The generator's section [Physique] of zoc.ini, the state of its main
// window (icon bar and its tips) and of the default target dialog, kept
// headless so that tests run the handlers without a display.

#include <QString>
#include <QStringList>

namespace zo::physiq {

struct PreferencesPhysique {
  QString CibleSGBD;        // "Defaut", normalised
  bool barre = false;       // "Barre" is exactly "Oui"
  QString CommandeEditeur;  // "Editeur"
};

PreferencesPhysique LitPreferencesPhysique();

// The password of user class 1 in IMAGE schemas: "MotPasseImage", trimmed;
// "KLV" when the key is missing or blank.
QString LitMotPasseImage();

// The main window Physiq: the default target and editor command it holds,
// the check mark of "&Barre d'icônes", the icon bar and its tip label.
class ModelePhysiq {
 public:
  QString CibleSGBD;
  QString CommandeEditeur;
  bool M53Coche = false;
  bool smartVisible = false;
  bool ExplVisible = false;
  QString Expl;

  // Tip texts of the icon bar buttons st(0) to st(5).
  static const QStringList &bulles();

  // Each activation of the window reads the settings again.
  void Activate();
  void M53_Click();
  void st_MouseMove(int index);
  void smart_MouseMove() { ExplVisible = false; }
  // A button click first hides the tip.
  void st_Click() { ExplVisible = false; }
};

// The default target dialog Choix.
class ModeleChoix {
 public:
  QString defaut = QStringLiteral("Image");
  QStringList sgbd;  // the nine names, not sorted
  QString CibleSGBD;
  bool ferme = false;
  bool focusDefaut = false;

  // Loading with the program's current default target; returns it as the
  // list spells it when it names one of the nine.
  void Charge(const QString &cibleCourante);
  void sgbd_Click(int index);
  void sgbd_DblClick(int index);
  void Cmd_OK_Click();  // ChoixCibleDefaut
  void Cmd_Annul_Click() { ferme = true; }
};

}  // namespace zo::physiq
