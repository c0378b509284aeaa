#pragma once
// The window Prefer, "Zo Case Préférences": the tab set SSTab1 with one page
// per program of the suite (the nested SSTab2 for the Visual Basic versions
// and SSTab3 for the web generator), "Mettre à &jour" and "&Abandonner". The
// values live in ModelePrefer; the form shows them and copies the user's
// changes back before each handler.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <utility>
#include <vector>

#include "modeleprefer.h"

namespace zo::prefer {

// The pages' font: "MS Sans Serif" bold, or the closest this machine has.
QFont policePages(double taille = 8.25);

class Prefer : public QMainWindow {
  Q_OBJECT
 public:
  // Opens on the command line's page or the edition's pages. Returns nullptr
  // when the page number is refused (the message has been shown).
  static Prefer *ouvre(const QString &ligneCommande);

  ModelePrefer modele;

  QTabWidget *SSTab1 = nullptr;
  QTabWidget *SSTab2 = nullptr;
  QTabWidget *SSTab3 = nullptr;
  QPushButton *Command3D1 = nullptr;  // "Mettre à &jour"
  QPushButton *Command3D2 = nullptr;  // "&Abandonner"
  std::array<QToolButton *, 15> Parc{};

  // Page 0 "Conception"
  QLineEdit *MCDMAX = nullptr;
  QCheckBox *MCDTENDU = nullptr;
  QCheckBox *McdBarre = nullptr;
  QLineEdit *mcdmld = nullptr;
  // Page 1 "Logique"
  QLineEdit *MldMax = nullptr;
  QCheckBox *MldTendu = nullptr;
  QCheckBox *MldBarre = nullptr;
  QRadioButton *MldRela = nullptr;
  QRadioButton *MldCoda = nullptr;
  QLineEdit *MldMaq = nullptr;
  QLineEdit *MldPhysique = nullptr;
  QLineEdit *MldProto = nullptr;
  // Page 2 "Physique"
  QComboBox *PhySGBD = nullptr;
  QCheckBox *PhyBarre = nullptr;
  QLineEdit *PhyEd = nullptr;
  // Page 4 "Prototype": arrays indexed by the nested page; ProED(3) is the Web page's
  std::array<QLineEdit *, 4> ProED{};
  std::array<QLineEdit *, 3> ProComp{}, ProRep{}, ProR1{}, ProR2{}, ProR3{}, ProR4{};
  std::array<QLineEdit *, 3> ProDial{}, ProCryst{}, Pro3D{}, ProMask{}, ProGrid{};
  std::array<QCheckBox *, 3> ProGraph{};
  QRadioButton *ProVBF = nullptr;
  QRadioButton *ProVBE = nullptr;
  // Page 5 "Web"
  QLineEdit *Text1 = nullptr;
  QLineEdit *Text2 = nullptr;
  std::array<QLabel *, 5> Label{};  // Label1 to Label4, the colour swatches
  std::array<QToolButton *, 5> SSCommand{};
  QComboBox *Combo1 = nullptr;
  QComboBox *Combo2 = nullptr;
  QCheckBox *Gras1 = nullptr;
  QCheckBox *Gras2 = nullptr;
  QLabel *Ex1 = nullptr;
  QLabel *Ex2 = nullptr;
  QLineEdit *Photo = nullptr;
  std::array<QRadioButton *, 2> TypPhoto{};
  QWidget *endroit = nullptr;
  std::array<QRadioButton *, 3> Cote{};  // Coté(0) to Coté(2)
  QLabel *Picture1 = nullptr;
  std::array<QRadioButton *, 2> Present{};
  QCheckBox *LabChp = nullptr;
  std::array<QRadioButton *, 3> Imag{};
  QLineEdit *TabProd = nullptr, *TabRef = nullptr, *TabInt = nullptr, *TabPrx = nullptr, *TabPrt = nullptr;
  QCheckBox *Multi = nullptr;
  QWidget *SSPanel23 = nullptr;
  std::array<QRadioButton *, 2> TypPort{};
  std::array<QLineEdit *, 4> coord{};
  QCheckBox *Livr = nullptr;
  std::array<QRadioButton *, 2> condit{};
  QCheckBox *SSCheck1 = nullptr;
  QLineEdit *sql1 = nullptr, *sql2 = nullptr, *sql3 = nullptr;
  QCheckBox *SSCheck2 = nullptr;
  QCheckBox *Compteur = nullptr;

 public Q_SLOTS:
  void Command3D1_Click();
  void Command3D2_Click();
  void SSTab1_Click(int page);
  void Parc_Click(int i);
  void SSCommand_Click(int i);

 protected:
  void closeEvent(QCloseEvent *evenement) override;

 private:
  Prefer();
  void creePageConception(QWidget *page);
  void creePageLogique(QWidget *page);
  void creePagePhysique(QWidget *page);
  void creePagePrototype(QWidget *page);
  void creeSousPageVB(QWidget *page, int p);
  void creePageWeb(QWidget *page);
  void creeErgonomie(QWidget *page);
  void creeBoutique(QWidget *page);
  void creeFonctionnement(QWidget *page);
  void relieEvenementsWeb();
  void appliqueHauteurs();

  struct Affichage {
    const char *maxNom;
    QLineEdit **max;
    QString *valeurMax;
    const char *tenduNom;
    QCheckBox **tendu;
    bool *valeurTendu;
    const char *barreNom;
    QCheckBox **barre;
    bool *valeurBarre;
  };
  void lignesAffichage(QWidget *page, const char *panneauNom, const QString &texte, Affichage a);
  QFrame *cadreRelief(QWidget *parent, const char *nom, QRect twips);

  // The control's geometry in twips within its page.
  QLineEdit *boite(QWidget *parent, const char *nom, QRect twips, QString *valeur, int longueur = 0);
  QCheckBox *coche(QWidget *parent, const char *nom, const QString &texte, QRect twips, bool *valeur);
  QRadioButton *option(QWidget *parent, const char *nom, const QString &texte, QRect twips);
  void groupe(const QList<QRadioButton *> &options, int *valeur);
  // An editable combo box whose text is the value.
  void combo(QComboBox *c, QString *valeur);
  QToolButton *parcours(QWidget *parent, int i, QRect twips);

  // Model -> controls, and the user's changes back.
  void montre();
  void lit();
  void montreWeb();
  // Runs a rule of the Web page on the values the controls hold.
  void regleWeb(void (*regle)(PageWeb &));

  std::vector<std::pair<QLineEdit *, QString *>> textes_;
  std::vector<std::pair<QCheckBox *, bool *>> coches_;
  std::vector<std::pair<QList<QRadioButton *>, int *>> groupes_;
  std::vector<std::pair<QComboBox *, QString *>> combos_;
  bool fini_ = false;
};

}  // namespace zo::prefer
