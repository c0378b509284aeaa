#pragma once
// The shop generator dialog GenBOUT: the generator dialog's model and
// output sides, widened by the options panel (basket picture, product
// table and its columns, shipping type). The state lives in EtatGenBOUT.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <array>

#include "etatgenbout.h"
#include "genphp.h"

namespace zo::web {

class GenBOUT : public GenPHP {
  Q_OBJECT
 public:
  GenBOUT(const QString &CheminModele, const PreferencesWeb &preferences, QWidget *parent = nullptr,
          const QString &dossier = QString());

  EtatGenBOUT boutique{etat};

  QLabel *SSPanel6 = nullptr;  // the options panel
  QLabel *Etiquette8 = nullptr;
  std::array<QLabel *, 3> apercus{};  // the three basket pictures
  std::array<QRadioButton *, 3> Imag{};
  QComboBox *TabProd = nullptr;
  QComboBox *TabRef = nullptr;
  QComboBox *TabInt = nullptr;
  QCheckBox *Multi = nullptr;
  QComboBox *TabPrx = nullptr;
  QComboBox *TabPrt = nullptr;
  QFrame *SSPanel14 = nullptr;
  std::array<QRadioButton *, 2> TypPort{};

  // Shows the options panel's state again.
  void synchroniseOptions();
  // "&Génère": the shop run.
  void genereBoutique();

 public Q_SLOTS:
  void TabProd_Change(const QString &texte);
  void TabProd_Click(int index);
  void TabPrt_Change(const QString &texte);
  void TabPrt_Click(int index);
};

}  // namespace zo::web
